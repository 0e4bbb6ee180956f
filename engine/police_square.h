// "Police": the siren, then the player goes to jail.
#pragma once

#include "square.h"

namespace engine {

class PoliceSquare final : public Square {
public:
    using Square::Square;
    void land(Player& p) override;
};

}  // namespace engine
