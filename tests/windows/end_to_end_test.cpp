// Whole games through the real windows with fast ticks: players registered in the start window, the game
// played on the main window and the cards, the winner named in the game-over window, then a new game.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

#include "engine/board.h"
#include "engine/player.h"
#include "engine/property.h"
#include "engine/street.h"
#include "scripted_random.h"
#include "start_window_driver.h"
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
using engine::SquareId;

namespace {

// Far more turns than a game takes; a game still running then has run away.
constexpr int kTurnCap = 5000;

// Counts turns by watching the current player change while the game runs, and ends the program once the
// cap is passed, so that a game that never ends fails the test instead of hanging it.
class RunawayGuard {
public:
    explicit RunawayGuard(GameWindows& windows) : windows_(windows) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(0);
    }
    void look() {
        const Player* current =
            windows_.board().getPlayerCount() > 0 ? windows_.board().getCurrentPlayer() : nullptr;
        if (current == last_) return;
        last_ = current;
        if (++turns_ > kTurnCap && !windows_.isQuitting()) windows_.quit();
    }
    bool ranAway() const { return turns_ > kTurnCap; }

private:
    GameWindows& windows_;
    QTimer poll_;
    const Player* last_ = nullptr;
    int turns_ = 0;
};

class EndToEndTest : public ::testing::Test {
protected:
    EndToEndTest() : windows(1, &random.source), driver(windows, sounds, boxes) {
        windows.startWindow().show();
    }
    ~EndToEndTest() override {
        if (windows.isQuitting()) restartEventLoops();
    }

    // Clicks the named button when a user could: its window and the button shown and usable.
    static bool clickIfUsable(QWidget& window, const char* name) {
        if (!usable(window, name)) return false;
        if (const auto* main = qobject_cast<MainWindow*>(&window); main && !main->isWindowEnabled())
            return false;
        QTest::mouseClick(window.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        return true;
    }
    static bool usable(QWidget& window, const char* name) {
        auto* button = window.findChild<QPushButton*>(QLatin1String(name));
        return window.isVisible() && button && button->isVisible() && button->isEnabled();
    }

    // A human at the table answers a computer's offer while its turn waits: he takes it when take() says so,
    // else forgets it.
    void answerOffersAsTheyCome(std::function<bool()> take = [] { return true; }) {
        QObject::connect(&offerWatch, &QTimer::timeout, [this, take] {
            if (!usable(windows.tradingCard(), "doneDeal")) return;
            clickIfUsable(windows.tradingCard(), take() ? "doneDeal" : "forgetIt");
        });
        offerWatch.start(0);
    }

    // One step of the human's play: act on the open card, or use a turn button. He buys whatever he can,
    // pays what he owes, and declares bankruptcy when he cannot.
    bool playHumanStep() {
        return clickIfUsable(windows.tradingCard(), "forgetIt") ||
               clickIfUsable(windows.propertyCard(), "buy") ||
               clickIfUsable(windows.propertyCard(), "payRent") ||
               clickIfUsable(windows.propertyCard(), "forget") ||
               clickIfUsable(windows.propertyCard(), "Ok_0") ||
               clickIfUsable(windows.propertyCard(), "Ok_1") || clickIfUsable(windows.taxCard(), "payRent") ||
               clickIfUsable(windows.mainWindow(), "declareBank") ||
               clickIfUsable(windows.mainWindow(), "rollDice") ||
               clickIfUsable(windows.mainWindow(), "endTurn");
    }

    bool gameOverShown() { return windows.isGameOverLoaded() && windows.gameOver().isVisible(); }

    void expectTheOnePlayerLeftNamed() {
        Board& board = windows.board();
        const Player* winner = nullptr;
        int left = 0;
        for (PlayerId id = 0; id < board.getPlayerCount(); ++id) {
            if (board.getPlayer(id)->isBankrupt()) continue;
            winner = board.getPlayer(id);
            ++left;
        }
        ASSERT_EQ(left, 1);
        EXPECT_FALSE(windows.mainWindow().isVisible());
        EXPECT_TRUE(windows.startWindow().isHidden());
        GameOverWindow& gameEnd = windows.gameOver();
        EXPECT_EQ(
            gameEnd.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
            QString::fromStdString(winner->getName()) + QStringLiteral(", the richest person in Ostrevane!"));
        EXPECT_EQ(gameEnd.findChild<QLabel*>(QStringLiteral("Image2"))->pixmap().toImage(),
                  tokenPixmap(winner->getToken()).toImage());
    }

    // "Start a new game" leaves a fresh start window on a fresh board, ready for the next registration.
    void startANewGame() {
        QTest::mouseClick(windows.gameOver().findChild<QPushButton*>(QStringLiteral("Command1")),
                          Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows.isMainWindowLoaded());
        EXPECT_FALSE(windows.isGameOverLoaded());
        EXPECT_TRUE(windows.startWindow().isVisible());
        EXPECT_EQ(windows.startWindow().playerCount(), 0);
        EXPECT_EQ(windows.board().getPlayerCount(), 0);
        EXPECT_FALSE(windows.board().isGameOver());
        driver.registerComputer(2);
        driver.registerHuman(7, QStringLiteral("Ann"));
        EXPECT_EQ(windows.board().getPlayerCount(), 2);
    }

    TestRandom random;
    SoundLog sounds;
    MessageBoxLog boxes;
    GameWindows windows;
    RegistrationDriver driver;
    QTimer offerWatch;
};

TEST_F(EndToEndTest, AGameOfComputerPlayersIsPlayedToItsWinner) {
    driver.registerComputer(0);
    driver.registerComputer(5);
    driver.registerComputer(11);
    RunawayGuard guard(windows);
    // The computers play the whole game inside the click.
    driver.clickLetsStart();
    ASSERT_FALSE(guard.ranAway()) << "no winner after " << kTurnCap << " turns";
    ASSERT_TRUE(gameOverShown());
    expectTheOnePlayerLeftNamed();
    startANewGame();
}

TEST_F(EndToEndTest, AHumanPlaysAComputerThroughTheButtonsAndCards) {
    driver.registerHuman(4, QStringLiteral("Ann"));
    driver.registerComputer(9);
    RunawayGuard guard(windows);
    answerOffersAsTheyCome();
    driver.clickLetsStart();
    while (!gameOverShown() && !guard.ranAway())
        ASSERT_TRUE(playHumanStep()) << "the human has nothing to click";
    ASSERT_FALSE(guard.ranAway()) << "no winner after " << kTurnCap << " turns";
    expectTheOnePlayerLeftNamed();
    startANewGame();
}

// A human who uses every card: he buys, pays rent and tax, offers to buy the computer's streets, builds
// on his districts, mortgages when he is short, and takes the computer's offers.
class EveryCardTest : public EndToEndTest {
protected:
    // Clicks a square's face on the board, as the user does to open its card.
    void clickSquare(int id) {
        QTest::mouseClick(windows.mainWindow().findChild<QLabel*>(QStringLiteral("cell_%1").arg(id)),
                          Qt::LeftButton);
    }

    // Clicks like clickIfUsable and counts the click under key (the button's name when none is given).
    bool clickCounted(QWidget& window, const char* name, const char* key = nullptr) {
        if (!clickIfUsable(window, name)) return false;
        ++used[key ? key : name];
        return true;
    }

    // Before he rolls: one offer for a street of the computer's, then a hotel wherever he may build.
    bool planTheTurn(Player& me) {
        if (offeredThisTurn) return false;
        offeredThisTurn = true;
        Board& board = windows.board();
        for (SquareId id = 0; id < 40 && me.getBalance() > 400; ++id) {
            auto* street = board.getSquare(id)->asStreet();
            if (!street || !street->getOwner() || street->getOwner() == &me || street->getHotelCount() > 0)
                continue;
            clickSquare(id);
            if (!clickCounted(windows.propertyCard(), "trade")) continue;
            // Just above half the price: a computer owner always accepts that.
            windows.tradingCard().findChild<QLineEdit*>("amount")->setText(
                QString::number(street->getPrice() / 2 + 1));
            clickCounted(windows.tradingCard(), "wantIt");
            break;
        }
        for (SquareId id = 39; id >= 0; --id) {
            if (!me.canBuild(id) || me.getBalance() < 600) continue;
            clickSquare(id);
            clickCounted(windows.propertyCard(), "buyHotel");
        }
        return true;
    }

    // Short of money: a mortgage on one of his properties, if any is left.
    bool raiseMoney(Player& me) {
        for (SquareId id = 0; id < 40; ++id) {
            if (!me.canMortgage(id)) continue;
            clickSquare(id);
            if (clickCounted(windows.propertyCard(), "Mortgage_0") ||
                clickCounted(windows.propertyCard(), "Mortgage_1"))
                return true;
            clickIfUsable(windows.propertyCard(), "Ok_0") || clickIfUsable(windows.propertyCard(), "Ok_1");
        }
        return false;
    }

    bool playStep() {
        if (clickIfUsable(windows.tradingCard(), "forgetIt") || clickCounted(windows.propertyCard(), "buy") ||
            clickCounted(windows.propertyCard(), "payRent") ||
            clickIfUsable(windows.propertyCard(), "forget") ||
            clickIfUsable(windows.propertyCard(), "Ok_0") || clickIfUsable(windows.propertyCard(), "Ok_1") ||
            clickCounted(windows.taxCard(), "payRent", "payTax"))
            return true;
        Board& board = windows.board();
        Player& me = *board.getCurrentPlayer();
        if (me.isComputer()) return false;
        auto* declare = windows.mainWindow().findChild<QPushButton*>("declareBank");
        if (declare->isVisible() && raiseMoney(me)) return true;
        if (windows.mainWindow().findChild<QPushButton*>("rollDice")->isEnabled() && planTheTurn(me))
            return true;
        if (clickIfUsable(windows.mainWindow(), "rollDice")) {
            offeredThisTurn = false;
            return true;
        }
        if (me.getBalance() < 150 && raiseMoney(me)) return true;
        return clickIfUsable(windows.mainWindow(), "declareBank") ||
               clickIfUsable(windows.mainWindow(), "endTurn");
    }

    std::map<std::string, int> used;
    bool offeredThisTurn = false;
};

TEST_F(EveryCardTest, AHumanUsesEveryCardAgainstAComputerUntilTheWinnerIsNamed) {
    driver.registerHuman(4, QStringLiteral("Ann"));
    driver.registerComputer(9);
    RunawayGuard guard(windows);
    // He takes the computer's first offer and keeps his streets after that.
    answerOffersAsTheyCome([this] { return used["doneDeal"] == 0 && ++used["doneDeal"] == 1; });
    driver.clickLetsStart();
    int jflDraws = 0;
    Index lastDraw = windows.board().getJflDeck().getDrawPlace();
    while (!gameOverShown() && !guard.ranAway()) {
        ASSERT_TRUE(playStep()) << "the human has nothing to click";
        const Index draw = windows.board().getJflDeck().getDrawPlace();
        if (draw != lastDraw) ++jflDraws;
        lastDraw = draw;
    }
    ASSERT_FALSE(guard.ranAway()) << "no winner after " << kTurnCap << " turns";
    expectTheOnePlayerLeftNamed();
    for (const char* action : {"buy", "payRent", "payTax", "trade", "wantIt", "doneDeal", "buyHotel"})
        EXPECT_GT(used[action], 0) << action;
    EXPECT_GT(used["Mortgage_0"] + used["Mortgage_1"], 0) << "Mortgage";
    EXPECT_GT(jflDraws, 0) << "JFL card";
}

}  // namespace

}  // namespace windows
