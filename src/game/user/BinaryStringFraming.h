#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Helpers::UserData {

// The save file's outer form: a binary remoting stream (MS-NRBF) whose root object is one string.
//
//   00 | 01 00 00 00 | FF FF FF FF | 01 00 00 00 | 00 00 00 00     serialization header: root id 1,
//                                                                   header id -1, version 1.0
//   06 | 01 00 00 00 | length (1 to 5 bytes) | UTF-8 text          the string object, id 1
//   0B                                                              message end
//
// The length counts the text's bytes, 7 bits per byte, lowest group first, the high bit set on all
// bytes but the last. Unwrap trusts nothing in the bytes: every claim is checked against what is
// there before it is used, and nothing is allocated from a claimed size.
class BinaryStringFraming {
public:
    static constexpr size_t kHeaderSize = 17;
    static constexpr size_t kMaxLengthBytes = 5;
    // The longest text the format can frame (the length is a signed 32-bit number).
    static constexpr size_t kMaxTextSize = 0x7FFFFFFF;

    // The stream holding the text (broken UTF-8 replaced), or nothing for a text too long to frame.
    static std::optional<std::string> Wrap(std::string_view text);
    // The text of the stream, or nothing with the reason in one line.
    static std::optional<std::string> Unwrap(std::string_view bytes, std::string* problem = nullptr);
};

}  // namespace Helpers::UserData
