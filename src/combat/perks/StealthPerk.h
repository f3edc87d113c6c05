#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

class Character;
class CharacterCustomization;
class ParticleSystem;
class PlayerStatsHandler;
class PlayerTargetUnit;
class SkinnedMeshRenderer;

/// The perk that hides the agent while it stands still. Lifting the finger hides it, moving again shows it; hidden,
/// it cannot be detected, and role-filtered searches pass it by. Death reveals it and switches the perk off until a
/// revive.
///
/// Hidden, the agent either wears the look of `stealthTemplate` on its own body (`showAsCharacter`) or stands in as a
/// separate model, such as a potted plant, in its place.
class StealthPerk : public PlayerPerk {
public:
    enum class VisibilityState { Visible = 0, Invisible = 1 };

    static void Describe(Fields<StealthPerk>& fields);

    /// Whether enemies may notice the agent now.
    bool Detectable() const { return visibilityState == VisibilityState::Visible; }
    VisibilityState State() const { return visibilityState; }

    /// Shows the agent and gives it back its role.
    void MakeVisible();
    /// Hides the agent and takes its role away; `silent` leaves out the puff.
    void MakeInvisible(bool silent);
    /// Takes another hidden look and applies it at once, keeping whether the agent is hidden.
    void Setup(const Ref<ParticleSystem>& effect, const Ref<SceneObject>& look, bool asCharacter);
    /// Applies the present look again, keeping whether the agent is hidden.
    void Refresh();
    void ReInit();
    void PlayHideEffect();
    void ShowAsCharacter();
    void HideAsCharacter();
    void ShowAsModel();
    void HideAsModel();
    /// Holds the perk's object at its resting turn while a stand-in model shows.
    void AddRotationConstraint();
    void RemoveRotationConstraint();

    Ref<SceneObject> stealthTemplate;
    Ref<ParticleSystem> hideEffectTemplate;
    bool showAsCharacter = true;
    Ref<SkinnedMeshRenderer> characterSkinnedMeshRenderer;
    /// A switched-off copy of the body that keeps the agent's own look.
    Ref<SkinnedMeshRenderer> originalSkinnedMeshRenderer;
    Ref<CharacterCustomization> customization;
    Ref<SceneObject> currModel;
    Ref<SceneObject> rotationConstraintProto;
    float originalScale = 1;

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
    void RestoreOwnLook();
    void HideWeapon(bool hide);

    VisibilityState visibilityState = VisibilityState::Visible;
    bool started = false;
    Ref<Character> agent;
    Ref<PlayerStatsHandler> stats;
    Ref<PlayerTargetUnit> unit;
};

} // namespace topfloor
