#include "property_card.h"

#include "game_windows.h"

CellInfoWindow::CellInfoWindow(GameWindows& windows) : windows_(windows) {}
void CellInfoWindow::showInfoCard(Integer, Integer, const std::vector<Money>&, Integer, player&, const std::string&,
                                  const std::string&) {}
bool CellInfoWindow::computerThink() { return true; }
void CellInfoWindow::trade_Click() {}
