// A tiny additive synthesiser: tones, struck bells and filtered noise mixed into one mono buffer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

// A linear attack, then an exponential fall (decay is the time to fall to 1/e), with a short fade at the
// note's end so that no note stops with a click.
struct Envelope {
    double attack = 0.005;
    double decay = 1e9;
    double release = 0.01;
};

// Brass is a bright harmonic stack whose brightness opens and closes over each note: a "wah".
enum class Wave { Sine, Triangle, Square, Brass };

struct Note {
    double start = 0;
    double length = 0.1;
    double from = 440;  // Hz at the start
    double to = 0;      // Hz at the end, gliding exponentially; 0 keeps the pitch
    double amplitude = 0.5;
    Envelope envelope{};
    Wave wave = Wave::Sine;
    double vibratoRate = 0;   // Hz
    double vibratoDepth = 0;  // fraction of the pitch
};

// One partial of a struck body: its frequency as a ratio of the fundamental, and its level.
struct Partial {
    double ratio;
    double level;
};

class Sound {
public:
    static constexpr int kSampleRate = 44100;

    explicit Sound(double seconds);

    void tone(const Note& note);
    // Inharmonic partials struck together; higher partials die away faster, as in metal and glass.
    void bell(double start, double frequency, double amplitude, double decay,
              std::initializer_list<Partial> partials);
    // White noise through a band-pass filter around centre Hz (q sets how narrow).
    void noise(double start, double length, double amplitude, Envelope envelope, double centre, double q);

    // Scaled so the loudest sample sits at peakDb below full scale, then followed by silenceAfter seconds.
    std::vector<std::int16_t> finish(double peakDb, double silenceAfter) const;

private:
    void add(std::size_t index, double value);
    double nextNoise();

    std::vector<double> samples_;
    std::uint32_t noiseState_ = 0x9E3779B9u;
};
