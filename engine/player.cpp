#include "player.h"

#include <algorithm>

#include "board.h"
#include "game_ui.h"

namespace {
constexpr Integer kSquares = 40;
constexpr Integer kJailSquare = 10;
constexpr Money kSalary = 200;
}  // namespace

std::string player::getTokenName() const { return std::to_string(token); }

void player::init(Integer iId, const std::string& sName, Board& bBoard1, bool is_Computer,
                  Integer token_Name) {
    id = iId;
    name = sName;
    doubleCount = 0;
    balance = 1500;
    token = token_Name;
    isComputer = is_Computer;
    owned = {};
    inJail = false;
    board = &bBoard1;
    gameGeneration = bBoard1.getGeneration();
}

bool player::belongsToCurrentGame() const { return board && gameGeneration == board->getGeneration(); }

void player::debit(Money amount) {
    MainWindowView& main = board->getUi().mainWindow();
    main.MediaPlayer1().play("pay.wav");
    balance = saturateMoney(static_cast<long long>(balance) - amount);
    main.showNegBalance(balance < 0);
    main.UpdatePlayers();
}

void player::credit(Money amount) {
    MainWindowView& main = board->getUi().mainWindow();
    main.MediaPlayer1().play("buy.wav");
    balance = saturateMoney(static_cast<long long>(balance) + amount);
    main.showNegBalance(balance < 0);
    main.UpdatePlayers();
}

void player::move(Integer numCells, bool penalty) {
    MainWindowView& main = board->getUi().mainWindow();
    main.UpdateTurnPlaying(2);
    Integer from = position;
    position = static_cast<Integer>(position + std::clamp<Integer>(numCells, 0, kSquares));
    board->getCell(from)->display();
    if (position >= kSquares) {
        main.MoveToken(id, from, kSquares - 1);
        board->checkHalt();
        position = static_cast<Integer>(position - kSquares);
        from = 0;
        if (!penalty) credit(kSalary);
    }
    main.MoveToken(id, from, position);
    board->checkHalt();
    if (isComputer) main.UpdateTurnPlaying(2);
}

void player::goToJail() {
    if (position > kJailSquare) {
        move(static_cast<Integer>(kSquares - position), true);
        move(kJailSquare, true);
    } else {
        move(static_cast<Integer>(kJailSquare - position), true);
    }
    MainWindowView& main = board->getUi().mainWindow();
    main.showInfo("Go to jail!");
    main.MediaPlayer1().play("jailthere.wav");
    inJail = true;
}

void player::getOutOfJail() {
    inJail = false;
    resetJailCount();
}

void player::incJailCount() {
    if (jailCount > 1)
        getOutOfJail();
    else
        ++jailCount;
}

void player::pay50GOJ() {
    debit(50);
    getOutOfJail();
}

void player::useGOJFC() {
    goJFC = false;
    board->getJFLDeck().insertJail();
    getOutOfJail();
}
