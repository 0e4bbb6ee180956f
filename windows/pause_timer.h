// The never-shown pause window that owns the cards' 20-tick pause.
#pragma once

#include <QWidget>

class GameWindows;

class delayTime final : public QWidget {
    Q_OBJECT
public:
    explicit delayTime(GameWindows& windows);

private:
    GameWindows& windows_;
};
