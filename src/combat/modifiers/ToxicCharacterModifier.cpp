#include "combat/modifiers/ToxicCharacterModifier.h"

#include "combat/player/Character.h"
#include "combat/player/PlayerColorChanger.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Objects.h"

namespace topfloor {

using SideColor = PlayerColorChanger::PlayerSideColorType;

void ToxicCharacterModifier::Describe(Fields<ToxicCharacterModifier>& fields) {
    fields.Inherit<CharacterModifier>();
    fields.Add("tickDuration", &ToxicCharacterModifier::tickDuration);
    fields.Add("damage", &ToxicCharacterModifier::damage);
    fields.Add("maxStacks", &ToxicCharacterModifier::maxStacks);
    fields.Add("vfxTemplate", &ToxicCharacterModifier::vfxTemplate);
}

void ToxicCharacterModifier::OnApply() {
    if (!target) return;
    if (!found) {
        found = true;
        statsHandler = target->GetComponent<PlayerStatsHandler>();
        changeColor = target->GetComponentInChildren<PlayerColorChanger>(Search::All);
        if (vfxTemplate) {
            vfxInstance = Instantiate(vfxTemplate, {.position = target->GetTransform().Position(),
                                                    .rotation = LookRotation(axis::up),
                                                    .parent = Ref<Transform>(&target->GetTransform())});
        }
    }
    if (vfxInstance && !vfxInstance->IsPlaying()) vfxInstance->Play();
    UpdateColor();
    stack = maxStacks;
}

void ToxicCharacterModifier::UpdateColor() {
    if (changeColor) {
        changeColor->ChangeSideColor(SideColor::Poisoned, static_cast<float>(stack) / static_cast<float>(maxStacks));
    }
}

void ToxicCharacterModifier::OnUpdate() {
    timeToTick -= Time::Delta();
    if (timeToTick > 0) return;
    if (statsHandler) statsHandler->GetHitIndirect(damage);
    --stack;
    timeToTick = tickDuration;
    UpdateColor();
    if (stack <= 0) End();
}

void ToxicCharacterModifier::End() {
    if (vfxInstance) vfxInstance->Stop(true);
    if (changeColor) changeColor->ChangeSideColor(SideColor::Default, 1);
    active = false;
}

void ToxicCharacterModifier::OnRemove() {
    End();
}

} // namespace topfloor
