#include "heard_sounds.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "embedded_wave.h"
#include "sound_player.h"

namespace {

constexpr std::ptrdiff_t kRate = Recording::kRate;
// The opening that identifies a play: 20 ms.
constexpr std::size_t kOpening = kRate / 50;
// How closely the recording must follow the opening (normalised correlation).
constexpr double kLikeness = 0.8;
// Where a play's opening is looked for, around its call: the recording's clock errs only early.
constexpr std::ptrdiff_t kEarliest = kRate * 30 / 1000;
constexpr std::ptrdiff_t kLatest = 2 * kRate;
// A millisecond, to judge silences.
constexpr std::size_t kBlock = 44;

struct FileSamples {
    std::vector<float> samples;
    double openingEnergy = 0;
};

const FileSamples& fileSamples(const std::string& fileName) {
    static std::map<std::string, FileSamples> files;
    auto [entry, added] = files.try_emplace(fileName);
    if (added) {
        const Wave wave = readWave(soundResource(fileName));
        entry->second.samples.assign(wave.samples.begin(), wave.samples.end());
        for (std::size_t i = 0; i < std::min(kOpening, wave.samples.size()); ++i)
            entry->second.openingEnergy += double{entry->second.samples[i]} * entry->second.samples[i];
    }
    return entry->second;
}

// Running sums of squares: a stretch's energy in two look-ups.
std::vector<double> squareSums(const std::vector<float>& samples) {
    std::vector<double> sums(samples.size() + 1, 0.0);
    for (std::size_t i = 0; i < samples.size(); ++i) sums[i + 1] = sums[i] + double{samples[i]} * samples[i];
    return sums;
}

double dot(const float* recorded, const std::vector<float>& file, std::size_t length) {
    double sum = 0;
    for (std::size_t k = 0; k < length; ++k) sum += double{recorded[k]} * file[k];
    return sum;
}

// Where the next sound of a channel starts: the next heard onset, or the end of the recording.
std::size_t nextOnset(const Recording& recording, const std::vector<Heard>& heard, std::size_t after) {
    for (std::size_t j = after + 1; j < heard.size(); ++j)
        if (heard[j].heard()) return heard[j].onset;
    return recording.samples.size();
}

}  // namespace

std::vector<Heard> findPlays(const Recording& recording, const std::vector<Play>& plays, double minimumGain) {
    const std::vector<float>& recorded = recording.samples;
    const std::vector<double> sums = squareSums(recorded);
    std::vector<Heard> heard(plays.size());
    std::ptrdiff_t cursor = 0;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        const FileSamples& file = fileSamples(plays[i].fileName);
        const std::size_t length = std::min(kOpening, file.samples.size());
        const std::ptrdiff_t call = recording.sampleAt(plays[i].atSeconds);
        const std::ptrdiff_t last = std::min(
            call + kLatest, static_cast<std::ptrdiff_t>(recorded.size() - std::min(recorded.size(), length)));
        const auto likeness = [&](std::ptrdiff_t at, double& gain) {
            const auto from = static_cast<std::size_t>(at);
            const double energy = sums[from + length] - sums[from];
            // Far too quiet to be this play: no need to correlate.
            if (energy < minimumGain * minimumGain * file.openingEnergy / 4) return 0.0;
            const double product = dot(&recorded[from], file.samples, length);
            gain = product / file.openingEnergy;
            return product / std::sqrt(energy * file.openingEnergy);
        };
        for (std::ptrdiff_t at = std::max({cursor, call - kEarliest, std::ptrdiff_t{0}}); at < last; ++at) {
            double gain = 0;
            if (likeness(at, gain) < kLikeness) continue;
            // The first close fit can lie early, while the opening is still coming in: the best fit within
            // the opening's length is the onset.
            std::ptrdiff_t best = at;
            double bestLikeness = 0;
            for (std::ptrdiff_t near = at; near < std::min(at + static_cast<std::ptrdiff_t>(length), last);
                 ++near) {
                double nearGain = 0;
                if (const double l = likeness(near, nearGain); l > bestLikeness) {
                    bestLikeness = l;
                    best = near;
                    gain = nearGain;
                }
            }
            if (gain < minimumGain) continue;
            heard[i] = {static_cast<std::size_t>(best), gain};
            cursor = best + static_cast<std::ptrdiff_t>(length);
            break;
        }
    }
    return heard;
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
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (!heard[i].heard()) continue;
        const std::vector<float>& file = fileSamples(plays[i].fileName).samples;
        const std::size_t end = std::min(nextOnset(recording, heard, i), heard[i].onset + file.size());
        for (std::size_t at = heard[i].onset; at < end; ++at)
            recording.samples[at] -= static_cast<float>(heard[i].gain * file[at - heard[i].onset]);
    }
}

double energyOf(const Recording& recording, std::size_t from, std::size_t to) {
    double energy = 0;
    for (std::size_t at = from; at < std::min(to, recording.samples.size()); ++at)
        energy += double{recording.samples[at]} * recording.samples[at];
    return energy;
}

std::vector<double> gapsMs(const Recording& recording, const std::vector<Play>& plays,
                           const std::vector<Heard>& heard) {
    const auto meanLevel = [](const float* samples) {
        double sum = 0;
        for (std::size_t k = 0; k < kBlock; ++k) sum += std::abs(samples[k]);
        return sum / kBlock;
    };
    std::vector<double> gaps;
    for (std::size_t i = 0; i < plays.size(); ++i) {
        if (!heard[i].heard()) continue;
        const std::vector<float>& file = fileSamples(plays[i].fileName).samples;
        const std::size_t length = std::min(nextOnset(recording, heard, i) - heard[i].onset, file.size());
        int silentBlocks = 0;
        for (std::size_t at = 0; at + kBlock <= length; at += kBlock) {
            const double expected = heard[i].gain * meanLevel(&file[at]);
            const bool silent =
                expected > 300 && meanLevel(&recording.samples[heard[i].onset + at]) < expected / 4;
            if (silent) {
                ++silentBlocks;
                continue;
            }
            if (silentBlocks >= 2) gaps.push_back(silentBlocks * 1000.0 * kBlock / kRate);
            silentBlocks = 0;
        }
        if (silentBlocks >= 2) gaps.push_back(silentBlocks * 1000.0 * kBlock / kRate);
    }
    return gaps;
}
