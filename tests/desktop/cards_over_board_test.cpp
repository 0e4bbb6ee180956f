// Under a real window manager, each card opens over the main window's board, below its menu bar, wherever
// the main window is; near a corner of the screen it is moved onto the screen. All of it is read from the X
// server.
#include <QtTest/QTest>
#include <ostream>
#include <sstream>
#include <string>

#include "desktop_card_fixture.h"

namespace windows {

namespace {
struct OpeningCard {
    const char* name;
    // Where the card's client area opens, from the top-left corner of the main window's client area.
    QPoint overMainWindow;
    friend void PrintTo(const OpeningCard& card, std::ostream* os) { *os << card.name; }
};

class CardsOverBoard : public DesktopCardFixture, public ::testing::WithParamInterface<OpeningCard> {
protected:
    // Opens the card of the case; true once the window manager shows it.
    bool open() {
        opened = &openCard(GetParam().name);
        return QTest::qWaitFor([&] { return isManaged(opened->winId()); }, kPatienceMs);
    }
    // Hides the card as its buttons do, and waits until it is gone from the screen and out of the window
    // manager's frame, as a card put away some time ago is. (Its window stays, unlike one closed from its
    // title bar, which opens again as a new window.)
    void putAway() {
        const XServer::Window cardId = opened->winId();
        opened->hide();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !x.isViewable(cardId) && x.frameOf(cardId) == x.clientOf(cardId); }, kPatienceMs));
    }

    QPoint overMainWindow() {
        return x.clientOf(opened->winId()).topLeft() - x.clientOf(main().winId()).topLeft();
    }
    // The card's and the main window's places as the X server has them, for a failure report.
    std::string places() {
        std::ostringstream os;
        os << "card frame " << ::testing::PrintToString(x.frameOf(opened->winId())) << ", client "
           << ::testing::PrintToString(x.clientOf(opened->winId())) << "; main window frame "
           << ::testing::PrintToString(x.frameOf(main().winId())) << ", client "
           << ::testing::PrintToString(x.clientOf(main().winId())) << "; screen "
           << ::testing::PrintToString(x.screen());
        return os.str();
    }

    QWidget* opened = nullptr;
};

TEST_P(CardsOverBoard, OpensOverTheBoardWhereverTheWindowManagerPutTheMainWindow) {
    ASSERT_TRUE(showMainWindow());
    ASSERT_TRUE(open());
    EXPECT_EQ(overMainWindow(), GetParam().overMainWindow) << places();
    const QRect firstFrame = x.frameOf(opened->winId());
    EXPECT_TRUE(x.screen().contains(firstFrame)) << places();

    putAway();
    ASSERT_TRUE(open());
    EXPECT_EQ(x.frameOf(opened->winId()), firstFrame) << places();
}

// The card, opened and put away as in a game, opens again after the main window was dragged near the
// bottom-right corner: as far over the board as the screen allows; dragged back, over the board again.
TEST_P(CardsOverBoard, FollowsTheMainWindowOntoTheScreen) {
    ASSERT_TRUE(showMainWindow());
    ASSERT_TRUE(open());
    putAway();
    const QRect screen = x.screen();
    ASSERT_TRUE(moveMainWindow(screen.bottomRight() - QPoint(200, 150)));
    ASSERT_TRUE(open());
    const QRect frame = x.frameOf(opened->winId());
    EXPECT_TRUE(screen.contains(frame)) << places();
    EXPECT_EQ(frame.bottomRight(), screen.bottomRight()) << places();

    putAway();
    ASSERT_TRUE(moveMainWindow(QPoint(40, 30)));
    ASSERT_TRUE(open());
    EXPECT_EQ(overMainWindow(), GetParam().overMainWindow) << places();
}

INSTANTIATE_TEST_SUITE_P(Cards, CardsOverBoard,
                         ::testing::Values(OpeningCard{"property", QPoint(112, 164)},
                                           OpeningCard{"trading", QPoint(127, 165)},
                                           OpeningCard{"tax", QPoint(113, 178)},
                                           OpeningCard{"jfl", QPoint(113, 178)}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

}  // namespace windows
