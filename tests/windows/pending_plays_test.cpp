// The plays that wait for the audio device to open: only recent ones start when it opens.
#include <gtest/gtest.h>

#include <chrono>

#include "windows/pending_plays.h"

namespace windows {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

PendingPlay playAt(int channel, const char* resource, Clock::time_point at) {
    return {channel, QString::fromLatin1(resource), QByteArray(), 64, at};
}

}  // namespace

// A device that takes long to open never starts a play that was asked for long before.
TEST(PendingPlays, OnlyPlaysNoOlderThanTheLimitStartWhenTheDeviceOpens) {
    const struct {
        std::chrono::milliseconds openedAfter;
        bool starts;
    } cases[] = {{0ms, true}, {100ms, true}, {400ms, true}, {401ms, false}, {3000ms, false}};
    const Clock::time_point asked = Clock::now();
    for (const auto& c : cases) {
        PendingPlays pending;
        pending.add(playAt(0, ":/sounds/pay.wav", asked));
        EXPECT_EQ(pending.takeFresh(asked + c.openedAfter, 400ms).size(), c.starts ? 1u : 0u)
            << c.openedAfter.count() << " ms";
        EXPECT_TRUE(pending.empty());
    }
}

TEST(PendingPlays, ANewerPlayReplacesTheChannelsOlderOneAndKeepsTheOrder) {
    const Clock::time_point now = Clock::now();
    PendingPlays pending;
    pending.add(playAt(0, ":/sounds/pay.wav", now));
    pending.add(playAt(1, ":/sounds/buy.wav", now));
    pending.add(playAt(0, ":/sounds/diceroll.wav", now));
    pending.setVolume(1, 10);
    const std::vector<PendingPlay> fresh = pending.takeFresh(now, 400ms);
    ASSERT_EQ(fresh.size(), 2u);
    EXPECT_EQ(fresh[0].resource, ":/sounds/buy.wav");
    EXPECT_EQ(fresh[0].mixerVolume, 10);
    EXPECT_EQ(fresh[1].resource, ":/sounds/diceroll.wav");
    EXPECT_EQ(fresh[1].mixerVolume, 64);
}

}  // namespace windows
