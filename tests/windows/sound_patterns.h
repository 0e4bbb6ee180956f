// The patterns of plays that the sound tests and the sound benchmark play into the test sink, as the game
// plays them, and how each play is found again in the recording.
#pragma once

#include <string>
#include <vector>

#include "engine/game_ui.h"
#include "heard_sounds.h"
#include "sink_recorder.h"

namespace windows {

// Heard at no less than half the gain of the normal volume.
constexpr double kHeardGain = 0.25;

// Opens the audio device and records until the sink's sound flows steadily, so that later plays can be
// found on the recording's clock. False when there is no output or nothing steady arrives.
bool startRecording(SinkRecorder& recorder);

// Many plays on one channel: `rounds` times the same files, each followed by its wait.
struct LongRun {
    const char* name;
    int rounds;
    std::vector<std::pair<const char*, int>> round;
};

// One file every 1.6 s; the dice, then a walk of eight steps 160 ms apart, each cutting the last.
const std::vector<LongRun>& longRuns();

std::vector<Play> playLongRun(const LongRun& run, engine::SoundPlayer& channel);

// What a player hears first after a wait: the dice alone, and the dice then a walk of eight steps.
const std::vector<LongRun>& afterRestRuns();

// Waits until the audio device has rested (closed, with nothing to play), at most 20 s; false when it never does.
bool waitForRest();

// The start tune on one channel, quieter, and twenty short sounds 150 ms apart on the other, from 0.3 s on,
// all over before the tune's last 0.4 s.
struct SideBySide {
    std::vector<Play> tune;
    std::vector<Play> shorts;
};

SideBySide playTuneWithShortSounds(engine::SoundPlayer& music, engine::SoundPlayer& effects);

// Each channel's plays found in the recording; the short sounds over the tune, which is quiet enough for
// them to stand out. tuneToItsEnd: the tune's last 0.4 s were heard too.
struct SideBySideHeard {
    std::vector<Heard> tune;
    bool tuneToItsEnd = false;
    std::vector<Heard> shorts;
};

SideBySideHeard findSideBySide(const Recording& recording, const SideBySide& plays);

// The indices and names of the plays that were not heard.
std::string unheard(const std::vector<Play>& plays, const std::vector<Heard>& heard);

}  // namespace windows
