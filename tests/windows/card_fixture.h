// A game of two human players, Ann (current) and Bob, and a computer player, Cy, on the real windows with
// fast ticks, and the means to lay out a position through the players' own operations before a card is shown.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <initializer_list>
#include <string>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/street.h"
#include "position_setup.h"
#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/property_card_window.h"
#include "windows/trading_card_window.h"

namespace windows {

// Squares the card tests use.
inline constexpr engine::SquareId kSaintAntoine = 1;  // 90, district 1 with Saint-Jacques
inline constexpr engine::SquareId kSaintJacques = 3;  // 100
inline constexpr engine::SquareId kIncomeTax = 4;
inline constexpr engine::SquareId kOutremont = 5;   // metro station, 300
inline constexpr engine::SquareId kSaintPaul = 14;  // 190, district 3
inline constexpr engine::SquareId kLuxuryTax = 38;
inline constexpr engine::SquareId kBoulevard = 39;  // 500, rent 50

class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        board.init();
        windows.mainWindow().init(board);
        ann = &addPlayer("Ann", false);
        bob = &addPlayer("Bob", false);
        cy = &addPlayer("Cy", true);
    }

    engine::Player& addPlayer(const std::string& name, bool computer) {
        return ::addPlayer(board, name, computer);
    }

    void give(engine::Player& p, std::initializer_list<engine::SquareId> squares) {
        for (engine::SquareId squareId : squares) ::give(p, squareId);
    }

    engine::Square& square(engine::SquareId squareId) { return *board.getSquare(squareId); }
    engine::Street& street(engine::SquareId squareId) { return *square(squareId).asStreet(); }

    // Puts p on squareId and lands there.
    void land(engine::Player& p, engine::SquareId squareId) {
        placeAt(p, squareId);
        square(squareId).land(p);
    }

    // Opens the property card for viewing, as a click on the board does.
    void view(engine::Player& p, engine::SquareId squareId) {
        engine::CardMode mode = engine::CardMode::View;
        square(squareId).asProperty()->showCard(p, mode);
    }

    template <class Widget = QWidget>
    static Widget* control(QWidget& window, const char* name) {
        auto* found = window.findChild<Widget*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QPushButton* button(QWidget& window, const char* name) {
        return control<QPushButton>(window, name);
    }
    static QString labelText(QWidget& window, const char* name) {
        return control<QLabel>(window, name)->text();
    }
    // Shown on its window: not hidden by the window's own steps.
    static bool shown(QWidget& window, const char* name) { return !control(window, name)->isHidden(); }
    static bool usable(QWidget& window, const char* name) {
        QWidget* widget = control(window, name);
        return !widget->isHidden() && widget->isEnabled();
    }

    // Those of the named controls that are shown (and, with onlyUsable, enabled), in the order given.
    static QStringList shownOf(QWidget& window, const QStringList& names, bool onlyUsable = false) {
        QStringList found;
        for (const QString& name : names) {
            const QByteArray latin = name.toLatin1();
            if (onlyUsable ? usable(window, latin.constData()) : shown(window, latin.constData()))
                found << name;
        }
        return found;
    }

    QString message() { return labelText(*control(windows.mainWindow(), "Picture3"), "Label1"); }
    bool mainEnabled() { return windows.mainWindow().isWindowEnabled(); }

    TestRandom random;
    GameWindows windows{1, &random.source};
    engine::Board& board = windows.board();
    engine::Player* ann = nullptr;
    engine::Player* bob = nullptr;
    engine::Player* cy = nullptr;
};

// The same players in a game started on the main window: Ann has the turn, then Bob, then Cy.
class CardGameFixture : public CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        for (int k = 0; k < 3; ++k) random.generator.pushPick(k, 3);
        windows.mainWindow().startGame();
    }

    MainWindow& main() { return windows.mainWindow(); }
    PropertyCardWindow& card() { return windows.propertyCard(); }
    TradingCardWindow& trading() { return windows.tradingCard(); }

    // The current player opens the trading card from the viewing card of squareId and types amount.
    void startAnOffer(engine::SquareId squareId, const char* amount) {
        main().clickSquare(squareId);
        button(card(), "trade")->click();
        control<QLineEdit>(trading(), "amount")->setText(amount);
    }
    // "Roll Dice", with the dice scripted.
    void roll(int first, int second) {
        random.generator.pushRoll(first, second);
        button(main(), "rollDice")->click();
    }
};

}  // namespace windows
