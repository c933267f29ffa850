/*
 * Creates the popup node, registers the popup with the composition's services and hands it to the
 * merge button in the callback given to Wire.
 */
#include "game/ui/offers/RewardedOfferPopupInstaller.h"

#include "framework/scenes/Composition.h"
#include "game/ui/incremental/Button_Merge.h"
#include "game/ui/offers/RewardedOfferPopupStandIn.h"
#include "platform/engine/Engine.h"
#include "platform/core/Node.h"

namespace Game::UI {

void InstallRewardedOfferPopup(Helpers::OrvoScenes::Composition& composition) {
    Platform::Engine& engine = composition.engine();
    // The real popup takes the stand-in's place here.
    auto& popup = engine.CreateNode("RewardedOfferPopup").AddComponent<RewardedOfferPopupStandIn>();
    composition.services().AddComponent(popup);
    // Both captures are references, so the engine and the popup must still be alive when the
    // callback runs.
    composition.Wire([&engine, &popup] {
        if (auto* merge = engine.FindComponent<Button_Merge>()) merge->SetOfferPopup(&popup);
    });
}

}  // namespace Game::UI
