// The About window: the game's makers.
#pragma once

#include <QWidget>

class GameWindows;

class About_Help final : public QWidget {
    Q_OBJECT
public:
    explicit About_Help(GameWindows& windows);

private:
    GameWindows& windows_;
};
