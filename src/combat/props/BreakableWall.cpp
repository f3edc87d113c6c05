/*
 * Swaps the intact wall for its prepared pieces when a blast breaks it. Awake collects the pieces
 * once, and BreakVirtual shows them, puts them in place, scatters them and hands them over to be
 * retired.
 */
#include "combat/props/BreakableWall.h"

#include "combat/props/Fragments.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"

namespace topfloor {

void BreakableWall::Describe(Fields<BreakableWall>& fields) {
    fields.Inherit<Breakable>();
    fields.Add("passableWhenBroken", &BreakableWall::passableWhenBroken);
    fields.Add("power", &BreakableWall::power);
    fields.Require("brokenParent", &BreakableWall::brokenParent);
    fields.Require("clear", &BreakableWall::clear);
}

bool BreakableWall::ShouldBreak(BreakSource source) {
    CheckSource(source);
    return source == BreakSource::FromExplosion;
}

void BreakableWall::Awake() {
    brokenParts = Fragments::Find(brokenParent);
}

void BreakableWall::BreakVirtual(Vec3 pos, Vec3 impulse) {
    brokenParent->GetObject().SetActive(true);
    // A passable wall switches its whole object off, colliders included; otherwise only the intact
    // renderer goes and the object stays active.
    if (passableWhenBroken) {
        GetObject().SetActive(false);
    } else {
        clear->SetEnabled(false);
    }
    // The pose is taken at the moment of breaking and applied before the scatter, so the pieces
    // are pushed from where the intact wall stood.
    const Transform& intact = clear->GetTransform();
    brokenParent->SetPose(intact.Position(), intact.Rotation());
    Fragments::Scatter(brokenParts, pos, impulse, power, 0.5f, 0.3f, 0.5f);
    Fragments::Retire(*this, brokenParts, 2 + 0.5f * Random::Value());
}

} // namespace topfloor
