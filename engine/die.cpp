/*
 * Rolls one die, leaving a face of 1..6 for getValue.
 */
#include "die.h"

#include "random.h"

namespace engine {

void Die::roll() {
    const int draw = static_cast<int>(random_->draw() * 10000 + 1);
    value_ = static_cast<Count>(draw % 6 + 1);
}

}  // namespace engine
