// The tax card: the tax due on Income Tax and Luxury Tax.
#pragma once

#include <QWidget>
#include "game_ui.h"

class GameWindows;

class taxCellWindow final : public QWidget, public TaxCardView {
    Q_OBJECT
public:
    explicit taxCellWindow(GameWindows& windows);
    void showTaxCard(Integer iId, player& payer, Money amount, Integer opt) override;
    bool computerThink() override;

private:
    GameWindows& windows_;
};
