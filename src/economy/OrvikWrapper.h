#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Callback.h"

namespace topfloor {

/// How an item was obtained; the numbers are what analytics reports.
enum class OrvikSourceType { Free = 1, Ads = 2, SoftCurrency = 3, HardCurrency = 4 };

/// Texts or numbers by key, as they go with an analytics event.
using OrvikEventData = std::map<std::string, std::variant<std::string, std::int64_t, double>, std::less<>>;

/// The game's one way into the publisher's SDK for adverts, consent, the rate popup and analytics. Each call forwards
/// to the SDK on the main thread; an advert's callback comes later, on the main thread too.
///
/// Placements name where an advert or offer shows ("ad_rewarded_reroll"); currency places name what earned or spent
/// the currency ("inlevel_money").
class OrvikWrapper {
public:
    static void ShowBanner();
    static bool IsInterstitialAvailable(std::string_view place);
    /// Shows an interstitial; `onCloseCallback` runs when it closes, or at once when none could be shown.
    static void ShowInterstitial(std::string_view place, Callback<> onCloseCallback = {});
    static bool isRewardedAvailable(std::string_view place);
    /// Shows a rewarded advert; the callback learns whether it was watched to the end. Grant nothing on false.
    static void ShowRewarded(std::string_view place, Callback<bool> onCloseCallback);
    /// Reports that a rewarded offer became visible at the placement.
    static void TrackRewardOffer(std::string_view place);
    /// Answers whether the SDK's rate popup was shown.
    static bool ShowCustomRateApp();
    /// True only when the SDK knows that the privacy regulation applies; false also while it does not know yet.
    static bool isGdprApplicable();
    static void RevokeGdprConsent();

    static void TrackEvent(std::string_view eventName);
    static void TrackEvent(std::string_view eventName, std::string_view param1, std::string_view param2);
    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score);
    static void TrackLevelFailed(int level, int score);
    /// Without data the chunk events take the SDK's form without data.
    static void TrackChunkStarted(std::string_view name, int sequenceNumber,
                                  const std::optional<OrvikEventData>& data = std::nullopt);
    static void TrackChunkCompleted(const std::optional<OrvikEventData>& data = std::nullopt);
    static void TrackChunkFailed(const std::optional<OrvikEventData>& data = std::nullopt);
    /// `total` is the balance that the caller passes.
    static void TrackSoftIncome(int amount, int total, std::string_view place);
    /// `total` is the balance before spending.
    static void TrackSoftOutcome(int amount, int total, std::string_view place);
    static void TrackItem(std::string_view id, int ownedItems, OrvikSourceType sourceId,
                          const OrvikEventData& customData = {});
    /// An item given up or refused.
    static void TrackLoss(std::string_view id, int ownedItems, OrvikSourceType sourceId,
                          const OrvikEventData& customData = {});
    static void TrackTutorialStep(std::string_view tutorialName, std::string_view stepName);
};

/// Whether an interstitial may show at all.
class OrvikAdsManager {
public:
    /// Shows an interstitial only once the player has seen the rate-us popup and one is ready for the placement;
    /// `onComplete` runs when it closes, or at once when none shows.
    static void TryShowInterstitial(std::string_view place, bool rateUsShowed, Callback<> onComplete);
};

} // namespace topfloor
