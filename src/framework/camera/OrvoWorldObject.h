#pragma once

#include "framework/camera/InitializationType.h"
#include "framework/camera/ObjectReferenceState.h"
#include "platform/core/Component.h"

namespace Helpers::OrvoCameraSystem {

// A component that looks up its references once and remembers whether it found them, so the
// operations that need them can refuse cleanly instead of reaching for what is not there.
class OrvoWorldObject : public Platform::Component {
public:
    ObjectReferenceState ReferenceState() const { return _referenceState; }

protected:
    // Finds the references. The base has none to find.
    virtual void OnVariableInitialization(InitializationType /*type*/) {}

    ObjectReferenceState _referenceState = ObjectReferenceState::NotSet;
};

}  // namespace Helpers::OrvoCameraSystem
