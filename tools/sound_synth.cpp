/*
 * Renders every sound into one buffer of doubles at kSampleRate, where each source is summed into
 * the same samples through add. tone is the core generator: bell is a set of tones, one per
 * partial, and noise runs its own filter, but both shape loudness with level. finish is called
 * last; it scales the mix to a chosen peak and converts it to 16-bit samples, with a fade at the
 * end and silence after.
 */
#include "sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

double level(const Envelope& envelope, double t, double length) {
    double gain =
        t < envelope.attack ? t / envelope.attack : std::exp(-(t - envelope.attack) / envelope.decay);
    const double untilEnd = length - t;
    if (untilEnd < envelope.release) gain *= std::max(0.0, untilEnd / envelope.release);
    return gain;
}

// Harmonics 1 to 10 are weighted by exp(-k(1.7 - 1.3 openness)) and divided by the weights' sum.
// At openness 0 each harmonic is e^-1.7 of the one below (dull); at 1 it is e^-0.4 (bright).
double brass(double phase, double openness) {
    double sum = 0;
    double norm = 0;
    for (int k = 1; k <= 10; ++k) {
        const double weight = std::exp(-k * (1.7 - 1.3 * openness));
        sum += weight * std::sin(k * phase);
        norm += weight;
    }
    return sum / norm;
}

double waveform(Wave wave, double phase, double progress) {
    // Position within the current period, from 0 to 1; only the triangle uses it. Cycle 0 gives -1
    // and cycle 0.5 gives 1.
    const double cycle = std::fmod(phase, kTwoPi) / kTwoPi;
    switch (wave) {
    case Wave::Sine: return std::sin(phase);
    case Wave::Triangle: return 1 - 4 * std::abs(cycle - 0.5);
    // A few odd harmonics only: a square's edge without its harshness.
    case Wave::Square: return (std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5) * 0.8;
    // Openness follows sin(pi progress)^0.6: closed at the note's start and end, and fully open
    // halfway through.
    case Wave::Brass: return brass(phase, std::pow(std::sin(std::numbers::pi * progress), 0.6));
    }
    return 0;
}

}  // namespace

// The length is truncated to whole samples: 0.5 s gives 22050.
Sound::Sound(double seconds) : samples_(static_cast<std::size_t>(seconds * kSampleRate), 0.0) {}

void Sound::add(std::size_t index, double value) {
    // Writes past the end are dropped, so a note that outlasts the buffer is cut off.
    if (index < samples_.size()) samples_[index] += value;
}

void Sound::tone(const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * kSampleRate);
    const auto count = static_cast<std::size_t>(note.length * kSampleRate);
    const double to = note.to > 0 ? note.to : note.from;
    // Phase is accumulated sample by sample, so the glide and the vibrato change the pitch without
    // a jump in the wave.
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = t / note.length;
        const double vibrato = 1 + note.vibratoDepth * std::sin(kTwoPi * note.vibratoRate * t);
        // The pitch glides exponentially: from 440 to 880 Hz, progress 0.5 gives about 622 Hz.
        const double frequency = note.from * std::pow(to / note.from, progress) * vibrato;
        phase += kTwoPi * frequency / kSampleRate;
        add(first + i,
            note.amplitude * level(note.envelope, t, note.length) * waveform(note.wave, phase, progress));
    }
}

void Sound::bell(double start, double frequency, double amplitude, double decay,
                 std::initializer_list<Partial> partials) {
    for (const Partial& partial : partials) {
        // Higher partials decay sooner: ratio 2 divides the decay by 2^0.7, about 1.62. After six
        // decays the level is about 0.25%, so the note stops there, and never lasts more than 4 s.
        const double partialDecay = decay / std::pow(partial.ratio, 0.7);
        tone({.start = start,
              .length = std::min(6 * partialDecay, 4.0),
              .from = frequency * partial.ratio,
              .amplitude = amplitude * partial.level,
              .envelope = {.attack = 0.002, .decay = partialDecay, .release = 0.02}});
    }
}

// A shift-and-xor generator. Each Sound starts from the same state, so its noise repeats from run
// to run. The state is mapped to [-1, 1) by dividing it by 2^31.
double Sound::nextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<double>(noiseState_) / 2147483648.0 - 1.0;
}

void Sound::noise(double start, double length, double amplitude, Envelope envelope, double centre, double q) {
    // Band-pass biquad with 0 dB peak gain.
    const double w0 = kTwoPi * centre / kSampleRate;
    const double alpha = std::sin(w0) / (2 * q);
    const double a0 = 1 + alpha;
    // Coefficients are divided by a0, so the filter step needs no division.
    const double b0 = alpha / a0;
    const double a1 = -2 * std::cos(w0) / a0;
    const double a2 = (1 - alpha) / a0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    const auto first = static_cast<std::size_t>(start * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count; ++i) {
        const double x = nextNoise();
        // A band-pass filter has b1 = 0 and b2 = -b0.
        const double y = b0 * x - b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        const double t = static_cast<double>(i) / kSampleRate;
        add(first + i, amplitude * level(envelope, t, length) * y);
    }
}

std::vector<std::int16_t> Sound::finish(double peakDb, double silenceAfter) const {
    double peak = 0;
    for (double sample : samples_) peak = std::max(peak, std::abs(sample));
    // With peakDb -3 the peak lands at 10^-0.15 × 32767, about 23197. An all-silent buffer gives a
    // scale of 0 and stays silent.
    const double scale = peak > 0 ? std::pow(10.0, peakDb / 20) * 32767 / peak : 0;
    // Rings still sounding at the buffer's end fade out instead of stopping with a click.
    const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(0.03 * kSampleRate));
    std::vector<std::int16_t> out(samples_.size() + static_cast<std::size_t>(silenceAfter * kSampleRate), 0);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        const std::size_t left = samples_.size() - i;
        // Over the last 1323 samples (0.03 s), gain falls linearly to 1/1323 on the final sample.
        const double gain = left < fade ? static_cast<double>(left) / static_cast<double>(fade) : 1.0;
        out[i] =
            static_cast<std::int16_t>(std::clamp(std::lround(samples_[i] * scale * gain), -32768L, 32767L));
    }
    return out;
}
