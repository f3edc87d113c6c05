#include "combat/modifiers/FreezeCharacterModifier.h"

#include <algorithm>
#include <string>

#include "combat/player/Character.h"
#include "combat/player/PlayerColorChanger.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "framework/DLog.h"

namespace topfloor {

using SideColor = PlayerColorChanger::PlayerSideColorType;

void FreezeCharacterModifier::Describe(Fields<FreezeCharacterModifier>& fields) {
    fields.Inherit<CharacterModifier>();
    fields.Add("tickDuration", &FreezeCharacterModifier::tickDuration);
    fields.Add("slowPerStack", &FreezeCharacterModifier::slowPerStack);
    fields.Add("maxStacks", &FreezeCharacterModifier::maxStacks);
    fields.Add("freezeDuration", &FreezeCharacterModifier::freezeDuration);
    fields.Add("vfxTemplate", &FreezeCharacterModifier::vfxTemplate);
}

void FreezeCharacterModifier::OnApply() {
    if (!target) return;
    if (!found) {
        found = true;
        statsHandler = target->GetComponent<PlayerStatsHandler>();
        changeColor = target->GetComponentInChildren<PlayerColorChanger>(Search::All);
        if (vfxTemplate) {
            // The frost rises from the agent's feet.
            vfxInstance = Instantiate(vfxTemplate, {.position = target->GetTransform().Position(),
                                                    .rotation = LookRotation(axis::up),
                                                    .parent = Ref<Transform>(&target->GetTransform())});
        }
        freezeTimer = freezeDuration;
    }
    if (changeColor) {
        changeColor->ChangeSideColor(SideColor::Freezed, static_cast<float>(stack) / static_cast<float>(maxStacks));
    }
    if (vfxInstance && !vfxInstance->IsPlaying()) vfxInstance->Play();
    timeToTick = tickDuration;
    if (stack != maxStacks) ++stack;
    UpdateSpeed();
}

void FreezeCharacterModifier::UpdateSpeed() {
    const float multiplier =
        stack < maxStacks ? std::clamp(1 - slowPerStack * static_cast<float>(stack), 0.0f, 1.0f) : 0;
    target->SetForwardSpeedMultiplier(multiplier);
    target->SetAnimationRunSpeed(multiplier);
    DLog::Log("Stocks " + std::to_string(stack) + " / " + std::to_string(maxStacks), LogContext());
}

void FreezeCharacterModifier::OnUpdate() {
    if (!target) return;
    timeToTick -= Time::Delta();
    if (freezeTimer > 0 && stack == maxStacks) {
        freezeTimer -= Time::Delta();
        if (freezeTimer <= 0) {
            // The thaw starts from half the stacks; speed and colour follow at the next tick, one frame on.
            stack = maxStacks / 2;
            freezeTimer = freezeDuration;
            timeToTick = 0;
        }
    } else if (timeToTick <= 0) {
        timeToTick = tickDuration;
        --stack;
        UpdateSpeed();
        if (changeColor) {
            changeColor->ChangeSideColor(SideColor::Freezed, static_cast<float>(stack) / static_cast<float>(maxStacks));
        }
        if (stack <= 0) End();
    }
}

void FreezeCharacterModifier::End() {
    if (vfxInstance) vfxInstance->Stop(true);
    if (target) target->SetAnimationRunSpeed(1);
    if (changeColor) changeColor->ChangeSideColor(SideColor::Default, 1);
    active = false;
}

void FreezeCharacterModifier::OnRemove() {
    End();
}

} // namespace topfloor
