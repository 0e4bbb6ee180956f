#include "recording_ui.h"

#include <algorithm>
#include <charconv>

#include "player.h"

namespace {
std::string num(long long v) { return std::to_string(v); }
}  // namespace

void RecordingSound::play(const std::string& fileName) { ui_.record(channel_ + "(" + fileName + ")"); }

void RecordingSound::setVolume(int hundredthsOfDb) {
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
    return std::find(log.begin(), log.end(), text) != log.end();
}

void RecordingUi::waitHere() {
    if (duringWait) duringWait();
}

void RecordingMainWindow::UpdatePlayers() { ui_.record("UpdatePlayers()"); }

void RecordingMainWindow::UpdateTurnPlaying(Integer opt) {
    ui_.turnPlaying = opt;
    ui_.record("UpdateTurnPlaying(" + num(opt) + ")");
}

void RecordingMainWindow::MoveToken(Integer playerid, Integer Cell_Start, Integer Cell_End) {
    ui_.record("MoveToken(" + num(playerid) + "," + num(Cell_Start) + "," + num(Cell_End) + ")");
    ui_.waitHere();
}

void RecordingMainWindow::Showdice(Integer Dice1Num, Integer Dice2Num) {
    ui_.record("Showdice(" + num(Dice1Num) + "," + num(Dice2Num) + ")");
    ui_.waitHere();
}

void RecordingMainWindow::showInfo(const std::string& msg) {
    ui_.message = msg;
    ui_.record("showInfo(" + msg + ")");
}

void RecordingMainWindow::showInJail() { ui_.record("showInJail()"); }

void RecordingMainWindow::showNegBalance(bool neg) {
    ui_.record(std::string("showNegBalance(") + (neg ? "true" : "false") + ")");
}

void RecordingMainWindow::showBankRupt() { ui_.record("showBankRupt()"); }

void RecordingMainWindow::showCell(const std::array<bool, 7>& id, Integer cellNum) {
    std::string flags;
    for (bool on : id) flags += on ? '1' : '0';
    ui_.record("showCell(" + flags + "," + num(cellNum) + ")");
}

void RecordingMainWindow::showOwner(Integer cellId) { ui_.record("showOwner(" + num(cellId) + ")"); }
void RecordingMainWindow::showHotel(Integer cellId) { ui_.record("showHotel(" + num(cellId) + ")"); }
void RecordingMainWindow::showMort(Integer cellId) { ui_.record("showMort(" + num(cellId) + ")"); }

void RecordingMainWindow::setWindowVisible(bool visible) {
    ui_.mainVisible = visible;
    ui_.record(std::string("mainWindow.visible(") + (visible ? "true" : "false") + ")");
}

SoundPlayer& RecordingMainWindow::MediaPlayer1() { return ui_.sound1; }
SoundPlayer& RecordingMainWindow::MediaPlayer2() { return ui_.sound2; }

void RecordingPropertyCard::showInfoCard(Integer cellId, Integer iType, const std::vector<Money>& cellInfo,
                                         Integer iOpt, Player& currPlayer1, const std::string& sStreetName,
                                         const std::string& sOwner) {
    ui_.cardCellId = cellId;
    ui_.cardType = iType;
    ui_.cardMode = static_cast<CardMode>(iOpt);
    ui_.cardPlayer = &currPlayer1;
    ui_.cardValues = cellInfo;
    ui_.cardName = sStreetName;
    ui_.cardOwner = sOwner;
    std::string values;
    for (Money v : cellInfo) values += (values.empty() ? "" : " ") + num(v);
    ui_.record("showInfoCard(" + num(cellId) + "," + num(iType) + ",[" + values + "]," + num(iOpt) + "," +
               currPlayer1.getName() + "," + sStreetName + "," + sOwner + ")");
}

bool RecordingPropertyCard::computerThink() {
    ui_.record("propertyCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingPropertyCard::trade_Click() {
    ui_.record("trade_Click()");
    ui_.tradeBuyer = ui_.cardPlayer;
    ui_.tradeCellId = ui_.cardCellId;
}

void RecordingTradingCard::seeTrade(Integer iId, Player& owner, Integer iAmount) {
    ui_.tradeCellId = iId;
    ui_.tradeSeller = &owner;
    ui_.tradeOffer = iAmount;
    ui_.record("seeTrade(" + num(iId) + "," + owner.getName() + "," + num(iAmount) + ")");
}

void RecordingTradingCard::computerThink() {
    ui_.record("tradingCard.computerThink()");
    ui_.waitHere();
}

void RecordingTradingCard::setAmountText(const std::string& text) {
    ui_.amountText = text;
    ui_.record("amount(" + text + ")");
}

void RecordingTradingCard::wantIt_Click() {
    ui_.record("wantIt_Click()");
    int amount = -1;
    const auto& t = ui_.amountText;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), amount);
    if (error != std::errc{} || end != t.data() + t.size() || amount < 0 || amount > 32767) return;
    if (ui_.tradeBuyer) ui_.tradeBuyer->offerTrade(ui_.tradeCellId, static_cast<Money>(amount));
}

void RecordingJflCard::showJFLCard(const std::string& sDesc) {
    ui_.message = sDesc;
    ui_.record("showJFLCard(" + sDesc + ")");
}

bool RecordingJflCard::computerThink() {
    ui_.record("jflCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingTaxCard::showTaxCard(Integer iId, Player& payer, Money amount, Integer opt) {
    ui_.record("showTaxCard(" + num(iId) + "," + payer.getName() + "," + num(amount) + "," + num(opt) + ")");
}

bool RecordingTaxCard::computerThink() {
    ui_.record("taxCard.computerThink()");
    ui_.waitHere();
    return true;
}

void RecordingGameOver::showWindow() {
    ui_.gameOverShown = true;
    ui_.record("gameOver.show()");
}
