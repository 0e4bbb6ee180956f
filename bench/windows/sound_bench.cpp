// Measures the sound as it reaches the PulseAudio test sink "test_null" (bench/window_figures.sh starts one):
// for the patterns of the sound tests, how many plays were heard, the onset from each play call to its first
// sample in the recording (median and maximum), and the gaps: silences of 2 ms or more inside sounds.
// With "waits": the onsets of the first play after a wait with nothing playing, long enough for the device to
// rest, and of the plays of a walk after it.
// Usage: sound_bench [repeats] | sound_bench waits [repeats]
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "heard_sounds.h"
#include "sink_recorder.h"
#include "sound_patterns.h"
#include "windows/sound_player.h"

// The recording helpers are the window tests'.
using namespace windows;

namespace {

struct Figures {
    int plays = 0;
    int heard = 0;
    std::vector<double> onsets;
    std::vector<double> gaps;

    void addOnsets(const Recording& recording, const std::vector<Play>& plays,
                   const std::vector<Heard>& found) {
        this->plays += static_cast<int>(plays.size());
        heard += heardCount(found);
        const std::vector<double> more = onsetsMs(recording, plays, found);
        onsets.insert(onsets.end(), more.begin(), more.end());
    }

    void add(const Recording& recording, const std::vector<Play>& plays, const std::vector<Heard>& found,
             const Recording& forGaps) {
        addOnsets(recording, plays, found);
        const std::vector<double> silences = gapsMs(forGaps, plays, found);
        gaps.insert(gaps.end(), silences.begin(), silences.end());
    }

    // The figures; notHeard lists the plays that were not heard, by their place and name.
    void print(const char* name, const std::string& notHeard) {
        std::sort(onsets.begin(), onsets.end());
        const double median = onsets.empty() ? 0 : onsets[onsets.size() / 2];
        const double longest = onsets.empty() ? 0 : onsets.back();
        std::printf("%s: heard %d of %d, onset median %.1f ms, max %.1f ms, %zu gaps", name, heard, plays,
                    median, longest, gaps.size());
        for (double gap : gaps) std::printf(" %.0f ms", gap);
        if (!notHeard.empty()) std::printf("; not heard:%s", notHeard.c_str());
        std::printf("\n");
        std::fflush(stdout);
    }
};

constexpr int kWaitMs = 5000;

int afterWaits(int repeats) {
    Figures first;
    Figures after;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const LongRun& run : afterRestRuns()) {
            MixerSoundPlayer channel;
            SinkRecorder recorder;
            if (!recorder.started() || !recorder.waitUntilSteady()) return 1;
            processEventsFor(kWaitMs);
            const std::vector<Play> plays = playLongRun(run, channel);
            recorder.recordUntil(plays.back().atSeconds + 3.0);
            const Recording recording = recorder.recording();
            const std::vector<Heard> heard = findPlays(recording, plays, kHeardGain);
            // A cut sound is no gap: the gaps are looked for with every play of the run.
            first.addOnsets(recording, {plays.front()}, {heard.front()});
            after.addOnsets(recording, {plays.begin() + 1, plays.end()}, {heard.begin() + 1, heard.end()});
            const std::vector<double> gaps = gapsMs(recording, plays, heard);
            after.gaps.insert(after.gaps.end(), gaps.begin(), gaps.end());
        }
    }
    first.print("the first play after a 5 s wait", {});
    after.print("the plays of a walk after it", {});
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const bool waits = argc > 1 && std::string(argv[1]) == "waits";
    const int repeats = argc > 1 + waits ? std::atoi(argv[1 + waits]) : 1;
    if (const QString reason = SinkRecorder::unavailableReason(); !reason.isEmpty()) {
        std::fprintf(stderr, "sound_bench: %s\n", qUtf8Printable(reason));
        return 1;
    }
    if (waits) return afterWaits(repeats);
    Figures all;
    for (int repeat = 0; repeat < repeats; ++repeat) {
        for (const LongRun& run : longRuns()) {
            MixerSoundPlayer channel;
            SinkRecorder recorder;
            if (!startRecording(recorder)) return 1;
            const std::vector<Play> plays = playLongRun(run, channel);
            recorder.recordUntil(plays.back().atSeconds + 3.0);
            const Recording recording = recorder.recording();
            Figures figures;
            const std::vector<Heard> heard = findPlays(recording, plays, kHeardGain);
            figures.add(recording, plays, heard, recording);
            all.add(recording, plays, heard, recording);
            figures.print(run.name, unheard(plays, heard));
        }
        MixerSoundPlayer music;
        MixerSoundPlayer effects;
        SinkRecorder recorder;
        if (!startRecording(recorder)) return 1;
        const SideBySide plays = playTuneWithShortSounds(music, effects);
        recorder.recordUntil(plays.tune[0].atSeconds + 6.0);
        const Recording recording = recorder.recording();
        const SideBySideHeard heard = findSideBySide(recording, plays);
        // Each channel's gaps are judged with the other channel taken out.
        Recording tuneOnly = recording;
        subtractPlays(tuneOnly, plays.shorts, heard.shorts);
        Recording shortsOnly = recording;
        subtractPlays(shortsOnly, plays.tune, heard.tune);
        Figures figures;
        figures.add(recording, plays.tune, heard.tune, tuneOnly);
        figures.add(recording, plays.shorts, heard.shorts, shortsOnly);
        all.add(recording, plays.tune, heard.tune, tuneOnly);
        all.add(recording, plays.shorts, heard.shorts, shortsOnly);
        std::string notHeard = heard.tuneToItsEnd ? unheard(plays.tune, heard.tune) : " the tune's end";
        notHeard.append(unheard(plays.shorts, heard.shorts));
        figures.print("the start tune beside twenty short sounds", notHeard);
    }
    all.print("all patterns", {});
    return 0;
}
