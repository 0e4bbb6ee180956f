// The token walk, the dice roll and the main window's tick wait.
#include <gtest/gtest.h>
#include <QLabel>

#include "main_window_game.h"
#include "windows/tick_wait.h"

namespace windows {

using engine::SquareId;

namespace {
// This is the object name of a player's token, for example PlayerToken_1.
QString token(int id) { return QStringLiteral("PlayerToken_%1").arg(id); }
QString face(const char* die, int value) {
    return QStringLiteral("%1_%2").arg(QLatin1String(die)).arg(value);
}

// This is the top-left of a square's cell. Each token position below is this corner plus an offset
// that depends on where the square lies.
QPoint faceCorner(MainWindowGame& game, int squareId) {
    return game.find(QStringLiteral("cell_%1").arg(squareId))->pos();
}

// Counts the main window's timer ticks from now on.
struct TickCount {
    // The callback captures this, so the counter must stay alive for as long as the game ticks.
    explicit TickCount(MainWindowGame& game) {
        game.onEveryTick([this] { ++ticks; });
    }
    int ticks = 0;
};

// This looks up the main window's TickWait by the object name Timer1.
const TickWait& timer1(MainWindowGame& game) {
    return *game.window.findChild<TickWait*>(QStringLiteral("Timer1"));
}
}  // namespace

TEST(MainWindowAnimation, AOneSquareWalkIsOneStepOfTwoTicksAndOneSound) {
    MainWindowGame game;
    game.startGame();
    TickCount count(game);
    // A walk from 5 to 5 is one step: two ticks and one sound. The timer is left stopped with no
    // ticks to come.
    game.window.moveToken(1, 5, 5);
    EXPECT_EQ(count.ticks, 2);
    EXPECT_EQ(game.find(token(1))->pos(), faceCorner(game, 5) + QPoint(6, 24));
    EXPECT_EQ(game.soundsNamed("tokenmove.wav"),
              std::vector<std::string>{"MainWindow.effects:tokenmove.wav"});
    EXPECT_FALSE(timer1(game).isTimerActive());
    EXPECT_EQ(timer1(game).ticksLeft(), 0);
}

TEST(MainWindowAnimation, ATokenStandsOnEachSquareAtTheOffsetOfItsSide) {
    // Each square is paired with the offset expected from its cell corner. The list covers the
    // four corners 0, 10, 20 and 30 and squares on each side.
    const std::vector<std::pair<int, QPoint>> offsets{{0, {24, 24}},  {3, {6, 24}},   {10, {20, 24}},
                                                      {12, {20, 6}},  {20, {20, 20}}, {25, {6, 20}},
                                                      {30, {20, 24}}, {35, {24, 6}}};
    MainWindowGame game;
    game.startGame();
    for (const auto& [squareId, offset] : offsets) {
        game.window.moveToken(2, static_cast<SquareId>(squareId), static_cast<SquareId>(squareId));
        EXPECT_EQ(game.find(token(2))->pos(), faceCorner(game, squareId) + offset) << squareId;
    }
}

TEST(MainWindowAnimation, TokensOfTwoPlayersOnOneSquareLieAtTheSamePlace) {
    MainWindowGame game;
    game.startGame();
    game.window.moveToken(0, 12, 12);
    game.window.moveToken(1, 12, 12);
    EXPECT_EQ(game.find(token(0))->pos(), faceCorner(game, 12) + QPoint(20, 6));
    EXPECT_EQ(game.find(token(1))->pos(), game.find(token(0))->pos());
}

// A move over GO comes as two walks, the first ending on 39.
TEST(MainWindowAnimation, AWalkOverGoStepsOntoEverySquareInTwoCalls) {
    MainWindowGame game;
    game.startGame();
    std::vector<QPoint> steps;
    game.onPlay = [&] { steps.push_back(game.find(token(0))->pos()); };
    TickCount count(game);
    // A walk over GO comes as two calls, 38 to 39 and then 0 to 2. That makes five steps, each
    // with one sound and two ticks, so 10 ticks in all.
    game.window.moveToken(0, 38, 39);
    game.window.moveToken(0, 0, 2);
    std::vector<QPoint> expected;
    for (int squareId : {38, 39}) expected.push_back(faceCorner(game, squareId) + QPoint(24, 6));
    // Square 0 has a fixed token position, not a cell corner plus an offset.
    expected.push_back(QPoint(536, 536));
    for (int squareId : {1, 2}) expected.push_back(faceCorner(game, squareId) + QPoint(6, 24));
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(count.ticks, 10);
    EXPECT_EQ(game.soundsNamed("tokenmove.wav").size(), 5u);
}

TEST(MainWindowAnimation, AWalkThatEndsBeforeItStartsDoesNothingAtAll) {
    MainWindowGame game;
    game.startGame();
    game.window.moveToken(3, 5, 5);
    const QPoint before = game.find(token(3))->pos();
    TickCount count(game);
    // An end before the start (9 before 4) is ignored. There is no tick and no move, and the sound
    // count keeps the single sound of the walk above.
    game.window.moveToken(3, 9, 4);
    EXPECT_EQ(count.ticks, 0);
    EXPECT_EQ(game.find(token(3))->pos(), before);
    EXPECT_EQ(game.soundsNamed("tokenmove.wav").size(), 1u);
}

TEST(MainWindowAnimation, ARollLeavesExactlyItsTwoFacesShowingAtTheirPlaces) {
    MainWindowGame game;
    game.startGame();
    TickCount count(game);
    // showDice runs six ticks. Afterwards only face 3 of each die is visible, and every face rests
    // at its die's place.
    game.window.showDice(3, 3);
    EXPECT_EQ(count.ticks, 6);
    for (int value = 1; value <= 6; ++value) {
        SCOPED_TRACE(value);
        EXPECT_EQ(game.shown(face("Dice1", value)), value == 3);
        EXPECT_EQ(game.shown(face("Dice2", value)), value == 3);
        EXPECT_EQ(game.find(face("Dice1", value))->pos(), QPoint(272, 432));
        EXPECT_EQ(game.find(face("Dice2", value))->pos(), QPoint(304, 416));
    }
}

TEST(MainWindowAnimation, ThePreviousRollJumpsUpAndStaysVisibleUntilTheFramesEnd) {
    MainWindowGame game;
    game.startGame();
    // The first roll leaves faces 2 and 5 showing. On each tick of the next roll, the callback
    // records their positions while both are still shown.
    game.window.showDice(2, 5);
    std::vector<std::pair<QPoint, QPoint>> previous;
    game.onEveryTick([&] {
        if (game.shown(face("Dice1", 2)) && game.shown(face("Dice2", 5)))
            previous.emplace_back(game.find(face("Dice1", 2))->pos(), game.find(face("Dice2", 5))->pos());
    });
    game.window.showDice(4, 1);
    // Face 5 of the second die drops back in frame 5; face 2 of the first in frame 5 too.
    ASSERT_EQ(previous.size(), 6u);
    // The old faces start 16 pixels above their resting places, at 416 and 400 against 432 and
    // 416, and they end back there.
    EXPECT_EQ(previous.front(), std::make_pair(QPoint(272, 416), QPoint(304, 400)));
    EXPECT_EQ(previous.back(), std::make_pair(QPoint(272, 432), QPoint(304, 416)));
    EXPECT_FALSE(game.shown(face("Dice1", 2)));
    EXPECT_FALSE(game.shown(face("Dice2", 5)));
    EXPECT_TRUE(game.shown(face("Dice1", 4)) && game.shown(face("Dice2", 1)));
}

TEST(MainWindowAnimation, TheFirstDieCountsDownFromSixAndTheSecondUpFromOne) {
    MainWindowGame game;
    game.startGame();
    std::vector<std::string> frames;
    game.onEveryTick([&] {
        std::string seen;
        for (const char* die : {"Dice1", "Dice2"}) {
            // die[4] is the die's digit: '1' for "Dice1" and '2' for "Dice2".
            seen += die[4];
            seen += ':';
            for (int value = 1; value <= 6; ++value)
                if (game.shown(face(die, value))) seen += std::to_string(value);
            seen += ' ';
        }
        frames.push_back(seen);
    });
    game.window.showDice(1, 6);
    // Each tick sees the frames shown before it.
    EXPECT_EQ(frames, (std::vector<std::string>{"1: 2: ", "1:6 2:1 ", "1:56 2:12 ", "1:456 2:123 ",
                                                "1:3456 2:1234 ", "1:23456 2:12345 "}));
}

// A wait started during another of the main window's waits sets the one counter anew; the outer wait then
// ends as soon as the inner one has.
TEST(MainWindowAnimation, AWaitStartedDuringAStepEndsThatStepsWaitToo) {
    MainWindowGame game;
    game.startGame();
    TickCount count(game);
    bool started = false;
    std::vector<QPoint> placedAt;
    // On the first tick of token 0's walk, a second walk starts for token 1. Its wait resets the
    // one counter, so only 3 ticks run in all, and both tokens still end on their squares.
    game.onEveryTick([&] {
        if (started) return;
        started = true;
        game.window.moveToken(1, 7, 7);
    });
    game.onPlay = [&] { placedAt.push_back(game.find(token(0))->pos()); };
    game.window.moveToken(0, 5, 5);
    EXPECT_EQ(count.ticks, 3);
    EXPECT_EQ(game.find(token(1))->pos(), faceCorner(game, 7) + QPoint(6, 24));
    EXPECT_EQ(game.find(token(0))->pos(), faceCorner(game, 5) + QPoint(6, 24));
    ASSERT_EQ(placedAt.size(), 2u);
    // The first sound plays with token 0 still at (528, 528), before it reaches square 5.
    EXPECT_EQ(placedAt[0], QPoint(528, 528));
}

TEST(MainWindowAnimation, ExitDuringAWalkEndsItAtOnce) {
    {
        MainWindowGame game;
        game.startGame();
        TickCount count(game);
        game.onEveryTick([&] {
            // Exit on the third tick ends the walk from 1 to 9 at once: only one step and one
            // sound. A later dice roll then runs no ticks at all.
            if (count.ticks == 3) game.window.clickExit();
        });
        game.window.moveToken(0, 1, 9);
        EXPECT_TRUE(game.windows.isQuitting());
        EXPECT_EQ(count.ticks, 3);
        EXPECT_EQ(game.soundsNamed("tokenmove.wav").size(), 1u);
        EXPECT_EQ(game.find(token(0))->pos(), faceCorner(game, 1) + QPoint(6, 24));
        game.window.showDice(2, 2);
        EXPECT_EQ(count.ticks, 3);
    }
    // This runs only after the block has destroyed the game that was quitting.
    letEventLoopsRunAgain();
}

}  // namespace windows
