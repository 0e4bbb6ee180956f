#include "jfl_card.h"

#include "game_windows.h"

JFLCardWindow::JFLCardWindow(GameWindows& windows) : windows_(windows) {}
void JFLCardWindow::showJFLCard(const std::string&) {}
bool JFLCardWindow::computerThink() { return true; }
