#include "computer_player.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "random.h"
#include "street.h"

namespace engine {

namespace {

// The place codes of the streets the player lacks, one to a district, to complete a district; district 1 first.
std::vector<PlaceCode> streetsLacked(const Player& player) {
    std::vector<PlaceCode> lacked;
    for (int district = 1; district <= kDistrictCount; ++district) {
        const int places = streetsInDistrict(district);
        int ownedCount = 0;
        int lacking = 0;
        for (int place = 1; place <= places; ++place) {
            if (player.isOwned(placeCode(district, place)))
                ++ownedCount;
            else
                lacking = place;
        }
        if (ownedCount == places - 1) lacked.push_back(placeCode(district, lacking));
    }
    return lacked;
}

// The offer for a street: 52.5% to 54.5% of its price, by the draw m (5..9).
Money offerFor(int m, Money price) { return roundMoney(((m / 10.0) / 20.0 + 0.5) * price); }

// The cash he keeps: below it he raises money up to it.
constexpr Money kCashReserve = 100;
// Above this balance he offers trades and builds.
constexpr Money kSpendingFloor = 200;
// From this balance on he lifts his mortgages.
constexpr Money kRichEnough = 500;

// Whether a pass of raising money mortgages properties of this kind.
bool pledgedInPass(int pass, SquareKind kind) {
    switch (pass) {
    case 0: return kind == SquareKind::Utility;
    case 1: return kind == SquareKind::Metro;
    case 2: return kind == SquareKind::Street;
    default: return false;
    }
}

}  // namespace

void ComputerPlayer::play(ComputerStep step) {
    switch (step) {
    case ComputerStep::LeaveJailAndRoll: leaveJailAndRoll(); break;
    case ComputerStep::Land: liftMortgagesAndLand(); break;
    case ComputerStep::Act: act(); break;
    default: break;
    }
}

void ComputerPlayer::pressWithSound(SoundEffect effect) {
    std::string name = soundFile(effect);
    const auto extension = name.end() - std::string_view(".wav").size();
    std::transform(name.begin(), extension, name.begin(), [](unsigned char c) { return std::toupper(c); });
    player_.getBoard().getUi().mainWindow().effectsChannel().play(name);
}

// Below zero he rolls nothing before the debt is cleared. Then the card if he holds it, else the fee if he
// has it, else only the roll.
void ComputerPlayer::leaveJailAndRoll() {
    Board& board = player_.getBoard();
    if (player_.getBalance() < 0) raiseMoney(0);
    if (player_.isBankrupt()) return;
    if (player_.isInJail() && player_.hasJailCard()) {
        player_.useJailCard();
        board.rollDice();
        pressWithSound(SoundEffect::DiceRoll);
    } else if (player_.isInJail() && !player_.canPayJailFee()) {
        pressWithSound(SoundEffect::DiceRoll);
        board.rollDice();
    } else if (player_.isInJail()) {
        player_.payJailFee();
        pressWithSound(SoundEffect::DiceRoll);
        board.rollDice();
    } else {
        pressWithSound(SoundEffect::DiceRoll);
        board.rollDice();
    }
}

// The balance is tested once; the scan then lifts each mortgage the money still covers.
void ComputerPlayer::liftMortgagesAndLand() {
    Board& board = player_.getBoard();
    if (player_.getBalance() >= kRichEnough) {
        for (const Property* property : board.getProperties())
            if (player_.canUnmortgage(property->getId())) player_.unmortgageProperty(property->getId());
    }
    board.getSquare(player_.getPosition())->land(player_);
}

void ComputerPlayer::act() {
    settleSquare();
    if (player_.getBalance() > kSpendingFloor) offerTrades();
    if (player_.getBalance() < kCashReserve) {
        if (player_.getBalance() < 0) raiseMoney(0);
        if (player_.isBankrupt()) return;
        raiseMoney(kCashReserve);
        if (player_.isBankrupt()) return;
    }
    player_.setActionDone(true);
    if (player_.getBalance() > kSpendingFloor) buildInSweeps();
}

void ComputerPlayer::settleSquare() {
    Board& board = player_.getBoard();
    Square* here = board.getSquare(player_.getPosition());
    if (Property* property = here->asProperty()) {
        board.getUi().propertyCard().computerThink();
        board.checkHalt();
        Player* owner = property->getOwner();
        if (!owner) {
            if (player_.canBuy(player_.getPosition())) {
                pressWithSound(SoundEffect::Buy);
                player_.buyProperty();
            }
        } else if (owner != &player_) {
            pressWithSound(SoundEffect::Pay);
            player_.payRent();
        }
    } else if (here->isTax()) {
        board.getUi().taxCard().computerThink();
        board.checkHalt();
        pressWithSound(SoundEffect::Pay);
        player_.payRent();
    }
}

// One hotel per street per sweep, from square 39 down: as many sweeps as hotels a street takes, so that one turn
// can build a bare street up to the full. Only a sweep that built 3 or more earns another.
void ComputerPlayer::buildInSweeps() {
    const auto& streets = player_.getBoard().getStreets();
    for (int sweep = 0; sweep < Street::kMaxHotels; ++sweep) {
        int built = 0;
        for (auto street = streets.rbegin(); street != streets.rend(); ++street) {
            const SquareId id = (*street)->getId();
            if (!player_.canBuild(id)) continue;
            pressWithSound(SoundEffect::Building);
            player_.buildHotel(id);
            ++built;
        }
        if (built < 3) return;
    }
}

void ComputerPlayer::raiseMoney(Money target) {
    // Utilities first, then stations, then streets; hotels go last, and bankruptcy when all else failed.
    const auto& properties = player_.getBoard().getProperties();
    for (int pass = 0; pass < 4; ++pass) {
        if (player_.getBalance() >= target) return;
        for (const Property* property : properties) {
            const SquareId id = property->getId();
            if (pledgedInPass(pass, property->kind()) && player_.canMortgage(id))
                player_.mortgageProperty(id);
            if (pass == 3 && property->kind() == SquareKind::Street) {
                while (player_.canSellHotel(id) && player_.getBalance() < target) player_.sellHotel(id);
                if (player_.canMortgage(id) && player_.getBalance() < 0) player_.mortgageProperty(id);
            }
            if (player_.getBalance() >= target) return;
        }
    }
    if (player_.getBalance() >= target) return;
    player_.goBankrupt();
}

void ComputerPlayer::offerTrades() {
    Board& board = player_.getBoard();
    GameUi& ui = board.getUi();
    for (PlaceCode code : streetsLacked(player_)) {
        Street* street = board.getStreetByPlaceCode(code);
        if (!street) continue;
        Player* owner = street->getOwner();
        if (!owner) continue;
        const int m = static_cast<int>(board.getRandom().draw() * 10000 + 1) % 10;
        if (m <= 4) continue;
        const Money offer = offerFor(m, street->getPrice());
        const bool ownerIsComputer = owner->isComputer();

        CardMode mode = CardMode::View;
        street->showCard(player_, mode);
        ui.propertyCard().clickTrade();
        ui.tradingCard().setAmountText(std::to_string(offer));
        ui.tradingCard().computerThink();
        board.checkHalt();
        ui.tradingCard().clickWantIt();
        board.checkHalt();  // a computer owner paused before answering
        // The offer dies with his turn, so a human owner answers it while the turn waits.
        if (ownerIsComputer)
            ui.tradingCard().computerThink();
        else
            ui.tradingCard().awaitAnswer();
        board.checkHalt();
    }
}

}  // namespace engine
