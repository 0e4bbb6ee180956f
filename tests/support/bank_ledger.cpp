/*
 * Keeps its own account of what the players' balances should sum to, fed by a stream of recorded
 * calls, and reports when the real sum differs. The constructor snapshots each property's owner,
 * mortgage and hotels, each player's balance and the starting sum. follow reads one recorded line
 * at a time, adjusting the account for salary, cards, taxes, the jail fee, purchases, hotels and
 * mortgages; on each update of the players it also looks for single balance jumps larger than any
 * payment can be. faults hands over the findings gathered since the last call and resyncs the
 * account after a mismatch.
 */
#include "bank_ledger.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/property.h"
#include "engine/street.h"

using engine::Board;
using engine::Count;
using engine::kMoneyMax;
using engine::kMoneyMin;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::roundMoney;
using engine::Square;
using engine::SquareId;

namespace {

// rfind from position 0 can match only at the start of the line.
bool startsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The numbers between the parentheses of a recorded call such as "MoveToken(0,37,39)".
std::vector<long> numbersOf(const std::string& line) {
    std::vector<long> numbers;
    // Callers pass only lines that contain a '('.
    const char* at = line.c_str() + line.find('(') + 1;
    while (*at && *at != ')') {
        char* end = nullptr;
        numbers.push_back(std::strtol(at, &end, 10));
        // strtol consumed nothing, so the scan stops; "MoveToken(0,37,39)" gives {0, 37, 39}.
        if (end == at) break;
        at = *end == ',' ? end + 1 : end;
    }
    return numbers;
}

}  // namespace

BankLedger::BankLedger(Board& board) : board(board) {
    // Squares 0 to 39 are scanned, and each must exist.
    for (SquareId squareId = 0; squareId < 40; ++squareId) {
        Square* square = board.getSquare(squareId);
        if (Property* prop = square->asProperty()) {
            Tracked tracked{squareId, prop, square->asStreet(), {}};
            // Starting from the present state, changes made before the ledger existed are never
            // charged.
            tracked.seen = tracked.now();
            properties.push_back(tracked);
            // No single payment exceeds the highest rent, a street's with 4 hotels.
            if (tracked.street)
                largestPayment = std::max<long long>(largestPayment, tracked.street->getRentWithHotels(4));
        }
    }
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i)
        lastBalance.push_back(board.getPlayer(i)->getBalance());
    // The account starts at the present sum, so only money moved from now on is followed.
    account = balanceSum();
}

BankLedger::PropertyState BankLedger::Tracked::now() const {
    return {prop->getOwner(), prop->isMortgaged(), street ? street->getHotelCount() : Count{0}};
}

void BankLedger::follow(const std::string& line) {
    Line kind = Line::Other;
    if (line == "UpdatePlayers()") {
        // Settled before the kind is recorded, so the window of recent kinds sees this update
        // last.
        settleMoneyMove();
        kind = Line::Players;
    } else if (startsWith(line, "showNegBalance(")) {
        kind = Line::NegBalance;
    } else if (line == "sound1(pay.wav)") {
        kind = Line::Debit;
    } else if (startsWith(line, "showOwner(")) {
        settleOwner(static_cast<SquareId>(numbersOf(line).at(0)));
    } else if (startsWith(line, "MoveToken(")) {
        // A pass over GO is a walk to 39 and a walk from 0, with the salary between them.
        const std::vector<long> walk = numbersOf(line);
        // The walk is MoveToken(player, from, to): after MoveToken(0,37,39), MoveToken(0,0,4) adds
        // the 200 salary.
        if (walk.at(0) == salaryDueTo && walk.at(1) == 0) account += 200;
        // Walks to 39 that are penalties, going to jail or moving back, set no salary due.
        salaryDueTo = walk.at(2) == 39 && !penaltyWalk ? static_cast<int>(walk.at(0)) : -1;
    } else if (startsWith(line, "UpdateTurnPlaying(")) {
        // A change of turn cancels a salary that was still awaited.
        salaryDueTo = -1;
    } else if (startsWith(line, "Showdice(")) {
        penaltyWalk = false;
    } else if (line.find("(newpolice.wav)") != std::string::npos) {
        penaltyWalk = true;
    } else if (startsWith(line, "showJFLCard(")) {
        // Strips the 12 characters of "showJFLCard(" and the closing parenthesis.
        takeCard(line.substr(12, line.size() - 13));
    } else if (line == "taxCard.computerThink()") {
        Player& payer = *board.getCurrentPlayer();
        // Square 38 costs a flat 75; any other tax square costs the income tax.
        account -= payer.getPosition() == 38 ? 75 : incomeTax(payer);
    } else if (line == "sound1(DICEROLL.wav)" && recent[0] == Line::Debit && recent[1] == Line::NegBalance &&
               recent[2] == Line::Players) {
        account -= 50;  // the fee for leaving jail, paid right before the roll
    }
    // Shifts the window so recent[2] always holds the kind of the newest line.
    recent = {recent[1], recent[2], kind};
}

void BankLedger::settleMoneyMove() {
    // Hotels and mortgages change before the money moves for them.
    for (Tracked& tracked : properties) {
        const PropertyState now = tracked.now();
        PropertyState& before = tracked.seen;
        // Unowned properties and changes of owner move no money here; the record of what was seen
        // is left for settleOwner to refresh.
        if (!now.owner || now.owner != before.owner) continue;
        if (now.hotels != before.hotels)
            account -= (now.hotels - before.hotels) * tracked.street->getHotelCost();
        if (now.mortgaged && !before.mortgaged) account += tracked.prop->getMortgageValue();
        // Lifting a mortgage costs its value plus a tenth: 100 becomes 110.
        if (!now.mortgaged && before.mortgaged) account -= roundMoney(tracked.prop->getMortgageValue() * 1.1);
        before = now;
    }
    int changed = 0;
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i) {
        const Money balance = board.getPlayer(i)->getBalance();
        const long long delta = balance - lastBalance[i];
        changed += delta != 0;
        // No single payment exceeds the highest rent, so any larger change is reported.
        if (delta > largestPayment || delta < -largestPayment)
            pending.push_back(board.getPlayer(i)->getName() + "'s balance jumped by " +
                              std::to_string(delta));
        // atBound stays set once any balance touches a limit, and from then on faults skips the
        // sum comparison.
        if (balance == kMoneyMin || balance == kMoneyMax) atBound = true;
        lastBalance[i] = balance;
    }
    // One update of the players may move only one balance.
    if (changed > 1) pending.push_back("one payment changed " + std::to_string(changed) + " balances");
}

void BankLedger::settleOwner(SquareId squareId) {
    // A purchase changes the owner after the debit; trades and bankruptcies move no bank money.
    for (Tracked& tracked : properties) {
        if (tracked.squareId != squareId) continue;
        const PropertyState now = tracked.now();
        // Only a property going from no owner to an owner charges its price.
        if (!tracked.seen.owner && now.owner) account -= tracked.prop->getPrice();
        tracked.seen = now;
    }
}

void BankLedger::takeCard(const std::string& text) {
    // These cards lead into walks that earn no salary.
    penaltyWalk = text == "Go to jail" || text == "Move back 3 cells";
    int amount = 0;
    // "Collect $50 from bank" adds 50; text matching neither pattern changes nothing.
    if (std::sscanf(text.c_str(), "Collect $%d from bank", &amount) == 1) account += amount;
    if (std::sscanf(text.c_str(), "Pay $%d to bank", &amount) == 1) account -= amount;
}

long long BankLedger::incomeTax(Player& p) {
    long long assets = p.getBalance();
    for (const Tracked& tracked : properties) {
        if (tracked.prop->getOwner() != &p) continue;
        if (tracked.prop->isMortgaged()) {
            // A mortgaged property counts at half its price, with no hotels.
            assets += tracked.prop->getPrice() / 2;
            continue;
        }
        assets += tracked.prop->getPrice();
        if (tracked.street) assets += tracked.street->getHotelCount() * tracked.street->getHotelCost();
    }
    // Assets below zero owe no tax; they never earn a refund.
    const double tenth = std::max(0.0, static_cast<double>(assets) * 0.1);
    // Assets of 1500 owe 150; assets of 2500 would owe 250 but are capped at 200.
    return tenth < 200 ? roundMoney(tenth) : 200;
}

long long BankLedger::balanceSum() const {
    long long sum = 0;
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i) sum += board.getPlayer(i)->getBalance();
    return sum;
}

std::vector<std::string> BankLedger::faults() {
    std::vector<std::string> found;
    // Swapping empties the pending findings, so each is reported once.
    found.swap(pending);
    const long long sum = balanceSum();
    if (!atBound && sum != account) {
        found.push_back("the balances add up to " + std::to_string(sum) + " where the bank's account says " +
                        std::to_string(account));
        account = sum;  // report each discrepancy once
    }
    return found;
}
