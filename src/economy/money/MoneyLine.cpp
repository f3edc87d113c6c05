/*
 * Places coins at even steps of the spline parameter, scatters them a little and gives each its
 * worth. Awake runs Generate with the line's own settings, and a later call adds its coins to the
 * same list without removing earlier ones. The field descriptions of MoneyGenerationInfo are
 * defined here too.
 */
#include "economy/money/MoneyLine.h"

#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyDrop.h"
#include "engine/core/Random.h"
#include "engine/math/BezierSpline.h"
#include "engine/scene/Objects.h"

namespace topfloor {

void MoneyGenerationInfo::Describe(Fields<MoneyGenerationInfo>& fields) {
    fields.Add("count", &MoneyGenerationInfo::count);
    fields.Add("valueOfEach", &MoneyGenerationInfo::valueOfEach);
    fields.Add("valueInterval", &MoneyGenerationInfo::valueInterval);
}

void MoneyLine::Describe(Fields<MoneyLine>& fields) {
    fields.Require("coinTemplate", &MoneyLine::coinTemplate);
    fields.Add("randomRotation", &MoneyLine::randomRotation);
    fields.Add("randomOffset", &MoneyLine::randomOffset);
    fields.Add("moneyInfo", &MoneyLine::moneyInfo);
    fields.Add("spline", &MoneyLine::spline);
}

void MoneyLine::Awake() {
    Generate(moneyInfo);
}

void MoneyLine::Generate(MoneyGenerationInfo info) {
    // A spline set in the fields wins; otherwise one on the same object is used, and without
    // either no coin is made.
    if (!spline.IsSet()) spline = GetComponent<BezierSpline>();
    if (info.count <= 0 || !spline) return;
    for (int i = 0; i < info.count; ++i) {
        // The line starts at the spline's start and never reaches its end.
        const float t = static_cast<float>(i) / static_cast<float>(info.count);
        const Vec3 point = spline->GetPoint(t);
        const Vec3 tangent = spline->GetTangent(t);
        // The coin faces across the line, at right angles to both the vertical and the spline's
        // direction.
        const Vec3 side = Cross(axis::up, Normalized(tangent));
        Vec3 facing = EulerAngles(LookRotation(side));
        facing.y += Random::Range(-randomRotation, randomRotation);
        Vec3 offset = Random::InsideUnitSphere() * randomOffset;
        // Drops the vertical part, so the scatter never lifts a coin off the line's height or
        // sinks it.
        offset.y = 0;
        const Ref<CoinDrop> coin = Instantiate(coinTemplate, Placement{point + offset, Euler(facing), &GetTransform()});
        coin->moneyAmount = IsValuedCoin(i, info.valueInterval) ? info.valueOfEach : 0;
        coins.push_back(coin);
    }
}

} // namespace topfloor
