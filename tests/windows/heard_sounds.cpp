#include "heard_sounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "embedded_wave.h"
#include "windows/sound_player.h"

namespace windows {

namespace {

constexpr std::ptrdiff_t kRate = Recording::kRate;
// The opening that identifies a play: 20 ms.
constexpr std::size_t kOpening = kRate / 50;
// How closely the recording must follow the opening (normalised correlation).
constexpr double kLikeness = 0.8;
// How long before its call, on the recording's clock, a play's opening is looked for. Without that bound a
// sound that repeats its own opening (the dice's knocks) would stand in for the next play.
constexpr std::ptrdiff_t kEarliest = kRate * 150 / 1000;
// A millisecond: the shortest run of exact zeros that is a gap, where the sink found no sound to play.
constexpr std::size_t kBlock = 44;

// The recording without its runs of exact zeros: the silences between sounds and the gaps inside them. A
// sound that a gap split is whole again here, so it is found and taken out whatever the gaps.
struct Stream {
    std::vector<float> samples;
    // The recording's index of each sample.
    std::vector<std::size_t> original;
    // Where runs of zeros were taken out: before which sample, and how long they were.
    std::vector<std::pair<std::size_t, std::size_t>> removed;

    explicit Stream(const Recording& recording) {
        const std::vector<float>& recorded = recording.samples;
        for (std::size_t at = 0; at < recorded.size();) {
            std::size_t zeros = 0;
            while (at + zeros < recorded.size() && recorded[at + zeros] == 0) ++zeros;
            if (zeros >= kBlock) {
                removed.emplace_back(samples.size(), zeros);
                at += zeros;
                continue;
            }
            for (std::size_t end = at + std::max<std::size_t>(zeros, 1); at < end; ++at) {
                samples.push_back(recorded[at]);
                original.push_back(at);
            }
        }
    }

    // The first sample at or after a place in the recording.
    std::ptrdiff_t at(std::ptrdiff_t recordingIndex) const {
        return std::lower_bound(
                   original.begin(), original.end(), std::max<std::ptrdiff_t>(recordingIndex, 0),
                   [](std::size_t a, std::ptrdiff_t b) { return static_cast<std::ptrdiff_t>(a) < b; }) -
               original.begin();
    }
};

struct FileSamples {
    std::vector<float> samples;
    // The first sample that is not zero: the recording keeps the sound from there on.
    std::size_t firstSound = 0;
};

const FileSamples& fileSamples(const std::string& fileName) {
    static std::map<std::string, FileSamples> files;
    auto [entry, added] = files.try_emplace(fileName);
    if (added) {
        const Wave wave = readWave(soundResource(fileName));
        entry->second.samples.assign(wave.samples.begin(), wave.samples.end());
        const auto sound =
            std::find_if(wave.samples.begin(), wave.samples.end(), [](std::int16_t s) { return s != 0; });
        entry->second.firstSound = static_cast<std::size_t>(sound - wave.samples.begin());
    }
    return entry->second;
}

// Running sums of squares: a stretch's energy in two look-ups.
std::vector<double> squareSums(const std::vector<float>& samples) {
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) sums[i + 1] = sums[i] + double{samples[i]} * samples[i];
    return sums;
}

// A stretch of a file, as it is looked for in a recording.
struct Part {
    const float* samples;
    std::size_t length;
    double energy;
};

Part partOf(const std::vector<float>& file, std::size_t from, std::size_t length) {
    Part part{file.data() + from, std::min(length, file.size() - std::min(from, file.size())), 0};
    for (std::size_t k = 0; k < part.length; ++k) part.energy += double{part.samples[k]} * part.samples[k];
    return part;
}

struct Found {
    std::ptrdiff_t at = -1;
    double gain = 0;
};

// The first place from `from` on where the stream follows the part closely at a gain of at least
// `minimumGain`, or none.
Found findPart(const Stream& stream, const std::vector<double>& sums, const Part& part, std::ptrdiff_t from,
               double minimumGain) {
    const std::vector<float>& recorded = stream.samples;
    const auto last = static_cast<std::ptrdiff_t>(recorded.size() - std::min(recorded.size(), part.length));
    const auto likeness = [&](std::ptrdiff_t at, double& gain) {
        const auto start = static_cast<std::size_t>(at);
        const double energy = sums[start + part.length] - sums[start];
        // Far too quiet to be this part: no need to correlate.
        if (energy < minimumGain * minimumGain * part.energy / 4) return 0.0;
        double product = 0;
        for (std::size_t k = 0; k < part.length; ++k)
            product += double{recorded[start + k]} * part.samples[k];
        gain = product / part.energy;
        return product / std::sqrt(energy * part.energy);
    };
    for (std::ptrdiff_t at = std::max<std::ptrdiff_t>(from, 0); at < last; ++at) {
        double gain = 0;
        if (likeness(at, gain) < kLikeness) continue;
        // The first close fit can lie early, while the part is still coming in: the best fit within the
        // part's length is where it starts.
        Found best{at, gain};
        double bestLikeness = 0;
        for (std::ptrdiff_t near = at; near < std::min(at + static_cast<std::ptrdiff_t>(part.length), last);
             ++near) {
            double nearGain = 0;
            if (const double l = likeness(near, nearGain); l > bestLikeness) {
                bestLikeness = l;
                best = {near, nearGain};
            }
        }
        if (best.gain >= minimumGain) return best;
    }
    return {};
}

// The heard onsets in the stream, and where each heard sound ends there: at the next heard onset (a new play
// cuts the last) or at its file's end.
struct Spans {
    std::vector<std::size_t> onset;
    std::vector<std::size_t> end;
};

Spans spansOf(const Stream& stream, const std::vector<Play>& plays, const std::vector<Heard>& heard) {
    Spans spans{std::vector<std::size_t>(plays.size()), std::vector<std::size_t>(plays.size())};
    std::size_t next = stream.samples.size();
    for (std::size_t i = plays.size(); i-- > 0;) {
        if (!heard[i].heard()) continue;
        const FileSamples& file = fileSamples(plays[i].fileName);
        const auto firstSound = static_cast<std::ptrdiff_t>(file.firstSound);
        spans.onset[i] = static_cast<std::size_t>(
            stream.at(static_cast<std::ptrdiff_t>(heard[i].onset) + firstSound) - firstSound);
        spans.end[i] = std::min(next, spans.onset[i] + file.samples.size());
        next = spans.onset[i];
    }
    return spans;
}

}  // namespace

std::vector<Heard> findPlays(const Recording& recording, const std::vector<Play>& plays, double minimumGain) {
    const Stream stream(recording);
    const std::vector<double> sums = squareSums(stream.samples);
    std::vector<Heard> heard(plays.size());
    std::ptrdiff_t cursor = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const FileSamples& file = fileSamples(plays[i].fileName);
        const Part opening = partOf(file.samples, 0, kOpening);
        const std::ptrdiff_t call = recording.sampleAt(plays[i].atSeconds);
        const Found found =
            findPart(stream, sums, opening, std::max(cursor, stream.at(call - kEarliest)), minimumGain);
        if (found.at < 0) continue;
        // The silence before the sound is gone from the stream: its first sample that is not zero says where
        // it started in the recording.
        const std::size_t firstSound = std::min(file.firstSound, opening.length - 1);
        heard[i] = {stream.original[static_cast<std::size_t>(found.at) + firstSound] - firstSound,
                    found.gain};
        cursor = found.at + static_cast<std::ptrdiff_t>(opening.length);
    }
    return heard;
}

bool heardFrom(const Recording& recording, const Play& play, const Heard& heard, double seconds,
               double minimumGain) {
    if (!heard.heard()) return false;
    const Stream stream(recording);
    const Part part =
        partOf(fileSamples(play.fileName).samples, static_cast<std::size_t>(seconds * kRate), kOpening);
    return part.length == kOpening &&
           findPart(stream, squareSums(stream.samples), part,
                    stream.at(static_cast<std::ptrdiff_t>(heard.onset)), minimumGain)
                   .at >= 0;
}

int heardCount(const std::vector<Heard>& heard) {
    return static_cast<int>(
        std::count_if(heard.begin(), heard.end(), [](const Heard& h) { return h.heard(); }));
}

std::vector<double> onsetsMs(const Recording& recording, const std::vector<Play>& plays,
                             const std::vector<Heard>& heard) {
    std::vector<double> onsets;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (!heard[i].heard()) continue;
        const double call = static_cast<double>(recording.sampleAt(plays[i].atSeconds));
        onsets.push_back((static_cast<double>(heard[i].onset) - call) * 1000.0 / kRate);
    }
    return onsets;
}

void subtractPlays(Recording& recording, const std::vector<Play>& plays, const std::vector<Heard>& heard) {
    const Stream stream(recording);
    const Spans spans = spansOf(stream, plays, heard);
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (!heard[i].heard()) continue;
        const std::vector<float>& file = fileSamples(plays[i].fileName).samples;
        for (std::size_t at = spans.onset[i]; at < spans.end[i]; ++at)
            recording.samples[stream.original[at]] -=
                static_cast<float>(heard[i].gain * file[at - spans.onset[i]]);
    }
}

std::vector<double> gapsMs(const Recording& recording, const std::vector<Play>& plays,
                           const std::vector<Heard>& heard) {
    const Stream stream(recording);
    const Spans spans = spansOf(stream, plays, heard);
    std::vector<double> gaps;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (!heard[i].heard()) continue;
        const std::vector<float>& file = fileSamples(plays[i].fileName).samples;
        for (const auto& [before, length] : stream.removed) {
            const std::size_t firstSound = fileSamples(plays[i].fileName).firstSound;
            if (before <= spans.onset[i] + firstSound || before >= spans.end[i]) continue;
            // A gap only where the file itself is sounding, not in a pause of its own.
            const std::size_t inFile = before - spans.onset[i];
            double level = 0;
            for (std::size_t k = inFile; k < std::min(inFile + kBlock, file.size()); ++k)
                level += std::abs(file[k]);
            if (heard[i].gain * level / kBlock > 100)
                gaps.push_back(static_cast<double>(length) * 1000.0 / kRate);
        }
    }
    return gaps;
}

}  // namespace windows
