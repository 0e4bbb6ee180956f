// Records what reaches the PulseAudio test sink "test_null", through its monitor, with the time of each
// sample on the steady clock, so that a recorded sound can be set against the moment it was played.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <cstdint>
#include <vector>

namespace windows {

// Mono samples at 44100 Hz, and the steady-clock moment of the first one.
struct Recording {
    static constexpr int kRate = 44100;
    std::vector<float> samples;
    double startSeconds = 0;
    // The index (possibly outside the samples) of the sample recorded at a steady-clock moment.
    std::ptrdiff_t sampleAt(double seconds) const;
};

// Seconds on the steady clock.
double clockSeconds();

// Runs the event loop for the given time.
void processEventsFor(int milliseconds);

class SinkRecorder {
public:
    // Why nothing can be recorded here, or empty when a server answers.
    static QString unavailableReason();

    SinkRecorder();
    ~SinkRecorder();
    SinkRecorder(const SinkRecorder&) = delete;
    SinkRecorder& operator=(const SinkRecorder&) = delete;

    bool started() const { return started_; }

    // Records until a sample louder than `level` has arrived (true), or for at most five seconds (false).
    // The sink's monitor can deliver its first samples a second or two after a sound starts.
    bool waitForSound(int level);
    // Goes on recording for the given time and returns what arrived in it.
    std::vector<std::int16_t> recordFor(int milliseconds);
    // Records until the sound the sink played at a steady-clock moment has arrived (true), or for at most
    // `patienceMs` (false).
    bool recordUntil(double seconds, int patienceMs = 20000);

    // Records until the sink's samples arrive at the pace of the clock (a sink that has just woken up can
    // deliver seconds of samples at once, which would throw the recording's clock), and starts the recording
    // afresh from there. False when they never do.
    bool waitUntilSteady();

    // Everything recorded so far.
    Recording recording() const;

private:
    void collect();

    QProcess parec_;
    bool started_ = false;
    QByteArray buffer_;
    std::vector<std::int16_t> samples_;
    // The earliest moment that fits every delivery so far: a sample cannot arrive before it is played.
    double firstSampleSeconds_;
};

}  // namespace windows
