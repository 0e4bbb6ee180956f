#include "property.h"

#include "board.h"
#include "game_ui.h"
#include "player.h"

Money Property::getRent() const { return isMortgaged ? 0 : roundMoney(price * 0.1); }

Money Property::getMortgage() const { return roundMoney(price * 0.5); }

void Property::init(const cell& cCell, Money iPrice) {
    myCell = cCell;
    price = iPrice;
    owner = nullptr;
    isMortgaged = false;
}

void Ownable::doAction(player& p) {
    prop.doAction(p);
    const player* owner = prop.getOwners();
    Integer mode = 0;
    if (!owner) {
        mode = 1;
        showInfo(p, mode);
    } else if (owner->getId() != p.getId() && !prop.isMortgaged2()) {
        mode = 2;
        showInfo(p, mode);
    } else {
        p.setDidAction(true);
    }
}

void Ownable::showInfo(player& p, Integer& opt) {
    const Integer id = getId();
    std::string ownerName;
    const bool viewing = p.getPosition() != id || p.getDidAction();
    if (viewing) {
        const player* owner = prop.getOwners();
        if (!owner) {
            opt = 0;
        } else if (owner->getId() == p.getId()) {
            opt = 3;
            ownerName = p.getName();
        } else {
            if (p.getBalance() >= 0 && canBeOffered()) opt = 4;
            ownerName = owner->getName();
        }
    }
    prop.getCell().getBoard().getUi().propertyCard().showInfoCard(id, groupCode(), cardValues(), opt, p,
                                                                  getName(), ownerName);
}

std::vector<Money> Ownable::cardValues() const {
    return {prop.getPrice(), prop.getRent(), prop.getMortgage()};
}

Street* Square::asStreet() { return kind() == SquareKind::Street ? static_cast<Street*>(this) : nullptr; }

Money Street::getRent() { return hotelCount != 0 ? getRentWithHotels(hotelCount) : prop.getRent(); }

Money Street::getRentWithHotels(Integer numHotels) const {
    const Money price = prop.getPrice();
    switch (numHotels) {
    case 1: return roundMoney(price * 0.5);
    case 2: return roundMoney(price * 1.2);
    case 3: return saturateMoney(price * 2LL);
    case 4: return roundMoney(price * 2.5);
    default: return 0;
    }
}

Money Street::getHotelCost() const { return roundMoney(prop.getPrice() * 0.6); }

void Street::addHotel() {
    if (hotelCount >= 4) return;
    ++hotelCount;
    display();
}

void Street::destroyHotel() {
    if (hotelCount <= 0) return;
    --hotelCount;
    display();
}

void Street::init(const cell& cCell, Money iPrice, Integer iId) {
    prop.init(cCell, iPrice);
    hotelCount = 0;
    distId = iId;
}

Integer Street::groupCode() const { return roundMoney(distId / 10.0); }

std::vector<Money> Street::cardValues() const {
    return {prop.getPrice(),      prop.getRent(),       getRentWithHotels(1), getRentWithHotels(2),
            getRentWithHotels(3), getRentWithHotels(4), prop.getMortgage(),   getHotelCost()};
}
