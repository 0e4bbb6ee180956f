#include "pause_timer.h"

#include "game_windows.h"

using engine::Integer;

delayTime::delayTime(GameWindows& windows)
    : Timer1_(
          windows.tickMs(), [&windows] { return windows.isQuitting(); }, this) {}

void delayTime::wait(Integer nTime) { Timer1_.wait(nTime); }
