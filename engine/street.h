// A street: a property in one of the eight districts, on which hotels can be built.
#pragma once

#include "property.h"

namespace engine {

class Street final : public Property {
public:
    using Property::Property;

    PlaceCode getPlaceCode() const { return kBoardSquares[getId()].placeCode; }
    // With hotels, the rent with that many hotels (mortgaged or not); without, the base rent.
    Money getRent() const override;
    static constexpr Count kMaxHotels = 4;
    // The rent with 1..kMaxHotels hotels; 0 for any other count.
    Money getRentWithHotels(Count hotels) const;
    Money getHotelCost() const;
    Count getHotelCount() const { return hotelCount_; }
    // One hotel more, at most kMaxHotels, and a redraw; at kMaxHotels nothing happens.
    void addHotel();
    // One hotel fewer and a redraw; without hotels nothing happens.
    void removeHotel();
    void reset() override;

protected:
    PropertyGroup group() const override;
    CardValues cardValues() const override;
    bool canBeOffered() const override { return hotelCount_ == 0; }

private:
    Count hotelCount_ = 0;
};

}  // namespace engine
