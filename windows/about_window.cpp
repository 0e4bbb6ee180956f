#include "about_window.h"

#include "game_windows.h"

About_Help::About_Help(GameWindows& windows) : windows_(windows) {}

