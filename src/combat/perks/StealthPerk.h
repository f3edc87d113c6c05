#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

class Character;
class PlayerStatsHandler;
class PlayerTargetUnit;

/// The perk that hides the agent while it stands still. Lifting the finger hides it, moving again shows it; hidden,
/// it cannot be detected, and role-filtered searches pass it by. Death reveals it and switches the perk off until a
/// revive.
class StealthPerk : public PlayerPerk {
public:
    enum class VisibilityState { Visible = 0, Invisible = 1 };

    /// Whether enemies may notice the agent now.
    bool Detectable() const { return visibilityState == VisibilityState::Visible; }
    VisibilityState State() const { return visibilityState; }

    /// Shows the agent and gives it back its role.
    void MakeVisible();
    /// Hides the agent and takes its role away.
    void MakeInvisible(bool silent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMoveBegin();
    void OnMoveEnd();
    void OnDeath();
    void OnRevive() { SetEnabled(true); }
    void Listen(bool on);

    VisibilityState visibilityState = VisibilityState::Visible;
    bool started = false;
    Ref<Character> agent;
    Ref<PlayerStatsHandler> stats;
    Ref<PlayerTargetUnit> unit;
};

} // namespace topfloor
