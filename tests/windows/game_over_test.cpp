// The game-over window: naming the engine's winner with his row of the main window's player list, "Start a
// new game" and "Exit game".
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <utility>
#include <vector>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/street.h"
#include "scripted_random.h"
#include "start_window_driver.h"
#include "windows/about_window.h"
#include "windows/game_over_window.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/property_card_window.h"
#include "windows/start_window.h"
#include "windows/tax_card_window.h"
#include "windows/token_pictures.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Board;
using engine::Index;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::SquareId;

namespace {

void deleteUnloadedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

class GameOverTest : public ::testing::Test {
protected:
    GameOverTest() : windows(1, &random.source), driver(windows, sounds, boxes) {}

    // Registers humans straight on the Board and shows them in the main window's list, in this order.
    void openGame(const std::vector<std::pair<std::string, Index>>& namesAndTokens) {
        Board& board = windows.board();
        board.init();
        for (const auto& [name, token] : namesAndTokens) {
            auto newPlayer = std::make_unique<Player>();
            newPlayer->init(board.getPlayerCount(), name, board, false, token);
            board.addPlayer(std::move(newPlayer));
        }
        windows.mainWindow().init(board);
        windows.mainWindow().updatePlayers();
        windows.mainWindow().show();
    }
    // Loads the game-over window afresh, which names the winner as the engine has it now.
    GameOverWindow& reloadGameEnd() {
        windows.unloadGameOver();
        deleteUnloadedWindows();
        return windows.gameOver();
    }
    QLabel* gameEndLabel(const char* name) {
        return windows.gameOver().findChild<QLabel*>(QString::fromLatin1(name));
    }
    // Ann and Bob, registered and started from the start window: the one who has the turn, then the other.
    std::pair<Player*, Player*> startTwoHumans() {
        windows.startWindow().show();
        waitForFirstFrame(windows.startWindow());
        driver.registerHuman(3, QStringLiteral("Ann"));
        driver.registerHuman(11, QStringLiteral("Bob"));
        driver.clickLetsStart();
        Player* first = windows.board().getCurrentPlayer();
        return {first, windows.board().getPlayer(static_cast<PlayerId>(1 - first->getId()))};
    }
    QPushButton* gameEndButton(const char* name) {
        return windows.gameOver().findChild<QPushButton*>(QString::fromLatin1(name));
    }

    TestRandom random;
    SoundLog sounds;
    MessageBoxLog boxes;
    GameWindows windows;
    RegistrationDriver driver;
};

TEST_F(GameOverTest, TheWindowHasTheDesignLayout) {
    openGame({{"Ann", 0}, {"Bob", 1}});
    GameOverWindow& gameEnd = windows.gameOver();
    EXPECT_EQ(gameEnd.windowTitle(), QStringLiteral("Game Over"));
    EXPECT_EQ(gameEnd.size(), QSize(615, 526));
    EXPECT_EQ(gameEndLabel("Image1")->geometry(), QRect(0, 0, 616, 525));
    EXPECT_TRUE(gameEndLabel("Image1")->hasScaledContents());
    EXPECT_EQ(gameEndLabel("Label1")->geometry().topLeft(), QPoint(96, 104));
    EXPECT_EQ(gameEndLabel("Label1")->width(), 265);
    EXPECT_TRUE(gameEndLabel("Label1")->font().bold());
    EXPECT_EQ(gameEndButton("Command1")->text(), QStringLiteral("Start a new game"));
    EXPECT_EQ(gameEndButton("Command1")->geometry(), QRect(416, 280, 169, 33));
    EXPECT_EQ(gameEndButton("Command2")->text(), QStringLiteral("Exit game"));
    EXPECT_EQ(gameEndButton("Command2")->geometry(), QRect(416, 336, 169, 33));
}

// The engine's own game end: the first row goes bankrupt, the second is named with his token at its size.
TEST_F(GameOverTest, WhenRowZeroGoesBankruptRowOneIsNamedWithHisToken) {
    openGame({{"Ann", 3}, {"Bob", 11}});
    windows.board().getPlayer(0)->declareBankruptcy();
    ASSERT_TRUE(windows.isGameOverLoaded());
    EXPECT_TRUE(windows.gameOver().isVisible());
    EXPECT_FALSE(windows.mainWindow().isVisible());
    EXPECT_EQ(gameEndLabel("Label1")->text(), QStringLiteral("Bob, the richest person in Ostrevane!"));
    QLabel* token = gameEndLabel("Image2");
    EXPECT_EQ(token->geometry(), QRect(264, 168, 64, 70));
    EXPECT_FALSE(token->hasScaledContents());
    EXPECT_EQ(token->pixmap().toImage(), tokenPixmap(11).toImage());
}

// The one player the others' bankruptcies leave is named with his token, whichever his row.
TEST_F(GameOverTest, TheLastPlayerLeftIsNamedWithHisToken) {
    const struct {
        const char* why;
        int players;
        int winner;
    } cases[] = {
        {"row 3 of six", 6, 3},
        {"row 0 of six", 6, 0},
        {"the last row of three", 3, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::vector<std::pair<std::string, Index>> players;
        for (int i = 0; i < c.players; ++i)
            players.emplace_back("P" + std::to_string(i), static_cast<Index>(i));
        windows.unloadGameOver();
        deleteUnloadedWindows();
        openGame(players);
        for (int row = 0; row < c.players; ++row)
            if (row != c.winner) windows.board().getPlayer(static_cast<PlayerId>(row))->declareBankruptcy();
        ASSERT_TRUE(windows.isGameOverLoaded());
        EXPECT_EQ(gameEndLabel("Label1")->text(),
                  QStringLiteral("P%1, the richest person in Ostrevane!").arg(c.winner));
        EXPECT_EQ(gameEndLabel("Image2")->pixmap().toImage(), tokenPixmap(c.winner).toImage());
    }
}

// The design's line is too short for most winners in this font: it wraps downwards, never cut off.
TEST_F(GameOverTest, ALongWinnerLineWrapsInsteadOfBeingCutOff) {
    openGame({{"Maximilian Ostrevane", 0}, {"Bob", 1}});
    windows.board().getPlayer(1)->declareBankruptcy();
    reloadGameEnd();
    QLabel* line = gameEndLabel("Label1");
    EXPECT_TRUE(line->wordWrap());
    EXPECT_GT(line->height(), 17);
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_LT(line->geometry().bottom(), gameEndLabel("Image2")->y());
}

TEST_F(GameOverTest, AWinnerNamedWithMarkupIsShownLiterally) {
    openGame({{"<i>Ann</i>", 0}, {"Bob", 1}});
    windows.board().getPlayer(1)->declareBankruptcy();
    reloadGameEnd();
    EXPECT_EQ(gameEndLabel("Label1")->textFormat(), Qt::PlainText);
    EXPECT_EQ(gameEndLabel("Label1")->text(), QStringLiteral("<i>Ann</i>, the richest person in Ostrevane!"));
}

// A played game leaves owned, mortgaged and built-on properties and an open About window behind.
TEST_F(GameOverTest, StartANewGameUnloadsTheGameAndShowsAFreshStartWindow) {
    const auto [loser, winner] = startTwoHumans();
    Board& board = windows.board();
    auto* boulevard = board.getSquare(39)->asStreet();
    boulevard->setOwner(winner);
    boulevard->addHotel();
    boulevard->addHotel();
    board.getSquare(5)->asProperty()->setOwner(winner);
    board.getSquare(5)->asProperty()->mortgage();
    windows.mainWindow().clickAbout();
    QPointer<QWidget> oldStart = &windows.startWindow(), oldMain = &windows.mainWindow(),
                      oldAbout = &windows.aboutWindow();
    loser->declareBankruptcy();
    ASSERT_TRUE(windows.isGameOverLoaded());
    QPointer<QWidget> oldGameEnd = &windows.gameOver();

    QTest::mouseClick(gameEndButton("Command1"), Qt::LeftButton);
    deleteUnloadedWindows();
    EXPECT_TRUE(oldStart.isNull());
    EXPECT_TRUE(oldMain.isNull());
    EXPECT_TRUE(oldAbout.isNull());
    EXPECT_TRUE(oldGameEnd.isNull());
    EXPECT_FALSE(windows.isMainWindowLoaded());
    EXPECT_FALSE(windows.isAboutWindowLoaded());
    EXPECT_FALSE(windows.isGameOverLoaded());
    ASSERT_TRUE(windows.isStartWindowLoaded());

    StartWindow& start = windows.startWindow();
    EXPECT_TRUE(start.isVisible());
    waitForFirstFrame(start);
    EXPECT_EQ(start.playerCount(), 0);
    EXPECT_FALSE(start.isComputerChosen());
    EXPECT_EQ(start.findChild<QLineEdit*>(QStringLiteral("NickName"))->text(),
              QStringLiteral("Enter your name here"));
    EXPECT_TRUE(start.findChild<QLabel*>(QStringLiteral("Label1"))->isHidden());
    EXPECT_FALSE(start.findChild<QLabel*>(QStringLiteral("Token_11"))->isHidden());
    EXPECT_EQ(&windows.board(), &board);
    EXPECT_EQ(board.getPlayerCount(), 0);
    EXPECT_FALSE(board.isGameOver());
    for (SquareId pos = 0; pos < 40; ++pos) {
        Property* property = board.getSquare(pos)->asProperty();
        if (!property) continue;
        EXPECT_EQ(property->getOwner(), nullptr) << pos;
        EXPECT_FALSE(property->isMortgaged()) << pos;
    }
    EXPECT_EQ(board.getSquare(39)->asStreet()->getHotelCount(), 0);
    EXPECT_EQ(sounds.count("StartWindow.music(gamestart.wav)"), 2);
}

// The loser's viewing card and his offer, and a tax card of the winner's, are open when the game ends.
TEST_F(GameOverTest, EveryCardIsPutAwayAtTheEndOfAGameAndAgainForANewGame) {
    const auto [loser, winner] = startTwoHumans();
    Board& board = windows.board();
    board.getSquare(39)->asProperty()->setOwner(winner);
    windows.mainWindow().clickSquare(39);
    windows.propertyCard().clickTrade();
    windows.mainWindow().clickSquare(5);
    windows.taxCard().showTaxCard(4, *winner, 200, engine::TaxCardMode::Pay);
    const std::vector<QWidget*> cards{&windows.propertyCard(), &windows.tradingCard(), &windows.taxCard()};
    for (QWidget* card : cards) ASSERT_TRUE(card->isVisible());

    loser->declareBankruptcy();
    ASSERT_TRUE(windows.gameOver().isVisible());
    for (QWidget* card : cards) EXPECT_FALSE(card->isVisible()) << card->windowTitle().toStdString();

    // Whatever card shows when the new game is asked for goes too.
    engine::CardMode view = engine::CardMode::View;
    board.getSquare(39)->asProperty()->showCard(*winner, view);
    QTest::mouseClick(gameEndButton("Command1"), Qt::LeftButton);
    EXPECT_FALSE(windows.propertyCard().isVisible());
    EXPECT_TRUE(windows.startWindow().isVisible());
}

TEST_F(GameOverTest, ExitGameEndsTheProgram) {
    openGame({{"Ann", 0}, {"Bob", 1}});
    windows.gameOver().show();
    QTest::mouseClick(gameEndButton("Command2"), Qt::LeftButton);
    EXPECT_TRUE(windows.isQuitting());
    EXPECT_FALSE(windows.gameOver().isVisible());
    restartEventLoops();
}

// With the main and start windows hidden, closing this window must not leave an invisible program running.
TEST_F(GameOverTest, ClosingTheWindowFromItsTitleBarEndsTheProgram) {
    openGame({{"Ann", 0}, {"Bob", 1}});
    windows.gameOver().show();
    windows.gameOver().close();
    EXPECT_TRUE(windows.isQuitting());
    restartEventLoops();
}

}  // namespace

}  // namespace windows
