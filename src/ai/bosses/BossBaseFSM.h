#pragma once

#include <vector>

#include "ai/EnemyFSM.h"

namespace topfloor {

class PatrolModFSM;

/// What every boss shares: a health bar on the display, a hit reaction, and a fight that waits for its introduction.
/// The introduction holds the boss turned to the agent while `bossLook` is set, and then calls `StartFight`.
class BossBaseFSM : public EnemyFSM {
public:
    static void Describe(Fields<BossBaseFSM>& fields);

    /// Whether the fight has begun.
    bool Active() const { return active; }
    void SetActive(bool value) { active = value; }
    /// Sets `bossLook`, for events bound in a scene.
    void LookAtPlayer(bool look) { bossLook = look; }
    /// Kept for events bound in a scene; the cone looks after itself.
    void SetVisionCone(bool) {}
    /// The introduction is over and the boss may fight.
    virtual void StartFight() {}

    /// While set, an ordinary or toxic boss only turns to face the agent.
    bool bossLook = false;

protected:
    /// Turns the boss on the floor toward the agent.
    void FacePlayer();
    /// Updates the display's health bar from the boss's hit points.
    void ShowHealth();
    /// A hit that leaves the boss alive sends it reeling through `phases`, if it has them; any hit moves the bar.
    void ReelFromHit(const Ref<BossPhasesModFSM>& phases, Vec3 hitImpulse);
    /// Puts the patrol on route `index` of `routes`; a boss that outlasts its routes keeps walking the last one.
    static void GiveRoute(PatrolModFSM& patrol, const std::vector<Ref<Transform>>& routes, int& index);
    /// Walks its round until it sees the agent, then fights.
    void MoveUntilSeen(bool seen, float delta);
    /// Searches until it sees the agent again, or until the search is over and it goes back to its round.
    void SearchUntilSeen(bool seen, float delta);
    /// Sends the search module to where the agent is.
    void HearThePlayer();

    bool active = false;
};

} // namespace topfloor
