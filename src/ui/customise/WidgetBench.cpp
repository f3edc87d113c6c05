/*
 * Gives a developer scene's buttons one handler each, for opening a screen or setting off a
 * widget. Apart from the coin rain, a handler whose target is absent does nothing.
 */
#include "ui/customise/WidgetBench.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/hud/UIHappyText.h"
#include "ui/rewards/RewardCurrencyBtn.h"

namespace topfloor {

void WidgetBench::Describe(Fields<WidgetBench>& fields) {
    fields.Add("screen", &WidgetBench::screen);
    fields.Add("rewardBtn", &WidgetBench::rewardBtn);
    fields.Add("rainFrom", &WidgetBench::rainFrom);
    fields.Add("rainCount", &WidgetBench::rainCount);
    fields.AddHandler("Open", &WidgetBench::Open);
    fields.AddHandler("PayReward", &WidgetBench::PayReward);
    fields.AddHandler("RainCoins", &WidgetBench::RainCoins);
    fields.AddHandler("Praise", &WidgetBench::Praise);
}

void WidgetBench::Open() {
    if (screen) screen->SetActive(true);
}

void WidgetBench::PayReward() {
    // Calls the reward button's own finishing step directly, so no advert has to run first.
    if (rewardBtn) rewardBtn->WatchRewardADSFinished();
}

void WidgetBench::RainCoins() {
    // Without a `rainFrom` the coins start at the bench's own position, so the rain works in a
    // scene that leaves the field empty.
    const Vec3 from = rainFrom ? rainFrom->Position() : GetTransform().Position();
    RewardCurrencyBtn::AddRewardCurrency(rainCount, from);
}

void WidgetBench::Praise() {
    if (UIHappyText::instance) UIHappyText::instance->PlaceText(true, "");
}

} // namespace topfloor
