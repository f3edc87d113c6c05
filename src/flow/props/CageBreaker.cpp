#include "flow/props/CageBreaker.h"

#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

/// The pieces shrink over a third of the break, a tenth of the way in.
constexpr float shrinkShare = 0.33f;
constexpr float shrinkDelayShare = 0.1f;

} // namespace

void CageBreaker::Describe(Fields<CageBreaker>& fields) {
    fields.Add("cageParts", &CageBreaker::cageParts);
}

void CageBreaker::CagePart::Describe(Fields<CagePart>& fields) {
    fields.Require("transform", &CagePart::transform);
    fields.Add("endAngle", &CagePart::endAngle);
}

void CageBreaker::BreakOpen(float referenceTime) {
    StartRoutine(BreakRoutine(referenceTime));
}

Routine CageBreaker::BreakRoutine(float referenceTime) {
    // The wreck stays where it is when the hostage walks away.
    GetTransform().SetParent(nullptr, Keep::World);
    const float duration = referenceTime * breakTimeFactor;
    for (const CagePart& part : cageParts) {
        if (!part.transform) continue;
        part.transform->TweenLocalEulerAngles(part.endAngle, duration).SetEase(Ease::OutBounce);
        part.transform->TweenScale(shrunkScale, duration * shrinkShare).SetDelay(duration * shrinkDelayShare);
    }
    co_await Seconds{duration + restTime};
    GetTransform().TweenPosition(GetTransform().Position() - axis::up * sinkDepth, sinkTime).SetEase(Ease::InCirc);
    Destroy(Ref<SceneObject>(&GetObject()), goneAfterSinking);
}

} // namespace topfloor
