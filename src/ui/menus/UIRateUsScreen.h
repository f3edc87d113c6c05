#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Animator;
class Button;

/// The rate-us popup: shown at most once per install, it asks the SDK for its own rate prompt and waves a row of
/// stars until the player rates the game or closes it. The rate button opens the game's page in the store.
class UIRateUsScreen : public Behaviour {
public:
    static constexpr std::string_view rateShownKey = "rateus_showed";

    static void Describe(Fields<UIRateUsScreen>& fields);

    static bool IsRateShown();
    static void SetRateShown(bool shown);
    /// Counts the popup as shown, asks for the SDK's prompt, and shows the popup. Subscribe to `EventClose` first.
    void ShowRatePopup();
    /// Shows the popup and starts the stars.
    void Appear();
    /// Closes the popup.
    void Fade();
    /// Rates the game: the SDK's prompt, then the store page, then the popup closes.
    void OnRateUs();

    /// Raised as the popup closes.
    Event<> EventClose;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine StarsAnimation();
    Routine FadeStars(std::string_view trigger);

    /// In the order in which they light up.
    std::vector<Ref<Animator>> starsAnim;
    float nextStarDelay = 0.1f;
    float starShowDelay = 0.6f;
    Ref<Button> closeButton;
    Ref<Button> rateUsButton;
};

} // namespace topfloor
