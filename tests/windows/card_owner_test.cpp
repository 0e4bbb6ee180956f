// The cards belong to the main window (so that a window manager keeps them above it) without dying with it,
// and a card that holds the main window takes its own input and comes forward when the main window is clicked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>

#include "card_fixture.h"

namespace windows {

namespace {
using Press = std::function<void(QWidget&)>;
struct NamedPress {
    const char* what;
    Press press;
};
const NamedPress kPresses[] = {
    {"a click", [](QWidget& target) { QTest::mouseClick(&target, Qt::LeftButton); }},
    {"Space", [](QWidget& target) { QTest::keyClick(&target, Qt::Key_Space); }},
};

constexpr int kPatienceMs = 30000;

class CardOwner : public CardGameFixture {
protected:
    // The property card shown again while open: it holds the main window.
    void holdMainWindow() {
        main().show();
        main().clickSquare(kSaintPaul);
        main().clickSquare(kBoulevard);
        ASSERT_FALSE(mainEnabled());
    }
};

TEST_F(CardOwner, TheCardsBelongToTheMainWindowAndOutliveIt) {
    QWidget* cards[] = {&card(), &trading(), &windows.jflCard(), &windows.taxCard()};
    std::vector<QPointer<QWidget>> kept(std::begin(cards), std::end(cards));
    for (QWidget* c : cards) {
        EXPECT_EQ(c->parentWidget(), &main());
        EXPECT_TRUE(c->isWindow());
    }
    windows.unloadMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QWidget>& c : kept) {
        ASSERT_FALSE(c.isNull());
        EXPECT_EQ(c->parentWidget(), nullptr);
    }
    MainWindow& next = windows.mainWindow();
    for (const QPointer<QWidget>& c : kept) EXPECT_EQ(c->parentWidget(), &next);
}

TEST_F(CardOwner, ACardThatHoldsTheMainWindowTakesItsOwnInput) {
    for (const NamedPress& press : kPresses) {
        SCOPED_TRACE(press.what);
        holdMainWindow();
        press.press(*button(card(), "Ok_0"));
        EXPECT_FALSE(card().isVisible());
        EXPECT_TRUE(mainEnabled());
    }
}

TEST_F(CardOwner, InputHeldBackFromTheMainWindowBringsTheHoldingCardForward) {
    for (const NamedPress& press : kPresses) {
        SCOPED_TRACE(press.what);
        holdMainWindow();
        main().activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &main(); }, kPatienceMs));
        press.press(*button(main(), "rollDice"));
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &card(); }, kPatienceMs));
        EXPECT_EQ(ann->getPosition(), 0);
        button(card(), "Ok_0")->click();
    }
}
}  // namespace

}  // namespace windows
