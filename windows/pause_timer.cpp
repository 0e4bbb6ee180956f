#include "pause_timer.h"

#include "game_windows.h"

delayTime::delayTime(GameWindows& windows) : windows_(windows) {}

