/*
 * Packs a text into a fixed binary envelope and takes it out again. Wrap repairs the text's UTF-8,
 * then appends the header, the string record, the length, the text and the end byte. Unwrap walks
 * the same layout with one moving offset and stops at the first mismatch, giving the reason
 * through Fail. Both directions share the constants below, so changing one alters what is written
 * and what is accepted together.
 */
#include "game/user/BinaryStringFraming.h"

#include "platform/json/JsonText.h"

namespace Helpers::UserData {

namespace {

constexpr uint8_t kRecordSerializationHeader = 0x00;
constexpr uint8_t kRecordObjectString = 0x06;
constexpr uint8_t kRecordMessageEnd = 0x0B;
constexpr int32_t kRootId = 1;
constexpr int32_t kHeaderId = -1;
constexpr int32_t kMajorVersion = 1;
constexpr int32_t kMinorVersion = 0;
// Equals kRootId because the header names its root by id, and this string is that root.
constexpr int32_t kStringObjectId = 1;

// Writes the lowest byte first on any platform, as the shifts work on the value and not on its
// memory; -1 becomes FF FF FF FF.
void AppendInt32(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((bits >> shift) & 0xFF);
}

// The caller must have checked that four bytes stand at the offset. The cast to uint8_t keeps a
// byte of 0x80 or more from being sign-extended over the bits above it.
int32_t Int32At(std::string_view bytes, size_t offset) {
    uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) bits = (bits << 8) | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
    return static_cast<int32_t>(bits);
}

std::optional<std::string> Fail(std::string* problem, std::string why) {
    if (problem) *problem = std::move(why);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> BinaryStringFraming::Wrap(std::string_view text) {
    const std::string clean = Platform::JsonText::SanitizeUtf8(text);
    // Measured after the repair, which can change the size. The limit also keeps the cast to 32
    // bits below lossless.
    if (clean.size() > kMaxTextSize) return std::nullopt;
    std::string out;
    out.reserve(kHeaderSize + 1 + 4 + kMaxLengthBytes + clean.size() + 1);
    out += static_cast<char>(kRecordSerializationHeader);
    AppendInt32(out, kRootId);
    AppendInt32(out, kHeaderId);
    AppendInt32(out, kMajorVersion);
    AppendInt32(out, kMinorVersion);
    out += static_cast<char>(kRecordObjectString);
    AppendInt32(out, kStringObjectId);
    auto length = static_cast<uint32_t>(clean.size());
    // A size of 300 gives AC 02: the low seven bits 0x2C with the high bit set, then 2. An empty
    // text still writes one 00 byte.
    do {
        uint8_t group = length & 0x7F;
        length >>= 7;
        if (length != 0) group |= 0x80;
        out += static_cast<char>(group);
    } while (length != 0);
    out += clean;
    out += static_cast<char>(kRecordMessageEnd);
    return out;
}

std::optional<std::string> BinaryStringFraming::Unwrap(std::string_view bytes, std::string* problem) {
    if (bytes.size() < kHeaderSize) return Fail(problem, "shorter than the stream header");
    if (static_cast<uint8_t>(bytes[0]) != kRecordSerializationHeader)
        return Fail(problem, "does not start with a serialization header");
    if (Int32At(bytes, 1) != kRootId || Int32At(bytes, 5) != kHeaderId)
        return Fail(problem, "the header names another root object");
    if (Int32At(bytes, 9) != kMajorVersion || Int32At(bytes, 13) != kMinorVersion)
        return Fail(problem, "the stream is of an unknown version");

    size_t at = kHeaderSize;
    if (bytes.size() < at + 5) return Fail(problem, "ends before the root object");
    if (static_cast<uint8_t>(bytes[at]) != kRecordObjectString) return Fail(problem, "the root object is not a string");
    if (Int32At(bytes, at + 1) != kStringObjectId)
        return Fail(problem, "the string has another object id than the root");
    at += 5;

    uint32_t length = 0;
    for (size_t count = 0;; ++count) {
        if (at >= bytes.size()) return Fail(problem, "ends inside the string's length");
        const auto group = static_cast<uint8_t>(bytes[at++]);
        if (count == kMaxLengthBytes - 1) {
            if (group & 0x80) return Fail(problem, "the string's length takes more than 5 bytes");
            // The fifth byte carries the top bits of a 31-bit length: anything above 7 is no length.
            if (group > 0x07) return Fail(problem, "the string's length is out of range");
        }
        // The bytes AC 02 read back as 44 + (2 << 7) = 300.
        length |= static_cast<uint32_t>(group & 0x7F) << (7 * count);
        if ((group & 0x80) == 0) break;
    }

    const size_t remaining = bytes.size() - at;
    // This check and the next leave at least one byte after the text, so the read at at + length
    // stays inside the input.
    if (length > remaining) return Fail(problem, "the string is longer than the file");
    if (length == remaining) return Fail(problem, "the message end is missing");
    if (static_cast<uint8_t>(bytes[at + length]) != kRecordMessageEnd)
        return Fail(problem, "the message end is missing");
    if (remaining - length > 1) return Fail(problem, "there are bytes after the message end");

    const std::string_view text = bytes.substr(at, length);
    if (!Platform::JsonText::IsValidUtf8(text)) return Fail(problem, "the string is not valid UTF-8");
    return std::string(text);
}

}  // namespace Helpers::UserData
