#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class EnemyFSM;

/// Counts the level's kills into a value asset, one for every enemy that dies: the score that the level's end reports.
/// The asset goes back to its default with every new scene, so each level counts from nought.
class KillCounter : public Behaviour {
public:
    static void Describe(Fields<KillCounter>& fields);

private:
    void Start() override;
    void OnKill(EnemyFSM& enemy);

    IntegerReference kills;
};

} // namespace topfloor
