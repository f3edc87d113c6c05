#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace topfloor {

/// A plain rate-the-game panel for content to bind: show, rate, no thanks. It remembers that it was shown.
class UICustomRateUs : public Behaviour {
public:
    static constexpr std::string_view rateShownKey = "rate_shown";

    static void Describe(Fields<UICustomRateUs>& fields);

    /// The SDK's prompt, then the panel, counted as shown.
    void ShowRatePopup();
    void Appear();
    /// The SDK's prompt, then the store page, then the panel goes.
    void RateUs();
    void NoRate();
    void Fade();
    static bool isRateShown();
    static void SetRateShown(bool shown);
};

} // namespace topfloor
