// One number for everything the engine shows in many seeded games: if it moves, behaviour changed.
#pragma once

#include <cstdint>

// Plays `games` seeded games of two to six computer players against the recording windows and hashes
// (64-bit FNV-1a) every line sent to the windows, in order.
std::uint64_t gameSignature(int games);
