/*
 * Rolls a die: a draw scaled to 1..10000, taken modulo 6, plus 1.
 */
#include "dice.h"

#include "random.h"

void Dice::roll() {
    const int draw = static_cast<int>(random_->draw() * 10000 + 1);
    value = static_cast<Integer>(draw % 6 + 1);
}
