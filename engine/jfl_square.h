// A card square: draws, shows and applies a JFL card.
#pragma once

#include "square.h"

namespace engine {

class JflSquare final : public Square {
public:
    using Square::Square;
    void land(Player& p) override;
};

}  // namespace engine
