#pragma once

#include <vector>

#include "combat/props/Breakable.h"

namespace topfloor {

class MeshRenderer;
class Rigidbody;

/// A thin wall that only a blast blows open.
class BreakableWall : public Breakable {
public:
    static void Describe(Fields<BreakableWall>& fields);

    bool ShouldBreak(BreakSource source) override;

private:
    void Awake() override;
    void BreakVirtual(Vec3 pos, Vec3 impulse) override;

    bool passableWhenBroken = true;
    float power = 1;
    Ref<Transform> brokenParent;
    Ref<MeshRenderer> clear;
    std::vector<Ref<Rigidbody>> brokenParts;
};

} // namespace topfloor
