// What the turn buttons, the clicks on squares and the menus do.
#include <QLabel>
#include <QPushButton>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/property.h"
#include "engine/sound_effects.h"
#include "fitting_text.h"
#include "main_window.h"

namespace windows {

using engine::CardMode;
using engine::Player;
using engine::SoundPlayer;
using engine::Square;
using engine::SquareId;

bool MainWindow::turnActionsAllowed() const {
    // A turn action that arrives while a turn is being played (inside a walk, a roll or a card's pause)
    // would start a second turn inside the first: it is refused.
    return board_ && currentPlayer() && !board_->isTurnInProgress() && !board_->isGameOver();
}

void MainWindow::clickRollDice() {
    if (!turnActionsAllowed()) return;
    effects_->play(engine::soundFile(engine::SoundEffect::DiceRoll));
    payJailFee_->hide();
    useJailCard_->hide();
    board_->playTurn();
}

void MainWindow::clickEndTurn() {
    if (!turnActionsAllowed()) return;
    board_->endTurn();
    if (board_->isGameOver() || host_.isQuitting()) return;
    showMessage(fittedText(*currentName_).toStdString() + ", its your turn to play.");
}

void MainWindow::clickDeclareBankruptcy() {
    if (!turnActionsAllowed()) return;
    currentPlayer()->declareBankruptcy();
}

void MainWindow::clickPayJailFee() {
    if (!turnActionsAllowed() || !currentPlayer()->payJailFee()) return;
    showInJail();
    board_->playTurn();
}

void MainWindow::clickUseJailCard() {
    if (!turnActionsAllowed() || !currentPlayer()->useJailCard()) return;
    showInJail();
    board_->playTurn();
}

void MainWindow::clickSquare(SquareId squareId) {
    Player* p = currentPlayer();
    if (!p || p->isComputer() || p->isBankrupt()) return;
    Square* square = board_->getSquare(squareId);
    if (!square || !square->asProperty()) return;
    CardMode viewing = CardMode::View;
    if (p->getPosition() == squareId) {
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

void MainWindow::clickMuteSound() {
    effects_->setVolume(SoundPlayer::kQuietVolume);
    siren_->setVolume(SoundPlayer::kQuietVolume);
}

void MainWindow::clickEnableSound() {
    effects_->setVolume(SoundPlayer::kNormalVolume);
    siren_->setVolume(SoundPlayer::kNormalVolume);
}

void MainWindow::clickExit() { host_.quit(); }

void MainWindow::clickAbout() { host_.showAboutWindow(); }

}  // namespace windows
