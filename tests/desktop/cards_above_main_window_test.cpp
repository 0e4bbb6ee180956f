// Under a real window manager, the main window is raised over each card that holds it and then clicked, as a
// player does on its title bar or its "Roll Dice": the card must stay above it, viewable, where it opened;
// a click the held main window does not take brings the card forward and gives it the focus. All of it
// is read from the X server.
#include <QApplication>
#include <QtTest/QTest>

#include "desktop_card_fixture.h"

namespace windows {

namespace {
// Counts the clicks that reach the program's windows, held back or not.
class ReleaseCounter final : public QObject {
public:
    ReleaseCounter() { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease && watched->isWindowType()) ++count;
        return false;
    }
};

struct HoldingCard {
    const char* name;
    // Whether the main window takes no input while the card shows.
    bool holdsInput;
};

class CardsAboveMainWindow : public DesktopCardFixture, public ::testing::WithParamInterface<HoldingCard> {
protected:
    // The middle of a control of the main window, on the screen.
    QPoint centreOf(const QString& name) {
        QWidget* control = main().findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control->mapToGlobal(control->rect().center());
    }

    // Another program's window comes to the top; then the window manager raises the main window above it,
    // as on a click on its title bar. Returns the stacking then.
    QString raiseMainWindowOverAnotherProgram(XServer::Window cardId) {
        const XServer::Window mainId = main().winId();
        other.setWindowTitle(QStringLiteral("Another program"));
        other.setGeometry(600, 500, 160, 100);
        other.show();
        const XServer::Window otherId = other.winId();
        EXPECT_TRUE(QTest::qWaitFor([&] { return isManaged(otherId) && x.stacking().back() == otherId; },
                                    kPatienceMs));
        x.activate(mainId);
        EXPECT_TRUE(QTest::qWaitFor([&] { return x.isAbove(mainId, otherId); }, kPatienceMs));
        return x.describeStacking(mainId, cardId);
    }

    // A real click at place; true once it has reached the program, held back or not, and so once the window
    // manager has done with it.
    bool clickAndWaitUntilTaken(QPoint place) {
        ReleaseCounter releases;
        x.click(place);
        return QTest::qWaitFor([&] { return releases.count > 0; }, kPatienceMs);
    }

    QWidget other;
};

TEST_P(CardsAboveMainWindow, StaysAboveWhenTheMainWindowIsRaisedAndClicked) {
    const HoldingCard held = GetParam();
    ASSERT_TRUE(showMainWindow());
    const XServer::Window mainId = main().winId();

    QWidget& card = openCard(held.name);
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(!mainEnabled(), held.holdsInput);
    const XServer::Window cardId = card.winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isManaged(cardId); }, kPatienceMs));
    const QString opened = x.describeStacking(mainId, cardId);
    EXPECT_EQ(x.transientFor(cardId), mainId);
    const QRect openedFrame = x.frameOf(cardId);

    const QString raised = raiseMainWindowOverAnotherProgram(cardId);
    // A real click: on "Roll Dice" of a held main window, else on the messages panel, which takes no click.
    ASSERT_TRUE(clickAndWaitUntilTaken(held.holdsInput ? centreOf("rollDice") : centreOf("Picture3")));
    const bool settled = QTest::qWaitFor(
        [&] {
            return x.isAbove(cardId, mainId) && x.isViewable(cardId) &&
                   (!held.holdsInput || x.activeWindow() == cardId);
        },
        kPatienceMs);
    EXPECT_TRUE(settled) << "opened: " << opened.toStdString()
                         << "\nmain window raised: " << raised.toStdString()
                         << "\nafter the click: " << x.describeStacking(mainId, cardId).toStdString()
                         << (x.activeWindow() == cardId ? ", card active" : ", card not active");
    EXPECT_EQ(x.frameOf(cardId), openedFrame);
}

INSTANTIATE_TEST_SUITE_P(HoldingCards, CardsAboveMainWindow,
                         ::testing::Values(HoldingCard{"property", true}, HoldingCard{"trading", false},
                                           HoldingCard{"tax", false}, HoldingCard{"jfl", false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

}  // namespace windows
