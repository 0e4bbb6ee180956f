/*
 * Reads a WAV resource into a Wave by walking its RIFF chunks after the 12-byte header. The "fmt "
 * chunk fills format, channels, rate and bits, and the "data" chunk is read as 16-bit
 * little-endian samples whatever bits says. littleEndian decodes every number, and peakOf measures
 * the loudest sample of a range.
 */
#include "embedded_wave.h"

#include <QFile>
#include <algorithm>
#include <cstdlib>

namespace windows {

std::uint32_t littleEndian(const QByteArray& bytes, qsizetype at, int size) {
    std::uint32_t value = 0;
    // Builds the value from the highest byte down, so bytes 0x34 0x12 read with size 2 give
    // 0x1234.
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

Wave readWave(const QString& resource) {
    QFile file(resource);
    Wave wave;
    if (!file.open(QIODevice::ReadOnly)) return wave;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") return wave;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size = static_cast<qsizetype>(littleEndian(bytes, at + 4, 4));
        const qsizetype body = at + 8;
        // A chunk that claims to run past the end stops the walk, keeping whatever was read before
        // it.
        if (body + size > bytes.size()) break;
        if (id == "fmt ") {
            wave.format = static_cast<int>(littleEndian(bytes, body, 2));
            wave.channels = static_cast<int>(littleEndian(bytes, body + 2, 2));
            wave.rate = static_cast<int>(littleEndian(bytes, body + 4, 4));
            wave.bits = static_cast<int>(littleEndian(bytes, body + 14, 2));
        } else if (id == "data") {
            for (qsizetype i = 0; i + 1 < size; i += 2) {
                wave.samples.push_back(static_cast<std::int16_t>(littleEndian(bytes, body + i, 2)));
            }
        }
        // A chunk of odd size is followed by one pad byte, so size 5 with its body at 20 moves on
        // to 26.
        at = body + size + (size & 1);
    }
    return wave;
}

int peakOf(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int peak = 0;
    for (std::size_t i = from; i < std::min(to, samples.size()); ++i)
        peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

}  // namespace windows
