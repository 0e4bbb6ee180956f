// What the turn buttons, the clicks on squares and the menus do.
#include <QLabel>
#include <QPushButton>

#include "about_window.h"
#include "board.h"
#include "fitting_text.h"
#include "game_windows.h"
#include "main_window.h"
#include "player.h"
#include "property.h"

using engine::CardMode;
using engine::Integer;
using engine::Player;
using engine::Square;

namespace {
constexpr int kNormalVolume = -600;
constexpr int kQuietVolume = -3000;
}  // namespace

bool MainWindow::turnActionsAllowed() const {
    // A turn action that arrives while a turn is being played (inside a walk, a roll or a card's pause)
    // would start a second turn inside the first: it is refused.
    return board_ && currentPlayer() && !board_->isTurnInProgress() && !board_->isGameOver();
}

void MainWindow::rollDice_Click() {
    if (!turnActionsAllowed()) return;
    mediaPlayer1_->play("DICEROLL.wav");
    pay50Rent_->hide();
    useJFLCard_->hide();
    board_->playTurn();
}

void MainWindow::endTurn_Click() {
    if (!turnActionsAllowed()) return;
    board_->endTurn();
    if (board_->isGameOver() || windows_.isQuitting()) return;
    showMessage(fittedText(*currentName_).toStdString() + ", its your turn to play.");
}

void MainWindow::declareBank_Click() {
    if (!turnActionsAllowed()) return;
    currentPlayer()->declareBankruptcy();
}

void MainWindow::pay50Rent_Click() {
    if (!turnActionsAllowed()) return;
    currentPlayer()->payJailFee();
    showInJail();
    board_->playTurn();
}

void MainWindow::useJFLCard_Click() {
    if (!turnActionsAllowed()) return;
    currentPlayer()->useJailCard();
    showInJail();
    board_->playTurn();
}

void MainWindow::cell_Click(Integer Index) {
    Player* p = currentPlayer();
    if (!p || p->isComputer() || p->isBankrupt()) return;
    Square* square = board_->getSquare(Index);
    if (!square || !square->asProperty()) return;
    CardMode viewing = CardMode::View;
    if (p->getPosition() == Index) {
        // Landing again opens the buy or rent card, which is a turn action: refused while a turn runs.
        if (!p->isActionDone())
            board_->runTurnAction([p, square] { square->land(*p); });
        else
            square->asProperty()->showCard(*p, viewing);
        return;
    }
    square->asProperty()->showCard(*p, viewing);
    if (p->isInJail()) showInJail();
}

void MainWindow::Mute_Click() {
    mediaPlayer1_->setVolume(kQuietVolume);
    mediaPlayer2_->setVolume(kQuietVolume);
}

void MainWindow::Enable_Click() {
    mediaPlayer1_->setVolume(kNormalVolume);
    mediaPlayer2_->setVolume(kNormalVolume);
}

void MainWindow::Exit_Click() { windows_.quit(); }

void MainWindow::About_Click() {
    About_Help& about = windows_.about();
    about.show();
    about.raise();
}
