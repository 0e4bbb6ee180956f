#include <gtest/gtest.h>

#include "counting_ui.h"
#include "game_runner.h"

namespace {

// The benchmark's fake must drive the very game the recording fake does, call for call.
TEST(CountingUi, ASeededGamePlaysAsAgainstTheRecordingWindows) {
    for (int players = 2; players <= 6; ++players) {
        for (std::uint64_t seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << players << " players, seed " << seed);
            GameSetup setup;
            setup.players = players;
            setup.seed = seed;
            setup.checkInvariants = false;
            setup.keepLog = true;
            const GameReport recorded = playComputerGame(setup);
            const CountedGame counted = playCountedGame(players, seed);
            EXPECT_EQ(counted.finished, recorded.finished);
            EXPECT_EQ(counted.turns, recorded.turns);
            EXPECT_EQ(counted.calls, static_cast<std::int64_t>(recorded.log.size()));
        }
    }
}

// Quitting at the cap abandons the game at the same roll.
TEST(CountingUi, AGamePastTheTurnCapStopsUnfinished) {
    const CountedGame counted = playCountedGame(4, 1, 10);
    EXPECT_FALSE(counted.finished);
    EXPECT_EQ(counted.turns, 11);
}

}  // namespace
