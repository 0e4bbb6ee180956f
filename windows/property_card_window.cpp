/*
 * Runs the property card on the shared CardWindow base. The constructor lays out twelve faces, ten
 * labels and eleven buttons. showPropertyCard records the square, player, names and mode.
 * showButtons then picks the buttons by mode, and showFaceAndValues shows the group's face and
 * values and, in Owner mode, the owner layout. Clicks act on the recorded player and leave through
 * putAway, closeCard or payAndClose, while withdrawStaleButtons and the buy and rent handlers
 * recheck place and money first.
 */
#include "property_card_window.h"

#include "card_controls.h"
#include "engine/board_table.h"
#include "engine/player.h"
#include "fitting_text.h"

namespace windows {

using engine::CardMode;
using engine::Money;
using engine::Player;
using engine::PropertyGroup;
using engine::SquareId;

namespace {
// The card's faces: district 1's to district 8's, one that no card shows, the utilities' in board order, then
// the metro stations'.
constexpr int kFaceCount = 12;
constexpr int kFirstDistrictFace = 0;
constexpr int kFirstUtilityFace = 9;
constexpr int kMetroFace = 11;

// A number as the pay button writes it: a blank where a plus sign would stand.
QString signedNumber(int value) {
    return value < 0 ? QString::number(value) : QStringLiteral(" %1").arg(value);
}

QString text(const std::string& s) { return QString::fromStdString(s); }

// Shared by the refusal shown at opening and the one at click time, so both read the same.
constexpr char kRentRefusal[] = "You cannot pay the rent, you must get $";

struct LabelPlace {
    QRect place;
    Qt::Alignment alignment;
};
constexpr Qt::Alignment kCentred = Qt::AlignHCenter | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
// Label1..Label10: the name, the price, the owner, then the values down the card.
const std::array<LabelPlace, PropertyCardWindow::kLabelCount> kLabelPlaces{{
    {QRect(24, 24, 153, 17), kCentred},
    {QRect(24, 43, 153, 17), kCentred},
    {QRect(24, 64, 153, 17), kCentred},
    {QRect(72, 96, 113, 17), kRight},
    {QRect(112, 112, 73, 17), kRight},
    {QRect(112, 130, 73, 17), kRight},
    {QRect(112, 148, 73, 17), kRight},
    {QRect(112, 164, 73, 17), kRight},
    {QRect(128, 200, 57, 17), kRight},
    {QRect(120, 216, 65, 17), kRight},
}};
}  // namespace

PropertyCardWindow::PropertyCardWindow(PropertyCardHost& host) : CardWindow(host), trades_(host) {
    setUpCardWindow(QStringLiteral("Property Card"), QSize(199, 298), QPoint(112, 164));
    // Each face fills the whole card and stays hidden until showFaceAndValues picks one.
    for (int i = 0; i < kFaceCount; ++i)
        faces_[i] =
            addFace(*this, QStringLiteral("Image1_%1").arg(i),
                    QStringLiteral("card_property_%1").arg(i, 2, 10, QChar('0')), QRect(0, 0, 201, 299));
    const QFont bold = cardFont(kCardTextPixelSize, true);
    for (int i = 0; i < kLabelCount; ++i)
        labels_[i] = addLabel(*this, QStringLiteral("Label%1").arg(i + 1), kLabelPlaces[i].place,
                              kLabelPlaces[i].alignment, bold);
    createButtons();
    settleCardsAfterEveryClick(*this, host_);
}

void PropertyCardWindow::createButtons() {
    // buy, mortgage_[0], unmortgage and trade share the rectangle at 24,248; showButtons hides
    // them all before a mode shows its own.
    buy_ = addButton(*this, "buy", "Buy It!", QRect(24, 248, 73, 33), [this] { clickBuy(); });
    forget_ = addButton(*this, "forget", "Forget It!", QRect(104, 248, 73, 33), [this] { clickForget(); });
    payRent_ = addButton(*this, "payRent", "Pay Rent", QRect(32, 248, 137, 33), [this] { clickPayRent(); });
    buyHotel_ = addButton(*this, "buyHotel", "Buy Hotel", QRect(8, 248, 57, 17), [this] { clickBuyHotel(); });
    sellHotel_ =
        addButton(*this, "sellHotel", "Sell Hotel", QRect(8, 264, 57, 17), [this] { clickSellHotel(); });
    mortgage_[0] =
        addButton(*this, "Mortgage_0", "Mortgage", QRect(24, 248, 73, 33), [this] { clickMortgage(); });
    // The second mortgage button sits further right, for the street owner layout whose hotel
    // buttons take the left edge.
    mortgage_[1] =
        addButton(*this, "Mortgage_1", "Mortgage", QRect(64, 248, 73, 33), [this] { clickMortgage(); });
    unmortgage_ =
        addButton(*this, "Unmortgage", "Unmortgage", QRect(24, 248, 73, 33), [this] { clickUnmortgage(); });
    ok_[0] = addButton(*this, "Ok_0", "Ok", QRect(104, 248, 73, 33), [this] { clickOk(); });
    ok_[1] = addButton(*this, "Ok_1", "Ok", QRect(136, 248, 57, 33), [this] { clickOk(); });
    trade_ = addButton(*this, "trade", "Trade", QRect(24, 248, 73, 33), [this] { clickTrade(); });
    // The two half-height hotel buttons take a smaller face so that their captions fit.
    for (QPushButton* small : {buyHotel_, sellHotel_}) small->setFont(cardFont(10, false));
}

void PropertyCardWindow::showPropertyCard(SquareId squareId, PropertyGroup group,
                                          std::span<const Money> values, CardMode mode, Player& player,
                                          const std::string& name, const std::string& owner) {
    // Taken before show(), so a card already open is told apart from a fresh one.
    const bool wasShowing = isVisible();
    for (QLabel* face : faces_) face->hide();

    mode_ = mode;
    player_ = &player;
    squareId_ = squareId;
    propertyName_ = name;
    ownerName_ = owner;

    for (QLabel* value : labels_) value->clear();
    setFittingText(*label(1), text(name));
    setFittingText(*label(3), text(owner));

    // Buttons come first, because showFaceAndValues may add owner buttons that showButtons' hide
    // loop would otherwise leave hidden.
    showButtons();
    showFaceAndValues(group, values);

    // Shown again while open, the card holds the main window back until it is closed, if it can be.
    if (wasShowing) host_.setMainWindowEnabled(false);
    show();
    raise();
    host_.settleCards();
}

void PropertyCardWindow::showButtons() {
    // Each showing starts with all buttons hidden and buy and hotels disabled; forget is enabled
    // only for a human, even where it stays hidden.
    for (QPushButton* button : allButtons()) button->hide();
    buyHotel_->setEnabled(false);
    sellHotel_->setEnabled(false);
    buy_->setEnabled(false);
    forget_->setEnabled(isHumanCard());

    // Owner has no case here; its buttons depend on the group and come from showFaceAndValues.
    switch (mode_) {
    case CardMode::View:
        // A card shown only for viewing still needs a way to close it.
        ok_[0]->show();
        break;
    case CardMode::Buy:
        buy_->show();
        buy_->setEnabled(isHumanCard() && player_->canBuy(squareId_));
        forget_->show();
        break;
    case CardMode::PayRent: showRentButton(); break;
    case CardMode::Offer:
        trade_->show();
        ok_[0]->show();
        break;
    default: break;
    }
}

void PropertyCardWindow::showFaceAndValues(PropertyGroup group, std::span<const Money> values) {
    // Fills labels in list order and stops where the values end. Three values for a district fill
    // Label2, Label4 and Label5 and leave the rest blank.
    auto setValues = [&](std::initializer_list<int> labelNumbers) {
        std::size_t index = 0;
        for (int number : labelNumbers) {
            if (index < values.size()) setFittingText(*label(number), dollars(values[index]));
            ++index;
        }
    };
    // Relies on District1 to District8 being contiguous, with District1 converting to 1, so
    // District3 shows face 2.
    if (group >= PropertyGroup::District1 && group <= PropertyGroup::District8) {
        const int district = static_cast<int>(group);
        faces_[kFirstDistrictFace + district - 1]->show();
        setValues({2, 4, 5, 6, 7, 8, 9, 10});
        if (mode_ == CardMode::Owner) showStreetOwnerLayout();
    } else if (group == PropertyGroup::Metro || group == PropertyGroup::Utility) {
        if (group == PropertyGroup::Metro) faces_[kMetroFace]->show();
        // The two utilities have a face each, in board order.
        if (group == PropertyGroup::Utility && engine::isSquareOfKind(squareId_, engine::SquareKind::Utility))
            faces_[kFirstUtilityFace + engine::placeAmongItsKind(squareId_)]->show();
        // Metro and utility cards fill only Label2, Label6 and Label8.
        setValues({2, 6, 8});
        if (mode_ == CardMode::Owner) showPlainOwnerLayout();
    }
}

void PropertyCardWindow::showRentButton() {
    payRent_->show();
    // A nonzero shortfall goes to refusePayment with the refusal text. The amount due is then
    // neither written on the button nor announced.
    if (const Money missing = player_->missingRent(squareId_); missing != 0) {
        refusePayment(*payRent_, kRentRefusal, missing);
        return;
    }
    const Money rent = player_->getRentDue();
    payRent_->setEnabled(isHumanCard());
    // A rent of 40 reads "Pay  40", the blank from signedNumber standing where a plus sign would;
    // -40 reads "Pay -40".
    payRent_->setText(QStringLiteral("Pay ") + signedNumber(rent));
    host_.showMainMessage(player_->getName() + " you owe $" + std::to_string(rent));
}

void PropertyCardWindow::showStreetOwnerLayout() {
    const bool canBuild = player_->canBuild(squareId_);
    const bool canSell = player_->canSellHotel(squareId_);
    // Without a hotel to build or sell, a street card uses the same layout as a metro or utility.
    if (!canBuild && !canSell) {
        showPlainOwnerLayout();
        return;
    }
    buyHotel_->show();
    sellHotel_->show();
    ok_[1]->show();
    buyHotel_->setEnabled(isHumanCard() && canBuild);
    sellHotel_->setEnabled(isHumanCard() && canSell);
    offerMortgageButtons(*mortgage_[1]);
}

void PropertyCardWindow::showPlainOwnerLayout() {
    ok_[0]->show();
    offerMortgageButtons(*mortgage_[0]);
}

// Computer owners get no mortgage buttons; for a human, each is shown and enabled only where its
// rule allows, so both may appear together.
void PropertyCardWindow::offerMortgageButtons(QPushButton& mortgage) {
    if (!isHumanCard()) return;
    for (auto [button, allowed] : {std::pair{&mortgage, player_->canMortgage(squareId_)},
                                   std::pair{unmortgage_, player_->canUnmortgage(squareId_)}}) {
        if (!allowed) continue;
        button->show();
        button->setEnabled(true);
    }
}

bool PropertyCardWindow::isHumanCard() const { return player_ && !player_->isComputer(); }

std::array<QPushButton*, 11> PropertyCardWindow::allButtons() const {
    return {trade_,       buy_,         forget_, payRent_, buyHotel_,  sellHotel_,
            mortgage_[0], mortgage_[1], ok_[0],  ok_[1],   unmortgage_};
}

bool PropertyCardWindow::hasUsableButton() const {
    for (QPushButton* button : allButtons())
        if (isUsable(*button)) return true;
    return false;
}

// A computer's card holds the main window while visible, since computerThink always puts it away;
// a human's card holds it only while some button is still usable.
bool PropertyCardWindow::holdsMainWindow() const {
    return isVisible() && (!isHumanCard() || hasUsableButton());
}

bool PropertyCardWindow::mayBuyNow() const {
    return isHumanCard() && player_->getPosition() == squareId_ && player_->canBuy(squareId_);
}

// Passes the current shortfall, so a refusal names the amount still missing.
bool PropertyCardWindow::rentPayableNow() {
    return isPayableNow(*payRent_, kRentRefusal, *player_, squareId_, player_->missingRent(squareId_));
}

// Only buttons still usable are rechecked, and the card stays open with any withdrawn one
// disabled.
void PropertyCardWindow::withdrawStaleButtons() {
    if (!player_ || !isVisible()) return;
    if (isUsable(*buy_) && !mayBuyNow()) buy_->setEnabled(false);
    if (isUsable(*payRent_)) rentPayableNow();
}

// With the player forgotten, the buy, forget and square-action handlers do nothing until the card
// is shown again.
void PropertyCardWindow::dismiss() {
    hide();
    player_ = nullptr;
}

// The computer's pause, then the card is put away without marking any action done.
bool PropertyCardWindow::computerThink() {
    host_.pause(engine::kComputerThinkTicks);
    putAway();
    return true;
}

void PropertyCardWindow::clickTrade() {
    // Put away first, so the main window is enabled again before the trade is proposed.
    putAway();
    if (player_) trades_.proposeTrade(squareId_, *player_, propertyName_, ownerName_);
}

void PropertyCardWindow::clickBuy() {
    if (!player_) return;
    // Buying asks nothing itself.
    if (!mayBuyNow()) {
        buy_->setEnabled(false);
        return;
    }
    player_->buyProperty();
    // closeCard marks the purchase as the required action; the message follows once the card is
    // hidden.
    closeCard(*player_);
    host_.showMainMessage(player_->getName() + " has bought " + propertyName_);
}

// A declined purchase only puts the card away; if declinePurchase refuses, the button is disabled
// and the card stays open.
void PropertyCardWindow::clickForget() {
    if (!player_) return;
    // A card older than his place or his answer declines nothing.
    if (player_->declinePurchase(squareId_))
        putAway();
    else
        forget_->setEnabled(false);
}

void PropertyCardWindow::clickPayRent() {
    payAndClose(player_, [this] { return rentPayableNow(); });
}

// The hotel, sell, mortgage and unmortgage clicks share actOnSquare; only building and mortgaging
// play a sound.
void PropertyCardWindow::clickBuyHotel() { actOnSquare(&Player::buildHotel, engine::SoundEffect::Building); }

void PropertyCardWindow::clickSellHotel() { actOnSquare(&Player::sellHotel, std::nullopt); }

void PropertyCardWindow::clickMortgage() {
    actOnSquare(&Player::mortgageProperty, engine::SoundEffect::Mortgaged);
}

void PropertyCardWindow::clickUnmortgage() { actOnSquare(&Player::unmortgageProperty, std::nullopt); }

// Acts on the recorded square, then puts the card away, then plays any sound; the player's
// required action is left as it was.
void PropertyCardWindow::actOnSquare(void (Player::*action)(SquareId),
                                     std::optional<engine::SoundEffect> sound) {
    if (!player_) return;
    (player_->*action)(squareId_);
    putAway();
    if (sound) host_.playEffect(*sound);
}

void PropertyCardWindow::clickOk() { putAway(); }

}  // namespace windows
