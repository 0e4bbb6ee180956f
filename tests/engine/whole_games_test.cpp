#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "game_runner.h"

namespace {

// 200 games for each number of players, 1,000 in all; one test per number so that they can run side by side.
constexpr int kGamesPerCount = 200;
// However long the game, computer turns follow one another from a loop, a few frames deep.
constexpr int kFewFrames = 4;

class WholeGamesTest : public ::testing::TestWithParam<int> {};

// Every invariant is checked as every turn of every game begins and when it ends.
TEST_P(WholeGamesTest, SeededComputerGamesKeepEveryInvariant) {
    const int players = GetParam();
    int unfinished = 0;
    int saturated = 0;
    int deepest = 0;
    std::vector<int> turns;
    for (int seed = 1; seed <= kGamesPerCount; ++seed) {
        GameSetup setup;
        setup.players = players;
        setup.seed = static_cast<std::uint64_t>(seed);
        const GameReport report = playComputerGame(setup);
        for (const std::string& fault : report.faults) ADD_FAILURE() << "seed " << seed << ", " << fault;
        unfinished += !report.finished;
        saturated += report.saturated;
        deepest = std::max(deepest, report.maxFrameDepth);
        turns.push_back(report.turns);
    }
    EXPECT_LE(deepest, kFewFrames);
    std::sort(turns.begin(), turns.end());
    std::cout << players << " players, " << kGamesPerCount << " games: " << unfinished << " not ended within "
              << GameSetup{}.turnCap << " turns, " << saturated
              << " reached a bound of the money range; turns " << turns.front() << " / "
              << turns[turns.size() / 2] << " / " << turns.back() << " (shortest / median / longest)\n";
}

INSTANTIATE_TEST_SUITE_P(TwoToSixPlayers, WholeGamesTest, ::testing::Range(2, 7),
                         [](const auto& info) { return std::to_string(info.param) + "Players"; });

// The same seed and the same clock give the same game, call for call.
TEST(WholeGameReplayTest, ASeedReplaysTheSameGame) {
    GameSetup setup;
    setup.players = 5;
    setup.seed = 77;
    setup.keepLog = true;
    const GameReport first = playComputerGame(setup);
    const GameReport again = playComputerGame(setup);
    ASSERT_GT(first.turns, 20);
    EXPECT_EQ(first.turns, again.turns);
    EXPECT_TRUE(first.log == again.log);

    setup.seed = 78;
    EXPECT_FALSE(playComputerGame(setup).log == first.log);
}

// Quitting at the cap abandons the turn in the middle of its roll; the game is reported unfinished.
TEST(WholeGameCapTest, AGamePastTheTurnCapStopsUnfinishedWithoutFaults) {
    GameSetup setup;
    setup.turnCap = 10;
    const GameReport report = playComputerGame(setup);
    EXPECT_FALSE(report.finished);
    EXPECT_EQ(report.turns, 11);
    EXPECT_TRUE(report.faults.empty());
}

// Nested computer turns would go as deep as the game is long.
TEST(WholeGameDepthTest, ALongComputerGameKeepsTheCallDepthBounded) {
    GameSetup setup;
    setup.players = 6;
    setup.checkInvariants = false;
    GameReport longest;
    // Which seed plays a long game is chance that any change of an amount moves: the search goes far.
    for (std::uint64_t seed = 1; seed <= 1000 && longest.turns < 500; ++seed) {
        setup.seed = seed;
        GameReport report = playComputerGame(setup);
        if (report.turns > longest.turns) longest = std::move(report);
    }
    ASSERT_GE(longest.turns, 500);
    EXPECT_LE(longest.maxFrameDepth, kFewFrames);
}

}  // namespace
