/*
 * Runs the two steps of a property trade on a card placed by its CardHost. proposeTrade shows the
 * offer face to the buyer, with "I Want It !" and "Forget It !". showOffer keeps that buyer and
 * turns to the answer face, with the owner's amount, "Done Deal Buddy !" and "I Want More !". The
 * buyer's offerTrade and doTrade carry the choices to the engine. awaitAnswer pauses the host a
 * tick at a time while a human owner's answer step shows. The amount box takes at most as many
 * digits as kMoneyMax has, and dismiss drops both players.
 */
#include "trading_card_window.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "card_controls.h"
#include "engine/player.h"
#include "fitting_text.h"
#include "select_on_focus.h"

namespace windows {

using engine::kMoneyMax;
using engine::Money;
using engine::Player;
using engine::SquareId;

namespace {
// Counts decimal digits: 32767 goes to 3276, 327, 32 and 3, giving 5; anything below 10, negatives
// included, gives 1.
constexpr int digitsOf(int number) { return number < 10 ? 1 : 1 + digitsOf(number / 10); }

// What the amount box may hold: up to as many digits as the largest amount has.
constexpr int kAmountDigits = digitsOf(kMoneyMax);
// Anchored, so the whole text must match; zero digits match too, so an empty box passes here and
// is caught by readAmount.
const QRegularExpression kAmountPattern(
    QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,%1}").arg(kAmountDigits)));
constexpr int kAnswerFace = 0;
constexpr int kOfferFace = 1;

// A null player counts as human.
bool isComputer(const Player* p) { return p && p->isComputer(); }

// A key press that would put something other than a digit into the box.
bool isRefusedKey(const QKeyEvent& key) {
    // Backspace is swallowed whether it comes as the key code or, below, as a '\b' character; keys
    // without text go through.
    if (key.key() == Qt::Key_Backspace) return true;
    const QString typed = key.text();
    if (typed.isEmpty()) return false;
    const QChar first = typed.front();
    if (first == QChar('\b')) return true;
    // Only printable non-digits are refused: 'x' is swallowed, '3' passes.
    return first.isPrint() && !first.isDigit();
}
}  // namespace

TradingCardWindow::TradingCardWindow(CardHost& host) : PlacedCard(host) {
    setUpCardWindow(QStringLiteral("Trading Card"), QSize(202, 306), QPoint(127, 165));

    // The faces fill the whole window, a little larger than the design's 201 x 299.
    faces_[kAnswerFace] = addFace(*this, "Image1_0", "card_trade_answer", QRect(0, 0, 202, 306));
    faces_[kOfferFace] = addFace(*this, "Image1_1", "card_trade_offer", QRect(0, 0, 202, 306));

    const QFont bold = cardFont(kCardTextPixelSize, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    propertyLabel_ = addLabel(*this, "Label1", QRect(80, 104, 105, 17), right, bold);
    ownerLabel_ = addLabel(*this, "Label2", QRect(80, 120, 105, 17), right, bold);
    buyerLabel_ = addLabel(*this, "Label3", QRect(80, 136, 105, 17), right, bold);
    offerLabel_ = addLabel(*this, "Label4", QRect(104, 152, 81, 17), right, bold);

    amount_ = new QLineEdit(this);
    amount_->setObjectName("amount");
    amount_->setGeometry(112, 208, 73, 25);
    amount_->setFont(cardFont(kCardTextPixelSize, false));
    amount_->setMaxLength(kAmountDigits);
    // Typing, pasting and dropping all pass the validator: nothing but up to kAmountDigits digits gets in.
    amount_->setValidator(new QRegularExpressionValidator(kAmountPattern, amount_));
    amount_->installEventFilter(this);
    selectAllOnFocus(*amount_);

    doneDeal_ = addButton(*this, "doneDeal", "Done Deal Buddy !", QRect(16, 176, 169, 17),
                          [this] { clickDoneDeal(); });
    // This button shares one place with "I Want More !", and each step shows only one of them.
    wantIt_ = addButton(*this, "wantIt", "I Want It !", QRect(16, 240, 169, 17), [this] { clickWantIt(); });
    wantMore_ =
        addButton(*this, "wantMore", "I Want More !", QRect(16, 240, 169, 17), [this] { clickWantMore(); });
    forgetIt_ =
        addButton(*this, "forgetIt", "Forget It !", QRect(16, 264, 169, 17), [this] { clickForgetIt(); });

    setTabOrder(amount_, wantIt_);
    setTabOrder(wantIt_, forgetIt_);
    setTabOrder(forgetIt_, wantMore_);
    setTabOrder(wantMore_, doneDeal_);
    // A sale moves money while other cards may be open.
    settleCardsAfterEveryClick(*this, host_);
}

void TradingCardWindow::proposeTrade(SquareId squareId, Player& buyer, const std::string& propertyName,
                                     const std::string& ownerName) {
    buyer_ = &buyer;
    squareId_ = squareId;
    propertyName_ = propertyName;
    ownerName_ = ownerName;

    wantMore_->hide();
    doneDeal_->hide();
    wantIt_->show();
    forgetIt_->show();
    offerLabel_->hide();
    // A computer's offer is its own: neither its buttons nor its amount box take input.
    for (QWidget* control :
         std::initializer_list<QWidget*>{wantMore_, doneDeal_, wantIt_, forgetIt_, amount_})
        control->setEnabled(!isComputer(buyer_));

    faces_[kAnswerFace]->hide();
    faces_[kOfferFace]->show();
    setFittingText(*propertyLabel_, QString::fromStdString(propertyName_));
    setFittingText(*ownerLabel_, QString::fromStdString(ownerName_));
    setFittingText(*buyerLabel_, QString::fromStdString(buyer_->getName()));
    show();
    raise();
}

// Keeps the buyer set by proposeTrade and leaves "Forget It !" shown as it was there; the amount
// box keeps the enabled state proposeTrade gave it.
void TradingCardWindow::showOffer(SquareId squareId, Player& owner, Money amount) {
    squareId_ = squareId;
    offer_ = amount;
    seller_ = &owner;

    doneDeal_->show();
    wantMore_->show();
    offerLabel_->show();
    wantIt_->hide();

    const bool ownerAnswers = !isComputer(seller_);
    doneDeal_->setEnabled(ownerAnswers);
    // A counter-offer is the buyer's own, so both owner and buyer must be human.
    wantMore_->setEnabled(ownerAnswers && !isComputer(buyer_));
    forgetIt_->setEnabled(ownerAnswers);

    faces_[kAnswerFace]->show();
    faces_[kOfferFace]->hide();
    setFittingText(*offerLabel_, QString::number(amount));
    show();
    raise();
}

void TradingCardWindow::computerThink() {
    // A computer's step ends after a fixed pause by hiding the card.
    host_.pause(engine::kComputerThinkTicks);
    hide();
}

void TradingCardWindow::awaitAnswer() {
    // A tick at a time: his answer, a close from the title bar or the end of the program hides the card.
    while (awaitsAnswer()) host_.pause(1);
}

bool TradingCardWindow::awaitsAnswer() const {
    // A hidden "Done Deal Buddy !" means the offer step, so awaitAnswer never waits on a buyer; a
    // computer owner or no owner is not waited for either.
    return isVisible() && seller_ && !seller_->isComputer() && !doneDeal_->isHidden();
}

void TradingCardWindow::dismiss() {
    hide();
    // With no buyer, clickWantIt and clickWantMore return at once and clickDoneDeal only hides;
    // with no seller, awaitsAnswer is false.
    buyer_ = nullptr;
    seller_ = nullptr;
}

void TradingCardWindow::setAmountText(const std::string& text) {
    const QString digits = QString::fromStdString(text);
    // For example, "123456" or "1a" empties the box, while "250" is kept.
    amount_->setText(kAmountPattern.match(digits).hasMatch() ? digits : QString());
}

void TradingCardWindow::clickWantIt() {
    if (!buyer_) return;
    if (const std::optional<Money> a = readAmount()) buyer_->offerTrade(squareId_, *a);
}

void TradingCardWindow::clickDoneDeal() {
    // The deal is struck at the amount shown in the answer step.
    if (buyer_) buyer_->doTrade(squareId_, offer_);
    hide();
}

void TradingCardWindow::clickForgetIt() { hide(); }

void TradingCardWindow::selectAmount() { amount_->selectAll(); }

void TradingCardWindow::clickWantMore() {
    if (!buyer_) return;
    const std::optional<Money> a = readAmount();
    if (!a) return;
    // Want More must outbid the owner: against 200, typing 200 hides the card, while 250 is
    // offered.
    if (*a <= offer_) {
        hide();
        return;
    }
    buyer_->offerTrade(squareId_, *a);
}

std::optional<Money> TradingCardWindow::readAmount() {
    bool isNumber = false;
    // toInt fails on an empty box, and amounts with enough digits but above kMoneyMax fail the
    // range check; both get the message.
    const int a = amount_->text().toInt(&isNumber);
    if (isNumber && a >= 0 && a <= kMoneyMax) return static_cast<Money>(a);
    host_.showMainMessage(std::string("Please enter an amount from 0 to ") + std::to_string(kMoneyMax));
    return std::nullopt;
}

bool TradingCardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key; other events go on to the box.
    if (watched == amount_ && event->type() == QEvent::KeyPress)
        return isRefusedKey(static_cast<const QKeyEvent&>(*event));
    return QWidget::eventFilter(watched, event);
}

}  // namespace windows
