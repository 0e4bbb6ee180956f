// The embedded sound effects and the mixer's sound channels, down to the samples that reach a PulseAudio sink.
#include <gtest/gtest.h>
#include <QDir>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "embedded_wave.h"
#include "engine/sound_effects.h"
#include "heard_sounds.h"
#include "sink_recorder.h"
#include "sound_patterns.h"
#include "windows/audio_device.h"
#include "windows/sound_player.h"

namespace windows {

using engine::kSoundFiles;
using engine::SoundEffect;
using engine::SoundFile;
using engine::SoundPlayer;

namespace {

double seconds(std::size_t count, int rate) { return static_cast<double>(count) / rate; }

// Where the sound proper ends: after the last sample above -60 dBFS.
std::size_t audibleEnd(const std::vector<std::int16_t>& samples) {
    auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return std::abs(int{s}) > 33; });
    return static_cast<std::size_t>(samples.rend() - last);
}

// How long each effect may sound before its silence.
double longestSound(SoundEffect effect) {
    if (effect == SoundEffect::GameStart) return 4.0;
    if (effect == SoundEffect::TokenMove) return 0.15;
    return 1.5;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

// The resources embed exactly the engine's table of effects: no effect without its file, no file for none.
TEST(SoundFiles, TheEmbeddedSoundsAreTheEffectsOfTheEnginesTable) {
    std::set<std::string> named;
    for (const SoundFile& file : kSoundFiles) named.insert(file.name);
    std::set<std::string> embedded;
    for (const QString& file : QDir(QStringLiteral(":/sounds")).entryList(QDir::Files))
        embedded.insert(file.toStdString());
    EXPECT_EQ(embedded, named);
}

TEST(SoundFiles, EveryNameTheGameUsesResolvesInAnyLetterCaseToOneEmbeddedWave) {
    for (const SoundFile& file : kSoundFiles) {
        SCOPED_TRACE(file.name);
        const QString resource = soundResource(file.name);
        ASSERT_FALSE(resource.isEmpty());
        EXPECT_EQ(soundResource(upper(file.name)), resource);
        EXPECT_EQ(soundResource(lower(file.name)), resource);
        const Wave wave = readWave(resource);
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_TRUE(wave.rate == 44100 || wave.rate == 22050) << wave.rate;
    }
}

// The audio path drops the last ~140 ms, so each sound ends in silence; peaks sit near -3 dBFS, unclipped.
TEST(SoundFiles, EachSoundIsShortEndsInSilenceAndPeaksNearMinusThreeDecibels) {
    for (const SoundFile& file : kSoundFiles) {
        SCOPED_TRACE(file.name);
        const Wave wave = readWave(soundResource(file.name));
        ASSERT_GT(wave.rate, 0);
        const std::size_t end = audibleEnd(wave.samples);
        EXPECT_GE(seconds(end, wave.rate), 0.03);
        EXPECT_LE(seconds(end, wave.rate), longestSound(file.effect));
        EXPECT_GE(seconds(wave.samples.size() - end, wave.rate), 0.25);
        const double peakDb = 20 * std::log10(peakOf(wave.samples) / 32768.0);
        EXPECT_GT(peakDb, -4.0);
        EXPECT_LT(peakDb, -2.0);
    }
}

TEST(SoundFiles, NoTwoEffectsShareTheSameSamples) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const SoundFile& file : kSoundFiles) distinct.insert(readWave(soundResource(file.name)).samples);
    EXPECT_EQ(distinct.size(), kSoundFiles.size());
}

TEST(SoundFiles, NamesThatAreNotBareKnownFileNamesResolveToNothing) {
    for (const char* name : {"", "nothing.wav", "pay", "sounds/pay.wav", ":/sounds/pay.wav", "pay.wav "}) {
        EXPECT_TRUE(soundResource(name).isEmpty()) << '"' << name << '"';
    }
}

TEST(SoundPlayer, VolumeInHundredthsOfADecibelMapsToLinearGain) {
    const struct {
        int volume;
        double gain;
    } cases[] = {{0, 1.0}, {-600, 0.5012}, {-2000, 0.1}, {-3000, 0.03162}, {-10000, 0.00001}, {500, 1.0}};
    for (const auto& c : cases) EXPECT_NEAR(gainForVolume(c.volume), c.gain, c.gain * 1e-3) << c.volume;
}

TEST(SoundPlayer, UnknownNamesAreIgnoredAndTheChannelKeepsWorking) {
    MixerSoundPlayer player;
    player.play("nothing.wav");
    player.play("nothing.wav");
    player.play("");
    player.play("pay.wav");
    player.setVolume(-3000);
    EXPECT_EQ(player.volume(), -3000);
    QTest::qWait(50);
}

namespace {

// How long the recording was loud, counted in 10 ms blocks above about -30 dBFS.
double loudSeconds(const std::vector<std::int16_t>& samples) {
    const std::size_t block = 441;
    int loudBlocks = 0;
    for (std::size_t at = 0; at < samples.size(); at += block)
        loudBlocks += peakOf(samples, at, at + block) > 1000;
    return loudBlocks * 0.01;
}

class SoundOnASink : public ::testing::Test {
protected:
    void SetUp() override {
        if (const QString reason = SinkRecorder::unavailableReason(); !reason.isEmpty()) {
            GTEST_SKIP() << reason.toStdString();
        }
    }

    // Runs `play`, waits until its sound arrives louder than `level`, then runs `then` and returns what
    // arrives in the following `milliseconds`. The players used must be gone before the next recording.
    template <typename Play, typename Then>
    std::vector<std::int16_t> record(Play play, int level, Then then, int milliseconds) {
        SinkRecorder recorder;
        EXPECT_TRUE(recorder.started());
        play();
        EXPECT_TRUE(recorder.waitForSound(level)) << "nothing louder than " << level << " arrived";
        then();
        return recorder.recordFor(milliseconds);
    }
};

}  // namespace

TEST_F(SoundOnASink, APlayedSoundReachesTheSink) {
    MixerSoundPlayer player;
    EXPECT_GT(peakOf(record([&] { player.play("NEWPOLICE.wav"); }, 3000, [] {}, 100)), 3000);
}

// "Mute" only lowers the volume: the same sound arrives much quieter, yet still arrives.
TEST_F(SoundOnASink, MuteIsQuieterThanEnableButNotSilent) {
    const auto peakAt = [this](int volume, int level) {
        MixerSoundPlayer player;
        player.setVolume(volume);
        return peakOf(record([&] { player.play("newpolice.wav"); }, level, [] {}, 800));
    };
    const int normalPeak = peakAt(-600, 1000);
    QTest::qWait(300);
    const int quietPeak = peakAt(-3000, 100);
    EXPECT_GT(normalPeak, 3000);
    EXPECT_LT(quietPeak, normalPeak / 4);
    EXPECT_GT(quietPeak, 100);
}

// Once the start tune sounds, it goes on for three seconds unless its own channel moves on to another file.
TEST_F(SoundOnASink, ANewFileCutsTheSameChannelButNotAnotherOne) {
    const auto loudAfterSteps = [this](bool sameChannel) {
        MixerSoundPlayer tune;
        MixerSoundPlayer steps;
        MixerSoundPlayer& next = sameChannel ? tune : steps;
        return loudSeconds(
            record([&] { tune.play("gamestart.wav"); }, 1000, [&] { next.play("tokenmove.wav"); }, 2000));
    };
    const double besideAnother = loudAfterSteps(false);
    QTest::qWait(300);
    const double afterACut = loudAfterSteps(true);
    EXPECT_GT(besideAnother, 1.5);
    EXPECT_LT(afterACut, 0.5);
}

// A channel keeps sounding through a whole game: every play of a long run is heard, not only the first ones.
TEST_F(SoundOnASink, EveryPlayOfALongRunOnOneChannelIsHeard) {
    for (const LongRun& run : longRuns()) {
        SCOPED_TRACE(run.name);
        MixerSoundPlayer channel;
        SinkRecorder recorder;
        ASSERT_TRUE(startRecording(recorder));
        const std::vector<Play> plays = playLongRun(run, channel);
        ASSERT_TRUE(recorder.recordUntil(plays.back().atSeconds + 3.0));
        const std::vector<Heard> heard = findPlays(recorder.recording(), plays, kHeardGain);
        EXPECT_EQ(heardCount(heard), static_cast<int>(plays.size())) << "not heard:" << unheard(plays, heard);
    }
}

// The start tune plays to its end while the other channel plays twenty short sounds over it.
TEST_F(SoundOnASink, TheStartTuneAndShortSoundsOnTheOtherChannelAreHeardSideBySide) {
    MixerSoundPlayer music;
    MixerSoundPlayer effects;
    SinkRecorder recorder;
    ASSERT_TRUE(startRecording(recorder));
    const SideBySide plays = playTuneWithShortSounds(music, effects);
    ASSERT_TRUE(recorder.recordUntil(plays.tune[0].atSeconds + 6.0));

    const SideBySideHeard heard = findSideBySide(recorder.recording(), plays);
    EXPECT_TRUE(heard.tune[0].heard());
    EXPECT_TRUE(heard.tuneToItsEnd);
    EXPECT_EQ(heardCount(heard.shorts), 20) << "not heard:" << unheard(plays.shorts, heard.shorts);
}

// Run without a sound server and without SDL's audio driver: the device is found missing, and the
// channels take every call without a hang or an error.
TEST(SoundWithoutOutput, ChannelsTakeEveryCallAndStaySilent) {
    MixerSoundPlayer music;
    MixerSoundPlayer effects;
    music.play("gamestart.wav");
    effects.play("DICEROLL.wav");
    EXPECT_FALSE(AudioDevice::instance().waitForOutput());
    for (const char* name : {"tokenmove.wav", "pay.wav", "nothing.wav"}) effects.play(name);
    effects.setVolume(-3000);
    EXPECT_FALSE(AudioDevice::instance().waitForOutput());
}

}  // namespace windows
