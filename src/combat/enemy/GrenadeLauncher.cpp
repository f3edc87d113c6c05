/*
 * Turns a press of the space bar into one grenade, thrown from this object's position at the
 * target's position at that moment.
 */
#include "combat/enemy/GrenadeLauncher.h"

#include "combat/enemy/Projectile.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void GrenadeLauncher::Describe(Fields<GrenadeLauncher>& fields) {
    fields.Require("grenade", &GrenadeLauncher::grenade);
    fields.Require("target", &GrenadeLauncher::target);
    fields.Add("HitRoleMask", &GrenadeLauncher::HitRoleMask);
}

void GrenadeLauncher::Update() {
    if (!Input::GetKeyDown(Key::Space)) return;
    const Vec3 from = GetTransform().Position();
    const Ref<Projectile> thrown = Instantiate(grenade, {.position = from, .rotation = Quat(1, 0, 0, 0)});
    // No damage or speed is set before the launch, so the copy flies with the values of its
    // template.
    thrown->Launch({.targetPosition = target->Position(), .launchPoint = from, .owner = {}}, HitRoleMask);
}

} // namespace topfloor
