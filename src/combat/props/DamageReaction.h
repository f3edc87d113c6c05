#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Damageable;

/// The base of the small components that answer the hits and the death of the hit points on their object. Each finds
/// them on its first frame and listens from then on.
class DamageReaction : public Behaviour {
protected:
    void Start() override;
    /// A hit that left the body alive.
    virtual void OnDamage() {}
    /// The hit that killed.
    virtual void OnDeath() {}

    Ref<Damageable> damageable;

private:
    void HeardDamage(float, Vec3) { OnDamage(); }
    void HeardDeath(float, Vec3) { OnDeath(); }
};

} // namespace topfloor
