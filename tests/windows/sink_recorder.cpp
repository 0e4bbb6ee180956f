/*
 * Runs parec on the test sink's monitor and turns its raw 16-bit mono output into samples stamped
 * with steady-clock time. collect is the one place output is read. It runs on each readyRead
 * signal, and the waiting methods also call it between short event-loop runs. firstSampleSeconds_
 * is infinite until the first sample arrives and afterwards only moves earlier.
 */
#include "sink_recorder.h"

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <limits>

#include "embedded_wave.h"

namespace windows {

// With startSeconds 10.0, the moment 10.5 gives floor(0.5 × 44100) = 22050. Moments before the
// start give negative indices.
std::ptrdiff_t Recording::sampleAt(double seconds) const {
    return static_cast<std::ptrdiff_t>(std::floor((seconds - startSeconds) * kRate));
}

double clockSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void processEventsFor(int milliseconds) {
    QEventLoop loop;
    // The loop is the timer's context, so the quit cannot reach a destroyed loop.
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QString SinkRecorder::unavailableReason() {
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // A timeout, a crash and a nonzero exit code all count as no server answering.
    if (!info.waitForFinished(5000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0) {
        return QStringLiteral("no PulseAudio server answers `pactl info`");
    }
    return {};
}

SinkRecorder::SinkRecorder() : firstSampleSeconds_(std::numeric_limits<double>::infinity()) {
    QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { collect(); });
    parec_.start(QStringLiteral("parec"),
                 {QStringLiteral("-d"), QStringLiteral("test_null.monitor"), QStringLiteral("--format=s16le"),
                  QStringLiteral("--channels=1"), QStringLiteral("--rate=44100"), QStringLiteral("--raw"),
                  QStringLiteral("--latency-msec=20")});
    started_ = parec_.waitForStarted(5000);
}

SinkRecorder::~SinkRecorder() {
    // Disconnecting first keeps collect from running on readyRead while parec is being shut down.
    parec_.disconnect();
    parec_.terminate();
    parec_.waitForFinished(5000);
}

bool SinkRecorder::waitForSound(int level) {
    for (int waited = 0; waited < 5000; waited += 20) {
        processEventsFor(20);
        collect();
        // The peak is taken over every sample so far, not only those from this pass.
        if (peakOf(samples_) > level) return true;
    }
    return false;
}

std::vector<std::int16_t> SinkRecorder::recordFor(int milliseconds) {
    const std::size_t from = samples_.size();
    processEventsFor(milliseconds);
    collect();
    // Only samples appended since the call began are returned; earlier ones stay in the recording.
    return {samples_.begin() + static_cast<std::ptrdiff_t>(from), samples_.end()};
}

bool SinkRecorder::recordUntil(double seconds, int patienceMs) {
    for (int waited = 0; waited < patienceMs; waited += 20) {
        collect();
        const double recordedUntil =
            firstSampleSeconds_ + static_cast<double>(samples_.size()) / Recording::kRate;
        if (!samples_.empty() && recordedUntil > seconds) return true;
        processEventsFor(20);
    }
    return false;
}

bool SinkRecorder::waitUntilSteady() {
    constexpr int kStretchMs = 250;
    for (int stretch = 0; stretch < 40; ++stretch) {
        collect();
        // Each stretch starts from an empty recording and an unknown start time.
        samples_.clear();
        firstSampleSeconds_ = std::numeric_limits<double>::infinity();
        processEventsFor(kStretchMs);
        collect();
        // 250 ms at 44100 Hz should bring 11025 samples. A stretch passes below 44100 × 250 × 3 /
        // 2 / 1000 = 16537 samples, half again the expected count.
        if (!samples_.empty() && samples_.size() < Recording::kRate * kStretchMs * 3 / 2 / 1000) return true;
    }
    return false;
}

Recording SinkRecorder::recording() const {
    return {std::vector<float>(samples_.begin(), samples_.end()), firstSampleSeconds_};
}

void SinkRecorder::collect() {
    buffer_ += parec_.readAllStandardOutput();
    // An odd byte count leaves the last byte buffered: 5 bytes give 2 samples and keep 1 for the
    // next call.
    const qsizetype whole = buffer_.size() / 2 * 2;
    for (qsizetype i = 0; i < whole; i += 2) {
        samples_.push_back(static_cast<std::int16_t>(littleEndian(buffer_, i, 2)));
    }
    buffer_.remove(0, whole);
    if (!samples_.empty()) {
        // The first sample was played no later than now minus the duration of all samples.
        // std::min keeps the earliest such bound over every delivery.
        const double start = clockSeconds() - static_cast<double>(samples_.size()) / Recording::kRate;
        firstSampleSeconds_ = std::min(firstSampleSeconds_, start);
    }
}

}  // namespace windows
