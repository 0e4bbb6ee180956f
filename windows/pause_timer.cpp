/*
 * Passes every pause to its TickWait, built from the tick length and quitting test.
 */
#include "pause_timer.h"

namespace windows {

using engine::Count;

PauseTimer::PauseTimer(int tickMs, std::function<bool()> quitting)
    : ticks_(tickMs, std::move(quitting), this) {}

void PauseTimer::wait(Count ticks) { ticks_.wait(ticks); }

}  // namespace windows
