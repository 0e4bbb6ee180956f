// "Police": the siren, then the player goes to jail.
#pragma once

#include "square.h"

class PoliceSquare final : public Square {
public:
    using Square::Square;
    void land(Player& p) override;
};
