/*
 * Runs a colour flash as a routine: the first frame starts the particles and the fade to tarColor,
 * the next queues the delayed fade to endColor.
 */
#include "framework/GlowScr.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tween.h"

namespace topfloor {

namespace {

constexpr float flashTime = 0.3f;
constexpr float holdUntil = 0.5f;
constexpr float settleTime = 0.7f;

// The lambdas hold the material by reference, so it has to outlive the tween.
Tween TweenMainColor(Material& material, Color end, float duration) {
    return TweenValue(
        material, [&material] { return material.MainColor(); }, [&material](Color c) { material.SetMainColor(c); }, end,
        duration);
}

} // namespace

void GlowScr::Describe(Fields<GlowScr>& fields) {
    fields.Add("suluet", &GlowScr::suluet);
    fields.Add("tarColor", &GlowScr::tarColor);
    fields.Add("endColor", &GlowScr::endColor);
    fields.Add("effect", &GlowScr::effect);
    fields.AddHandler("Activate", &GlowScr::Activate);
}

void GlowScr::Activate() {
    StartRoutine(Glow());
}

Routine GlowScr::Glow() {
    if (effect) effect->Play();
    if (suluet) {
        // A fade still waiting in its delay belongs to the flash that this one replaces.
        KillTweens(*suluet);
        TweenMainColor(*suluet, tarColor, flashTime);
    }
    co_await NextFrame{};
    // The flash is over at 0.3 and this fade runs from about 0.5 to 1.2, leaving a hold of about
    // 0.2.
    if (suluet) TweenMainColor(*suluet, endColor, settleTime).SetDelay(holdUntil);
    co_await NextFrame{};
}

} // namespace topfloor
