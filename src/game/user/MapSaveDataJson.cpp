/*
 * Turns a map record into JSON members and back. Each value is written and read under the same
 * key, and the airplane list is handled entry by entry through WritePlane and ReadPlane. A key
 * changed on one side must change on the other, and records already written still carry the old
 * one.
 */
#include "game/user/MapSaveDataJson.h"

#include "platform/json/JsonReader.h"
#include "platform/json/JsonWriter.h"

namespace Helpers::User {

namespace {

void WritePlane(Platform::JsonWriter& out, const MapSavePlaneData& plane) {
    out.Write("AirPlaneLevel", plane.AirPlaneLevel).Write("AirPlaneCount", plane.AirPlaneCount);
}

void ReadPlane(Platform::JsonReader& in, MapSavePlaneData& plane) {
    in.Read("AirPlaneLevel", plane.AirPlaneLevel);
    in.Read("AirPlaneCount", plane.AirPlaneCount);
}

}  // namespace

void MapSaveDataJson::Write(Platform::JsonWriter& out, const MapSaveData& map) {
    out.Write("MapID", map.MapID)
        .Write("CurrentMapZoneID", map.CurrentMapZoneID)
        .Write("PurchasedDestinationCount", map.PurchasedDestinationCount)
        .WriteArray("AirPlanes", map.AirPlanes, WritePlane)
        .Write("MapTotalAirPlanesCount", map.MapTotalAirPlanesCount);
}

void MapSaveDataJson::Read(Platform::JsonReader& in, MapSaveData& map) {
    in.Read("MapID", map.MapID);
    in.Read("CurrentMapZoneID", map.CurrentMapZoneID);
    in.Read("PurchasedDestinationCount", map.PurchasedDestinationCount);
    in.ReadArray("AirPlanes", map.AirPlanes, ReadPlane);
    // Taken as stored, not summed from the airplanes read above.
    in.Read("MapTotalAirPlanesCount", map.MapTotalAirPlanesCount);
}

}  // namespace Helpers::User
