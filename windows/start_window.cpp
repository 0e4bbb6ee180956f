#include "start_window.h"

#include "game_windows.h"

GameStart::GameStart(GameWindows& windows) : windows_(windows) {}

