// The turn cycle: the turn order, a human's and a computer's turn, the roll and the end of a turn.
#include <algorithm>

#include "board.h"
#include "computer_player.h"
#include "game_ui.h"
#include "property.h"
#include "random.h"
#include "sound_effects.h"

namespace engine {

void Board::shufflePlayers() {
    const int n = playerCount_;
    // turnOf[slot] is the place in the new order (1..n) drawn for the player in that slot; 0 while free.
    std::array<int, kPlayerSlots> turnOf{};
    for (int i = 1; i <= n; ++i) {
        int slot = std::min(static_cast<int>(n * random_->draw()), n - 1);
        while (turnOf[slot] != 0) slot = (slot + 1) % n;
        turnOf[slot] = i;
    }
    std::array<Player*, kPlayerSlots> shuffled{};
    for (int j = 0; j < n; ++j) shuffled[turnOf[j] - 1] = players_[j];
    for (PlayerId k = 0; k < n; ++k) {
        players_[k] = shuffled[k];
        players_[k]->setId(k);
    }
}

void Board::playTurnFrame() {
    TurnGuard::Frame frame(guard_);
    Player* current = getCurrentPlayer();
    if (!current) return;
    if (current->isComputer()) {
        ComputerPlayer computer(*current);
        // A bankruptcy has already passed the turn on: nothing more of his turn is played.
        for (ComputerStep step :
             {ComputerStep::LeaveJailAndRoll, ComputerStep::Land, ComputerStep::Act, ComputerStep::Finish})
            if (!current->isBankrupt()) computer.play(step);
        if (!current->isBankrupt()) endTurnFrame();
        return;
    }
    // Below zero he may only raise money or declare bankruptcy.
    if (current->getBalance() < 0) return;
    rollDice();
    getSquare(current->getPosition())->land(*current);
    showTurnButtons(TurnButtons::EndTurn);
}

void Board::rollDice() {
    Player* current = getCurrentPlayer();
    if (!current) return;
    MainWindowView& main = ui_->mainWindow();
    dice_[0].roll();
    dice_[1].roll();
    const Count first = dice_[0].getValue();
    const Count second = dice_[1].getValue();
    const std::string& name = current->getName();
    if (first == second) {
        current->incDoubleCount();
        main.showMessage(name + ", you have rolled doubles, go again!");
    } else {
        current->resetDoubleCount();
    }
    if (current->getDoubleCount() == 3) {
        main.showMessage(name + ", you have rolled three doubles, go to jail!");
        main.sirenChannel().play(soundFile(SoundEffect::NewPolice));
        current->goToJail();
    } else if (current->isInJail()) {
        if (current->getDoubleCount() == 0) {
            current->incJailCount();
            main.showMessage(name + ", no doubles, stay in jail!");
            showTurnButtons(TurnButtons::EndTurn);
        } else {
            main.showMessage("Good Job" + name + ", you can now get out of jail!");
            current->getOutOfJail();
        }
    }
    main.showDice(first, second);
    checkHalt();
    if (!current->isInJail()) current->move(static_cast<Count>(first + second), false);
}

void Board::endTurnFrame() {
    TurnGuard::Frame frame(guard_);
    if (countPlayersLeft() <= 1) return;

    MainWindowView& main = ui_->mainWindow();
    Player* current = getCurrentPlayer();
    Square* here = getSquare(current->getPosition());
    const bool actionRequired = here && (here->asProperty() || here->isTax());
    if (actionRequired && !current->isActionDone()) {
        main.showMessage("You must do something before you end your turn");
        here->land(*current);
    } else if (!current->isBankrupt() && current->getBalance() < 0) {
        main.showMessage("You must make money first");
    } else {
        const bool keepsTurn = current->getDoubleCount() != 0 && !current->isBankrupt();
        if (!keepsTurn) {
            do {
                current_ = static_cast<PlayerId>((current_ + 1) % playerCount_);
            } while (!players_[current_] || players_[current_]->isBankrupt());
        }
        // Whatever was left open for the turn that ends acts no more.
        ui_->putAwayCards();
        Player* next = getCurrentPlayer();
        // He dealt with the square he starts on when he came to it: no second rent or tax there.
        next->setActionDone(true);
        if (next->getDoubleCount() >= 1 && next->isInJail()) {
            next->resetDoubleCount();
            endTurnFrame();
        } else if (!next->isComputer()) {
            showTurnButtons(TurnButtons::Roll);
        } else {
            showTurnButtons(TurnButtons::None);
            guard_.scheduleComputerTurn();
        }
    }
    // While a computer turn waits to be played, this last step belongs after it, as if it ran inside.
    if (guard_.isComputerTurnScheduled())
        guard_.deferJailExits();
    else
        offerJailExits();
}

void Board::playTurn() {
    guard_.runTurnAction([this] { playTurnFrame(); });
}

void Board::endTurn() {
    guard_.runTurnAction([this] { endTurnFrame(); });
}

void Board::passTurnAfterBankruptcy() {
    if (countPlayersLeft() == 1)
        finishGame();
    else
        endTurnFrame();
}

void Board::offerJailExits() {
    const Player* current = getCurrentPlayer();
    if (current && !current->isComputer()) ui_->mainWindow().showInJail();
}

}  // namespace engine
