/*
 * Plays many seeded computer games and folds every log line they produce, in order, into one
 * 64-bit FNV-1a hash, so that any change in what the engine shows changes the number.
 */
#include "signature.h"

#include <string>

#include "game_runner.h"

namespace {

constexpr std::uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t kFnvPrime = 0x100000001b3ULL;

void hashLine(std::uint64_t& hash, const std::string& line) {
    for (const unsigned char c : line) hash = (hash ^ c) * kFnvPrime;
    // The newline after each line keeps line breaks in the hash, so the same text split into lines
    // differently hashes differently.
    hash = (hash ^ static_cast<unsigned char>('\n')) * kFnvPrime;
}

}  // namespace

std::uint64_t gameSignature(int games) {
    std::uint64_t hash = kFnvOffset;
    GameSetup setup;
    setup.checkInvariants = false;
    setup.keepLog = true;
    for (int game = 0; game < games; ++game) {
        // Player counts cycle from 2 to 6: game 0 has 2 players, game 4 has 6, and game 5 has 2
        // again. Seeds start at 1.
        setup.players = 2 + game % 5;
        setup.seed = static_cast<std::uint64_t>(game + 1);
        for (const std::string& line : playComputerGame(setup).log) hashLine(hash, line);
    }
    return hash;
}
