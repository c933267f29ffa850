#pragma once

#include "game/user/MapSaveData.h"

namespace Platform {
class JsonReader;
class JsonWriter;
}  // namespace Platform

namespace Helpers::User {

// The JSON members of one map record, as the save file and the leaderboard's table write them.
class MapSaveDataJson {
public:
    static void Write(Platform::JsonWriter& out, const MapSaveData& map);
    static void Read(Platform::JsonReader& in, MapSaveData& map);
};

}  // namespace Helpers::User
