/*
 * Shows the tax card for a payer on a tax square. It picks the Income Tax or Luxury Tax face from
 * the square's kind and shows the amount due. In Pay mode it also offers "Pay Tax", which is
 * withdrawn with the missing amount when the payer cannot cover the tax, and disabled for a
 * computer payer, whose step ends through computerThink. A click pays through payAndClose, which
 * checks taxPayableNow first, while dismiss forgets the payer so belongsTo matches nobody.
 */
#include "tax_card_window.h"

#include "card_controls.h"
#include "engine/board_table.h"
#include "engine/player.h"

namespace windows {

using engine::Money;
using engine::Player;
using engine::SquareId;
using engine::TaxCardMode;

namespace {
constexpr char kRefusal[] = "You owe $";
}  // namespace

TaxCardWindow::TaxCardWindow(CardHost& host) : CardWindow(host) {
    setUpCardWindow(QStringLiteral("Tax Card"), QSize(205, 289), QPoint(113, 178));
    faces_[0] = addFace(*this, "Image1_0", "card_income_tax", QRect(-8, 0, 223, 295));
    faces_[1] = addFace(*this, "Image1_1", "card_luxury_tax", QRect(-8, 0, 223, 295));
    amountDue_ = addCardText(*this, "Label1", QRect(24, 120, 153, 65));
    payTax_ = addButton(*this, "payRent", "Pay Tax", QRect(24, 232, 153, 33), [this] { clickPayTax(); });
    settleCardsAfterEveryClick(*this, host_);
}

void TaxCardWindow::showTaxCard(SquareId squareId, Player& payer, Money amount, TaxCardMode mode) {
    squareId_ = squareId;
    // Both faces are hidden first, so a square of neither kind shows no face rather than the last
    // one shown.
    for (QLabel* face : faces_) face->hide();
    payer_ = &payer;
    amountDue_->setText(dollars(amount).prepend("Pay "));
    // Hidden first so that View mode never keeps the button of an earlier Pay step showing.
    payTax_->hide();
    if (engine::isSquareOfKind(squareId_, engine::SquareKind::IncomeTax)) faces_[0]->show();
    if (engine::isSquareOfKind(squareId_, engine::SquareKind::LuxuryTax)) faces_[1]->show();
    if (mode == TaxCardMode::Pay) {
        payTax_->show();
        if (const Money missing = payer_->missingTax(squareId_); missing != 0)
            refusePayment(*payTax_, kRefusal, missing);
        else
            payTax_->setEnabled(!payer_->isComputer());
    }
    show();
    raise();
    host_.settleCards();
}

void TaxCardWindow::dismiss() {
    hide();
    payer_ = nullptr;
}

bool TaxCardWindow::computerThink() {
    host_.pause(engine::kComputerThinkTicks);
    hide();
    host_.setMainWindowEnabled(true);
    return true;
}

void TaxCardWindow::clickPayTax() {
    payAndClose(payer_, [this] { return taxPayableNow(); });
}

void TaxCardWindow::withdrawStaleButton() {
    if (payer_ && isVisible() && isUsable(*payTax_)) taxPayableNow();
}

bool TaxCardWindow::taxPayableNow() {
    return isPayableNow(*payTax_, kRefusal, *payer_, squareId_, payer_->missingTax(squareId_));
}

}  // namespace windows
