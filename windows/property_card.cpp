/*
 * Fills and runs the property card window for one square at a time. The constructor lays out
 * twelve face pictures, ten value labels and eleven buttons. showPropertyCard records the player,
 * square and names, then picks the buttons by mode number: 0 view, 1 buy, 2 rent, 4 offer, while
 * mode 3 gets its owner buttons from showFaceAndValues. Each click handler acts on the recorded
 * player and leaves through putAway, which re-enables the main window and hides the card, or
 * through closeCard, which first marks the player's action done.
 */
#include "property_card.h"

#include <QCloseEvent>

#include "board_table.h"
#include "card_controls.h"
#include "fitting_text.h"
#include "game_windows.h"
#include "main_window.h"
#include "pause_timer.h"
#include "player.h"
#include "trading_card.h"

using engine::CardMode;
using engine::Integer;
using engine::Money;
using engine::Player;
using engine::PropertyGroup;

namespace {
// Face indices: 0 to 7 for groups 1 to 8, 9 and 10 for the utilities, 11 for the station; index 8
// is never shown.
constexpr int kFaceCount = 12;
constexpr int kFirstUtilityFace = 9;
constexpr int kStationFace = 11;

// A number as the pay button writes it: a blank where a plus sign would stand.
QString signedNumber(int value) {
    // -40 gives "-40" and 40 gives " 40", so "Pay " followed by 40 reads "Pay  40".
    return value < 0 ? QString::number(value) : QStringLiteral(" %1").arg(value);
}

QString text(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

CellInfoWindow::CellInfoWindow(GameWindows& windows) : windows_(windows) {
    setUpCardWindow(*this, QStringLiteral("Property Card"), QSize(199, 298), QPoint(112, 164));

    // Face i loads card_property_ plus i in two zero-padded digits, e.g. 9 gives card_property_09;
    // each face covers the whole card.
    for (int i = 0; i < kFaceCount; ++i)
        Image1_[i] =
            addFace(*this, QStringLiteral("Image1_%1").arg(i),
                    QStringLiteral("card_property_%1").arg(i, 2, 10, QChar('0')), QRect(0, 0, 201, 299));

    const QFont bold = cardFont(kCardTextPixelSize, true);
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const std::array<std::pair<QRect, Qt::Alignment>, 10> labelPlaces{{
        {QRect(24, 24, 153, 17), centred},
        {QRect(24, 43, 153, 17), centred},
        {QRect(24, 64, 153, 17), centred},
        {QRect(72, 96, 113, 17), right},
        {QRect(112, 112, 73, 17), right},
        {QRect(112, 130, 73, 17), right},
        {QRect(112, 148, 73, 17), right},
        {QRect(112, 164, 73, 17), right},
        {QRect(128, 200, 57, 17), right},
        {QRect(120, 216, 65, 17), right},
    }};
    for (int i = 0; i < 10; ++i)
        labels_[i] = addLabel(*this, QStringLiteral("Label%1").arg(i + 1), labelPlaces[i].first,
                              labelPlaces[i].second, bold);

    // Several buttons share one rectangle (buy, Mortgage_0, Unmortgage and trade at 24,248);
    // showPropertyCard hides them all first, so only those of the current mode appear.
    buy_ = addButton(*this, "buy", "Buy It!", QRect(24, 248, 73, 33), [this] { buy_Click(); });
    forget_ = addButton(*this, "forget", "Forget It!", QRect(104, 248, 73, 33), [this] { forget_Click(); });
    payRent_ = addButton(*this, "payRent", "Pay Rent", QRect(32, 248, 137, 33), [this] { payRent_Click(); });
    buyHotel_ =
        addButton(*this, "buyHotel", "Buy Hotel", QRect(8, 248, 57, 17), [this] { buyHotel_Click(); });
    sellHotel_ =
        addButton(*this, "sellHotel", "Sell Hotel", QRect(8, 264, 57, 17), [this] { sellHotel_Click(); });
    Mortgage_[0] =
        addButton(*this, "Mortgage_0", "Mortgage", QRect(24, 248, 73, 33), [this] { Mortgage_Click(0); });
    Mortgage_[1] =
        addButton(*this, "Mortgage_1", "Mortgage", QRect(64, 248, 73, 33), [this] { Mortgage_Click(1); });
    Unmortgage_ =
        addButton(*this, "Unmortgage", "Unmortgage", QRect(24, 248, 73, 33), [this] { Unmortgage_Click(); });
    Ok_[0] = addButton(*this, "Ok_0", "Ok", QRect(104, 248, 73, 33), [this] { Ok_Click(0); });
    Ok_[1] = addButton(*this, "Ok_1", "Ok", QRect(136, 248, 57, 33), [this] { Ok_Click(1); });
    trade_ = addButton(*this, "trade", "Trade", QRect(24, 248, 73, 33), [this] { clickTrade(); });
    // The two half-height hotel buttons take a smaller face so that their captions fit.
    for (QPushButton* small : {buyHotel_, sellHotel_}) small->setFont(cardFont(10, false));
    settleCardsAfterEveryClick(*this, windows_);
}

void CellInfoWindow::showPropertyCard(Integer iCellId, PropertyGroup group, std::span<const Money> cellInfo,
                                      CardMode mode, Player& currPlayer1, const std::string& sStreetName,
                                      const std::string& sOwner) {
    // Read before anything is shown, to tell a re-show of an open card from a fresh opening.
    const bool wasShowing = isVisible();
    for (QLabel* face : Image1_) face->hide();

    opt = static_cast<Integer>(mode);
    cardPlayer = &currPlayer1;
    cellId = iCellId;
    streetName = sStreetName;
    ownerName = sOwner;

    for (QLabel* value : labels_) value->clear();
    setFittingText(*label(1), text(sStreetName));
    setFittingText(*label(3), text(sOwner));

    // Every button is hidden and buy and the hotel buttons disabled, so nothing from the last
    // showing survives; forget starts enabled only for a human.
    for (QPushButton* button : allButtons()) button->hide();
    buyHotel_->setEnabled(false);
    sellHotel_->setEnabled(false);
    buy_->setEnabled(false);
    forget_->setEnabled(isHumanCard());

    // Mode 3 falls to default here: its buttons depend on the property group, so showFaceAndValues
    // adds them.
    switch (opt) {
    case 0:
        // A card shown only for viewing still needs a way to close it.
        Ok_[0]->show();
        break;
    case 1:
        buy_->show();
        buy_->setEnabled(isHumanCard() && cardPlayer->canBuy(cellId));
        forget_->show();
        break;
    case 2: showRentButton(); break;
    case 4:
        trade_->show();
        Ok_[0]->show();
        break;
    default: break;
    }
    // Runs after the switch, since the owner layout shows buttons that the hide loop above would
    // otherwise leave hidden.
    showFaceAndValues(static_cast<Integer>(group), cellInfo);

    // Shown again while open, the card holds the main window back until it is closed, if it can be.
    if (wasShowing) setMainWindowEnabled(windows_, false);
    show();
    raise();
    windows_.settleCards();
}

void CellInfoWindow::showFaceAndValues(Integer iType, std::span<const Money> cellInfo) {
    // Values fill the listed labels in order and stop where the span ends. For example, three
    // values for a district fill Label2, Label4 and Label5, and Label6 to Label10 stay blank as
    // cleared earlier.
    auto setValues = [&](std::initializer_list<int> labelNumbers) {
        std::size_t index = 0;
        for (int number : labelNumbers) {
            if (index < cellInfo.size()) setFittingText(*label(number), dollars(cellInfo[index]));
            ++index;
        }
    };
    // Groups 1 to 8 show faces 0 to 7. Group 9 shows the station face. Group 10 shows the utility
    // face for its place in board order, so a place of 1 shows face 10.
    if (iType >= 1 && iType <= 8) {
        Image1_[iType - 1]->show();
        setValues({2, 4, 5, 6, 7, 8, 9, 10});
        if (opt == 3) showStreetOwnerLayout();
    } else if (iType == 9 || iType == 10) {
        if (iType == 9) Image1_[kStationFace]->show();
        // The two utilities have a face each, in board order.
        if (iType == 10 && engine::isSquareOfKind(cellId, engine::SquareKind::Utility))
            Image1_[kFirstUtilityFace + engine::placeAmongItsKind(cellId)]->show();
        // Stations and utilities fill only Label2, Label6 and Label8.
        setValues({2, 6, 8});
        if (opt == 3) showPlainOwnerLayout();
    }
}

void CellInfoWindow::showRentButton() {
    payRent_->show();
    // A nonzero shortfall shows the refusal instead of the amount due and returns before the
    // button caption or the owed message is set.
    if (const Money missing = cardPlayer->missingRent(cellId); missing != 0) {
        refuseRent(missing);
        return;
    }
    const Money rent = cardPlayer->getRentDue();
    payRent_->setEnabled(isHumanCard());
    payRent_->setText(QStringLiteral("Pay ") + signedNumber(rent));
    showMainMessage(windows_, cardPlayer->getName() + " you owe $" + std::to_string(rent));
}

// Used both when the card opens and when a click rechecks, so a shortfall found later also
// disables the button and shows the negative-balance marker.
void CellInfoWindow::refuseRent(Money missing) {
    showMainMessage(windows_, "You cannot pay the rent, you must get $" + std::to_string(missing));
    windows_.main().showNegBalance(true);
    payRent_->setEnabled(false);
}

// A street whose owner can build or sell a hotel gets the narrow layout. The hotel buttons sit at
// the left edge, and the second Ok and mortgage buttons are shifted right.
void CellInfoWindow::showStreetOwnerLayout() {
    const bool canBuild = cardPlayer->canBuild(cellId);
    const bool canSell = cardPlayer->canSellHotel(cellId);
    if (!canBuild && !canSell) {
        showPlainOwnerLayout();
        return;
    }
    buyHotel_->show();
    sellHotel_->show();
    Ok_[1]->show();
    buyHotel_->setEnabled(isHumanCard() && canBuild);
    sellHotel_->setEnabled(isHumanCard() && canSell);
    offerMortgageButtons(*Mortgage_[1]);
}

void CellInfoWindow::showPlainOwnerLayout() {
    Ok_[0]->show();
    offerMortgageButtons(*Mortgage_[0]);
}

// A computer owner gets neither button; for a human, each is shown and enabled only where its rule
// allows, so both, one or neither may appear.
void CellInfoWindow::offerMortgageButtons(QPushButton& mortgage) {
    if (!isHumanCard()) return;
    for (auto [button, allowed] : {std::pair{&mortgage, cardPlayer->canMortgage(cellId)},
                                   std::pair{Unmortgage_, cardPlayer->canUnmortgage(cellId)}}) {
        if (!allowed) continue;
        button->show();
        button->setEnabled(true);
    }
}

bool CellInfoWindow::isHumanCard() const { return cardPlayer && !cardPlayer->isComputer(); }

std::array<QPushButton*, 11> CellInfoWindow::allButtons() const {
    return {trade_,       buy_,         forget_, payRent_, buyHotel_,  sellHotel_,
            Mortgage_[0], Mortgage_[1], Ok_[0],  Ok_[1],   Unmortgage_};
}

bool CellInfoWindow::hasUsableButton() const {
    for (QPushButton* button : allButtons())
        if (isUsable(*button)) return true;
    return false;
}

// A computer's card holds the main window while visible, since computerThink always puts it away.
// A human's card holds it only while some button is still usable.
bool CellInfoWindow::holdsMainWindow() const { return isVisible() && (!isHumanCard() || hasUsableButton()); }

bool CellInfoWindow::mayBuyNow() const {
    return isHumanCard() && cardPlayer->getPosition() == cellId && cardPlayer->canBuy(cellId);
}

// Called for its side effects too: off the square, the rent button is disabled; with a shortfall,
// the rent is refused.
bool CellInfoWindow::rentPayableNow() {
    if (cardPlayer->getPosition() != cellId) {
        payRent_->setEnabled(false);
        return false;
    }
    if (const Money missing = cardPlayer->missingRent(cellId); missing != 0) {
        refuseRent(missing);
        return false;
    }
    return true;
}

void CellInfoWindow::withdrawStaleButtons() {
    if (!cardPlayer || !isVisible()) return;
    if (isUsable(*buy_) && !mayBuyNow()) buy_->setEnabled(false);
    if (isUsable(*payRent_)) rentPayableNow();
}

// The computer's pause: 20 ticks of the shared delay, then the card is put away without marking
// any action done.
bool CellInfoWindow::computerThink() {
    windows_.delay().wait(20);
    putAway();
    return true;
}

// Put away first, so the main window is enabled again before the trade is proposed.
void CellInfoWindow::clickTrade() {
    putAway();
    if (cardPlayer) windows_.trading().proposeTrade(cellId, *cardPlayer, streetName, ownerName);
}

void CellInfoWindow::buy_Click() {
    if (!cardPlayer) return;
    // Buying asks nothing itself.
    if (!mayBuyNow()) {
        buy_->setEnabled(false);
        return;
    }
    // closeCard marks the purchase as the player's required action; the message follows once the
    // card is hidden.
    cardPlayer->buyProperty();
    closeCard();
    showMainMessage(windows_, cardPlayer->getName() + " has bought " + streetName);
}

void CellInfoWindow::forget_Click() {
    // Forgetting also marks the action done, so declining to buy ends the required action.
    if (cardPlayer) closeCard();
}

void CellInfoWindow::payRent_Click() {
    // The card may be older than the player's money or place: a rent that is not paid is not marked paid.
    if (!cardPlayer || !rentPayableNow()) return;
    cardPlayer->payRent();
    closeCard();
}

// The hotel, sell, mortgage and unmortgage clicks act at once and only put the card away; the
// player's required action is left as it was.
void CellInfoWindow::buyHotel_Click() {
    if (!cardPlayer) return;
    cardPlayer->buildHotel(cellId);
    putAway();
    windows_.main().effectsChannel().play("building.wav");
}

void CellInfoWindow::sellHotel_Click() {
    if (!cardPlayer) return;
    cardPlayer->sellHotel(cellId);
    putAway();
}

void CellInfoWindow::Mortgage_Click(int) {
    if (!cardPlayer) return;
    cardPlayer->mortgageProperty(cellId);
    putAway();
    windows_.main().effectsChannel().play("mortaged.wav");
}

void CellInfoWindow::Unmortgage_Click() {
    if (!cardPlayer) return;
    cardPlayer->unmortgageProperty(cellId);
    putAway();
}

void CellInfoWindow::Ok_Click(int) { putAway(); }

void CellInfoWindow::closeEvent(QCloseEvent* event) {
    setMainWindowEnabled(windows_, true);
    event->accept();
}

// Requires a recorded player; every caller checks cardPlayer before calling.
void CellInfoWindow::closeCard() {
    cardPlayer->setActionDone(true);
    putAway();
}

// Re-enables the main window before hiding, undoing the disable applied when an open card is shown
// again.
void CellInfoWindow::putAway() {
    setMainWindowEnabled(windows_, true);
    hide();
}
