#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Event.h"
#include "engine/core/Service.h"

namespace topfloor {

class AdvertCard;
class SceneObject;
struct RemoteConfig;

/// A local stand-in for the publisher's SDK: adverts, consent, the rate prompt and the remote configuration, with no
/// network. What it offers is set up by remote-config.json in the data directory; tests can script every answer.
///
/// An advert is a modal card that counts its seconds down and closes by itself, or earlier by its close button. Its
/// answer reaches the caller on the main thread, in the interface phase of a later frame.
class Sdk : public Service {
public:
    static constexpr float advertSeconds = 2;

    enum class AdvertKind { Interstitial, Rewarded };

    /// What tests may decide in place of the file. Set through Script(), before or after initialisation.
    struct Answers {
        /// False keeps the initialisation from ever completing.
        bool initializes = true;
        std::optional<bool> bannerAvailable{};
        std::optional<bool> interstitialAvailable{};
        std::optional<bool> rewardedAvailable{};
        /// When set, a rewarded advert answers this in the next frame instead of showing its card.
        std::optional<bool> rewardedWatched{};
        /// When set, an interstitial closes in the next frame instead of showing its card.
        bool interstitialClosesAtOnce = false;
        bool rateAppShown = false;
        /// Overrides the file's word on whether the privacy regulation applies; none for "not known".
        std::optional<std::optional<bool>> gdprApplies{};
    };

    /// A call that the game made, for tests to look at.
    struct Request {
        std::string operation;
        std::string place{};
    };

    Sdk();
    ~Sdk() override;

    /// Starts the initialisation with the build's application key. It reads the remote configuration now, and
    /// completes in the next frame.
    static void Initialize(std::string_view applicationKey);
    static bool IsInitialized() { return Use<Sdk>().initialized; }
    /// The game's remote tuning: the "game_settings" object of the remote configuration, empty before initialisation.
    static const nlohmann::json& GameSettings();

    /// Shows the banner, if the configuration has one to show.
    static void ShowBanner();
    static bool IsBannerShown() { return static_cast<bool>(Use<Sdk>().banner); }
    static bool IsInterstitialAvailable(std::string_view place);
    /// Shows an interstitial, and calls `onClosed` when it closes. False, without calling, when none could be shown.
    static bool ShowInterstitial(std::string_view place, Callback<> onClosed);
    static bool IsRewardedAvailable(std::string_view place);
    /// Shows a rewarded advert; `onClosed` learns whether it was watched to the end. When none can be shown, it
    /// answers false at once.
    static void ShowRewarded(std::string_view place, Callback<bool> onClosed);

    /// The advert on screen, if any, and how long it has to run.
    static std::optional<AdvertKind> ShownAdvert();
    static float AdvertSecondsLeft() { return Use<Sdk>().showing ? Use<Sdk>().showing->secondsLeft : 0; }
    /// Closes the advert on screen before its time, as its close button does: a rewarded one counts as not watched.
    static void CloseAdvert();

    /// Offers the SDK's own rate prompt; answers whether it was shown.
    static bool ShowRateApp();
    /// Whether the privacy regulation applies to the player; none while that is not known.
    static std::optional<bool> GdprApplies();
    static void RevokeConsent();
    static bool IsConsentRevoked() { return Use<Sdk>().consentRevoked; }

    static Answers& Script() { return Use<Sdk>().answers; }
    /// The latest calls, oldest first.
    static const std::deque<Request>& Requests() { return Use<Sdk>().requests; }

    void Step(Phase phase) override;

    Event<> EventInitialized;
    /// Raised when an advert's card opens and when it closes, for whatever draws it.
    Event<> EventAdvertChanged;

private:
    struct Showing {
        AdvertKind kind;
        std::string place;
        Callback<> onClosed;
        Callback<bool> onRewarded;
        float secondsLeft = advertSeconds;
    };
    struct Pending {
        Callback<> onClosed;
        Callback<bool> onRewarded;
        bool watched = false;
    };

    static void Note(std::string operation, std::string_view place = {});
    void Open(Showing advert);
    void Close(bool watched);

    std::unique_ptr<RemoteConfig> config;
    /// Made with the first advert.
    Ref<AdvertCard> card;
    Ref<SceneObject> banner;
    Answers answers;
    std::deque<Request> requests;
    std::optional<Showing> showing;
    std::vector<Pending> pending;
    bool initializing = false;
    bool initialized = false;
    bool consentRevoked = false;
};

} // namespace topfloor
