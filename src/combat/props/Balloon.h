#pragma once

#include "combat/props/Breakable.h"

namespace topfloor {

class Rigidbody;

/// A balloon that hangs in place until something hits it, then drifts upwards and away.
class Balloon : public Breakable {
public:
    static void Describe(Fields<Balloon>& fields);

    bool ShouldBreak(BreakSource source) override;

private:
    void Start() override;
    void Update() override;
    void OnCollisionEnter(const Collision& collision) override;
    void BreakVirtual(Vec3 pos, Vec3 impulse) override;

    bool breaksByAliveEnemy = false;
    float antiGravity = 12;
    float shiftPower = 1;
    Ref<Rigidbody> rb;
};

} // namespace topfloor
