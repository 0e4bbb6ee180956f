/*
 * Runs the two steps of a trade for a street. proposeTrade puts the offer face before the buyer,
 * with the street, owner and buyer names and "I Want It !" and "Forget It !". showOffer keeps that
 * buyer and turns to the answer face, with the owner's amount, "Done Deal Buddy !" and "I Want
 * More !". Offers reach the engine through the buyer's offerTrade and a done deal through doTrade.
 * The amount box holds only digits, kept so by a validator and by eventFilter, and readAmount
 * checks the range before any offer.
 */
#include "trading_card.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>

#include "card_controls.h"
#include "fitting_text.h"
#include "game_windows.h"
#include "pause_timer.h"
#include "player.h"

using engine::Integer;
using engine::kMoneyMax;
using engine::Money;
using engine::Player;

namespace {
// What the amount box may hold: up to five digits.
const QRegularExpression kAmountPattern(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{0,5}")));
// Indexes into Image1_: the answer face belongs to showOffer, the offer face to proposeTrade.
constexpr int kAnswerFace = 0;
constexpr int kOfferFace = 1;

// A null player counts as human, so controls that depend on it stay enabled.
bool isComputer(const Player* p) { return p && p->isComputer(); }

// A key press that would put something other than a digit into the box.
bool isRefusedKey(const QKeyEvent& key) {
    // Backspace is swallowed whether it comes as the key code or, below, as a '\b' character.
    if (key.key() == Qt::Key_Backspace) return true;
    const QString typed = key.text();
    // Keys without text, such as arrows or modifiers, go through to the box.
    if (typed.isEmpty()) return false;
    const QChar first = typed.front();
    if (first == QChar('\b')) return true;
    // Only printable non-digits are refused: 'a' is swallowed, '7' passes.
    return first.isPrint() && !first.isDigit();
}
}  // namespace

TradingCardWindow::TradingCardWindow(GameWindows& windows) : windows_(windows) {
    setUpCardWindow(*this, QStringLiteral("Trading Card"), QSize(202, 306), QPoint(127, 165));

    // The faces fill the whole window, a little larger than the design's 201 x 299.
    Image1_[kAnswerFace] = addFace(*this, "Image1_0", "card_trade_answer", QRect(0, 0, 202, 306));
    Image1_[kOfferFace] = addFace(*this, "Image1_1", "card_trade_offer", QRect(0, 0, 202, 306));

    const QFont bold = cardFont(kCardTextPixelSize, true);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    // Street, owner, buyer and offered amount, in the order proposeTrade and showOffer fill them;
    // labels_[3] shows only in the answer step.
    labels_[0] = addLabel(*this, "Label1", QRect(80, 104, 105, 17), right, bold);
    labels_[1] = addLabel(*this, "Label2", QRect(80, 120, 105, 17), right, bold);
    labels_[2] = addLabel(*this, "Label3", QRect(80, 136, 105, 17), right, bold);
    labels_[3] = addLabel(*this, "Label4", QRect(104, 152, 81, 17), right, bold);

    amount_ = new QLineEdit(this);
    amount_->setObjectName("amount");
    amount_->setGeometry(112, 208, 73, 25);
    amount_->setFont(cardFont(kCardTextPixelSize, false));
    amount_->setMaxLength(5);
    // Typing, pasting and dropping all pass the validator: nothing but up to five digits gets in.
    amount_->setValidator(new QRegularExpressionValidator(kAmountPattern, amount_));
    amount_->installEventFilter(this);

    doneDeal_ = addButton(*this, "doneDeal", "Done Deal Buddy !", QRect(16, 176, 169, 17),
                          [this] { doneDeal_Click(); });
    // "I Want It !" and "I Want More !" share one place, and each step shows only one of them.
    wantIt_ = addButton(*this, "wantIt", "I Want It !", QRect(16, 240, 169, 17), [this] { clickWantIt(); });
    wantMore_ =
        addButton(*this, "wantMore", "I Want More !", QRect(16, 240, 169, 17), [this] { wantMore_Click(); });
    forgetIt_ =
        addButton(*this, "forgetIt", "Forget It !", QRect(16, 264, 169, 17), [this] { forgetIt_Click(); });

    setTabOrder(amount_, wantIt_);
    setTabOrder(wantIt_, forgetIt_);
    setTabOrder(forgetIt_, wantMore_);
    setTabOrder(wantMore_, doneDeal_);
    // A sale moves money while other cards may be open.
    settleCardsAfterEveryClick(*this, windows_);
}

void TradingCardWindow::proposeTrade(Integer iId, Player& newBuyer, const std::string& sStreetName,
                                     const std::string& sOwner) {
    buyer = &newBuyer;
    cellId = iId;
    streetName = sStreetName;
    ownerName = sOwner;

    wantMore_->hide();
    doneDeal_->hide();
    wantIt_->show();
    forgetIt_->show();
    labels_[3]->hide();
    // With a computer buyer no button takes a click, so none can act in its name.
    for (QPushButton* button : {wantMore_, doneDeal_, wantIt_, forgetIt_})
        button->setEnabled(!isComputer(buyer));

    Image1_[kAnswerFace]->hide();
    Image1_[kOfferFace]->show();
    setFittingText(*labels_[0], QString::fromStdString(streetName));
    setFittingText(*labels_[1], QString::fromStdString(ownerName));
    setFittingText(*labels_[2], QString::fromStdString(buyer->getName()));
    show();
    raise();
}

void TradingCardWindow::showOffer(Integer iId, Player& owner, Integer iAmount) {
    cellId = iId;
    offer = iAmount;
    seller = &owner;

    doneDeal_->show();
    wantMore_->show();
    labels_[3]->show();
    wantIt_->hide();

    const bool ownerAnswers = !isComputer(seller);
    doneDeal_->setEnabled(ownerAnswers);
    // A counter-offer is made by the buyer, so it needs both the owner and the buyer to be human.
    wantMore_->setEnabled(ownerAnswers && !isComputer(buyer));
    forgetIt_->setEnabled(ownerAnswers);

    Image1_[kAnswerFace]->show();
    Image1_[kOfferFace]->hide();
    setFittingText(*labels_[3], QString::number(iAmount));
    show();
    raise();
}

void TradingCardWindow::computerThink() {
    // Waits 20 ticks of the windows' delay, then hides the card.
    windows_.delay().wait(20);
    hide();
}

bool TradingCardWindow::belongsTo(const Player& p) const {
    // The seller is kept from the last answer step: he counts only while it shows.
    return buyer == &p || (seller == &p && !doneDeal_->isHidden());
}

void TradingCardWindow::setAmountText(const std::string& text) {
    const QString digits = QString::fromStdString(text);
    // Anything the pattern refuses empties the box: "123456" or "12a" gives an empty box, while
    // "4500" is kept.
    amount_->setText(kAmountPattern.match(digits).hasMatch() ? digits : QString());
}

void TradingCardWindow::clickWantIt() {
    if (!buyer) return;
    // An unreadable amount leaves the card open after readAmount's message.
    if (const std::optional<Money> a = readAmount()) buyer->offerTrade(cellId, *a);
}

void TradingCardWindow::doneDeal_Click() {
    // The deal is struck at the offer shown, and the card hides even with no buyer.
    if (buyer) buyer->doTrade(cellId, offer);
    hide();
}

void TradingCardWindow::forgetIt_Click() { hide(); }

void TradingCardWindow::amount_GotFocus() { amount_->selectAll(); }

void TradingCardWindow::wantMore_Click() {
    if (!buyer) return;
    const std::optional<Money> a = readAmount();
    if (!a) return;
    // Want More must outbid the owner: against an offer of 200, typing 150 or 200 just hides the
    // card, while 250 is offered.
    if (*a <= offer) {
        hide();
        return;
    }
    buyer->offerTrade(cellId, *a);
}

std::optional<Money> TradingCardWindow::readAmount() {
    bool isNumber = false;
    // toInt fails on an empty box, which gets the message; five digits reach 99999, so amounts
    // above kMoneyMax are refused here.
    const int a = amount_->text().toInt(&isNumber);
    if (isNumber && a >= 0 && a <= kMoneyMax) return static_cast<Money>(a);
    showMainMessage(windows_, "Please enter an amount from 0 to 32767");
    return std::nullopt;
}

bool TradingCardWindow::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key; false lets the box take it.
    if (watched == amount_ && event->type() == QEvent::KeyPress)
        return isRefusedKey(static_cast<const QKeyEvent&>(*event));
    if (watched == amount_ && event->type() == QEvent::FocusIn) {
        amount_GotFocus();
        // A click that brings the focus would place the cursor and lose the selection: select again after it.
        if (static_cast<const QFocusEvent&>(*event).reason() == Qt::MouseFocusReason)
            QTimer::singleShot(0, amount_, &QLineEdit::selectAll);
    }
    return QWidget::eventFilter(watched, event);
}
