/*
 * Finds the current map's record by using CurrentMapID as a list index, once negative and too
 * large ids are ruled out.
 */
#include "game/user/UserProgress.h"

namespace Helpers::User {

MapSaveData* UserProgress::CurrentMapData() {
    if (CurrentMapID < 0 || static_cast<size_t>(CurrentMapID) >= MapSaveDatas.size()) return nullptr;
    return &MapSaveDatas[static_cast<size_t>(CurrentMapID)];
}

// Casting const away lets both forms share one range check; the other form modifies nothing
// itself.
const MapSaveData* UserProgress::CurrentMapData() const { return const_cast<UserProgress*>(this)->CurrentMapData(); }

}  // namespace Helpers::User
