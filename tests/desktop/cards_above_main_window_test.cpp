// Under a real window manager, the main window is raised over each card that holds it and then clicked, as a
// player does on its title bar or its "Roll Dice": the card must stay above it, viewable, at its place;
// a click the held main window does not take brings the card forward and gives it the focus. All of it
// is read from the X server.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest/QTest>

#include "card_fixture.h"
#include "engine/jfl_card.h"
#include "windows/tax_card.h"
#include "x_server.h"

namespace windows {

namespace {
// A busy machine may take its time; the waits return as soon as the state is reached.
constexpr int kPatienceMs = 30000;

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
    // Where the card opens: its frame's top-left corner on the screen.
    QPoint place;
    // Whether the main window takes no input while the card shows.
    bool holdsInput;
};

class CardsAboveMainWindow : public CardGameFixture, public ::testing::WithParamInterface<HoldingCard> {
protected:
    // Opens the card of the case, as the game does.
    QWidget& openCard(const std::string& name) {
        if (name == "property") {
            main().clickSquare(kSaintPaul);
            main().clickSquare(kBoulevard);
            return card();
        }
        if (name == "trading") {
            give(*bob, {kSaintPaul});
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

    // The middle of a control of the main window, on the screen.
    QPoint centreOf(const QString& name) {
        QWidget* control = main().findChild<QWidget*>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control->mapToGlobal(control->rect().center());
    }

    bool isManaged(XServer::Window window) {
        const std::vector<XServer::Window> order = x.stacking();
        return x.isViewable(window) && std::find(order.begin(), order.end(), window) != order.end();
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

    XServer x;
    QWidget other;
};

TEST_P(CardsAboveMainWindow, StaysAboveWhenTheMainWindowIsRaisedAndClicked) {
    const HoldingCard held = GetParam();
    main().show();
    const XServer::Window mainId = main().winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isManaged(mainId); }, kPatienceMs));

    QWidget& card = openCard(held.name);
    ASSERT_TRUE(card.isVisible());
    EXPECT_EQ(!mainEnabled(), held.holdsInput);
    const XServer::Window cardId = card.winId();
    ASSERT_TRUE(QTest::qWaitFor([&] { return isManaged(cardId); }, kPatienceMs));
    const QString opened = x.describeStacking(mainId, cardId);
    EXPECT_EQ(x.transientFor(cardId), mainId);
    EXPECT_EQ(x.frameOf(cardId).topLeft(), held.place);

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
    EXPECT_EQ(x.frameOf(cardId).topLeft(), held.place);
}

INSTANTIATE_TEST_SUITE_P(HoldingCards, CardsAboveMainWindow,
                         ::testing::Values(HoldingCard{"property", QPoint(112, 164), true},
                                           HoldingCard{"trading", QPoint(127, 165), false},
                                           HoldingCard{"tax", QPoint(113, 178), false},
                                           HoldingCard{"jfl", QPoint(113, 178), false}),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace

}  // namespace windows
