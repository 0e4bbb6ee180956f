// The game's sound effects as recipes for the synthesiser: one for each effect the game plays.
#pragma once

#include "engine/sound_effects.h"
#include "sound_synth.h"

// An effect without a recipe fails to compile.
Sound recipe(engine::SoundEffect effect);
