#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class SkinnedMeshRenderer;

/// Dresses the boss's body in the look of the contract it ends: its material and its mesh, where the contract names
/// them.
class BossAppearenceChanger : public Behaviour {
public:
    static void Describe(Fields<BossAppearenceChanger>& fields);

protected:
    void Start() override;

private:
    Ref<SkinnedMeshRenderer> bossRenderer;
};

} // namespace topfloor
