// The rules of ownership and money on the board: buying, rent and tax, hotels, mortgages.
#include <algorithm>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "street.h"

namespace engine {

namespace {

// The property or street on square squareId, or nullptr.
Property* propertyAt(Board& board, SquareId squareId) {
    // Null when the square is missing or is not a property.
    Square* square = board.getSquare(squareId);
    return square ? square->asProperty() : nullptr;
}

Street* streetAt(Board& board, SquareId squareId) {
    Square* square = board.getSquare(squareId);
    return square ? square->asStreet() : nullptr;
}

// Lifting a mortgage costs its value and a tenth more.
constexpr double kMortgageLiftRate = 1.1;

// What is missing when amount is due from balance, or 0.
Money shortfall(Money amount, Money balance) {
    // Worked in long long. Rent 150 due from a balance of 100 is 50 short, and a balance of 200 is
    // 0 short.
    return amount > balance ? saturateMoney(static_cast<long long>(amount) - balance) : 0;
}

}  // namespace

bool Player::canBuy(SquareId squareId) {
    const Property* property = propertyAt(*board_, squareId);
    // This checks squareId, while buyProperty always buys the square he stands on.
    return hasTurn() && property && !property->getOwner() && property->getPrice() <= balance_;
}

void Player::buyProperty() {
    Property* here = propertyAt(*board_, position_);
    // Only an unowned property can be bought: buying one that has an owner would leave his district table wrong.
    if (!hasTurn() || !here || here->getOwner()) return;
    // He pays before the property and his district table change.
    debit(here->getPrice());
    takeOwnership(*here);
}

bool Player::declinePurchase(SquareId squareId) {
    const Property* property = propertyAt(*board_, squareId);
    // The refusal leaves actionDone_ unchanged.
    if (!hasTurn() || position_ != squareId || actionDone_ || !property || property->getOwner()) return false;
    actionDone_ = true;
    return true;
}

void Player::takeOwnership(Property& property) {
    property.setOwner(this);
    board_->getUi().mainWindow().showOwner(property.getId());
    // Only streets have a place in the district table; other properties just change owner.
    if (const Street* street = property.asStreet()) setOwned(street->getPlaceCode(), true);
}

void Player::forgetOwnership(Property& property) {
    // The owner field is left for the caller to change.
    if (const Street* street = property.asStreet()) setOwned(street->getPlaceCode(), false);
}

Money Player::getRentDue() const {
    const Square* here = board_->getSquare(position_);
    return here ? here->getRent() : 0;
}

void Player::payRent() {
    const Square* here = board_->getSquare(position_);
    if (!here || !hasTurn()) return;
    if (const Property* property = here->asProperty()) {
        Player* owner = property->getOwner();
        if (owner && owner != this) {
            const Money rent = property->getRent();
            // A mortgaged property earns nothing. A computer pays in full even if this drives his
            // balance below zero. A human who is short pays nothing here.
            if (!property->isMortgaged() && (computer_ || missingRent(position_) == 0)) {
                debit(rent);
                owner->credit(rent);
            }
        }
    }
    // This is tested apart from the property branch, with the same rule that only a computer pays
    // while short.
    if (here->isTax()) {
        const Money tax = taxDue(*here);
        if (computer_ || missingTax(position_) == 0) debit(tax);
    }
}

Money Player::taxDue(const Square& taxSquare) const {
    Money tax = taxSquare.getRent();
    if (taxSquare.kind() == SquareKind::IncomeTax) {
        // A tenth of the assets, never below nothing: debts do not turn the tax into a payment.
        const double tenth = std::max(0.0, getAssets() * 0.1);
        // The listed tax is 200. Assets of 1500 give a tenth of 150, so 150 is charged. Assets of
        // 3000 give 300, so 200 stays.
        if (tenth < tax) tax = roundMoney(tenth);
    }
    return tax;
}

Money Player::getAssets() const {
    long long assets = balance_;
    for (const Property* property : board_->getProperties()) {
        if (property->getOwner() != this) continue;
        // A mortgaged property counts only its mortgage value, and its hotels are not added.
        if (property->isMortgaged()) {
            assets += property->getMortgageValue();
            continue;
        }
        assets += property->getPrice();
        if (const Street* street = property->asStreet())
            assets += static_cast<long long>(street->getHotelCount()) * street->getHotelCost();
    }
    return saturateMoney(assets);
}

Money Player::missingRent(SquareId squareId) const {
    const Property* property = propertyAt(*board_, squareId);
    return property ? shortfall(property->getRent(), balance_) : 0;
}

Money Player::missingTax(SquareId squareId) const {
    const Square* square = board_->getSquare(squareId);
    if (!square || !square->isTax()) return 0;
    return shortfall(taxDue(*square), balance_);
}

bool Player::canBuild(SquareId squareId) {
    Street* street = streetAt(*board_, squareId);
    if (!hasTurn() || !street || street->getOwner() != this) return false;
    // Building needs the whole district and room under kMaxHotels. The street must not be
    // mortgaged, and the hotel cost must be covered by cash.
    return ownsDistrict(districtOf(street->getPlaceCode())) && street->getHotelCount() < Street::kMaxHotels &&
           !street->isMortgaged() && street->getHotelCost() <= balance_;
}

bool Player::canSellHotel(SquareId squareId) {
    const Street* street = streetAt(*board_, squareId);
    return hasTurn() && street && street->getOwner() == this && street->getHotelCount() >= 1;
}

bool Player::canMortgage(SquareId squareId) {
    const Property* property = propertyAt(*board_, squareId);
    if (!hasTurn() || !property || property->getOwner() != this || property->isMortgaged()) return false;
    const Street* street = property->asStreet();
    // Properties other than streets need only be his and unmortgaged. A street must have no
    // hotels.
    return !street || street->getHotelCount() <= 0;
}

bool Player::canUnmortgage(SquareId squareId) {
    const Property* property = propertyAt(*board_, squareId);
    // A mortgage value of 100 needs a balance of at least 110.
    return hasTurn() && property && property->getOwner() == this && property->isMortgaged() &&
           property->getMortgageValue() * kMortgageLiftRate <= balance_;
}

bool Player::ownsDistrict(int district) {
    // A district's places without a street count as owned.
    for (int d = 1; d <= kDistrictCount; ++d)
        for (int place = streetsInDistrict(d) + 1; place <= kDistrictPlaces; ++place)
            setOwned(placeCode(d, place), true);
    // The district numbers run 1..kDistrictCount; anything else is never owned.
    if (district < 1 || district > kDistrictCount) return false;
    for (int place = 1; place <= kDistrictPlaces; ++place)
        if (!isOwned(placeCode(district, place))) return false;
    return true;
}

void Player::buildHotel(SquareId squareId) {
    if (!canBuild(squareId)) return;
    Street* street = streetAt(*board_, squareId);
    // Each sale or purchase is one hotel at the full hotel cost, and the main window redraws the
    // square's hotels afterwards.
    street->addHotel();
    debit(street->getHotelCost());
    board_->getUi().mainWindow().showHotel(squareId);
}

void Player::sellHotel(SquareId squareId) {
    if (!canSellHotel(squareId)) return;
    Street* street = streetAt(*board_, squareId);
    street->removeHotel();
    credit(street->getHotelCost());
    board_->getUi().mainWindow().showHotel(squareId);
}

void Player::mortgageProperty(SquareId squareId) {
    if (!canMortgage(squareId)) return;
    Property* property = propertyAt(*board_, squareId);
    property->mortgage();
    credit(property->getMortgageValue());
    board_->getUi().mainWindow().showMortgage(squareId);
}

void Player::unmortgageProperty(SquareId squareId) {
    if (!canUnmortgage(squareId)) return;
    Property* property = propertyAt(*board_, squareId);
    property->unmortgage();
    // Charged at the lift rate and rounded, so a mortgage value of 100 costs 110.
    debit(roundMoney(property->getMortgageValue() * kMortgageLiftRate));
    board_->getUi().mainWindow().showMortgage(squareId);
}

}  // namespace engine
