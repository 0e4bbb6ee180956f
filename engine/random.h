// The game's randomness: a generator reseeded from the time of day before every draw.
// Clock and generator are interfaces so that tests can script them.
#pragma once

#include <cstdint>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with fractions.
    virtual double secondsSinceMidnight() = 0;
};

class Generator {
public:
    virtual ~Generator() = default;
    // Mixes seed into the running state; the sequence continues, it does not restart.
    virtual void reseed(double seed) = 0;
    // The next number, 0 or more and below 1.
    virtual double next() = 0;
};

// Draws the way every random choice of the game is made: reseed from the clock, then take the next number.
class RandomSource {
public:
    RandomSource(Clock& clock, Generator& generator) : clock_(&clock), generator_(&generator) {}
    double draw();

private:
    Clock* clock_;
    Generator* generator_;
};

class SystemClock final : public Clock {
public:
    double secondsSinceMidnight() override;
};

// A 64-bit mixing generator (splitmix64 steps) whose reseed folds the seed's bits into its state.
class MixingGenerator final : public Generator {
public:
    explicit MixingGenerator(std::uint64_t state = 0x9E3779B97F4A7C15ULL) : state_(state) {}
    void reseed(double seed) override;
    double next() override;

private:
    std::uint64_t state_;
};

// The program's one source of randomness: the system clock and a mixing generator.
RandomSource& systemRandom();

}  // namespace engine
