// The embedded sound effects and the Qt sound channel, down to the samples that reach a PulseAudio sink.
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "sound_player.h"

using engine::SoundPlayer;

namespace {

struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

Wave readWave(const QString& resource) {
    QFile file(resource);
    Wave wave;
    if (!file.open(QIODevice::ReadOnly)) return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return wave;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(littleEndian(bytes, at + 4, 4));
        const qsizetype body = at + 8;
        if (body + size > bytes.size()) break;
        if (id == "fmt ") {
            wave.format = static_cast<int>(littleEndian(bytes, body, 2));
            wave.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            wave.bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
            }
        }
        at = body + size + (size & 1);
    }
    return wave;
}

int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

double seconds(std::size_t count, int rate) { return static_cast<double>(count) / rate; }

// Where the sound proper ends: after the last sample above -60 dBFS.
std::size_t audibleEnd(const std::vector<std::int16_t>& samples) {
    auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](std::int16_t s) { return std::abs(int{s}) > 33; });
    return static_cast<std::size_t>(samples.rend() - last);
}

struct Effect {
    const char* name;  // as the game names it
    double longestSound;
};

const Effect kEffects[] = {
    {"gamestart.wav", 4.0},   {"Player1.wav", 1.5},    {"Player2.wav", 1.5},  {"Player3.wav", 1.5},
    {"Player4.wav", 1.5},     {"Player5.wav", 1.5},    {"Player6.wav", 1.5},  {"playertype.wav", 1.5},
    {"ChooseToken.wav", 1.5}, {"tokenmove.wav", 0.15}, {"DICEROLL.wav", 1.5}, {"newpolice.wav", 1.5},
    {"jailthere.wav", 1.5},   {"pay.wav", 1.5},        {"buy.wav", 1.5},      {"building.wav", 1.5},
    {"mortaged.wav", 1.5},    {"Bankrupt.wav", 1.5},
};

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

TEST(SoundFiles, EveryNameTheGameUsesResolvesInAnyLetterCaseToOneEmbeddedWave) {
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const QString resource = soundResource(effect.name);
        ASSERT_FALSE(resource.isEmpty());
        EXPECT_EQ(soundResource(upper(effect.name)), resource);
        EXPECT_EQ(soundResource(lower(effect.name)), resource);
        const Wave wave = readWave(resource);
        EXPECT_EQ(wave.format, 1);
        EXPECT_EQ(wave.channels, 1);
        EXPECT_EQ(wave.bits, 16);
        EXPECT_TRUE(wave.rate == 44100 || wave.rate == 22050) << wave.rate;
    }
}

// The audio path drops the last ~140 ms, so each sound ends in silence; peaks sit near -3 dBFS, unclipped.
TEST(SoundFiles, EachSoundIsShortEndsInSilenceAndPeaksNearMinusThreeDecibels) {
    for (const Effect& effect : kEffects) {
        SCOPED_TRACE(effect.name);
        const Wave wave = readWave(soundResource(effect.name));
        ASSERT_GT(wave.rate, 0);
        const std::size_t end = audibleEnd(wave.samples);
        EXPECT_GE(seconds(end, wave.rate), 0.03);
        EXPECT_LE(seconds(end, wave.rate), effect.longestSound);
        EXPECT_GE(seconds(wave.samples.size() - end, wave.rate), 0.25);
        const double peakDb = 20 * std::log10(peakOf(wave.samples) / 32768.0);
        EXPECT_GT(peakDb, -4.0);
        EXPECT_LT(peakDb, -2.0);
    }
}

TEST(SoundFiles, NoTwoEffectsShareTheSameSamples) {
    std::set<std::vector<std::int16_t>> distinct;
    for (const Effect& effect : kEffects) distinct.insert(readWave(soundResource(effect.name)).samples);
    EXPECT_EQ(distinct.size(), std::size(kEffects));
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
    QtSoundPlayer player;
    player.play("nothing.wav");
    player.play("nothing.wav");
    player.play("");
    player.play("pay.wav");
    player.setVolume(-3000);
    EXPECT_EQ(player.volume(), -3000);
    QTest::qWait(50);
}

namespace {

// Records what reaches the default PulseAudio sink "test_null" through its monitor. The sink's monitor
// delivers its first samples up to a second or two after a sound starts, so a recording waits for the
// sound to arrive instead of assuming when it does.
class SinkRecorder {
public:
    // Why nothing can be recorded here, or empty when a server answers.
    static QString unavailableReason() {
        QProcess info;
        info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
        if (!info.waitForFinished(5000) || info.exitStatus() != QProcess::NormalExit ||
            info.exitCode() != 0) {
            return QStringLiteral("no PulseAudio server answers `pactl info`");
        }
        return {};
    }

    SinkRecorder() {
        parec_.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("test_null.monitor"),
                                               QStringLiteral("--format=s16le"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"),
                                               QStringLiteral("--raw"), QStringLiteral("--latency-msec=20")});
        started_ = parec_.waitForStarted(5000);
    }

    ~SinkRecorder() {
        parec_.terminate();
        parec_.waitForFinished(5000);
    }

    bool started() const { return started_; }

    // Records until a sample louder than `level` has arrived (true), or for at most five seconds (false).
    bool waitForSound(int level) {
        for (int waited = 0; waited < 5000; waited += 20) {
            QTest::qWait(20);
            collect();
            if (peakOf(samples_) > level) return true;
        }
        return false;
    }

    // Goes on recording for the given time and returns what arrived in it.
    std::vector<std::int16_t> recordFor(int milliseconds) {
        const std::size_t from = samples_.size();
        QTest::qWait(milliseconds);
        collect();
        return {samples_.begin() + static_cast<std::ptrdiff_t>(from), samples_.end()};
    }

private:
    void collect() {
        buffer_ += parec_.readAllStandardOutput();
        const qsizetype whole = buffer_.size() / 2 * 2;
        for (qsizetype i = 0; i < whole; i += 2) {
            samples_.push_back(static_cast<std::int16_t>(littleEndian(buffer_, i, 2)));
        }
        buffer_.remove(0, whole);
    }

    QProcess parec_;
    bool started_ = false;
    QByteArray buffer_;
    std::vector<std::int16_t> samples_;
};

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
    QtSoundPlayer player;
    EXPECT_GT(peakOf(record([&] { player.play("NEWPOLICE.wav"); }, 3000, [] {}, 100)), 3000);
}

// "Mute" only lowers the volume: the same sound arrives much quieter, yet still arrives.
TEST_F(SoundOnASink, MuteIsQuieterThanEnableButNotSilent) {
    const auto peakAt = [this](int volume, int level) {
        QtSoundPlayer player;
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
        QtSoundPlayer tune;
        QtSoundPlayer steps;
        QtSoundPlayer& next = sameChannel ? tune : steps;
        return loudSeconds(
            record([&] { tune.play("gamestart.wav"); }, 1000, [&] { next.play("tokenmove.wav"); }, 2000));
    };
    const double besideAnother = loudAfterSteps(false);
    QTest::qWait(300);
    const double afterACut = loudAfterSteps(true);
    EXPECT_GT(besideAnother, 1.5);
    EXPECT_LT(afterACut, 0.5);
}
