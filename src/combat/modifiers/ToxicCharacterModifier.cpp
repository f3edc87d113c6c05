/*
 * Runs a poison as a countdown of stacks. OnApply fills them, OnUpdate spends one per tick on a
 * hit to the agent, and both the last tick and an outside removal finish through EndLook.
 */
#include "combat/modifiers/ToxicCharacterModifier.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerColorChanger.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace topfloor {

using SideColor = PlayerColorChanger::PlayerSideColorType;

void ToxicCharacterModifier::Describe(Fields<ToxicCharacterModifier>& fields) {
    fields.Inherit<CharacterModifier>();
    fields.Add("tickDuration", &ToxicCharacterModifier::tickDuration);
    fields.Add("damage", &ToxicCharacterModifier::damage);
    fields.Add("maxStacks", &ToxicCharacterModifier::maxStacks);
}

void ToxicCharacterModifier::OnApply() {
    if (!target) return;
    FindTargetParts();
    if (vfxInstance && !vfxInstance->IsPlaying()) vfxInstance->Play();
    UpdateColor();
    // Refills rather than adds, and leaves `timeToTick` alone, so a new application does not put
    // off the next hit.
    stack = maxStacks;
}

void ToxicCharacterModifier::UpdateColor() {
    ShowStacks(SideColor::Poisoned, stack, maxStacks);
}

void ToxicCharacterModifier::OnUpdate() {
    timeToTick -= Time::Delta();
    // The timer starts at 0, so the first tick falls on the first frame: five stacks at 0.5
    // seconds hurt at about 0, 0.5, 1, 1.5 and 2 seconds.
    if (timeToTick > 0) return;
    if (statsHandler) statsHandler->GetHitIndirect(damage);
    --stack;
    timeToTick = tickDuration;
    UpdateColor();
    if (stack <= 0) End();
}

void ToxicCharacterModifier::End() {
    EndLook();
}

void ToxicCharacterModifier::OnRemove() {
    End();
}

} // namespace topfloor
