#pragma once

#include <vector>

#include "ai/bosses/BossBaseFSM.h"

namespace topfloor {

class PatrolModFSM;

/// The ordinary boss: once its fight starts it patrols, shoots while it sees the agent and searches when it loses it.
/// Each hit it survives sends it running to its next point, and a patrolling boss takes its next route afterwards.
class BossFSM : public BossBaseFSM {
public:
    enum class PhasesType { Default = 0, Patrol = 1, Rotational = 2 };

    static void Describe(Fields<BossFSM>& fields);

    /// A boss takes no part in the level's alarm.
    void Alert(Vec3) override {}
    void StartFight() override;
    /// The boss was hit; the death blow only moves the bar.
    void OnDamage(float dmg, Vec3 hitImpulse);

    int CurrentPatrolPointsGroup() const { return currentPatrolPointsGroup; }

protected:
    void Start() override;
    void Cycle(float delta) override;

private:
    PhasesType phasesType = PhasesType::Default;
    std::vector<Ref<Transform>> patrolPointsGroups;
    Ref<BossPhasesModFSM> _phases;
    int currentPatrolPointsGroup = 0;
    Ref<PatrolModFSM> patrol;
};

} // namespace topfloor
