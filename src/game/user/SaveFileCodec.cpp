/*
 * Joins the two layers of a save file: progress to JSON text to framed bytes, and the same way
 * back, with the reason for a failure passed out through problem.
 */
#include "game/user/SaveFileCodec.h"

#include "game/user/BinaryStringFraming.h"
#include "game/user/UserProgressJson.h"

namespace Helpers::UserData {

std::optional<std::string> SaveFileCodec::Encode(const Helpers::User::UserProgress& progress, std::string* jsonText) {
    std::string text = Helpers::User::UserProgressJson::ToText(progress);
    auto bytes = BinaryStringFraming::Wrap(text);
    // Moved only after Wrap has read the text, and handed over even when Wrap returns nothing.
    if (jsonText) *jsonText = std::move(text);
    return bytes;
}

std::optional<Helpers::User::UserProgress> SaveFileCodec::Decode(std::string_view bytes, std::string* problem) {
    const auto text = BinaryStringFraming::Unwrap(bytes, problem);
    if (!text) return std::nullopt;
    return Helpers::User::UserProgressJson::FromText(*text, problem);
}

}  // namespace Helpers::UserData
