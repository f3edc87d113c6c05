/*
 * Fades and grows the stains in list order from one coroutine, which Start launches after checking
 * that there is at least one.
 */
#include "combat/props/BloodStains.h"

#include "engine/render/SpriteRenderer.h"

namespace topfloor {

namespace {

// Growth lasts longer than the gap between stains, so neighbours overlap: three stains begin at 0,
// 0.2 and 0.4, and the last is done at 0.8.
constexpr float growTime = 0.4f;
constexpr float spacing = 0.2f;

} // namespace

void BloodStains::Describe(Fields<BloodStains>& fields) {
    fields.Require("blood", &BloodStains::blood);
}

void BloodStains::Start() {
    if (blood.empty()) throw std::invalid_argument("blood needs at least one stain");
    StartRoutine(Spread());
}

Routine BloodStains::Spread() {
    for (const Ref<SpriteRenderer>& stain : blood) stain->GetObject().SetActive(false);
    co_await NextFrame{};
    // Every stain takes the first one's red, green and blue. Reading front() relies on Start
    // having refused an empty list.
    const Color first = blood.front()->GetColor();
    for (const Ref<SpriteRenderer>& stain : blood) {
        stain->GetObject().SetActive(true);
        Transform& place = stain->GetTransform();
        // The authored size must be read before the scale is zeroed, as it is the target of the
        // tween.
        const Vec3 size = place.LocalScale();
        place.SetLocalScale(0);
        place.TweenScale(size, growTime);
        stain->SetColor({first.r, first.g, first.b, 0});
        TweenValue(
            *stain, [stain] { return stain->GetColor(); }, [stain](Color c) { stain->SetColor(c); },
            Color{first.r, first.g, first.b, 1}, growTime);
        co_await Seconds(spacing);
    }
}

} // namespace topfloor
