/*
 * Random draws for the game: each draw reseeds the generator from the time of day, then takes its
 * next number.
 */
#include "random.h"

#include <bit>
#include <chrono>
#include <ctime>

namespace engine {

double RandomSource::draw() {
    generator_->reseed(clock_->secondsSinceMidnight());
    return generator_->next();
}

double SystemClock::secondsSinceMidnight() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // The sub-second part of now beyond whole, so that 01:02:03.25 gives 3723.25 below.
    const double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

namespace {
std::uint64_t splitmix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
}  // namespace

void MixingGenerator::reseed(double seed) {
    // The seed's bit pattern is folded in and one splitmix step stirs it; that step's output is
    // discarded.
    state_ ^= std::bit_cast<std::uint64_t>(seed);
    splitmix(state_);
}

double MixingGenerator::next() {
    // 53 random bits make a double in [0, 1).
    return static_cast<double>(splitmix(state_) >> 11) * 0x1.0p-53;
}

RandomSource& systemRandom() {
    static SystemClock clock;
    // Created on the first call and seeded from the steady clock's tick count; later calls return
    // the same source.
    static MixingGenerator generator{
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    static RandomSource source{clock, generator};
    return source;
}

}  // namespace engine
