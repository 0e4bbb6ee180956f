#include "game_over_window.h"

#include "game_windows.h"

GameEnd::GameEnd(GameWindows& windows) : windows_(windows) {}
void GameEnd::showWindow() {}
