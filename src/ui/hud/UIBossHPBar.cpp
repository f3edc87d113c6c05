/*
 * Shows health through two fills that are driven separately. SetHealth sets the main one at once
 * and, for a hit, starts the pulse and shake; Update slides the second after it, reading its
 * target straight from the main image, so no health value is stored here.
 */
#include "ui/hud/UIBossHPBar.h"

#include "engine/ui/Image.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"

namespace topfloor {

namespace {

constexpr float hitScale = 1.2f;
constexpr float hitTime = 0.1f;
constexpr float settleTime = 0.4f;
constexpr float shakeStrength = 20;
constexpr int shakeVibrations = 10;
constexpr float shakeRandomness = 90;

} // namespace

void UIBossHPBar::Describe(Fields<UIBossHPBar>& fields) {
    fields.Add("lerpSpeed", &UIBossHPBar::lerpSpeed);
    fields.Require("barImage", &UIBossHPBar::barImage);
    fields.Require("fadeImage", &UIBossHPBar::fadeImage);
    fields.Add("bossImage", &UIBossHPBar::bossImage);
}

void UIBossHPBar::Start() {
    // A contract that names no boss picture keeps the bar's own.
    const Ref<LevelPack> pack = LevelManager::instance ? LevelManager::instance->GetPack() : nullptr;
    if (bossImage && pack && pack->GetBossAvatar()) bossImage->SetSprite(pack->GetBossAvatar());
}

void UIBossHPBar::SetHealth(float current, float max, bool damage) {
    // 30 of 120 gives 0.25; `max` must be above 0 for the share to mean anything.
    barImage->SetFillAmount(current / max);
    if (!damage) return;
    // An earlier hit's sequence plays on; overlapping hits overlap their pulses.
    Transform& bar = GetTransform();
    damageSequence = Sequence(bar);
    damageSequence.Append(bar.TweenScale(hitScale, hitTime).SetEase(Ease::InCubic));
    damageSequence.Append(bar.TweenScale(1, settleTime).SetEase(Ease::OutQuart));
    // Joined to the settling step, so the shake starts after the 0.1 s swell and ends with the
    // scale, 0.5 s after the hit.
    damageSequence.Join(
        bar.ShakePosition(shakeStrength, settleTime, shakeVibrations, shakeRandomness).SetEase(Ease::OutQuart));
}

void UIBossHPBar::Update() {
    const float fill = fadeImage->FillAmount();
    // With the bar at 0.5 and a speed of 0.2, a trail at 1 goes to 0.9, then 0.82.
    fadeImage->SetFillAmount(fill + (barImage->FillAmount() - fill) * lerpSpeed);
}

} // namespace topfloor
