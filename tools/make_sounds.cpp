// Writes the game's sound effects as WAV files, under their embedded names, into the folder given on the
// command line.
#include <exception>
#include <filesystem>
#include <iostream>

#include "game_sounds.h"
#include "wav_file.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: make_sounds <output folder>\n";
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        for (const engine::SoundFile& file : engine::kSoundFiles) {
            writeWav(folder / file.name, recipe(file.effect).finish(-3.0, 0.3), Sound::kSampleRate);
        }
    } catch (const std::exception& error) {
        std::cerr << "make_sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
