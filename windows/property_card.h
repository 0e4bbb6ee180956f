// The property card: buy, pay rent, hotels, mortgages and offers.
#pragma once

#include <QWidget>
#include "game_ui.h"

class GameWindows;

class CellInfoWindow final : public QWidget, public PropertyCardView {
    Q_OBJECT
public:
    explicit CellInfoWindow(GameWindows& windows);
    void showInfoCard(Integer cellId, Integer iType, const std::vector<Money>& cellInfo, Integer iOpt,
                      player& currPlayer1, const std::string& sStreetName, const std::string& sOwner) override;
    bool computerThink() override;
    void trade_Click() override;

private:
    GameWindows& windows_;
};
