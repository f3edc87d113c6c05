/*
 * Forwards the game's advert, consent and tracking calls to Sdk and Analytics, keeping no state of
 * its own. Most calls pass their arguments straight through; the exceptions are the interstitial
 * path, which makes sure a waiting caller is always continued, and the item events, which convert
 * the source type by its number.
 */
#include "economy/OrvikWrapper.h"

#include "sdk/Analytics.h"
#include "sdk/Sdk.h"

namespace topfloor {

// TrackItem and TrackLoss cast between the two enums by number. This checks one pair at compile
// time; a change to any other enumerator must be matched by hand in both enums.
static_assert(static_cast<int>(OrvikSourceType::SoftCurrency) == static_cast<int>(ItemSource::SoftCurrency));

void OrvikWrapper::ShowBanner() {
    Sdk::ShowBanner();
}

bool OrvikWrapper::IsInterstitialAvailable(std::string_view place) {
    return Sdk::IsInterstitialAvailable(place);
}

void OrvikWrapper::ShowInterstitial(std::string_view place, Callback<> onCloseCallback) {
    // The callback is passed without std::move because it is needed again when the SDK answers
    // false. In that case it runs before this function returns, so the caller must be ready for it
    // by then.
    if (!Sdk::ShowInterstitial(place, onCloseCallback) && onCloseCallback) onCloseCallback();
}

bool OrvikWrapper::isRewardedAvailable(std::string_view place) {
    return Sdk::IsRewardedAvailable(place);
}

void OrvikWrapper::ShowRewarded(std::string_view place, Callback<bool> onCloseCallback) {
    Sdk::ShowRewarded(place, std::move(onCloseCallback));
}

void OrvikWrapper::TrackRewardOffer(std::string_view place) {
    Analytics::TrackRewardOffer(place);
}

bool OrvikWrapper::ShowCustomRateApp() {
    return Sdk::ShowRateApp();
}

bool OrvikWrapper::isGdprApplicable() {
    // The comparison with true folds the SDK's "not known yet" into false.
    return Sdk::GdprApplies() == true;
}

void OrvikWrapper::RevokeGdprConsent() {
    Sdk::RevokeConsent();
}

void OrvikWrapper::TrackEvent(std::string_view eventName) {
    Analytics::TrackEvent(eventName);
}

void OrvikWrapper::TrackEvent(std::string_view eventName, std::string_view param1, std::string_view param2) {
    Analytics::TrackEvent(eventName, param1, param2);
}

void OrvikWrapper::TrackLevelStarted(int level) {
    Analytics::TrackLevelStarted(level);
}

void OrvikWrapper::TrackLevelCompleted(int level, int score) {
    Analytics::TrackLevelCompleted(level, score);
}

void OrvikWrapper::TrackLevelFailed(int level, int score) {
    Analytics::TrackLevelFailed(level, score);
}

void OrvikWrapper::TrackChunkStarted(std::string_view name, int sequenceNumber,
                                     const std::optional<OrvikEventData>& data) {
    Analytics::TrackChunkStarted(name, sequenceNumber, data);
}

void OrvikWrapper::TrackChunkCompleted(const std::optional<OrvikEventData>& data) {
    Analytics::TrackChunkCompleted(data);
}

void OrvikWrapper::TrackChunkFailed(const std::optional<OrvikEventData>& data) {
    Analytics::TrackChunkFailed(data);
}

void OrvikWrapper::TrackSoftIncome(int amount, int total, std::string_view place) {
    Analytics::TrackSoftIncome(amount, total, place);
}

void OrvikWrapper::TrackSoftOutcome(int amount, int total, std::string_view place) {
    Analytics::TrackSoftOutcome(amount, total, place);
}

void OrvikWrapper::TrackItem(std::string_view id, int ownedItems, OrvikSourceType sourceId,
                             const OrvikEventData& customData) {
    // The number passes through unchanged, so Ads arrives as the ItemSource whose value is 2.
    Analytics::TrackItem(id, ownedItems, static_cast<ItemSource>(sourceId), customData);
}

void OrvikWrapper::TrackLoss(std::string_view id, int ownedItems, OrvikSourceType sourceId,
                             const OrvikEventData& customData) {
    Analytics::TrackLoss(id, ownedItems, static_cast<ItemSource>(sourceId), customData);
}

void OrvikWrapper::TrackTutorialStep(std::string_view tutorialName, std::string_view stepName) {
    Analytics::TrackTutorialStep(tutorialName, stepName);
}

void OrvikAdsManager::TryShowInterstitial(std::string_view place, bool rateUsShowed, Callback<> onComplete) {
    // Should the advert be gone between this check and the call below, ShowInterstitial runs the
    // callback itself, so the flow goes on either way.
    if (rateUsShowed && OrvikWrapper::IsInterstitialAvailable(place)) {
        OrvikWrapper::ShowInterstitial(place, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

} // namespace topfloor
