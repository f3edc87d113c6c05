#pragma once

#include <vector>

#include "ai/bosses/BossBaseFSM.h"

namespace topfloor {

class BossToxicTrail;
class PatrolModFSM;

/// The toxic boss: it fights as the ordinary boss, but holds its height, lays its trail only while it reels from a
/// hit, and leaves its stream only once the stream says it is done.
class BossStreamFSM : public BossBaseFSM {
public:
    enum class PhasesType { Default = 0, Patrol = 1, Rotational = 2 };

    static void Describe(Fields<BossStreamFSM>& fields);

    /// How long after its start the boss's height is taken.
    static constexpr float heightDelay = 0.5f;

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
    void TakeRoute();
    void TakeHeight();

    PhasesType phasesType = PhasesType::Default;
    std::vector<Ref<Transform>> patrolPointsGroups;
    Ref<BossPhasesModFSM> _phases;
    int currentPatrolPointsGroup = 0;
    Ref<BossToxicTrail> trail;
    float y0 = 0;
    bool heightTaken = false;
};

} // namespace topfloor
