/*
 * Clones a component by creating one of the same class and then copying the listed fields across.
 */
#include "framework/ComponentsExtensions.h"

#include "engine/fields/ClassInfo.h"

namespace topfloor {

Ref<Component> ComponentsExtensions::AddComponent(SceneObject& object, const Component& toAdd) {
    const Ref<Component> added = object.AddComponent(toAdd.Class());
    return GetCopyOf(*added, toAdd);
}

Ref<Component> ComponentsExtensions::GetCopyOf(Component& comp, const Component& other) {
    // Classes are compared by identity, so a derived class does not match its base.
    if (&comp.Class() != &other.Class()) return nullptr;
    CopyFields(comp, other);
    return &comp;
}

} // namespace topfloor
