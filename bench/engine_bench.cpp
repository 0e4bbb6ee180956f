// Whole 4-player computer games, played on one core against the recording windows with instant waits.
// With --signature it prints instead the hash of everything 1,000 seeded games showed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <vector>

#include "game_runner.h"
#include "signature.h"

namespace {

void setLengthCounters(benchmark::State& state, std::vector<int> turns) {
    if (turns.empty()) return;
    std::sort(turns.begin(), turns.end());
    auto at = [&](double share) {
        return static_cast<double>(turns[static_cast<std::size_t>(share * (turns.size() - 1))]);
    };
    state.counters["turns_min"] = turns.front();
    state.counters["turns_p10"] = at(0.10);
    state.counters["turns_p50"] = at(0.50);
    state.counters["turns_p90"] = at(0.90);
    state.counters["turns_p99"] = at(0.99);
    state.counters["turns_max"] = turns.back();
}

void WholeFourPlayerGames(benchmark::State& state) {
    GameSetup setup;
    setup.players = 4;
    setup.checkInvariants = false;
    std::vector<int> turns;
    int unfinished = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        setup.seed = ++seed;
        const GameReport report = playComputerGame(setup);
        turns.push_back(report.turns);
        unfinished += !report.finished;
        benchmark::DoNotOptimize(report.turns);
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns_per_s"] = benchmark::Counter(
        static_cast<double>(std::accumulate(turns.begin(), turns.end(), 0LL)), benchmark::Counter::kIsRate);
    state.counters["unfinished"] = unfinished;
    setLengthCounters(state, std::move(turns));
}

}  // namespace

BENCHMARK(WholeFourPlayerGames)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    if (argc == 2 && std::string_view(argv[1]) == "--signature") {
        std::printf("%016llx\n", static_cast<unsigned long long>(gameSignature(1000)));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
