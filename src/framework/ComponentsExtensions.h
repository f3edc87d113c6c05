#pragma once

#include "engine/scene/Component.h"

namespace topfloor {

/// Copies a component's settings onto another of its class, by the class's field list.
struct ComponentsExtensions {
    /// A new component of `toAdd`'s own class on `object`, with `toAdd`'s settings.
    static Ref<Component> AddComponent(SceneObject& object, const Component& toAdd);
    /// Copies every listed field of `other` onto `comp`, and answers `comp`; empty when the two are not of exactly
    /// the same class.
    static Ref<Component> GetCopyOf(Component& comp, const Component& other);
};

} // namespace topfloor
