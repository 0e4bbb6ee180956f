/*
 * Turns each engine call into a line of text on the recording fake, in the names and formats that
 * tests compare, and keeps the state the card steps need: the property card's square and player,
 * and the trading card's offer and amount text. Calls where play would pause also run waitHere,
 * which hands control to the optional duringWait hook. withoutCardAmounts blanks the value list
 * out of card lines, so records can be compared when the amounts differ.
 */
#include "recording_ui.h"

#include <algorithm>
#include <charconv>

#include "engine/player.h"

using engine::CardMode;
using engine::Count;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::PropertyGroup;
using engine::SoundPlayer;
using engine::SquareId;
using engine::TaxCardMode;
using engine::TurnButtons;

namespace {
std::string num(long long v) { return std::to_string(v); }

// Property card lines start with this text; the card writes it and lineWithoutCardAmounts
// recognizes card lines by it.
constexpr const char* kCardCall = "showInfoCard(";

std::string lineWithoutCardAmounts(const std::string& line) {
    // Lines other than card lines are kept as they are.
    if (line.rfind(kCardCall, 0) != 0) return line;
    // The amounts come before the names, so the first brackets are theirs.
    const auto open = line.find('[');
    // "showInfoCard(3,1,[60 2 10],0,Ann,X,)" becomes "showInfoCard(3,1,[...],0,Ann,X,)"; the
    // closing bracket stays because the second part starts at it.
    return line.substr(0, open + 1) + "..." + line.substr(line.find(']', open));
}
}  // namespace

std::vector<std::string> withoutCardAmounts(const std::vector<std::string>& log) {
    std::vector<std::string> lines;
    // Each line maps to exactly one output line, in order, so the result lines up with the log.
    std::transform(log.begin(), log.end(), std::back_inserter(lines), lineWithoutCardAmounts);
    return lines;
}

// channel_ prefixes the line, so the calls on the two sound channels stay apart in the record.
void RecordingSound::play(const std::string& fileName) { ui_.record(channel_ + "(" + fileName + ")"); }

void RecordingSound::setVolume(int hundredthsOfDb) {
    // The volume is kept so that a test can read the last setting without searching the record.
    volume = hundredthsOfDb;
    ui_.record(channel_ + ".volume(" + num(hundredthsOfDb) + ")");
}

std::vector<std::string> RecordingUi::linesStartingWith(const std::string& prefix) const {
    std::vector<std::string> lines;
    std::copy_if(log.begin(), log.end(), std::back_inserter(lines),
                 [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    return lines;
}

bool RecordingUi::contains(const std::string& text) const {
    // Only whole lines match; a line that merely contains text does not.
    return std::find(log.begin(), log.end(), text) != log.end();
}

void RecordingUi::putAwayCards() {
    record("putAwayCards()");
    // Putting the cards away drops the buyer, so a later want-it click offers nothing until the
    // trade button is pressed again.
    tradeBuyer = nullptr;
}

void RecordingUi::waitHere() {
    // Without a hook a wait returns at once.
    if (duringWait) duringWait();
}

void RecordingMainWindow::updatePlayers() { ui_.record("UpdatePlayers()"); }

void RecordingMainWindow::showTurnButtons(TurnButtons buttons) {
    // The buttons are stored and logged as their integer value.
    ui_.turnPlaying = static_cast<int>(buttons);
    ui_.record("UpdateTurnPlaying(" + num(ui_.turnPlaying) + ")");
}

void RecordingMainWindow::moveToken(PlayerId playerId, SquareId from, SquareId to) {
    ui_.record("MoveToken(" + num(playerId) + "," + num(from) + "," + num(to) + ")");
    // Moving a token and showing the dice are points where play would pause, so both run the wait
    // hook after recording.
    ui_.waitHere();
}

void RecordingMainWindow::showDice(Count first, Count second) {
    ui_.record("Showdice(" + num(first) + "," + num(second) + ")");
    ui_.waitHere();
}

void RecordingMainWindow::showMessage(const std::string& text) {
    ui_.message = text;
    ui_.record("showInfo(" + text + ")");
}

void RecordingMainWindow::showInJail() { ui_.record("showInJail()"); }

void RecordingMainWindow::showNegBalance(bool negative) {
    ui_.record(std::string("showNegBalance(") + (negative ? "true" : "false") + ")");
}

void RecordingMainWindow::showBankrupt() { ui_.record("showBankRupt()"); }

void RecordingMainWindow::showOccupants(const engine::Standing& standing, SquareId squareId) {
    std::string flags;
    // One digit per standing flag, in order, such as "1010".
    for (bool on : standing) flags += on ? '1' : '0';
    ui_.record("showCell(" + flags + "," + num(squareId) + ")");
}

void RecordingMainWindow::showOwner(SquareId squareId) { ui_.record("showOwner(" + num(squareId) + ")"); }
void RecordingMainWindow::showHotel(SquareId squareId) { ui_.record("showHotel(" + num(squareId) + ")"); }
void RecordingMainWindow::showMortgage(SquareId squareId) { ui_.record("showMort(" + num(squareId) + ")"); }

void RecordingMainWindow::setWindowVisible(bool visible) {
    ui_.mainVisible = visible;
    ui_.record(std::string("mainWindow.visible(") + (visible ? "true" : "false") + ")");
}

SoundPlayer& RecordingMainWindow::effectsChannel() { return ui_.sound1; }
SoundPlayer& RecordingMainWindow::sirenChannel() { return ui_.sound2; }

void RecordingPropertyCard::showPropertyCard(SquareId squareId, PropertyGroup group,
                                             std::span<const Money> values, CardMode mode, Player& player,
                                             const std::string& name, const std::string& owner) {
    ui_.cardSquareId = squareId;
    ui_.cardType = static_cast<std::int16_t>(group);
    ui_.cardMode = mode;
    ui_.cardPlayer = &player;
    // The values are copied because the span does not own them.
    ui_.cardValues.assign(values.begin(), values.end());
    ui_.cardName = name;
    ui_.cardOwner = owner;
    std::string listed;
    // Values are joined with single spaces, so 60, 2 and 10 give "60 2 10" inside the brackets
    // that withoutCardAmounts blanks out.
    for (Money v : values) listed += (listed.empty() ? "" : " ") + num(v);
    ui_.record(kCardCall + num(squareId) + "," + num(ui_.cardType) + ",[" + listed + "]," +
               num(static_cast<int>(mode)) + "," + player.getName() + "," + name + "," + owner + ")");
}

bool RecordingPropertyCard::computerThink() {
    ui_.record("propertyCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingPropertyCard::clickTrade() {
    ui_.record("trade_Click()");
    // The trade button takes the buyer and the square from the last card shown, so it must follow
    // showPropertyCard.
    ui_.tradeBuyer = ui_.cardPlayer;
    ui_.tradeSquareId = ui_.cardSquareId;
}

void RecordingTradingCard::showOffer(SquareId squareId, Player& owner, Money amount) {
    // The seller and the offer are kept so that tests can read what the trading card showed.
    ui_.tradeSquareId = squareId;
    ui_.tradeSeller = &owner;
    ui_.tradeOffer = amount;
    ui_.record("seeTrade(" + num(squareId) + "," + owner.getName() + "," + num(amount) + ")");
}

void RecordingTradingCard::computerThink() {
    ui_.record("tradingCard.computerThink()");
    ui_.waitHere();
}

void RecordingTradingCard::awaitAnswer() {
    ui_.record("tradingCard.awaitAnswer()");
    ui_.waitHere();
}

void RecordingTradingCard::setAmountText(const std::string& text) {
    ui_.amountText = text;
    ui_.record("amount(" + text + ")");
}

void RecordingTradingCard::clickWantIt() {
    ui_.record("wantIt_Click()");
    int amount = -1;
    const auto& t = ui_.amountText;
    // The amount is used only if the whole text is a decimal number from 0 to kMoneyMax; otherwise
    // the click is recorded and nothing is offered.
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), amount);
    if (error != std::errc{} || end != t.data() + t.size() || amount < 0 || amount > engine::kMoneyMax)
        return;
    // With no trade click since the last putAwayCards there is no buyer, and nothing is offered.
    if (ui_.tradeBuyer) ui_.tradeBuyer->offerTrade(ui_.tradeSquareId, static_cast<Money>(amount));
}

void RecordingJflCard::showJflCard(const std::string& text) {
    ui_.message = text;
    // The card text is also kept in message, where a test can read it.
    ui_.record("showJFLCard(" + text + ")");
}

bool RecordingJflCard::computerThink() {
    ui_.record("jflCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingTaxCard::showTaxCard(SquareId squareId, Player& payer, Money amount, TaxCardMode mode) {
    ui_.record("showTaxCard(" + num(squareId) + "," + payer.getName() + "," + num(amount) + "," +
               num(static_cast<int>(mode)) + ")");
}

bool RecordingTaxCard::computerThink() {
    ui_.record("taxCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingGameOver::showWindow() {
    // The game runner reads this flag to check that the end of the game was shown.
    ui_.gameOverShown = true;
    ui_.record("gameOver.show()");
}
