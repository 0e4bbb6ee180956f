// The cards' pause: one tick counter, events dispatched while it counts, nested waits and quitting.
#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/pause_timer.h"
#include "windows/tick_wait.h"

namespace windows {

class PauseTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(delay().findChild<TickWait*>(), &TickWait::ticked, [this] { ++ticks; });
    }

    // Quitting makes every later event loop of the process return at once; one run of the application's
    // own loop clears that for the tests that follow in the same process.
    void TearDown() override {
        if (!windows.isQuitting()) return;
        QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    PauseTimer& delay() { return windows.pauseTimer(); }

    TestRandom random;
    GameWindows windows{1, &random.source};
    int ticks = 0;
};

TEST_F(PauseTimerTest, WaitCountsItsTicksThenStopsTheTimer) {
    delay().wait(20);
    EXPECT_EQ(ticks, 20);
    EXPECT_EQ(delay().ticksLeft(), 0);
    EXPECT_FALSE(delay().isTimerActive());
}

TEST_F(PauseTimerTest, WaitOfNoTicksReturnsAtOnce) {
    delay().wait(0);
    delay().wait(-3);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(delay().isTimerActive());
}

// The inner wait sets the count anew; the outer one returns as soon as the inner one has.
TEST_F(PauseTimerTest, WaitStartedDuringAnotherSetsTheCountAnewAndBothEndTogether) {
    std::vector<std::string> log;
    int innerStartedAt = -1;
    QTimer later;
    later.setSingleShot(true);
    QObject::connect(&later, &QTimer::timeout, &later, [&] {
        innerStartedAt = ticks;
        delay().wait(20);
        log.push_back("inner " + std::to_string(ticks));
    });
    QObject::connect(delay().findChild<TickWait*>(), &TickWait::ticked, &later, [&] {
        if (ticks == 5) later.start(0);
    });

    delay().wait(20);
    log.push_back("outer " + std::to_string(ticks));

    ASSERT_GE(innerStartedAt, 5);
    const std::string end = std::to_string(innerStartedAt + 20);
    EXPECT_EQ(log, (std::vector<std::string>{"inner " + end, "outer " + end}));
    EXPECT_FALSE(delay().isTimerActive());
}

TEST_F(PauseTimerTest, WaitReturnsAtOnceWhenTheProgramIsQuitting) {
    windows.quit();
    delay().wait(20);
    EXPECT_EQ(ticks, 0);
}

TEST_F(PauseTimerTest, QuittingDuringAWaitEndsItBeforeItsCount) {
    QTimer::singleShot(0, [this] { windows.quit(); });
    delay().wait(20);
    EXPECT_GT(delay().ticksLeft(), 0);
}

// A wait sleeps between events: the event loop wakes about once a tick, not thousands of times.
TEST_F(PauseTimerTest, WaitSleepsBetweenTicksInsteadOfSpinning) {
    int wakeUps = 0;
    QObject counting;  // ends the connection with the test
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::awake, &counting,
                     [&] { ++wakeUps; });
    delay().wait(20);
    EXPECT_LE(wakeUps, 20 * 10);
}

}  // namespace windows
