// One die.
#pragma once

#include "types.h"

namespace engine {

class RandomSource;

class Die {
public:
    explicit Die(RandomSource& random) : random_(&random) {}
    // A draw 1..10000 taken modulo 6, plus 1.
    void roll();
    // The face of the last roll, 1..6; 0 before the first.
    Count getValue() const { return value_; }

private:
    Count value_ = 0;
    RandomSource* random_;
};

}  // namespace engine
