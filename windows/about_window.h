// The About window: the game's makers, in three teams under a banner.
#pragma once

#include <QWidget>

class GameWindows;

class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    explicit AboutWindow(GameWindows& windows);

    // "Ok": hides the window; it stays loaded for the next Help > About.
    void clickOk();
};
