// "Income Tax" and "Luxury Tax": landing opens the tax card with the square's fixed amount.
#pragma once

#include "square.h"

namespace engine {

class TaxSquare final : public Square {
public:
    using Square::Square;
    // Opens the tax card in paying mode, then redraws the square.
    void land(Player& p) override;
    // The fixed amount, the board table's price of the square; the income tax charged may be less.
    Money getRent() const override { return kBoardSquares[getId()].price; }
};

}  // namespace engine
