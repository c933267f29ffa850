/*
 * Writes the airplane and destination counts into their texts, once at the scene's start and again
 * at each call of a static update. The static updates go through the instance that OnInject
 * registers, so a purchase can refresh the texts without holding a reference to this component.
 */
#include "game/ui/incremental/IncrementalInfo.h"

#include <string>

#include "game/map/GameProgress.h"
#include "game/user/SaturatingMath.h"
#include "game/user/UserDataManager.h"
#include "platform/ui/Text.h"

namespace Game::UI {

Platform::Ref<IncrementalInfo> IncrementalInfo::_instance;

void IncrementalInfo::OnInject(Helpers::User::UserDataManager& udm) {
    _instance = HandleAs<IncrementalInfo>();
    _udm = &udm;
}

void IncrementalInfo::Start() {
    UpdateAirPlaneAmount();
    UpdateDestinationAmount();
}

void IncrementalInfo::OnDestroy() {
    // A later info may have registered itself by now, and its registration has to survive this
    // one's end.
    if (_instance.Get() == this) _instance = nullptr;
}

void IncrementalInfo::UpdateAirPlaneAmount() {
    IncrementalInfo* info = Instance();
    if (!info || !info->_udm) return;
    if (auto* text = info->_airPlaneAmountText.Get())
        text->SetString(std::to_string(Game::Map::GameProgress::GetAllMapsAirPlaneAmount(info->_udm->Progress)));
}

void IncrementalInfo::UpdateDestinationAmount() {
    IncrementalInfo* info = Instance();
    if (!info || !info->_udm) return;
    const auto& progress = info->_udm->Progress;
    // CurrentMapID counts from zero, so the free first destinations number CurrentMapID + 1: with
    // 7 bought on map 2 the text reads 7 + 3 = 10.
    const int32_t amount = Helpers::User::AddSaturating(Game::Map::GameProgress::GetAllMapsDestinationAmount(progress),
                                                        Helpers::User::AddSaturating(progress.CurrentMapID, 1));
    if (auto* text = info->_destinationAmountText.Get()) text->SetString(std::to_string(amount));
}

}  // namespace Game::UI
