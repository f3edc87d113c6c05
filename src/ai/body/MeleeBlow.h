#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class EnemyFSM;

/// The fists of an enemy that fights hand to hand: while the enemy lives and the agent stands within reach in front
/// of it, it strikes once every pause, with a push away from the enemy.
class MeleeBlow : public Behaviour {
public:
    static void Describe(Fields<MeleeBlow>& fields);

private:
    void Awake() override;
    void Update() override;

    float reach = 1.1f;
    float damage = 1;
    float pause = 0.9f;
    float push = 6;
    float cooldown = 0;
    Ref<EnemyFSM> enemy;
};

} // namespace topfloor
