// Where a card opens: over the main window's board, and wholly on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace windows {

// The main window as the cards open over it.
struct CardGround {
    // The top-left corner of the main window's frame on the screen.
    QPoint mainFrameTopLeft;
    // The window manager's frame around the main window; none before it was first shown.
    QMargins frameMargins;
    // The available area of the main window's screen.
    QRect screenArea;
};

// Where a card's client area opens, given its design place: where its frame opens over a main window whose
// frame is at the screen's top-left corner. The card is taken as framed as the main window is: its frame
// opens at the design place taken from the main window's frame instead, moved as little as needed to lie
// wholly on the screen area. Without a main window, at the design place, with no frame known.
QPoint cardClientTopLeft(QPoint designPlace, QSize clientSize, const std::optional<CardGround>& ground);

}  // namespace windows
