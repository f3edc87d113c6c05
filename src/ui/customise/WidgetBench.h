#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class RectTransform;
class RewardCurrencyBtn;

/// The buttons of a developer scene: bring a screen back after it closed itself, and set off by hand the widgets
/// that only play would set off.
class WidgetBench : public Behaviour {
public:
    static void Describe(Fields<WidgetBench>& fields);

    /// Turns `screen` on again.
    void Open();
    /// The reward button's coins, as if its advert had been watched.
    void PayReward();
    /// An income of `rainCount` coins flown from `rainFrom` to the plain counter.
    void RainCoins();
    /// A word of praise from the praise label.
    void Praise();

private:
    Ref<SceneObject> screen;
    Ref<RewardCurrencyBtn> rewardBtn;
    Ref<RectTransform> rainFrom;
    int rainCount = 10;
};

} // namespace topfloor
