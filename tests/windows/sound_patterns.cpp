/*
 * Builds the patterns of plays that the sound tests send to a channel and turns a recording back
 * into verdicts. Every play goes through playAndWait, which notes the clock time and file name
 * before calling the channel and then runs the event loop for the pause, so each Play carries the
 * moment it was asked for. The find functions later match those moments against the recording. The
 * run tables are function-local statics, built on first call and returned by reference.
 */
#include "sound_patterns.h"

#include "windows/audio_device.h"

namespace windows {

using engine::SoundPlayer;

namespace {

// Plays `fileName` on the channel now, writes the call down, then waits `thenMs`.
void playAndWait(SoundPlayer& channel, std::vector<Play>& plays, const std::string& fileName, int thenMs) {
    // The time is taken before the call, so any delay inside play shows up as a late sound rather
    // than as a later expected moment.
    plays.push_back({clockSeconds(), fileName});
    channel.play(fileName);
    processEventsFor(thenMs);
}

}  // namespace

bool startRecording(SinkRecorder& recorder) {
    // Short-circuits in order: with no device output, the recorder is never asked whether it
    // started or is steady.
    return AudioDevice::instance().waitForOutput() && recorder.started() && recorder.waitUntilSteady();
}

namespace {
// The dice, then eight steps of a walk.
std::vector<std::pair<const char*, int>> diceAndWalk() {
    // One round is nine plays over 640 + 8 × 160 = 1920 ms; the insert copies the same step pair
    // eight times.
    std::vector<std::pair<const char*, int>> round{{"DICEROLL.wav", 640}};
    round.insert(round.end(), 8, {"tokenmove.wav", 160});
    return round;
}
}  // namespace

// 40 rounds of one play give 40 plays over 64 s; 25 rounds of nine give 225 plays over 48 s.
const std::vector<LongRun>& longRuns() {
    static const std::vector<LongRun> runs{
        {"one file every 1.6 s", 40, {{"DICEROLL.wav", 1600}}},
        {"the dice, then a walk of eight steps each cutting the last", 25, diceAndWalk()},
    };
    return runs;
}

std::vector<Play> playLongRun(const LongRun& run, SoundPlayer& channel) {
    std::vector<Play> plays;
    for (int round = 0; round < run.rounds; ++round)
        for (const auto& [fileName, thenMs] : run.round) playAndWait(channel, plays, fileName, thenMs);
    return plays;
}

const std::vector<LongRun>& afterRestRuns() {
    static const std::vector<LongRun> runs{
        {"the dice", 1, {{"DICEROLL.wav", 1600}}},
        {"the dice, then a walk of eight steps", 1, diceAndWalk()},
    };
    return runs;
}

bool waitForRest() {
    // Checks every 50 ms, at most 400 times, and returns true at once if the device is already
    // closed.
    for (int waited = 0; waited < 20000; waited += 50) {
        if (!AudioDevice::instance().isOpen()) return true;
        processEventsFor(50);
    }
    return false;
}

namespace {
// The tune's volume, and the least gain at which it counts as heard.
constexpr int kTuneVolume = -1800;
// 0.25 / 4 = 0.0625, for the tune played at -1800.
constexpr double kTuneHeardGain = kHeardGain / 4;
}  // namespace

SideBySide playTuneWithShortSounds(SoundPlayer& music, SoundPlayer& effects) {
    SideBySide plays;
    music.setVolume(kTuneVolume);
    playAndWait(music, plays.tune, "gamestart.wav", 300);
    for (int i = 0; i < 20; ++i)
        playAndWait(effects, plays.shorts, i % 2 ? "ChooseToken.wav" : "tokenmove.wav", 150);
    return plays;
}

SideBySideHeard findSideBySide(const Recording& recording, const SideBySide& plays) {
    SideBySideHeard heard;
    heard.tune = findPlays(recording, plays.tune, kTuneHeardGain);
    heard.tuneToItsEnd = heardFrom(recording, plays.tune[0], heard.tune[0], 3.6, kTuneHeardGain);
    heard.shorts = findPlays(recording, plays.shorts, kHeardGain);
    return heard;
}

// Expects heard to be at least as long as plays; for example, plays 3 and 7 missing give "
// 3:pay.wav 7:buy.wav".
std::string unheard(const std::vector<Play>& plays, const std::vector<Heard>& heard) {
    std::string list;
    for (std::size_t i = 0; i < plays.size(); ++i)
        if (!heard[i].heard())
            list.append(" ").append(std::to_string(i)).append(":").append(plays[i].fileName);
    return list;
}

}  // namespace windows
