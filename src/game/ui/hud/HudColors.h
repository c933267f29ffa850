#pragma once

#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/TextMaterial.h"

namespace Game::UI {

// The play screen's own colours beside the shared button look: panels, badges, icons, and the halo
// of texts that stand over the map. Panels are nearly opaque, so the map never shows through text.
struct HudColors {
    static constexpr glm::vec4 kPanel{0x1E / 255.0f, 0x27 / 255.0f, 0x33 / 255.0f, 0.94f};
    static constexpr glm::vec4 kCaption{0xC9 / 255.0f, 0xD3 / 255.0f, 0xDF / 255.0f, 1.0f};
    static constexpr glm::vec4 kBadge{0xFF / 255.0f, 0xC1 / 255.0f, 0x07 / 255.0f, 1.0f};
    static constexpr glm::vec4 kBadgeInk{0x24 / 255.0f, 0x1A / 255.0f, 0x00 / 255.0f, 1.0f};
    static constexpr glm::vec4 kArrow{0xFF / 255.0f, 0xC1 / 255.0f, 0x07 / 255.0f, 1.0f};
    static constexpr glm::vec4 kLock{0xFF / 255.0f, 0xD5 / 255.0f, 0x4F / 255.0f, 1.0f};
    static constexpr glm::vec4 kCoin{0xFF / 255.0f, 0xC1 / 255.0f, 0x07 / 255.0f, 1.0f};
    static constexpr glm::vec4 kOverMapHalo{0x10 / 255.0f, 0x17 / 255.0f, 0x25 / 255.0f, 0.9f};
    static constexpr float kOverMapHaloFraction = 0.12f;

    // The tutorial arrow's place above its card and the top of its bob: its lowest point stays
    // clear of the card's title.
    static constexpr float kArrowRestY = 200.0f;
    static constexpr float kArrowBobY = 232.0f;

    // The sprite name of an icon of the shipped set (assets/sprites/icons).
    static std::string Icon(std::string_view name) {
        return name.starts_with("icons/") ? std::string(name) : "icons/" + std::string(name);
    }
    // White text with a dark halo, for texts drawn over the map.
    static std::shared_ptr<Platform::TextMaterial> OverMapMaterial() {
        auto material = std::make_shared<Platform::TextMaterial>();
        material->name = "over-map";
        material->outlineColor = kOverMapHalo;
        material->outlineFraction = kOverMapHaloFraction;
        return material;
    }
};

}  // namespace Game::UI
