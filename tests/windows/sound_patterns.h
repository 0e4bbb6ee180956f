// The patterns of plays that the sound tests and the sound benchmark play into the test sink, as the game
// plays them, and how each play is found again in the recording.
#pragma once

#include <string>
#include <vector>

#include "game_ui.h"
#include "heard_sounds.h"
#include "sink_recorder.h"

// Heard at no less than half the gain of the -600 volume.
constexpr double kHeardGain = 0.25;

// Opens the audio device and records until the sink's sound flows, so that later plays can be found on
// the recording's clock. False when there is no output or nothing arrives.
bool startRecording(SinkRecorder& recorder);

// Many plays on one channel: `rounds` times the same files, each followed by its wait.
struct LongRun {
    const char* name;
    int rounds;
    std::vector<std::pair<const char*, int>> round;
};

// One file every 1.6 s; the dice, then a walk of eight steps 160 ms apart, each cutting the last.
const std::vector<LongRun>& longRuns();

std::vector<Play> playLongRun(const LongRun& run, SoundPlayer& channel);

// The start tune on one channel, and twenty short sounds 150 ms apart on the other, from 0.3 s on.
struct SideBySide {
    std::vector<Play> tune;
    std::vector<Play> shorts;
};

SideBySide playTuneWithShortSounds(SoundPlayer& music, SoundPlayer& effects);

// Each channel's plays found in the recording: the tune's first, then the short sounds' in what is left
// once the tune is taken out. `rest` is what is left once both are taken out.
struct SideBySideHeard {
    std::vector<Heard> tune;
    std::vector<Heard> shorts;
    Recording rest;
};

SideBySideHeard findSideBySide(const Recording& recording, const SideBySide& plays);

// The indices and names of the plays that were not heard.
std::string unheard(const std::vector<Play>& plays, const std::vector<Heard>& heard);
