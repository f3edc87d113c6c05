#pragma once

#include "combat/trails/UnitTrail.h"

namespace topfloor {

class SprayShootModFSM;
class ToxicZone;

/// A boss's poison trail: a puddle every few metres, each poisoning with the very modifier of the boss's spray.
class BossToxicTrail : public UnitTrail {
public:
    static void Describe(Fields<BossToxicTrail>& fields);

protected:
    void Spawn(Vec3 position, Vec3 direction) override;

private:
    Ref<ToxicZone> toxicSpotTemplate;
    Ref<SprayShootModFSM> toxicShootMod;
};

} // namespace topfloor
