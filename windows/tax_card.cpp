#include "tax_card.h"

#include "game_windows.h"

taxCellWindow::taxCellWindow(GameWindows& windows) : windows_(windows) {}
void taxCellWindow::showTaxCard(Integer, player&, Money, Integer) {}
bool taxCellWindow::computerThink() { return true; }
