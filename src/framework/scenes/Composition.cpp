/*
 * Keeps a queue of wiring steps for one scene and runs them in a single pass, in the order they
 * were queued.
 */
#include "framework/scenes/Composition.h"

#include <utility>

namespace Helpers::OrvoScenes {

Composition::Composition(Platform::Engine& engine, Platform::Scene& scene, ServiceRegistry& services)
    : _engine(engine), _scene(scene), _services(services) {}

void Composition::Wire(std::function<void()> step) {
    if (step) _wiring.push_back(std::move(step));
}

void Composition::RunWiring() {
    // By index: a step may queue more.
    for (size_t i = 0; i < _wiring.size(); ++i) {
        // Moved out first, because a step that queues another can make the vector reallocate while
        // it runs.
        std::function<void()> step = std::move(_wiring[i]);
        step();
    }
    _wiring.clear();
}

}  // namespace Helpers::OrvoScenes
