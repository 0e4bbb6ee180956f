/*
 * Shows the tax card: the income or luxury tax face, the amount due and, in paying mode, a "Pay
 * Tax" button. showTaxCard resets the faces and the button, then enables the button only for a
 * human payer who has the money. Otherwise refuseTax reports the amount missing on the main
 * window. The pay click and withdrawStaleButton check again through taxPayableNow, since the
 * payer's money or place may have changed, and every way the card goes away enables the main
 * window again.
 */
#include "tax_card.h"

#include <QCloseEvent>

#include "board_table.h"
#include "card_controls.h"
#include "game_windows.h"
#include "main_window.h"
#include "pause_timer.h"
#include "player.h"

using engine::Integer;
using engine::Money;
using engine::Player;

taxCellWindow::taxCellWindow(GameWindows& windows) : windows_(windows) {
    setUpCardWindow(*this, QStringLiteral("Tax Card"), QSize(205, 289), QPoint(113, 178));
    // Both faces lie at the same place; showTaxCard shows the one that matches the square.
    Image1_[0] = addFace(*this, "Image1_0", "card_income_tax", QRect(-8, 0, 223, 295));
    Image1_[1] = addFace(*this, "Image1_1", "card_luxury_tax", QRect(-8, 0, 223, 295));
    Label1_ = addLabel(*this, "Label1", QRect(24, 120, 153, 65), Qt::AlignHCenter | Qt::AlignTop,
                       cardFont(18, false));
    Label1_->setWordWrap(true);
    Label1_->setText("Label1");
    payRent_ = addButton(*this, "payRent", "Pay Tax", QRect(24, 232, 153, 33), [this] { payRent_Click(); });
    settleCardsAfterEveryClick(*this, windows_);
}

void taxCellWindow::showTaxCard(Integer iId, Player& newPayer, Money amount, Integer opt) {
    cellId = iId;
    // All faces are hidden first, so a card reused for another square shows only that square's
    // face.
    for (QLabel* face : Image1_) face->hide();
    payer = &newPayer;
    Label1_->setText(dollars(amount).prepend("Pay "));
    payRent_->hide();
    if (engine::isSquareOfKind(cellId, engine::SquareKind::IncomeTax)) Image1_[0]->show();
    if (engine::isSquareOfKind(cellId, engine::SquareKind::LuxuryTax)) Image1_[1]->show();
    // The button is shown only when opt is 1; with any other value the card shows just its face
    // and the amount.
    if (opt == 1) {
        payRent_->show();
        if (const Money missing = payer->missingTax(cellId); missing != 0)
            refuseTax(missing);
        else
            payRent_->setEnabled(!payer->isComputer());
    }
    show();
    raise();
    windows_.settleCards();
}

bool taxCellWindow::computerThink() {
    // After the pause the card is hidden and the main window enabled again, with no payment made
    // here; it always returns true.
    windows_.delay().wait(20);
    hide();
    setMainWindowEnabled(windows_, true);
    return true;
}

void taxCellWindow::payRent_Click() {
    // The card may be older than the payer's money or place: a tax that is not paid is not marked paid.
    if (!payer || !taxPayableNow()) return;
    payer->payRent();
    // The action is marked done only after the tax is paid.
    payer->setActionDone(true);
    putAway();
}

void taxCellWindow::withdrawStaleButton() {
    // Only a visible card with a usable button is checked; taxPayableNow disables the button
    // itself when the tax can no longer be paid.
    if (payer && isVisible() && isUsable(*payRent_)) taxPayableNow();
}

bool taxCellWindow::taxPayableNow() {
    // A payer who has left the square loses the button without any message.
    if (payer->getPosition() != cellId) {
        payRent_->setEnabled(false);
        return false;
    }
    if (const Money missing = payer->missingTax(cellId); missing != 0) {
        refuseTax(missing);
        return false;
    }
    return true;
}

void taxCellWindow::refuseTax(Money missing) {
    // A payer who is 50 short sees "You owe $50".
    showMainMessage(windows_, "You owe $" + std::to_string(missing));
    windows_.main().showNegBalance(true);
    payRent_->setEnabled(false);
}

void taxCellWindow::closeEvent(QCloseEvent* event) {
    setMainWindowEnabled(windows_, true);
    event->accept();
}

void taxCellWindow::putAway() {
    setMainWindowEnabled(windows_, true);
    hide();
}
