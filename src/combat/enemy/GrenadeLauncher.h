#pragma once

#include <cstdint>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Projectile;

/// A developer's tool: each press of the space bar throws a copy of `grenade` from here at `target`, hurting the units
/// whose roles are in `HitRoleMask`.
class GrenadeLauncher : public Behaviour {
public:
    static void Describe(Fields<GrenadeLauncher>& fields);

private:
    void Update() override;

    Ref<Projectile> grenade;
    Ref<Transform> target;
    std::int32_t HitRoleMask = 0;
};

} // namespace topfloor
