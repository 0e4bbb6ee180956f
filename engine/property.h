// A square that can be owned: a street, a metro station or a utility. It holds the price, the owner and
// the mortgage, applies the landing rule and opens the property card.
#pragma once

#include <array>
#include <cstddef>

#include "game_ui.h"
#include "square.h"

namespace engine {

class Property : public Square {
public:
    // Unowned and unmortgaged, at the price the board table gives.
    Property(Board& board, SquareId id);

    Money getPrice() const { return price_; }
    Player* getOwner() const { return owner_; }
    void setOwner(Player* owner) { owner_ = owner; }
    bool isMortgaged() const { return mortgaged_; }
    // Only the flag changes: no money moves and nothing is redrawn.
    void mortgage() { mortgaged_ = true; }
    void unmortgage() { mortgaged_ = false; }
    // 10% of the price, 0 while mortgaged.
    Money getBaseRent() const;
    // Half the price, mortgaged or not.
    Money getMortgageValue() const;

    // The rent charged: the base rent (a street counts its hotels).
    Money getRent() const override { return getBaseRent(); }
    // Landing: the card to buy, the card to pay rent, or the required action done at once.
    void land(Player& p) override;
    // Opens the property card for the player in the mode asked for; a card for viewing sets its own mode.
    void showCard(Player& p, CardMode& mode);
    void reset() override;

protected:
    // The card's dollar values: a street's eight, a station's or a utility's three.
    struct CardValues {
        std::array<Money, 8> values{};
        std::size_t count = 0;
    };

    virtual PropertyGroup group() const;
    virtual CardValues cardValues() const;
    // Whether another player's card may offer to buy it (a street with hotels may not).
    virtual bool canBeOffered() const { return true; }

private:
    Money price_;
    Player* owner_ = nullptr;
    bool mortgaged_ = false;
};

}  // namespace engine
