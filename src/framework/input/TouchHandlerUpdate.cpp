/*
 * Passes each engine frame on to a touch handler; Adopt also takes ownership of it, while Release
 * only clears the pointer and leaves Update idle.
 */
#include "framework/input/TouchHandlerUpdate.h"

#include "framework/input/TouchHandler.h"
#include "platform/core/Node.h"

namespace Helpers::TouchSystem {

TouchHandlerUpdate::~TouchHandlerUpdate() = default;

void TouchHandlerUpdate::Adopt(std::unique_ptr<TouchHandler> handler) {
    handler_ = handler.get();
    owned_ = std::move(handler);
}

void TouchHandlerUpdate::Awake() { GetNode().KeepAcrossScenes(); }

void TouchHandlerUpdate::Update() {
    if (handler_) handler_->Dispatch();
}

}  // namespace Helpers::TouchSystem
