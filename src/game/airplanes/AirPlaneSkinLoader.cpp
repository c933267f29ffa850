/*
 * Turns the JSON text of the airplane looks into an AirPlaneSkinSet, or builds plain arrowheads
 * when that fails. LoadOrFallback calls Load, which fetches the text and hands it to Parse; Parse
 * walks the document with ReadSkin, which calls ReadPart for the polygons. The first broken rule
 * stops the reading: its message travels up through the `problem` pointer and the half-filled set
 * is dropped, so a caller gets a whole set or none. Nothing is kept between calls.
 */
#include "game/airplanes/AirPlaneSkinLoader.h"

#include <cmath>

#include "framework/logging/LogManager.h"
#include "game/map/content/MapPaletteLoader.h"
#include "platform/json/JsonText.h"
#include "platform/resources/Resources.h"

namespace Game::AirPlanes {

namespace {

using Json = nlohmann::ordered_json;

// The `format` number Parse accepts; a missing or different one refuses the whole text.
constexpr int kFormat = 1;

// Returns false in every case, so that a reader can record its reason and give up in one return
// statement. Parse and Load, which return optionals, call it for the message alone. A null
// `problem` drops the message.
bool Fail(std::string* problem, std::string message) {
    if (problem) *problem = std::move(message);
    return false;
}

// `where` opens each message, as in "skin 3 part 0: no colour", so the log leads straight to the
// polygon. After a failure `part` may be half written; it must not be used.
bool ReadPart(const Json& value, const std::string& where, Platform::ShapePart& part, std::string* problem) {
    if (!value.is_object()) return Fail(problem, where + ": not an object");
    const auto color = value.find("color");
    if (color == value.end() || !color->is_string()) return Fail(problem, where + ": no colour");
    const auto parsed = Game::Map::MapPaletteLoader::ParseColor(color->get_ref<const std::string&>());
    if (!parsed) return Fail(problem, where + ": colour is not #RRGGBB or #RRGGBBAA");
    part.color = *parsed;

    const auto points = value.find("points");
    if (points == value.end() || !points->is_array()) return Fail(problem, where + ": no points");
    // The points are one flat list, x0, y0, x1, y1 and so on, so this counts numbers and not
    // points. The limits below are therefore doubled: 6 numbers are 3 points, the fewest that
    // enclose an area, and 512 are 256 points.
    const size_t count = points->size();
    // An even count is what lets the loop below read element i + 1 without running past the end.
    if (count % 2 != 0) return Fail(problem, where + ": an odd number of coordinates");
    if (count < 6 || count > 2 * AirPlaneSkinLoader::kMaxPointsPerPart)
        return Fail(problem,
                    where + ": needs 3 to " + std::to_string(AirPlaneSkinLoader::kMaxPointsPerPart) + " points");
    part.points.clear();
    part.points.reserve(count / 2);
    for (size_t i = 0; i < count; i += 2) {
        const Json& x = (*points)[i];
        const Json& y = (*points)[i + 1];
        if (!x.is_number() || !y.is_number()) return Fail(problem, where + ": a coordinate is not a number");
        const glm::vec2 point(x.get<float>(), y.get<float>());
        // A number such as 1e39 is valid JSON but too large for a float, where it becomes
        // infinity. The type check above lets it through, so it has to be caught after the
        // conversion.
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return Fail(problem, where + ": a coordinate is not finite");
        part.points.push_back(point);
    }
    return true;
}

bool ReadSkin(const Json& value, const std::string& where, AirPlaneSkinData& skin, std::string* problem) {
    if (!value.is_object()) return Fail(problem, where + ": not an object");
    // The name is optional, and one that is not a string is passed over rather than refused,
    // unlike a bad size.
    if (const auto name = value.find("name"); name != value.end() && name->is_string())
        skin.Name = name->get<std::string>();
    // Without a size the skin keeps the default of 1 that AirPlaneSkinData gives it.
    if (const auto size = value.find("size"); size != value.end()) {
        if (!size->is_number()) return Fail(problem, where + ": size is not a number");
        skin.Size = size->get<float>();
        // Both tests are needed: infinity is above 0, and NaN compares false with everything, so
        // the second test alone would accept them.
        if (!std::isfinite(skin.Size) || skin.Size <= 0.0f) return Fail(problem, where + ": size must be above 0");
    }
    const auto parts = value.find("parts");
    if (parts == value.end() || !parts->is_array() || parts->empty()) return Fail(problem, where + ": no parts");
    if (parts->size() > AirPlaneSkinLoader::kMaxParts)
        return Fail(problem, where + ": more than " + std::to_string(AirPlaneSkinLoader::kMaxParts) + " parts");
    // Sized up front so that ReadPart fills each element in place; the order of the file is kept.
    skin.Parts.resize(parts->size());
    for (size_t i = 0; i < parts->size(); ++i)
        if (!ReadPart((*parts)[i], where + " part " + std::to_string(i), skin.Parts[i], problem)) return false;
    return true;
}

// One polygon of four corners: the nose at y 0.5, two wing tips at y -0.4 and, between them, a
// notch at y -0.2 that gives the tail its cut. The outline is concave because of that notch.
AirPlaneSkinData Arrowhead(std::string name, Platform::Color color, float size) {
    AirPlaneSkinData skin;
    skin.Name = std::move(name);
    skin.Size = size;
    skin.Parts.push_back({{{0.0f, 0.5f}, {0.35f, -0.4f}, {0.0f, -0.2f}, {-0.35f, -0.4f}}, color});
    return skin;
}

}  // namespace

std::optional<AirPlaneSkinSet> AirPlaneSkinLoader::Parse(std::string_view text, std::string* problem) {
    std::string parseProblem;
    const auto document = Platform::JsonText::Parse(text, &parseProblem);
    if (!document) {
        Fail(problem, "not JSON: " + parseProblem);
        return std::nullopt;
    }
    if (!document->is_object()) {
        Fail(problem, "not an object");
        return std::nullopt;
    }
    const auto format = document->find("format");
    // The type is tested before `get`, since the JSON library throws when a value is read as an
    // incompatible type. A format written as 1.0 is a floating-point number there and is refused.
    if (format == document->end() || !format->is_number_integer() || format->get<int64_t>() != kFormat) {
        Fail(problem, "format is not " + std::to_string(kFormat));
        return std::nullopt;
    }

    AirPlaneSkinSet set;
    const auto skins = document->find("skins");
    if (skins == document->end() || !skins->is_array() || skins->empty()) {
        Fail(problem, "no skins");
        return std::nullopt;
    }
    // The number of levels comes from the file alone; the ten of Fallback are no requirement here.
    set.Levels.resize(skins->size());
    for (size_t i = 0; i < skins->size(); ++i) {
        const Json& entry = (*skins)[i];
        const std::string where = "skin " + std::to_string(i);
        if (!ReadSkin(entry, where, set.Levels[i], problem)) return std::nullopt;
        // The list is indexed by level, so a level written beside a skin must be its position.
        if (const auto level = entry.find("level");
            level != entry.end() && (!level->is_number_integer() || level->get<int64_t>() != static_cast<int64_t>(i))) {
            // The third skin may say level 2 or leave the level out; with level 3 it ends up here,
            // as positions count from 0.
            Fail(problem, where + ": level is not " + std::to_string(i));
            return std::nullopt;
        }
    }
    const auto special = document->find("special");
    if (special == document->end()) {
        Fail(problem, "no special jet");
        return std::nullopt;
    }
    // The special jet goes through the same checks as a level's skin, but a `level` written beside
    // it is not looked at.
    if (!ReadSkin(*special, "special", set.Special, problem)) return std::nullopt;
    return set;
}

std::optional<AirPlaneSkinSet> AirPlaneSkinLoader::Load(const Platform::Resources& resources, std::string* problem) {
    const auto text = resources.TryLoadText(kResourcePath);
    if (!text) {
        Fail(problem, "no text asset at " + std::string(kResourcePath));
        return std::nullopt;
    }
    return Parse(*text, problem);
}

AirPlaneSkinSet AirPlaneSkinLoader::LoadOrFallback(const Platform::Resources& resources) {
    std::string problem;
    // Load sets `problem` on every path that returns nothing, so the line logged below has a
    // reason to show.
    if (auto set = Load(resources, &problem)) return std::move(*set);
    Helpers::Logging::LogManager::Error("Airplane skins refused, flying plain ones: " + problem);
    return Fallback();
}

AirPlaneSkinSet AirPlaneSkinLoader::Fallback() {
    static constexpr Platform::Color kColors[] = {
        Platform::Color::FromBytes(0xE8, 0xEC, 0xEF), Platform::Color::FromBytes(0x66, 0xBB, 0x6A),
        Platform::Color::FromBytes(0x4D, 0xB6, 0xAC), Platform::Color::FromBytes(0x42, 0xA5, 0xF5),
        Platform::Color::FromBytes(0x79, 0x86, 0xCB), Platform::Color::FromBytes(0xBA, 0x68, 0xC8),
        Platform::Color::FromBytes(0xF0, 0x62, 0x92), Platform::Color::FromBytes(0xFF, 0x8A, 0x65),
        Platform::Color::FromBytes(0x54, 0x6E, 0x7A), Platform::Color::FromBytes(0xFF, 0xD5, 0x4F)};
    AirPlaneSkinSet set;
    // Sizes run from 0.8 at level 0 to 0.8 + 0.05 * 9 = 1.25 at level 9, which keeps the special
    // jet's 1.3 the largest. The number of levels follows the colour table, so adding a colour
    // adds a level.
    for (size_t i = 0; i < std::size(kColors); ++i)
        set.Levels.push_back(Arrowhead("Level " + std::to_string(i), kColors[i], 0.8f + 0.05f * static_cast<float>(i)));
    set.Special = Arrowhead("Special Jet", Platform::Color::FromBytes(0xE5, 0x39, 0x35), 1.3f);
    return set;
}

}  // namespace Game::AirPlanes
