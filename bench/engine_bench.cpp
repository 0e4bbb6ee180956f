// Whole 4-player computer games, played on one core with instant waits: against a fake of the windows that
// only counts the calls, so that the figure is the engine's, and against the recording fake of the tests.
// With --signature it prints instead the hash of everything 1,000 seeded games showed; with --games N it
// plays N seeded games (the recording fake with --recording) and prints how many rolls they took, for
// instruction counts under callgrind.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string_view>
#include <vector>

#include "counting_ui.h"
#include "game_runner.h"
#include "signature.h"

namespace {

constexpr int kPlayers = 4;

struct PlayedGame {
    bool finished;
    int turns;
};

PlayedGame playCounted(std::uint64_t seed) {
    const CountedGame game = playCountedGame(kPlayers, seed);
    return {game.finished, game.turns};
}

PlayedGame playRecorded(std::uint64_t seed) {
    GameSetup setup;
    setup.players = kPlayers;
    setup.seed = seed;
    setup.checkInvariants = false;
    const GameReport report = playComputerGame(setup);
    return {report.finished, report.turns};
}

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

void playGames(benchmark::State& state, PlayedGame (*play)(std::uint64_t)) {
    std::vector<int> turns;
    int unfinished = 0;
    std::uint64_t seed = 0;
    for (auto _ : state) {
        const PlayedGame game = play(++seed);
        turns.push_back(game.turns);
        unfinished += !game.finished;
        benchmark::DoNotOptimize(game.turns);
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["turns_per_s"] = benchmark::Counter(
        static_cast<double>(std::accumulate(turns.begin(), turns.end(), 0LL)), benchmark::Counter::kIsRate);
    state.counters["unfinished"] = unfinished;
    setLengthCounters(state, std::move(turns));
}

void WholeFourPlayerGames(benchmark::State& state) { playGames(state, playCounted); }
void WholeFourPlayerGamesRecorded(benchmark::State& state) { playGames(state, playRecorded); }

// Plays seeds 1..games and prints the rolls they took.
int playSeededGames(int games, bool recorded) {
    long long turns = 0;
    for (int seed = 1; seed <= games; ++seed)
        turns += (recorded ? playRecorded : playCounted)(static_cast<std::uint64_t>(seed)).turns;
    std::printf("%d games, %lld turns\n", games, turns);
    return 0;
}

}  // namespace

BENCHMARK(WholeFourPlayerGames)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(WholeFourPlayerGamesRecorded)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char** argv) {
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    if (argc == 2 && mode == "--signature") {
        std::printf("%016llx\n", static_cast<unsigned long long>(gameSignature(1000)));
        return 0;
    }
    if ((argc == 3 || argc == 4) && mode == "--games")
        return playSeededGames(std::atoi(argv[2]), argc == 4 && std::string_view(argv[3]) == "--recording");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
