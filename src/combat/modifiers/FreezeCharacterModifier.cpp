/*
 * Counts freeze stacks on the agent and turns them into a speed. OnApply adds one up to the
 * maximum, and OnUpdate either holds the full freeze until its timer runs out or takes a stack off
 * per tick. Both go through UpdateSpeed, and losing the last stack leads to End.
 */
#include "combat/modifiers/FreezeCharacterModifier.h"

#include <algorithm>
#include <string>

#include "combat/player/Character.h"
#include "combat/player/PlayerColorChanger.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/DLog.h"

namespace topfloor {

using SideColor = PlayerColorChanger::PlayerSideColorType;

void FreezeCharacterModifier::Describe(Fields<FreezeCharacterModifier>& fields) {
    fields.Inherit<CharacterModifier>();
    fields.Add("tickDuration", &FreezeCharacterModifier::tickDuration);
    fields.Add("slowPerStack", &FreezeCharacterModifier::slowPerStack);
    fields.Add("maxStacks", &FreezeCharacterModifier::maxStacks);
    fields.Add("freezeDuration", &FreezeCharacterModifier::freezeDuration);
}

void FreezeCharacterModifier::OnApply() {
    if (!target) return;
    if (FindTargetParts()) freezeTimer = freezeDuration;
    ShowStacks(SideColor::Freezed, stack, maxStacks);
    if (vfxInstance && !vfxInstance->IsPlaying()) vfxInstance->Play();
    // A hit restarts the tick, which puts off the next melting stack.
    timeToTick = tickDuration;
    if (stack != maxStacks) ++stack;
    UpdateSpeed();
}

// Callers check `target` first. At 0.2 a stack, two stacks give 1 - 0.4 = 0.6; the full count
// gives 0 whatever the slow per stack.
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
    // Ticks wait while the agent is fully frozen, and hits in that time do not lengthen the
    // freeze.
    if (freezeTimer > 0 && stack == maxStacks) {
        freezeTimer -= Time::Delta();
        if (freezeTimer <= 0) {
            // The thaw starts from half the stacks; speed and colour follow at the next tick, one frame on.
            stack = maxStacks / 2;
            freezeTimer = freezeDuration;
            // Five stacks become 5 / 2 = 2, and the tick forced here takes one more on the next
            // frame, leaving 1 and a speed of 0.8.
            timeToTick = 0;
        }
    } else if (timeToTick <= 0) {
        timeToTick = tickDuration;
        --stack;
        UpdateSpeed();
        ShowStacks(SideColor::Freezed, stack, maxStacks);
        if (stack <= 0) End();
    }
}

void FreezeCharacterModifier::End() {
    if (target) target->SetAnimationRunSpeed(1);
    EndLook();
}

void FreezeCharacterModifier::OnRemove() {
    End();
}

} // namespace topfloor
