#include "combat/perks/StealthPerk.h"

#include "combat/player/Character.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/SkinUtils.h"
#include "engine/animation/RotationConstraint.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"
#include "framework/FrameworkExtensions.h"
#include "framework/SingletonTimer.h"

namespace topfloor {
namespace {

/// The puff of a hiding agent rises from above its head.
constexpr Vec3 hideEffectOffset{0, 5.6f, 0};
// Seconds from the start of the puff until PlayHideEffect has its object destroyed.
constexpr float hideEffectLifetime = 2;
/// A revealed agent gets its own look back this long after it shows again.
constexpr float ownLookDelay = 2.2f;
/// A stand-in model pops up from 40% of its size.
constexpr float modelPopStart = 0.4f;
constexpr float modelPopTime = 0.5f;
constexpr float modelPopAmplitude = 1.1f;
constexpr float modelPopPeriod = 0.4f;

} // namespace

void StealthPerk::Describe(Fields<StealthPerk>& fields) {
    fields.Inherit<PlayerItem>();
    // Only the two templates and the kind of look are registered; the renderers, the scale and the
    // current model are filled in at run time.
    fields.Add("stealthTemplate", &StealthPerk::stealthTemplate);
    fields.Add("hideEffectTemplate", &StealthPerk::hideEffectTemplate);
    fields.Add("showAsCharacter", &StealthPerk::showAsCharacter);
}

void StealthPerk::Start() {
    // Set before Listen below. An OnEnable that comes earlier finds it false and subscribes
    // nothing, so the handlers are not added twice.
    started = true;
    if (GameConnector::instance) {
        agent = GameConnector::Player();
        stats = GameConnector::PlayerStats();
        unit = GameConnector::PlayerUnit();
        customization = GameConnector::PlayerCustomization();
    }
    // Without a GameConnector, or when it has no customization to give, the global instance still
    // provides the body renderer.
    if (!customization) customization = CharacterCustomization::instance;
    if (customization) characterSkinnedMeshRenderer = customization->CharRenderer();
    if (characterSkinnedMeshRenderer) {
        // The copy sits switched off under the body and keeps the agent's own mesh for the way back.
        Transform& bodyTransform = characterSkinnedMeshRenderer->GetTransform();
        const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(&characterSkinnedMeshRenderer->GetObject()),
                                                  Placement{.position = bodyTransform.Position(),
                                                            .rotation = bodyTransform.Rotation(),
                                                            .parent = Ref<Transform>(&bodyTransform)});
        if (copy) {
            originalSkinnedMeshRenderer = copy->GetComponent<SkinnedMeshRenderer>();
            copy->SetActive(false);
            originalScale = copy->GetTransform().LocalScale().x;
        }
    }
    // The revive brings the perk back, so this one subscription outlives the perk's being switched off.
    if (stats) stats->EventRevive += {this, &StealthPerk::OnRevive};
    Listen(true);
}

void StealthPerk::OnEnable() {
    PlayerPerk::OnEnable();
    if (started) Listen(true);
}

void StealthPerk::OnDisable() {
    PlayerPerk::OnDisable();
    if (started) Listen(false);
}

// Adds or removes the move and death handlers as one set. Each `+=` here needs its matching `-=`,
// because the perk goes through this pair at every death and revive. The revive handler is left
// out on purpose: it has to be heard while the perk is off.
void StealthPerk::Listen(bool on) {
    if (const Ref<GameInputProvider>& input = GameInputProvider::Instance()) {
        if (on) {
            input->EventInputMoveBegin += {this, &StealthPerk::OnMoveBegin};
            input->EventInputMoveEnd += {this, &StealthPerk::OnMoveEnd};
        } else {
            input->EventInputMoveBegin -= {this, &StealthPerk::OnMoveBegin};
            input->EventInputMoveEnd -= {this, &StealthPerk::OnMoveEnd};
        }
    }
    if (stats) {
        if (on) {
            stats->EventDeath += {this, &StealthPerk::OnDeath};
        } else {
            stats->EventDeath -= {this, &StealthPerk::OnDeath};
        }
    }
}

void StealthPerk::OnMoveBegin() {
    // The state check makes a repeated event harmless: a move that begins while the agent already
    // shows does not start another reveal.
    if (IsEnabled() && visibilityState == VisibilityState::Invisible) MakeVisible();
}

void StealthPerk::OnMoveEnd() {
    if (IsEnabled() && visibilityState == VisibilityState::Visible) MakeInvisible(false);
}

void StealthPerk::OnDeath() {
    // The reveal comes before the switch-off, since OnMoveBegin ignores input while the perk is
    // disabled and the agent would otherwise stay hidden.
    if (visibilityState == VisibilityState::Invisible) MakeVisible();
    SetEnabled(false);
}

void StealthPerk::MakeVisible() {
    visibilityState = VisibilityState::Visible;
    if (unit) unit->SetRole(UnitRole::Player);
    // Brings back all the renderers the agent collected; the branch below then only has to undo
    // the particular look.
    if (agent) agent->SetVisible(true);
    if (showAsCharacter) {
        HideAsCharacter();
    } else {
        HideAsModel();
    }
}

void StealthPerk::MakeInvisible(bool silent) {
    if (unit) unit->SetRole(UnitRole::None);
    visibilityState = VisibilityState::Invisible;
    if (!silent) PlayHideEffect();
    // Must come before the look is shown: this switches the agent's renderers off, and
    // ShowAsCharacter afterwards switches the body's renderer on again with the hidden look. In
    // the other order the disguised body could vanish too.
    if (agent) agent->SetVisible(false);
    if (showAsCharacter) {
        ShowAsCharacter();
        HideWeapon(false);
    } else {
        ShowAsModel();
        HideWeapon(true);
    }
}

void StealthPerk::Setup(const Ref<ParticleSystem>& effect, const Ref<SceneObject>& look, bool asCharacter) {
    hideEffectTemplate = effect;
    stealthTemplate = look;
    showAsCharacter = asCharacter;
    // `showAsCharacter` already holds the new choice here, so the presence of a model tells which
    // kind of look has to be undone. Going by the flag would leave an old model standing when
    // changing from a model to a character look.
    if (currModel) {
        HideAsModel();
    } else {
        HideAsCharacter();
    }
    ReInit();
}

void StealthPerk::ReInit() {
    // Remembered because the two calls below overwrite it. A hidden agent goes visible, then
    // invisible and stays so; a visible one goes through the same steps and is shown again at the
    // end. The hide is silent, so no puff gives the replay away.
    const VisibilityState was = visibilityState;
    MakeVisible();
    MakeInvisible(true);
    if (was == VisibilityState::Visible) MakeVisible();
}

void StealthPerk::Refresh() {
    const VisibilityState was = visibilityState;
    ReInit();
    if (was == VisibilityState::Visible) MakeVisible();
}

void StealthPerk::PlayHideEffect() {
    if (!hideEffectTemplate || !agent) return;
    const Ref<ParticleSystem> puff =
        Instantiate(hideEffectTemplate, Placement{.parent = Ref<Transform>(&agent->GetTransform())});
    if (!puff) return;
    // Set after the puff is parented to the agent, so the offset counts from the agent's own
    // position.
    puff->GetTransform().SetLocalPosition(hideEffectOffset);
    puff->Play();
    Destroy(Ref<SceneObject>(&puff->GetObject()), hideEffectLifetime);
}

void StealthPerk::ShowAsCharacter() {
    if (!characterSkinnedMeshRenderer) return;
    const Ref<SkinnedMeshRenderer> look =
        stealthTemplate ? stealthTemplate->GetComponentInChildren<SkinnedMeshRenderer>(Search::All) : nullptr;
    if (!look) {
        DLog::Error("The stealth look has no skinned mesh", DLog::Level::Normal, this);
    } else {
        SkinUtils::SetSkinMesh(look, characterSkinnedMeshRenderer, false);
    }
    // Runs after the error too: MakeInvisible has just switched the agent's renderers off, and the
    // body then shows with the mesh it already wears.
    characterSkinnedMeshRenderer->SetEnabled(true);
}

void StealthPerk::HideAsCharacter() {
    if (!characterSkinnedMeshRenderer) return;
    characterSkinnedMeshRenderer->SetEnabled(true);
    // A restore already pending still runs, so hiding again soon after does not lose the own look.
    SingletonTimer::AddTimer(ownLookDelay, {this, &StealthPerk::RestoreOwnLook});
}

void StealthPerk::RestoreOwnLook() {
    // Checked again here because this runs from a timer, seconds after HideAsCharacter, when
    // either renderer may be gone.
    if (originalSkinnedMeshRenderer && characterSkinnedMeshRenderer) {
        SkinUtils::SetSkinMesh(originalSkinnedMeshRenderer, characterSkinnedMeshRenderer, false);
    }
}

void StealthPerk::ShowAsModel() {
    AddRotationConstraint();
    HideWeapon(true);
    // A model that already stands is kept, so calling this twice does not leave a second one
    // behind.
    if (!stealthTemplate || !agent || currModel) return;
    Transform& at = agent->GetTransform();
    // Placed beside the agent under the same parent, not under the agent itself, so it does not
    // inherit the agent's turning or scale.
    currModel = Instantiate(stealthTemplate, Placement{.position = at.Position(), .parent = at.Parent()});
    if (!currModel) return;
    // The look may be kept switched off inside the perk's template.
    currModel->SetActive(true);
    // With an original scale of 1 the model starts at 0.4 and springs to 1 within half a second.
    currModel->GetTransform().SetLocalScale(Vec3(originalScale * modelPopStart));
    currModel->GetTransform()
        .TweenScale(Vec3(originalScale), modelPopTime)
        .SetEase(Ease::OutElastic, modelPopAmplitude, modelPopPeriod);
    DLog::Log("Creating curModel(" + currModel->Name() + ")", DLog::Level::Normal, this);
}

void StealthPerk::HideAsModel() {
    RemoveRotationConstraint();
    HideWeapon(false);
    if (currModel) Destroy(currModel);
    // Cleared at once, because ShowAsModel refuses to build a model while this is set and Setup
    // reads it to tell the looks apart.
    currModel = nullptr;
}

void StealthPerk::AddRotationConstraint() {
    // A source without weight: the constraint holds the object at its resting turn.
    const Ref<Scene> scene = GetObject().GetScene();
    if (!scene) return;
    // The scene owns the new object; the reference kept here is what lets RemoveRotationConstraint
    // destroy it later.
    rotationConstraintProto = &scene->Adopt(std::make_unique<SceneObject>("RotationConstraint"));
    const Ref<RotationConstraint> constraint = FrameworkExtensions::AddOrGetComponent<RotationConstraint>(GetObject());
    constraint->AddSource({.sourceTransform = Ref<Transform>(&rotationConstraintProto->GetTransform()), .weight = 0});
    constraint->SetConstraintActive(true);
}

void StealthPerk::RemoveRotationConstraint() {
    // With no constraint on the object this does nothing, so HideAsModel may be called when no
    // model was ever shown.
    if (const Ref<RotationConstraint> constraint = GetObject().GetComponent<RotationConstraint>()) {
        Destroy(Ref<Component>(constraint));
        if (rotationConstraintProto) Destroy(rotationConstraintProto);
        rotationConstraintProto = nullptr;
    }
}

void StealthPerk::HideWeapon(bool hide) {
    if (customization) customization->HideWeapon(hide);
}

} // namespace topfloor
