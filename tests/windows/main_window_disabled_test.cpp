// A main window held back by a card: it takes no input, menus included, and keeps its look.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "engine/player.h"
#include "main_window_game.h"

namespace windows {

namespace {
// Each case pairs a way to deliver one input with a check of whether it reached the game. The
// check must be false while the window is disabled and true once it is enabled again.
struct Input {
    const char* what;
    std::function<void(MainWindowGame&)> give;
    // Whether the input had its effect.
    std::function<bool(MainWindowGame&)> acted;
};

// Qt reports an open menu as the active popup widget, or null when none is open.
QWidget* openMenu() { return QApplication::activePopupWidget(); }

// Ann starts on GO (0), so any move shows in her position. A click on cell_39 shows as an entry in
// the card log, and a click on File shows as an open popup.
const Input kInputs[] = {
    {"a click on Roll Dice",
     [](MainWindowGame& game) { QTest::mouseClick(game.find("rollDice"), Qt::LeftButton); },
     [](MainWindowGame& game) { return game.at(0).getPosition() != 0; }},
    {"Space on Roll Dice",
     [](MainWindowGame& game) { QTest::keyClick(game.find("rollDice"), Qt::Key_Space); },
     [](MainWindowGame& game) { return game.at(0).getPosition() != 0; }},
    {"a click on a street",
     [](MainWindowGame& game) { QTest::mouseClick(game.find("cell_39"), Qt::LeftButton); },
     [](MainWindowGame& game) { return !game.ui.cards.log.empty(); }},
    {"a click on the File menu",
     [](MainWindowGame& game) {
         QMenuBar* bar = game.window.menuBar();
         // Clicks the centre of the first menu-bar entry, File.
         QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
     },
     [](MainWindowGame&) { return openMenu() != nullptr; }},
};

QImage look(MainWindow& window) { return window.grab().toImage(); }
}  // namespace

TEST(MainWindowDisabled, TakesNoInputUntilItIsEnabledAgain) {
    for (const Input& input : kInputs) {
        SCOPED_TRACE(input.what);
        // A fresh game for each case, so a move or card from one case cannot make the next one
        // pass.
        MainWindowGame game;
        game.window.show();
        game.startGame();
        // Queues the 1-and-2 roll that the Roll Dice cases use once the window is enabled.
        game.random.generator.pushRoll(1, 2);

        game.window.setWindowEnabled(false);
        input.give(game);
        EXPECT_FALSE(game.window.isWindowEnabled());
        EXPECT_FALSE(input.acted(game));

        game.window.setWindowEnabled(true);
        input.give(game);
        EXPECT_TRUE(input.acted(game));
        // Closes the menu the File case opens, so the next case does not start with a popup
        // already open.
        if (QWidget* menu = openMenu()) menu->close();
    }
}

// Qt draws a disabled widget's pictures and texts greyed; the game's window keeps its colours, and a
// button the game itself disabled keeps its disabled look.
TEST(MainWindowDisabled, LooksExactlyAsWhenEnabled) {
    MainWindowGame game;
    game.window.show();
    game.startGame();
    // Bob owns square 39 and dice 3 and 4 are shown, so an owner marker and dice pictures are on
    // screen. End Turn is disabled by the game itself. The picture is compared pixel for pixel.
    game.at(1).takeOwnership(*game.board.getSquare(39)->asProperty());
    game.window.showDice(3, 4);
    ASSERT_FALSE(game.enabled("endTurn"));
    const QImage enabled = look(game.window);

    game.window.setWindowEnabled(false);

    EXPECT_EQ(look(game.window), enabled);
}

TEST(MainWindowDisabled, AMenuOpenWhenTheWindowIsDisabledCloses) {
    MainWindowGame game;
    game.window.show();
    QMenuBar* bar = game.window.menuBar();
    // Opens File before disabling, the opposite order from the first test.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().front()).center());
    ASSERT_NE(openMenu(), nullptr);

    game.window.setWindowEnabled(false);

    EXPECT_EQ(openMenu(), nullptr);
}

}  // namespace windows
