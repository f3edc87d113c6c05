#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class SkinObject;
class SkinnedMeshRenderer;

/// Re-dresses a person in another look: hostages pick theirs with it, and the disguise borrows its renderer.
class SkinTransferer : public Behaviour {
public:
    static void Describe(Fields<SkinTransferer>& fields);

    /// Takes the first skinned mesh under the skin's object.
    void ApplySkin(const Ref<SkinObject>& skin);
    void ApplySkin(const Ref<SkinnedMeshRenderer>& skinnedMeshRenderer);
    const Ref<SkinnedMeshRenderer>& GetCurrentSkin() const { return currentMeshRenderer; }

private:
    void Awake() override;

    Ref<SkinnedMeshRenderer> currentMeshRenderer;
    Ref<SkinObject> newSkinOnWake;
};

} // namespace topfloor
