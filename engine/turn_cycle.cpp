/*
 * Turn cycle: shuffling the seating order, playing a frame for a human or a computer, rolling with
 * the doubles and jail rules, and passing the turn, where a turn handed to a computer is only
 * flagged.
 */
#include <algorithm>

#include "board.h"
#include "computer_player.h"
#include "game_ui.h"
#include "property.h"
#include "random.h"

void Board::shufflePlayers() {
    const int n = numPlayer;
    // turnOf[slot] is the place in the new order (1..n) drawn for the player in that slot; 0 while free.
    std::array<int, 9> turnOf{};
    for (int i = 1; i <= n; ++i) {
        // A slot is drawn, then probed rightwards with wrap to a free one: n=3 with draws 0.5,
        // 0.4, 0.9 gives slots 1, 2, then 0, so turnOf is {3, 1, 2}.
        int slot = std::min(static_cast<int>(n * random->draw()), n - 1);
        while (turnOf[slot] != 0) slot = (slot + 1) % n;
        turnOf[slot] = i;
    }
    std::array<Player*, 9> shuffled{};
    // The player in slot j moves to place turnOf[j], and ids are renumbered to the new order.
    for (int j = 0; j < n; ++j) shuffled[turnOf[j] - 1] = players[j];
    for (Integer k = 0; k < n; ++k) {
        players[k] = shuffled[k];
        players[k]->setId(k);
    }
}

void Board::playTurnFrame() {
    FrameDepth frame(*this);
    Player* current = getCurrPlayer();
    if (!current) return;
    if (current->isComputer()) {
        // Four steps in fixed order; only a computer not bankrupt after them ends its turn here.
        ComputerPlayer computer(*current);
        for (ComputerStep step :
             {ComputerStep::LeaveJailAndRoll, ComputerStep::Land, ComputerStep::Act, ComputerStep::Finish})
            computer.play(step);
        if (!current->isBankrupt()) endTurnFrame();
        return;
    }
    rollDice();
    getCell(current->getPosition())->land(*current);
    ui->mainWindow().UpdateTurnPlaying(1);
}

void Board::rollDice() {
    Player* current = getCurrPlayer();
    if (!current) return;
    MainWindowView& main = ui->mainWindow();
    dice1.roll();
    dice2.roll();
    const Integer first = dice1.getValue();
    const Integer second = dice2.getValue();
    const std::string name = current->getName();
    if (first == second) {
        current->incDoubleCount();
        main.showInfo(name + ", you have rolled doubles, go again!");
    } else {
        current->resetDoubleCount();
    }
    // Non-doubles reset the count, so 3 means three doubles in a row and 0 means this roll was
    // none.
    if (current->getDoubleCount() == 3) {
        main.showInfo(name + ", you have rolled three doubles, go to jail!");
        main.MediaPlayer2().play("newpolice.wav");
        current->goToJail();
    } else if (current->isInJail()) {
        if (current->getDoubleCount() == 0) {
            current->incJailCount();
            main.showInfo(name + ", no doubles, stay in jail!");
            main.UpdateTurnPlaying(1);
        } else {
            main.showInfo("Good Job" + name + ", you can now get out of jail!");
            current->getOutOfJail();
        }
    }
    main.Showdice(first, second);
    checkHalt();
    // Only a player out of jail moves by the dice sum: one jailed by a third double stays, one
    // freed by doubles moves.
    if (!current->isInJail()) current->move(static_cast<Integer>(first + second), false);
}

void Board::endTurnFrame() {
    FrameDepth frame(*this);
    if (countPlayersLeft() <= 1) return;

    MainWindowView& main = ui->mainWindow();
    Player* current = getCurrPlayer();
    Square* here = getCell(current->getPosition());
    // Until a property or tax square's action is done, ending the turn lands the player there
    // again.
    const bool actionRequired = here && (here->asProperty() || here->isTax());
    if (actionRequired && !current->isActionDone()) {
        main.showInfo("You must do something before you end your turn");
        here->land(*current);
    } else if (!current->isBankrupt() && current->getBalance() < 0) {
        main.showInfo("You must make money first");
    } else {
        // A player who rolled doubles keeps the turn; otherwise the next seat is taken
        // round-robin, skipping empty and bankrupt seats.
        const bool keepsTurn = current->getDoubleCount() != 0 && !current->isBankrupt();
        if (!keepsTurn) {
            do {
                currPlayer = static_cast<Integer>((currPlayer + 1) % numPlayer);
            } while (!players[currPlayer] || players[currPlayer]->isBankrupt());
        }
        Player* next = getCurrPlayer();
        next->setActionDone(false);
        // A player jailed by three doubles kept the turn on the count of 3; here the count is
        // cleared and the turn passed on by a nested call.
        if (next->getDoubleCount() >= 1 && next->isInJail()) {
            next->setActionDone(true);
            next->resetDoubleCount();
            endTurnFrame();
        } else if (!next->isComputer()) {
            main.UpdateTurnPlaying(0);
        } else {
            main.UpdateTurnPlaying(2);
            computerTurnScheduled = true;
        }
    }
    // While a computer turn waits to be played, this last step belongs after it, as if it ran inside.
    if (computerTurnScheduled)
        ++deferredJailChecks;
    else
        offerJailExits();
}

void Board::passTurnAfterBankruptcy() {
    // One player left ends the game; otherwise endTurnFrame, which itself stops at one or none.
    if (countPlayersLeft() == 1)
        finishGame();
    else
        endTurnFrame();
}

void Board::offerJailExits() {
    const Player* current = getCurrPlayer();
    if (current && !current->isComputer()) ui->mainWindow().showInJail();
}
