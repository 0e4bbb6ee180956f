// What every card window shares: a fixed-size, never-modal window of its own, placed over the main window's
// board each time it opens.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include "card_host.h"

namespace windows {

class PlacedCard : public QWidget {
public:
    explicit PlacedCard(CardHost& host) : host_(host) {}

    // Opening a hidden card places it (cardClientTopLeft); showing it again while it is open leaves it where
    // the player dragged it.
    void setVisible(bool visible) override;

protected:
    // The caption, the client size and the design place: where the card's frame opens over a main window
    // whose frame is at the screen's top-left corner.
    void setUpCardWindow(const QString& caption, QSize clientSize, QPoint designPlace);

    CardHost& host_;

private:
    QPoint designPlace_;
};

}  // namespace windows
