/*
 * Street rents: at price 200, one to four hotels charge 100, 240, 400 and 500, and a hotel costs
 * 120.
 */
#include "street.h"

namespace engine {

Money Street::getRent() const { return hotelCount_ != 0 ? getRentWithHotels(hotelCount_) : getBaseRent(); }

Money Street::getRentWithHotels(Count hotels) const {
    const Money price = getPrice();
    switch (hotels) {
    case 1: return roundMoney(price * 0.5);
    case 2: return roundMoney(price * 1.2);
    // Doubling is done in long long and saturated, so no rounding is needed and the 16-bit range
    // still holds.
    case 3: return saturateMoney(price * 2LL);
    case 4: return roundMoney(price * 2.5);
    default: return 0;
    }
}

Money Street::getHotelCost() const { return roundMoney(getPrice() * 0.6); }

void Street::addHotel() {
    // Capped at kMaxHotels; a refused add skips the redraw.
    if (hotelCount_ >= kMaxHotels) return;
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

// A street's card shows its district.
PropertyGroup Street::group() const { return static_cast<PropertyGroup>(districtOf(getPlaceCode())); }

Street::CardValues Street::cardValues() const {
    // The order fixes the card's eight rows: price, base rent, four hotel rents, mortgage value,
    // hotel cost.
    return {{getPrice(), getBaseRent(), getRentWithHotels(1), getRentWithHotels(2), getRentWithHotels(3),
             getRentWithHotels(4), getMortgageValue(), getHotelCost()},
            8};
}

}  // namespace engine
