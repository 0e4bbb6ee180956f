// Finds each play of a sound in a recording of the sink by the file's own samples: where it starts, how
// loud it came, and whether it went silent before its end.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "sink_recorder.h"

namespace windows {

// One play call on a channel: when it was made, and the file's name as the game gives it.
struct Play {
    double atSeconds;
    std::string fileName;
};

// Where a play's first sample lies in the recording, and its gain there; a gain of 0 when it was not heard.
struct Heard {
    std::size_t onset = 0;
    double gain = 0;
    bool heard() const { return gain > 0; }
};

// Finds the plays of one channel, in order: each is heard at the first place after the last one heard, and
// not long before its call, where the recording follows the file's first 20 ms closely, at a gain of at
// least `minimumGain`. However late it comes: a play that was not heard leaves the plays after it one sound
// short.
std::vector<Heard> findPlays(const Recording& recording, const std::vector<Play>& plays, double minimumGain);

// Whether the play's file was heard on from `seconds` into it: that stretch found anywhere after its onset.
bool heardFrom(const Recording& recording, const Play& play, const Heard& heard, double seconds,
               double minimumGain);

// How many of the plays were heard.
int heardCount(const std::vector<Heard>& heard);

// Milliseconds from each heard play's call to its first sample in the recording.
std::vector<double> onsetsMs(const Recording& recording, const std::vector<Play>& plays,
                             const std::vector<Heard>& heard);

// Takes the heard plays of one channel out of the recording: each file at its gain from its onset until the
// next heard onset (a new play cuts the last) or its own end.
void subtractPlays(Recording& recording, const std::vector<Play>& plays, const std::vector<Heard>& heard);

// The lengths in milliseconds of the silences inside heard sounds: runs of 2 ms or more where the file is
// loud but the recording is nearly silent.
std::vector<double> gapsMs(const Recording& recording, const std::vector<Play>& plays,
                           const std::vector<Heard>& heard);

}  // namespace windows
