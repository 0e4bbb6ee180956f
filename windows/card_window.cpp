/*
 * Every way a card leaves the screen gives the main window back through the host, and only
 * closeCard also marks the player's action done. The pay path checks place before money.
 * payAndClose pays and closes only when payer is not null and the check it is handed passes, so a
 * failed check leaves the card open and nothing done.
 */
#include "card_window.h"

#include <QCloseEvent>
#include <QPushButton>

#include "engine/player.h"

namespace windows {

using engine::Money;
using engine::Player;
using engine::SquareId;

void CardWindow::putAway() {
    host_.setMainWindowEnabled(true);
    hide();
}

void CardWindow::closeCard(Player& p) {
    p.setActionDone(true);
    putAway();
}

void CardWindow::closeEvent(QCloseEvent* event) {
    host_.setMainWindowEnabled(true);
    event->accept();
}

void CardWindow::refusePayment(QPushButton& pay, const std::string& refusal, Money missing) {
    host_.showMainMessage(refusal + std::to_string(missing));
    host_.refreshOweMoneyState();
    pay.setEnabled(false);
}

bool CardWindow::isPayableNow(QPushButton& pay, const std::string& refusal, const Player& payer,
                              SquareId squareId, Money missing) {
    // A payer who has left the square loses the button without any message; only a shortfall
    // writes one.
    if (payer.getPosition() != squareId) {
        pay.setEnabled(false);
        return false;
    }
    if (missing != 0) {
        refusePayment(pay, refusal, missing);
        return false;
    }
    return true;
}

void CardWindow::payAndClose(Player* payer, const std::function<bool()>& payableNow) {
    if (!payer || !payableNow()) return;
    payer->payRent();
    closeCard(*payer);
}

}  // namespace windows
