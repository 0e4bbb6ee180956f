// Writes 16-bit mono PCM samples as a RIFF/WAVE file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::filesystem::path& path, const std::vector<std::int16_t>& samples, int sampleRate);
