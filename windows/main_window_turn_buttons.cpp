// The turn panel: whose turn it is, the turn buttons, and the owe-money state that overrides them.
#include <QLabel>
#include <QPushButton>

#include "engine/board.h"
#include "engine/player.h"
#include "fitting_text.h"
#include "input_blocker.h"
#include "main_window.h"

namespace windows {

using engine::Player;
using engine::TurnButtons;

// Marks whose turn it is with the token picture, the name and the row's turn bar. Roll, EndTurn
// and None decide which of roll and end-turn is enabled; any other value leaves their enabled
// state as it was. The owe-money test then decides which buttons are shown.
void MainWindow::showTurnButtons(TurnButtons buttons) {
    const Player* p = currentPlayer();
    if (!p || !isRow(p->getId())) return;
    currentToken_->setPixmap(rows_[p->getId()].token->pixmap());
    setFittingText(*currentName_, QString::fromStdString(p->getName()));
    for (const PlayerRow& row : rows_) row.turnBar->hide();
    rows_[p->getId()].turnBar->show();
    if (buttons == TurnButtons::Roll || buttons == TurnButtons::EndTurn || buttons == TurnButtons::None) {
        rollDice_->setEnabled(buttons == TurnButtons::Roll);
        endTurn_->setEnabled(buttons == TurnButtons::EndTurn);
    }
    if (owesMoney())
        showOweMoneyArrangement(*p);
    else
        showNormalArrangement();
}

// The sign passed in is ignored: the owe-money test and the jail rules are read afresh from the
// engine.
void MainWindow::showNegBalance(bool) {
    arrangeTurnButtons();
    showJailExitsAffordable();
}

void MainWindow::showJailExitsAffordable() {
    const Player* p = currentPlayer();
    payJailFee_->setEnabled(p && p->canPayJailFee());
    useJailCard_->setEnabled(p && p->canUseJailCard());
}

void MainWindow::setWindowEnabled(bool enabled) {
    inputBlocker_->setBlocking(!enabled);
    if (enabled) arrangeTurnButtons();
}

bool MainWindow::isWindowEnabled() const { return !inputBlocker_->isBlocking(); }

void MainWindow::arrangeTurnButtons() {
    if (owesMoney()) {
        showOweMoneyArrangement(*currentPlayer());
    } else {
        showNormalArrangement();
        // Outside the owe-money state the bankruptcy button is disabled as well as hidden.
        declareBankruptcy_->setEnabled(false);
    }
}

bool MainWindow::owesMoney() const { return board_ && board_->owesMoney(); }

void MainWindow::showOweMoneyArrangement(const Player& p) {
    // A computer debtor sees end-turn and bankruptcy, both disabled, so no click acts for the
    // computer. A human debtor sees only the bankruptcy button, enabled.
    if (p.isComputer()) {
        rollDice_->hide();
        rollDice_->setEnabled(false);
        endTurn_->show();
        endTurn_->setEnabled(false);
        declareBankruptcy_->show();
        declareBankruptcy_->setEnabled(false);
    } else {
        rollDice_->hide();
        endTurn_->hide();
        declareBankruptcy_->show();
        declareBankruptcy_->setEnabled(true);
    }
}

// Only visibility changes here; the enabled state of roll and end-turn is left as showTurnButtons
// set it.
void MainWindow::showNormalArrangement() {
    rollDice_->show();
    endTurn_->show();
    declareBankruptcy_->hide();
}

}  // namespace windows
