#include "street.h"

Money Street::getRent() const { return hotelCount_ != 0 ? getRentWithHotels(hotelCount_) : getBaseRent(); }

Money Street::getRentWithHotels(Integer hotels) const {
    const Money price = getPrice();
    switch (hotels) {
    case 1: return roundMoney(price * 0.5);
    case 2: return roundMoney(price * 1.2);
    case 3: return saturateMoney(price * 2LL);
    case 4: return roundMoney(price * 2.5);
    default: return 0;
    }
}

Money Street::getHotelCost() const { return roundMoney(getPrice() * 0.6); }

void Street::addHotel() {
    if (hotelCount_ >= 4) return;
    ++hotelCount_;
    display();
}

void Street::removeHotel() {
    if (hotelCount_ <= 0) return;
    --hotelCount_;
    display();
}

void Street::reset() {
    Property::reset();
    hotelCount_ = 0;
}

Integer Street::groupCode() const { return roundMoney(getDistrictId() / 10.0); }

std::vector<Money> Street::cardValues() const {
    return {getPrice(),           getBaseRent(),        getRentWithHotels(1), getRentWithHotels(2),
            getRentWithHotels(3), getRentWithHotels(4), getMortgageValue(),   getHotelCost()};
}
