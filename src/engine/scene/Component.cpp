#include "engine/scene/Component.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Transform.h"

namespace topfloor {

std::string Component::Path() const {
    return object->Path() + ", " + TypeName(typeid(*this));
}

void Component::SetEnabled(bool on) {
    enabled = on;
    // One that is still waiting to wake keeps its turn.
    if (awake) Lifecycle::Sync(*this);
}

void Component::WatchMoves() {
    watchesMoves = true;
    GetTransform().watched = true;
    GetTransform().Refresh();
}

} // namespace topfloor
