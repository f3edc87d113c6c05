#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Sprite;
class Text;
class UICurrencyAdder2;

/// A "+N" coin reward button. Its coins start at the currency icon and fly into the counter through the path adder.
class RewardCurrencyBtn : public Behaviour {
public:
    static void Describe(Fields<RewardCurrencyBtn>& fields);

    /// Writes "+" and the count on the button.
    void BtnUpd();
    /// The press. It grants nothing by itself: what a press is to lead to is not settled yet.
    void WatchRewardADS() {}
    /// Pays the count, with coins from the icon.
    void WatchRewardADSFinished();

    int CurrencyCount() const { return currencyCount; }

    /// An income of coins from a world position, for the 3D adders that listen.
    static inline Event<int, Vec3> AddRewardCurrency;

private:
    void OnEnable() override;

    static constexpr float flightSpeed = 1.5f;

    int currencyCount = 50;
    Ref<UICurrencyAdder2> currencyAdder;
    Ref<Image> typeImg;
    std::vector<Ref<Sprite>> typeSpr;
    Ref<Text> currencyCountText;
};

} // namespace topfloor
