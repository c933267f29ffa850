/*
 * Writes and checks WAV bytes in memory. FromSamples lays down a fixed header followed by the
 * samples, while Describe walks the chunks of any input, remembers the format chunk and stops at
 * the first data chunk. Both go through the little-endian helpers, so the result does not depend
 * on the machine's byte order.
 */
#include "platform/audio/WavFile.h"

#include <cstring>
#include <string_view>

namespace Platform {

namespace {

void PutText(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// Does no bounds check: the caller must have made sure that `count` bytes exist at `at`. The cast
// before the shift keeps a high top byte out of a signed int's sign bit.
uint32_t ReadLittleEndian(std::span<const uint8_t> bytes, size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value |= static_cast<uint32_t>(bytes[at + static_cast<size_t>(i)]) << (8 * i);
    return value;
}

bool HasText(std::span<const uint8_t> bytes, size_t at, std::string_view text) {
    return at + text.size() <= bytes.size() && std::memcmp(bytes.data() + at, text.data(), text.size()) == 0;
}

}  // namespace

std::vector<uint8_t> WavFile::FromSamples(std::span<const int16_t> samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutText(out, "RIFF");
    // The RIFF size leaves out its own 8 leading bytes, so it is the 44-byte header less 8, plus
    // the data. 100 samples give 200 data bytes, a size of 236 and a file of 244 bytes.
    PutLittleEndian(out, 36 + dataBytes, 4);
    PutText(out, "WAVE");
    PutText(out, "fmt ");
    PutLittleEndian(out, 16, 4);  // chunk size
    PutLittleEndian(out, 1, 2);   // PCM
    PutLittleEndian(out, 1, 2);   // mono
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate), 4);
    PutLittleEndian(out, static_cast<uint32_t>(sampleRate) * 2, 4);  // bytes per second
    PutLittleEndian(out, 2, 2);                                      // bytes per frame
    PutLittleEndian(out, 16, 2);                                     // bits per sample
    PutText(out, "data");
    PutLittleEndian(out, dataBytes, 4);
    for (int16_t sample : samples) PutLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

std::optional<WavFile::Format> WavFile::Describe(std::span<const uint8_t> bytes) {
    if (bytes.size() < 12 || !HasText(bytes, 0, "RIFF") || !HasText(bytes, 8, "WAVE")) return std::nullopt;
    std::optional<Format> format;
    size_t at = 12;
    // Chunks: an id, a size, the contents padded to an even length.
    while (at + 8 <= bytes.size()) {
        const uint32_t size = ReadLittleEndian(bytes, at + 4, 4);
        const size_t contents = at + 8;
        // The loop condition guarantees that contents is within the input, so this subtraction
        // cannot wrap, whatever size the chunk claims.
        if (size > bytes.size() - contents) return std::nullopt;  // cut short
        if (HasText(bytes, at, "fmt ")) {
            // The size test must come first: the fields read below reach 16 bytes into the chunk.
            if (size < 16 || ReadLittleEndian(bytes, contents, 2) != 1) return std::nullopt;  // PCM only
            Format found;
            found.channels = static_cast<int>(ReadLittleEndian(bytes, contents + 2, 2));
            found.sampleRate = static_cast<int>(ReadLittleEndian(bytes, contents + 4, 4));
            found.bitsPerSample = static_cast<int>(ReadLittleEndian(bytes, contents + 14, 2));
            if (found.channels < 1 || found.channels > 2 || found.sampleRate < 1000 || found.sampleRate > 192000 ||
                (found.bitsPerSample != 8 && found.bitsPerSample != 16))
                return std::nullopt;
            format = found;
        } else if (HasText(bytes, at, "data")) {
            if (!format) return std::nullopt;  // the format comes first
            // The checks above make the divisor 1, 2 or 4, so it is not zero. With 16-bit stereo,
            // 400 bytes are 100 frames; an incomplete last frame is not counted.
            format->frames = size / static_cast<size_t>(format->channels * format->bitsPerSample / 8);
            return format;
        }
        // Unknown chunks are skipped here too. An odd size steps over its padding byte: 5 bytes of
        // contents advance by 6.
        at = contents + size + (size & 1u);
    }
    return std::nullopt;
}

}  // namespace Platform
