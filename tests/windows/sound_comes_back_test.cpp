// The audio device over time: it rests while nothing plays and wakes for the next play, and it comes back
// after its sound server goes away and returns, dropping what was played meanwhile.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "heard_sounds.h"
#include "private_sound_server.h"
#include "sink_recorder.h"
#include "sound_patterns.h"
#include "windows/audio_device.h"
#include "windows/sound_player.h"

namespace windows {

using namespace std::chrono_literals;

namespace {

// Short rests, so that the tests need not wait long for one.
void restSoon() {
    AudioDevice::Timings timings;
    timings.restAfter = 1000ms;
    AudioDevice::instance().setTimings(timings);
}

// Records the run played on the channel, from the sink's steady flow on, and finds its plays.
struct HeardRun {
    std::vector<Play> plays;
    std::vector<Heard> heard;
    Recording recording;
};

HeardRun recordRun(const LongRun& run, engine::SoundPlayer& channel) {
    SinkRecorder recorder;
    EXPECT_TRUE(recorder.started());
    EXPECT_TRUE(recorder.waitUntilSteady());
    HeardRun result;
    result.plays = playLongRun(run, channel);
    EXPECT_TRUE(recorder.recordUntil(result.plays.back().atSeconds + 3.0));
    result.recording = recorder.recording();
    result.heard = findPlays(result.recording, result.plays, kHeardGain);
    return result;
}

// Whether the file was heard anywhere in the recording.
bool heardAnywhere(const Recording& recording, const char* fileName) {
    return findPlays(recording, {{recording.startSeconds, fileName}}, kHeardGain).front().heard();
}

}  // namespace

// After a wait long enough for the device to rest, the next plays are all heard; the first one's onset is
// reported (bench/window_figures.sh measures it against plays in a walk).
TEST(SoundOnASinkAfterARest, PlaysAreHeardAndTheFirstOnsetIsReported) {
    if (const QString reason = SinkRecorder::unavailableReason(); !reason.isEmpty())
        GTEST_SKIP() << reason.toStdString();
    restSoon();
    MixerSoundPlayer channel;
    ASSERT_TRUE(AudioDevice::instance().waitForOutput());
    for (const LongRun& run : afterRestRuns()) {
        SCOPED_TRACE(run.name);
        ASSERT_TRUE(waitForRest()) << "the device never rested";
        const HeardRun heard = recordRun(run, channel);
        EXPECT_EQ(heardCount(heard.heard), static_cast<int>(heard.plays.size()))
            << "not heard:" << unheard(heard.plays, heard.heard);
        const std::vector<double> onsets = onsetsMs(heard.recording, heard.plays, heard.heard);
        if (!onsets.empty() && heard.heard.front().heard()) {
            std::printf("%s after a rest: first onset %.1f ms\n", run.name, onsets.front());
            RecordProperty("first_onset_ms", static_cast<int>(onsets.front()));
        }
    }
}

namespace {

struct Outage {
    const char* name;
    bool kill;          // SIGKILL, as in a crash, or SIGTERM
    bool whilePlaying;  // the output open and playing, or resting
};

const Outage kOutages[] = {
    {"killed while the start tune plays", true, true},
    {"ended while the device rests", false, false},
};

}  // namespace

// The server goes away and comes back mid-run: the plays made meanwhile return at once and are never heard,
// not even late, and the plays after its return are all heard.
TEST(SoundServerRestarts, PlaysAfterTheServerReturnsAreHeardAndNoneFromMeanwhile) {
    PrivateSoundServer server;
    ASSERT_TRUE(server.start()) << "no PulseAudio server could be started";
    restSoon();
    MixerSoundPlayer channel;
    ASSERT_TRUE(AudioDevice::instance().waitForOutput());
    for (const Outage& outage : kOutages) {
        SCOPED_TRACE(outage.name);
        if (outage.whilePlaying) {
            channel.play("gamestart.wav");
            processEventsFor(300);
        } else {
            ASSERT_TRUE(waitForRest());
        }
        server.stop(outage.kill);
        const auto outageStart = std::chrono::steady_clock::now();
        for (int play = 0; play < 8; ++play) {
            channel.play(play % 2 ? "pay.wav" : "buy.wav");
            processEventsFor(200);
        }
        EXPECT_LT(std::chrono::steady_clock::now() - outageStart, 10s) << "plays hung without a server";
        ASSERT_TRUE(server.start());
        // Longer than the device waits between two tries to open.
        processEventsFor(1500);
        LongRun walks = afterRestRuns()[1];
        walks.rounds = 3;
        const HeardRun heard = recordRun(walks, channel);
        EXPECT_EQ(heardCount(heard.heard), static_cast<int>(heard.plays.size()))
            << "not heard:" << unheard(heard.plays, heard.heard);
        for (const char* meanwhile : {"pay.wav", "buy.wav"})
            EXPECT_FALSE(heardAnywhere(heard.recording, meanwhile))
                << meanwhile << " from the outage, heard late";
    }
}

}  // namespace windows
