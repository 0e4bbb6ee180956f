// The game's sound effects as recipes for the synthesiser, each under its embedded file name.
#pragma once

#include <string>
#include <vector>

#include "sound_synth.h"

struct GameSound {
    std::string fileName;  // lower case, as embedded
    Sound sound;
};

std::vector<GameSound> gameSounds();
