#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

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

    bool active = false;
};

} // namespace topfloor
