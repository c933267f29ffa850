#include "platform/ui/Text.h"

#include <algorithm>
#include <cctype>

namespace Platform {

namespace {

// A line's width in ems, by the shipped sans font's advances rounded up per kind of character.
float EstimatedEms(const std::string& text) {
    float ems = 0.0f, widest = 0.0f;
    for (const unsigned char c : text) {
        if (c == '\n') {
            widest = std::max(widest, ems);
            ems = 0.0f;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;  // inside a multi-byte character
        if (c == ' ' || c == '.' || c == ',' || c == ':' || c == '!' || c == 'i' || c == 'l' || c == 'I')
            ems += 0.34f;
        else if (c == 'm' || c == 'w' || c == 'M' || c == 'W')
            ems += 0.98f;
        else if (std::isupper(c))
            ems += 0.76f;
        else if (std::islower(c))
            ems += 0.62f;
        else
            ems += 0.66f;
    }
    return std::max(widest, ems);
}

}  // namespace

float Text::FittedFontSize(float width) const {
    if (!fitToBox_ || !(width > 0.0f) || text_.empty()) return fontSize_;
    const float ems = EstimatedEms(text_);
    return ems > 0.0f ? std::min(fontSize_, width / ems) : fontSize_;
}

}  // namespace Platform
