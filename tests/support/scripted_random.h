// Deterministic randomness for tests: a clock that counts up and a generator that hands out scripted
// numbers, falling back to a seeded mixing generator when the script runs out.
#pragma once

#include <deque>

#include "engine/random.h"

class SteppingClock final : public engine::Clock {
public:
    double secondsSinceMidnight() override { return now += 0.01; }
    double now = 43200.0;
};

class ScriptedGenerator final : public engine::Generator {
public:
    explicit ScriptedGenerator(std::uint64_t seed = 1) : fallback(seed) {}
    void reseed(double seed) override { fallback.reseed(seed); }
    double next() override;

    // Queues the Rnd values that the next draws return.
    void push(double rnd) { script.push_back(rnd); }
    // Queues the draw that makes a die show face (1..6).
    void pushDie(int face);
    // Queues the draws of a roll of two dice.
    void pushRoll(int first, int second) { pushDie(first), pushDie(second); }
    // Queues the draw that gives Int(Rnd * n) == k.
    void pushPick(int k, int n) { push((k + 0.5) / n); }
    // Queues the draw whose Int(Rnd * 10000 + 1) is value (1..10000).
    void pushDraw10000(int value) { push((value - 0.5) / 10000.0); }

    std::deque<double> script;
    engine::MixingGenerator fallback;
};

// A clock and scripted generator bundled with the RandomSource the Board takes.
struct TestRandom {
    SteppingClock clock;
    ScriptedGenerator generator;
    engine::RandomSource source{clock, generator};
};
