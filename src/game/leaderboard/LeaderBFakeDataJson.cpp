/*
 * Converts the generated leaderboard table to JSON text and back. `ToText` collects the members in
 * an ordered JSON object and lays out the text by hand, giving each array element its own line.
 * `FromText` parses, checks for an object, reads the members in strict mode and returns either a
 * whole table or nothing. The row helpers serve both directions, so a key changed in one must
 * change in the other.
 */
#include "game/leaderboard/LeaderBFakeDataJson.h"

#include <nlohmann/json.hpp>

#include "game/user/MapSaveDataJson.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWriter.h"

namespace Game::LeaderBoard {

namespace {

using Helpers::User::MapSaveData;
using Helpers::User::MapSaveDataJson;
using Platform::JsonReader;
using Platform::JsonWriter;

void WriteRow(JsonWriter& out, const LeaderBRankCreator& row) {
    out.Write("isYou", row.isYou)
        .Write("names", row.names)
        .Write("totalDestinationCount", row.totalDestinationCount)
        .WriteArray("MapSaveDatas", row.MapSaveDatas, MapSaveDataJson::Write);
}

void ReadRow(JsonReader& in, LeaderBRankCreator& row) {
    in.Read("isYou", row.isYou);
    in.Read("names", row.names);
    in.Read("totalDestinationCount", row.totalDestinationCount);
    in.ReadArray("MapSaveDatas", row.MapSaveDatas, MapSaveDataJson::Read);
}

}  // namespace

std::string LeaderBFakeDataJson::ToText(const LeaderB_FakeRankCreator& table) {
    JsonWriter out;
    out.Write("rankCount", table.rankCount)
        .Write("minDestinationCount", table.minDestinationCount)
        .Write("increaseDestinationCount", table.increaseDestinationCount)
        .Write("minAirPlaneCount", table.minAirPlaneCount)
        .Write("increaseAirPlaneCount", table.increaseAirPlaneCount);
    // The ordered type keeps members in the order they were added, so the same table gives the
    // same layout each time.
    nlohmann::ordered_json value = out.Value();
    value["_names"] = table._names;
    // The rows go through a second writer because `value` is by now a plain JSON object; only the
    // finished array is taken over from it.
    JsonWriter rows;
    rows.WriteArray("_LeaderBRankCreators", table._LeaderBRankCreators, WriteRow);
    value["_LeaderBRankCreators"] = rows.Value()["_LeaderBRankCreators"];
    // One competitor a line keeps the shipped file readable and its changes reviewable.
    std::string text = "{";
    bool first = true;
    for (const auto& [name, member] : value.items()) {
        // The separator goes before each member, which leaves no comma after the last one.
        text += first ? "\n" : ",\n";
        first = false;
        // Dumping the name as a JSON string adds the quotes and any escapes.
        text += nlohmann::ordered_json(name).dump() + ":";
        // This holds for every top-level array, so the names are also written one to a line. An
        // empty array takes the other branch and stays a compact [].
        if (member.is_array() && !member.empty()) {
            text += "[";
            // The comma again precedes each element but the first. Arrays nested inside an
            // element, such as a row's map records, stay on that element's line.
            for (size_t i = 0; i < member.size(); ++i) text += (i ? ",\n  " : "\n  ") + member[i].dump();
            text += "\n]";
        } else {
            text += member.dump();
        }
    }
    return text + "\n}\n";
}

std::optional<LeaderB_FakeRankCreator> LeaderBFakeDataJson::FromText(std::string_view text, std::string* problem) {
    const auto value = Platform::JsonText::Parse(text, problem);
    if (!value) return std::nullopt;
    // Valid JSON may still be a bare number or an array, which has no members to read.
    if (!value->is_object()) {
        if (problem) *problem = "the leaderboard table is not a JSON object";
        return std::nullopt;
    }
    LeaderB_FakeRankCreator table;
    JsonReader in(*value, JsonReader::Mode::Strict);
    in.Read("rankCount", table.rankCount);
    in.Read("minDestinationCount", table.minDestinationCount);
    in.Read("increaseDestinationCount", table.increaseDestinationCount);
    in.Read("minAirPlaneCount", table.minAirPlaneCount);
    in.Read("increaseAirPlaneCount", table.increaseAirPlaneCount);
    // A missing or non-array `_names` leaves the list empty, and entries that are not strings are
    // skipped without failing the read.
    if (const auto* names = in.Find("_names"); names && names->is_array())
        for (const auto& name : *names)
            if (name.is_string()) table._names.push_back(name.get<std::string>());
    in.ReadArray("_LeaderBRankCreators", table._LeaderBRankCreators, ReadRow);
    // Checked once after all the reads, so a failure in any of them discards the partly filled
    // table.
    if (in.Failed()) {
        if (problem) *problem = in.Problem();
        return std::nullopt;
    }
    return table;
}

}  // namespace Game::LeaderBoard
