// The trading card: offers to buy a street and the owner's answer.
#pragma once

#include <QWidget>
#include "game_ui.h"

class GameWindows;

class TradingCardWindow final : public QWidget, public TradingCardView {
    Q_OBJECT
public:
    explicit TradingCardWindow(GameWindows& windows);
    void seeTrade(Integer iId, player& owner, Integer iAmount) override;
    void computerThink() override;
    void setAmountText(const std::string& text) override;
    void wantIt_Click() override;

private:
    GameWindows& windows_;
};
