#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class RectTransform;

/// A contract's card as the contract-done screen drives it: it drops in, darkens, is crossed out, counts its reward
/// down, and flies into the location bar.
class UIContractCardAbstract : public Behaviour {
public:
    static void Describe(Fields<UIContractCardAbstract>& fields);

    const Ref<RectTransform>& BaseTransform() const { return baseTransform; }
    int MoneyAmount() const { return moneyAmount; }

    /// Fades the card in while its body drops from `shiftUp` above its place and bounces.
    virtual void Materialize(float shiftUp, float time) = 0;
    /// Darkens the body, or brings it back to white, in `time`.
    virtual void ChangeBaseColor(bool darken, float time) = 0;
    /// Stamps the cross on the card.
    virtual void ShowCross(float time) = 0;
    /// Counts the reward down in five steps over `timeToReduce`, then fades it.
    virtual void ReduceMoney(float timeToReduce) = 0;
    /// Flies the body to `pos`, shrinking it to `targetScale` towards the end, and then leaves a plain placeholder.
    virtual void FlyInBar(Vec2 pos, Vec2 targetScale, float flightTime) = 0;
    /// Where the reward's coins fly out from.
    virtual Vec3 GetMoneyFlyOutPos() = 0;

protected:
    Ref<RectTransform> baseTransform;
    int moneyAmount = 0;
};

} // namespace topfloor
