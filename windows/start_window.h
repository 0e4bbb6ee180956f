// The start window: players register with their tokens.
#pragma once

#include <QWidget>

class GameWindows;

class GameStart final : public QWidget {
    Q_OBJECT
public:
    explicit GameStart(GameWindows& windows);

private:
    GameWindows& windows_;
};
