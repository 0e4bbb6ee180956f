#include "board.h"

#include <algorithm>

#include "board_table.h"
#include "game_ui.h"

Board::Board(GameUi& ui, RandomSource& random) : ui(&ui), random(&random), dice1(random), dice2(random) {
    std::size_t street = 0, jfl = 0, metro = 0, utility = 0;
    for (std::size_t pos = 0; pos < kBoardSquares.size(); ++pos) {
        switch (kBoardSquares[pos].kind) {
        case SquareKind::Go: squareAt[pos] = &go; break;
        case SquareKind::Street: squareAt[pos] = &streets[street++]; break;
        case SquareKind::Jfl: squareAt[pos] = &jfls[jfl++]; break;
        case SquareKind::IncomeTax: squareAt[pos] = &incomeTax; break;
        case SquareKind::Metro: squareAt[pos] = &metros[metro++]; break;
        case SquareKind::Jail: squareAt[pos] = &jail; break;
        case SquareKind::Utility: squareAt[pos] = &utilities[utility++]; break;
        case SquareKind::OlympicPark: squareAt[pos] = &olympicPark; break;
        case SquareKind::Police: squareAt[pos] = &goToJailCell; break;
        case SquareKind::LuxuryTax: squareAt[pos] = &luxuryTax; break;
        }
    }
}

void Board::deleteAllPlayer() { players.fill(nullptr); }

void Board::addPlayer(std::unique_ptr<player> playerInfo) {
    player* added = playerInfo.get();
    keptPlayers.push_back(std::move(playerInfo));
    if (numPlayer >= static_cast<Integer>(players.size())) return;
    players[numPlayer++] = added;
}

player* Board::getPlayer(Integer id) const {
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
    for (std::size_t pos = 0; pos < kBoardSquares.size(); ++pos) {
        const SquareData& layout = kBoardSquares[pos];
        cell record;
        record.init(static_cast<Integer>(pos), layout.name, *this);
        Square* square = squareAt[pos];
        switch (layout.kind) {
        case SquareKind::Street:
            static_cast<Street*>(square)->init(record, layout.price, layout.districtId);
            break;
        case SquareKind::Metro: static_cast<Metro*>(square)->init(record, layout.price); break;
        case SquareKind::Utility: static_cast<Utility*>(square)->init(record, layout.price); break;
        case SquareKind::IncomeTax: incomeTax.init(record, layout.price); break;
        case SquareKind::LuxuryTax: luxuryTax.init(record, layout.price); break;
        default: static_cast<RecordSquare*>(square)->init(record); break;
        }
    }
}

int Board::countPlayersLeft() const {
    return static_cast<int>(std::count_if(players.begin(), players.begin() + numPlayer,
                                          [](const player* p) { return p && !p->isBankrupt2(); }));
}

Square* Board::getCell(Integer pos) {
    if (pos < 0 || pos >= static_cast<Integer>(squareAt.size())) return nullptr;
    return squareAt[pos];
}

void Board::finishGame() {
    gameOver = true;
    ui->mainWindow().setWindowVisible(false);
    ui->gameOver().showWindow();
}
