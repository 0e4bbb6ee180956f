#include "pause_timer.h"

#include "game_windows.h"

using engine::Integer;

PauseTimer::PauseTimer(GameWindows& windows)
    : ticks_(
          windows.tickMs(), [&windows] { return windows.isQuitting(); }, this) {}

void PauseTimer::wait(Integer ticks) { ticks_.wait(ticks); }
