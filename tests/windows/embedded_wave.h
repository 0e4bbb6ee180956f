// The samples of an embedded WAV file, read without the sound player, to check what it plays.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace windows {

struct Wave {
    int format = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::vector<std::int16_t> samples;
};

// A little-endian unsigned number of `size` bytes at `at`.
std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size);

// The format and samples of a resource (":/sounds/pay.wav"); an empty Wave when it is not a RIFF WAVE.
Wave readWave(const QString& resource);

// The largest magnitude among samples[from, to).
int peakOf(const std::vector<std::int16_t>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX);

}  // namespace windows
