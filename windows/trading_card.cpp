#include "trading_card.h"

#include "game_windows.h"

TradingCardWindow::TradingCardWindow(GameWindows& windows) : windows_(windows) {}
void TradingCardWindow::seeTrade(Integer, player&, Integer) {}
void TradingCardWindow::computerThink() {}
void TradingCardWindow::setAmountText(const std::string&) {}
void TradingCardWindow::wantIt_Click() {}
