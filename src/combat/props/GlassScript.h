#pragma once

#include <vector>

#include "combat/props/Breakable.h"

namespace topfloor {

class MeshRenderer;
class Rigidbody;

/// A glass pane that gives way to everything: shots, blasts, falling corpses, flying projectiles. It shatters into
/// shards that stay where the pane stood.
class GlassScript : public Breakable {
public:
    static void Describe(Fields<GlassScript>& fields);

    bool ShouldBreak(BreakSource source) override;

private:
    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void BreakVirtual(Vec3 pos, Vec3 impulse) override;
    /// A dead body's bones, or a player projectile; never a living agent or enemy.
    static bool CollisionTest(const Collision& collision);

    /// Without it, the broken pane keeps blocking with its collider, and only its glass disappears.
    bool passableWhenBroken = true;
    float power = 1;
    Ref<Transform> brokenParent;
    Ref<MeshRenderer> clearGlass;
    std::vector<Ref<Rigidbody>> glassParts;
};

} // namespace topfloor
