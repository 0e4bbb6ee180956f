// The About window: the game's makers, in three teams under a banner.
#pragma once

#include <QWidget>

namespace windows {

class AboutWindow final : public QWidget {
    Q_OBJECT
public:
    AboutWindow();

    // "Ok": hides the window; it stays loaded for the next Help > About.
    void clickOk();
};

}  // namespace windows
