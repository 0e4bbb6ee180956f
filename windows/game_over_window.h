// The game-over window: names the winner and offers a new game or the end.
#pragma once

#include <QWidget>
#include "game_ui.h"

class GameWindows;

class GameEnd final : public QWidget, public GameOverView {
    Q_OBJECT
public:
    explicit GameEnd(GameWindows& windows);
    void showWindow() override;

private:
    GameWindows& windows_;
};
