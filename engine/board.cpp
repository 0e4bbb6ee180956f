#include "board.h"

#include <algorithm>

#include "board_table.h"
#include "game_ui.h"
#include "jfl_square.h"
#include "police_square.h"
#include "street.h"
#include "tax_square.h"

namespace {

std::unique_ptr<Square> makeSquare(Board& board, Integer id) {
    switch (kBoardSquares[id].kind) {
    case SquareKind::Street: return std::make_unique<Street>(board, id);
    case SquareKind::Metro:
    case SquareKind::Utility: return std::make_unique<Property>(board, id);
    case SquareKind::IncomeTax:
    case SquareKind::LuxuryTax: return std::make_unique<TaxSquare>(board, id);
    case SquareKind::Jfl: return std::make_unique<JflSquare>(board, id);
    case SquareKind::Police: return std::make_unique<PoliceSquare>(board, id);
    default: return std::make_unique<Square>(board, id);
    }
}

}  // namespace

Board::Board(GameUi& ui, RandomSource& random) : ui(&ui), random(&random), dice1(random), dice2(random) {
    for (Integer id = 0; id < kSquareCount; ++id) {
        squares[id] = makeSquare(*this, id);
        if (Property* property = squares[id]->asProperty()) properties.push_back(property);
        if (Street* street = squares[id]->asStreet()) streets.push_back(street);
    }
}

Street* Board::getStreetOfDistrict(Integer districtId) const {
    for (Street* street : streets)
        if (street->getDistrictId() == districtId) return street;
    return nullptr;
}

void Board::deleteAllPlayer() { players.fill(nullptr); }

void Board::addPlayer(std::unique_ptr<Player> playerInfo) {
    Player* added = playerInfo.get();
    keptPlayers.push_back(std::move(playerInfo));
    if (numPlayer >= static_cast<Integer>(players.size())) return;
    players[numPlayer++] = added;
}

Player* Board::getPlayer(Integer id) const {
    if (id < 0 || id >= static_cast<Integer>(players.size())) return nullptr;
    return players[id];
}

void Board::init() {
    currPlayer = 0;
    numPlayer = 0;
    // The slots are emptied too, so that no look-up hands out a player of the game before.
    players.fill(nullptr);
    ++generation;
    gameOver = false;
    turnInProgress = false;
    computerTurnScheduled = false;
    deferredJailChecks = 0;
    jDeck.init(*this);
    for (const auto& square : squares) square->reset();
}

int Board::countPlayersLeft() const {
    return static_cast<int>(std::count_if(players.begin(), players.begin() + numPlayer,
                                          [](const Player* p) { return p && !p->isBankrupt(); }));
}

Square* Board::getCell(Integer pos) {
    if (pos < 0 || pos >= kSquareCount) return nullptr;
    return squares[pos].get();
}

void Board::finishGame() {
    gameOver = true;
    ui->mainWindow().setWindowVisible(false);
    ui->gameOver().showWindow();
}
