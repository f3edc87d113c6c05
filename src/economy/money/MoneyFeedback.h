#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class OverheadText;
class Sprite;

/// Shows over the agent the sum of the coins collected lately, "+12" beside a coin, and pulses a haptic.
class MoneyFeedback : public Behaviour {
public:
    /// Coins that land closer together than this share one pulse.
    static constexpr float hapticFrequency = 0.15f;

    static void Describe(Fields<MoneyFeedback>& fields);

    int CollectedAmount() const { return collectedAmount; }

private:
    void Start() override;
    void Update() override;
    void MoneyFlew(int amount);

    Ref<OverheadText> textRender;
    Ref<Sprite> moneyIcon;
    float forgetTime = 1;
    float lastFlewTimer = 0;
    int collectedAmount = 0;
};

} // namespace topfloor
