#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Layers.h"

namespace topfloor {

class DoorScript;

/// The key the agent carries. It opens every locked door that the agent comes near with nothing in the way; a key
/// with an object is used up by the first door, one taken silently never is.
class KeyOnCharacter : public Behaviour {
public:
    static void Describe(Fields<KeyOnCharacter>& fields);

    /// Takes a key object and carries it in the agent's hand pose.
    void TakeKey(const Ref<SceneObject>& keyObject);
    /// Takes a key that has no object.
    void TakeKeySilent() { hasKey = true; }

    const Ref<SceneObject>& Key() const { return key; }

    bool hasKey = false;

private:
    void Start() override;
    void Update() override;

    LayerMask wallsMask;
    Vec3 locPos{0};
    Vec3 locAng{0};
    Vec3 locScale{1};
    Ref<SceneObject> key;
    std::vector<Ref<DoorScript>> doors;
};

} // namespace topfloor
