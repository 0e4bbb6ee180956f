// The game's sound effects, each one WAV file. The sound synthesiser (tools/game_sounds.cpp) makes a file for
// each, and resources/CMakeLists.txt reads the file names from this table to embed them at :/sounds/<name>.
#pragma once

#include <array>

#include "player_limits.h"

namespace engine {

// Bankrupt stays the last: the count follows it.
enum class SoundEffect {
    GameStart,
    Player1,
    Player2,
    Player3,
    Player4,
    Player5,
    Player6,
    PlayerType,
    ChooseToken,
    TokenMove,
    DiceRoll,
    NewPolice,
    JailThere,
    Pay,
    Buy,
    Building,
    Mortgaged,
    Bankrupt,
};

inline constexpr int kSoundEffectCount = static_cast<int>(SoundEffect::Bankrupt) + 1;

struct SoundFile {
    SoundEffect effect;
    const char* name;  // lower case, as embedded
};

inline constexpr std::array<SoundFile, kSoundEffectCount> kSoundFiles{{
    {SoundEffect::GameStart, "gamestart.wav"},
    {SoundEffect::Player1, "player1.wav"},
    {SoundEffect::Player2, "player2.wav"},
    {SoundEffect::Player3, "player3.wav"},
    {SoundEffect::Player4, "player4.wav"},
    {SoundEffect::Player5, "player5.wav"},
    {SoundEffect::Player6, "player6.wav"},
    {SoundEffect::PlayerType, "playertype.wav"},
    {SoundEffect::ChooseToken, "choosetoken.wav"},
    {SoundEffect::TokenMove, "tokenmove.wav"},
    {SoundEffect::DiceRoll, "diceroll.wav"},
    {SoundEffect::NewPolice, "newpolice.wav"},
    {SoundEffect::JailThere, "jailthere.wav"},
    {SoundEffect::Pay, "pay.wav"},
    {SoundEffect::Buy, "buy.wav"},
    {SoundEffect::Building, "building.wav"},
    {SoundEffect::Mortgaged, "mortaged.wav"},
    {SoundEffect::Bankrupt, "bankrupt.wav"},
}};

// Row n names effect n: an effect without its row, or out of order, fails to compile.
constexpr bool everyEffectInItsRow() {
    for (int n = 0; n < kSoundEffectCount; ++n)
        if (kSoundFiles[n].effect != static_cast<SoundEffect>(n)) return false;
    return true;
}
static_assert(everyEffectInItsRow());

// The embedded file name of an effect, e.g. "pay.wav".
constexpr const char* soundFile(SoundEffect effect) { return kSoundFiles[static_cast<int>(effect)].name; }

// A chime for each player who can register.
static_assert(static_cast<int>(SoundEffect::Player6) - static_cast<int>(SoundEffect::Player1) + 1 ==
              kMaxPlayers);

// The chime of the player in seat 0..kMaxPlayers - 1.
constexpr SoundEffect playerChime(int seat) {
    return static_cast<SoundEffect>(static_cast<int>(SoundEffect::Player1) + seat);
}

}  // namespace engine
