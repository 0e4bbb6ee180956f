/*
 * Holds a square's record. display recomputes from the board which players stand on the square,
 * then redraws the square.
 */
#include "cell.h"

#include <algorithm>

#include "board.h"
#include "game_ui.h"
#include "player.h"

bool cell::IsOn(Integer) const { return false; }

void cell::display() {
    updatePlayersOn();
    board->getUi().mainWindow().showCell(playersOn, id);
}

void cell::doAction(player&) { display(); }

void cell::updatePlayersOn() {
    // The scan stops at the flag array's size, so a board with more players than flags never
    // writes past the array.
    const int counted = std::min<int>(board->getNumPlayer(), static_cast<int>(playersOn.size()));
    for (Integer i = 0; i < counted; ++i) {
        const player* p = board->getPlayer(i);
        playersOn[i] = p && p->getPosition() == id;
    }
}

void cell::init(Integer iId, std::string sName, Board& bBoard) {
    id = iId;
    name = std::move(sName);
    board = &bBoard;
    playersOn = {};
}

void Square::showInfo(player&, Integer&) {}
