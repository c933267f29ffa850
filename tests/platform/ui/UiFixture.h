#pragma once

#include <string>
#include <vector>

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTarget.h"
#include "platform/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace Testing {

// A pointer target that writes down what reached it, as "name.down" / "name.up" / "name.click".
class PointerProbe : public Platform::Component, public Platform::PointerTarget {
public:
    explicit PointerProbe(std::vector<std::string>& journal) : journal_(journal) {}
    void OnPointerDown(const Platform::PointerEvent&) override { Note("down"); }
    void OnPointerUp(const Platform::PointerEvent&) override { Note("up"); }
    void OnPointerClick(const Platform::PointerEvent&) override { Note("click"); }

private:
    void Note(const char* what) { journal_.push_back(GetNode().Name() + "." + what); }
    std::vector<std::string>& journal_;
};

// A screen-space canvas on a 1080 x 1920 screen with an event system, and helpers for boxes.
class UiFixture : public EngineFixture {
protected:
    std::vector<std::string> journal;
    Platform::Node& system = engine.CreateNode("EventSystem");
    Platform::EventSystem& events = system.AddComponent<Platform::EventSystem>();
    Platform::Node& canvasNode = engine.CreateNode("Canvas");
    Platform::Canvas& canvas = canvasNode.AddComponent<Platform::Canvas>();

    UiFixture() { engine.input().SetScreen({1080.0f, 1920.0f}, 440.0f); }

    // A box anchored at the canvas's bottom left: its rectangle runs from `min` for `size`, in canvas units.
    Platform::Node& Box(Platform::Node& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Platform::Node& node = parent.CreateChild(name);
        auto& rect = node.AddComponent<Platform::UiRect>();
        rect.SetPivot({0.0f, 0.0f});
        rect.Place({0.0f, 0.0f}, min, size);
        node.AddComponent<Platform::Image>();
        return node;
    }
    Platform::Node& Button(Platform::Node& parent, const std::string& name, glm::vec2 min, glm::vec2 size) {
        Platform::Node& node = Box(parent, name, min, size);
        node.AddComponent<PointerProbe>(journal);
        return node;
    }
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    static Platform::Touch Finger(int id, glm::vec2 position, Platform::TouchPhase phase) {
        Platform::Touch touch;
        touch.fingerId = id;
        touch.position = position;
        touch.phase = phase;
        return touch;
    }
};

}  // namespace Testing
