// The rules of ownership and money on the board: buying, rent and tax, hotels, mortgages.
#include <algorithm>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "street.h"

namespace {

constexpr Integer kSquares = 40;

// The district table's row and column of a street: district - 1, place - 1.
int districtRow(const Street& street) { return street.getDistrictId() / 10 - 1; }
int placeColumn(const Street& street) { return street.getDistrictId() % 10 - 1; }

// The street on square cellId, or nullptr.
Street* streetAt(Board& board, Integer cellId) {
    Square* square = board.getCell(cellId);
    return square ? square->asStreet() : nullptr;
}

// What is missing when amount is due from balance, or 0.
Money shortfall(Money amount, Money balance) {
    return amount > balance ? saturateMoney(static_cast<long long>(amount) - balance) : 0;
}

}  // namespace

void player::buyProperty() {
    Square* here = board->getCell(position);
    // Only an unowned property can be bought: buying one that has an owner would leave his district table wrong.
    if (!here || !here->asProperty() || here->asProperty()->getOwner()) return;
    debit(here->asProperty()->getPrice());
    newlyOwn(*here);
}

void player::newlyOwn(Square& pProp) {
    pProp.asProperty()->setOwner(this);
    board->getUi().mainWindow().showOwner(pProp.getId());
    if (const Street* street = pProp.asStreet()) owned[districtRow(*street)][placeColumn(*street)] = true;
}

void player::noMoreOwn(Square& pProp) {
    if (const Street* street = pProp.asStreet()) owned[districtRow(*street)][placeColumn(*street)] = false;
}

Money player::getRent() {
    Square* here = board->getCell(position);
    return here ? here->getRent() : 0;
}

void player::payRent() {
    Square* here = board->getCell(position);
    if (!here) return;
    if (const Property* prop = here->asProperty()) {
        player* owner = prop->getOwner();
        if (owner && owner != this) {
            const Money rent = here->getRent();
            if (!prop->isMortgaged() && (isComputer || canPayRent(position) == 0)) {
                debit(rent);
                owner->credit(rent);
            }
        }
    }
    if (here->isTax()) {
        const Money tax = taxDue(*here);
        if (isComputer || canPayTax(position) == 0) debit(tax);
    }
}

Money player::taxDue(Square& taxSquare) {
    Money tax = taxSquare.getRent();
    if (taxSquare.kind() == SquareKind::IncomeTax) {
        // A tenth of the assets, never below nothing: debts do not turn the tax into a payment.
        const double tenth = std::max(0.0, calcAssets() * 0.1);
        if (tenth < tax) tax = roundMoney(tenth);
    }
    return tax;
}

Money player::calcAssets() {
    long long assets = balance;
    for (Integer i = 0; i < kSquares; ++i) {
        Square* square = board->getCell(i);
        const Property* prop = square->asProperty();
        if (!prop || prop->getOwner() != this) continue;
        if (prop->isMortgaged()) {
            assets += prop->getMortgageValue();
            continue;
        }
        assets += prop->getPrice();
        if (const Street* street = square->asStreet())
            assets += static_cast<long long>(street->getHotelCount()) * street->getHotelCost();
    }
    return saturateMoney(assets);
}

Money player::canPayRent(Integer cellId) {
    Square* square = board->getCell(cellId);
    if (!square || !square->asProperty()) return 0;
    return shortfall(square->getRent(), balance);
}

Money player::canPayTax(Integer cellId) {
    Square* square = board->getCell(cellId);
    if (!square || !square->isTax()) return 0;
    return shortfall(taxDue(*square), balance);
}

bool player::canBuy(Integer cellId) {
    Square* square = board->getCell(cellId);
    const Property* prop = square ? square->asProperty() : nullptr;
    return prop && !prop->getOwner() && prop->getPrice() <= balance;
}

bool player::canBuild(Integer cellId) {
    Street* street = streetAt(*board, cellId);
    if (!street || street->getOwner() != this) return false;
    return ownDist(static_cast<Integer>(districtRow(*street))) && street->getHotelCount() < 4 &&
           !street->isMortgaged() && street->getHotelCost() <= balance;
}

bool player::canSellHotel(Integer cellId) {
    Street* street = streetAt(*board, cellId);
    return street && street->getOwner() == this && street->getHotelCount() >= 1;
}

bool player::canMort(Integer cellId) {
    Square* square = board->getCell(cellId);
    const Property* prop = square ? square->asProperty() : nullptr;
    if (!prop || prop->getOwner() != this || prop->isMortgaged()) return false;
    const Street* street = square->asStreet();
    return !street || street->getHotelCount() <= 0;
}

bool player::canUnmort(Integer cellId) {
    Square* square = board->getCell(cellId);
    const Property* prop = square ? square->asProperty() : nullptr;
    return prop && prop->getOwner() == this && prop->isMortgaged() &&
           prop->getMortgageValue() * 1.1 <= balance;
}

bool player::ownDist(Integer iDist) {
    // Districts 1 and 8 have two streets: their empty third place counts as owned.
    owned[0][2] = true;
    owned[7][2] = true;
    if (iDist < 0 || iDist >= static_cast<Integer>(owned.size())) return false;
    const auto& places = owned[iDist];
    return std::all_of(places.begin(), places.end(), [](bool own) { return own; });
}

void player::buildHotel(Integer cellId) {
    if (!canBuild(cellId)) return;
    auto* street = static_cast<Street*>(board->getCell(cellId));
    street->addHotel();
    debit(street->getHotelCost());
    board->getUi().mainWindow().showHotel(cellId);
}

void player::sellHotel(Integer cellId) {
    if (!canSellHotel(cellId)) return;
    auto* street = static_cast<Street*>(board->getCell(cellId));
    street->removeHotel();
    credit(street->getHotelCost());
    board->getUi().mainWindow().showHotel(cellId);
}

void player::mortgageProp(Integer cellId) {
    if (!canMort(cellId)) return;
    Property* prop = board->getCell(cellId)->asProperty();
    prop->mortgage();
    credit(prop->getMortgageValue());
    board->getUi().mainWindow().showMort(cellId);
}

void player::unmortgageProp(Integer cellId) {
    if (!canUnmort(cellId)) return;
    Property* prop = board->getCell(cellId)->asProperty();
    prop->unmortgage();
    debit(roundMoney(prop->getMortgageValue() * 1.1));
    board->getUi().mainWindow().showMort(cellId);
}
