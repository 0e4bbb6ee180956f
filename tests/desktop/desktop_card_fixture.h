// The cards' game on a real X server: a connection of the test's own to read it, and each card opened as the
// game opens it.
#pragma once

#include <QtTest/QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "card_fixture.h"
#include "windows/jfl_card_window.h"
#include "windows/tax_card_window.h"
#include "x_server.h"

namespace windows {

// A busy machine may take its time; the waits return as soon as the state is reached.
inline constexpr int kPatienceMs = 30000;

class DesktopCardFixture : public CardGameFixture {
protected:
    // Opens a card as the game does: "property", "trading", "tax" or "jfl"; again once it was put away.
    QWidget& openCard(const std::string& name) {
        if (name == "property") {
            main().clickSquare(kSaintPaul);
            main().clickSquare(kBoulevard);
            return card();
        }
        if (name == "trading") {
            if (square(kSaintPaul).asProperty()->getOwner() != bob) give(*bob, {kSaintPaul});
            startAnOffer(kSaintPaul, "100");
            return trading();
        }
        if (name == "tax") {
            land(*ann, kIncomeTax);
            return windows.taxCard();
        }
        windows.jflCard().showJflCard("Advance to Go");
        return windows.jflCard();
    }

    // Viewable and in the window manager's list of the windows it manages.
    bool isManaged(XServer::Window window) {
        const std::vector<XServer::Window> order = x.stacking();
        return x.isViewable(window) && std::find(order.begin(), order.end(), window) != order.end();
    }

    // Shows the main window where the window manager puts it; true once the program knows its frame as the X
    // server has it.
    bool showMainWindow() {
        main().show();
        return QTest::qWaitFor([&] { return isManaged(main().winId()) && knowsMainFrame(); }, kPatienceMs);
    }

    // Moves the main window's frame to frameTopLeft, as a player drags it; true once it is there.
    bool moveMainWindow(QPoint frameTopLeft) {
        main().move(frameTopLeft);
        return QTest::qWaitFor(
            [&] { return x.frameOf(main().winId()).topLeft() == frameTopLeft && knowsMainFrame(); },
            kPatienceMs);
    }

    bool knowsMainFrame() {
        const XServer::Window mainId = main().winId();
        return main().frameGeometry() == x.frameOf(mainId) && main().geometry() == x.clientOf(mainId);
    }

    XServer x;
};

}  // namespace windows
