#pragma once

#include <memory>

#include "platform/core/Component.h"

namespace Helpers::TouchSystem {

class TouchHandler;

// Gives a touch handler its per-frame step, from a node of its own that survives scene changes.
// It owns the handler when the handler is the engine's shared one.
class TouchHandlerUpdate : public Platform::Component {
public:
    explicit TouchHandlerUpdate(TouchHandler& handler) : handler_(&handler) {}
    ~TouchHandlerUpdate() override;

    void Adopt(std::unique_ptr<TouchHandler> handler);
    void Release() { handler_ = nullptr; }

protected:
    void Awake() override;
    void Update() override;

private:
    TouchHandler* handler_;
    std::unique_ptr<TouchHandler> owned_;
};

}  // namespace Helpers::TouchSystem
