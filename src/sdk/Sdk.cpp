/*
 * Runs the SDK's start-up, adverts and consent inside the game. The static methods reach the one
 * Sdk service, note the request and decide from the preset answers first and the remote
 * configuration second. Step then drives what takes time: it completes the initialisation,
 * delivers the waiting answers and counts down the advert on show. At most one advert shows at a
 * time, held in `showing`, and the card learns of changes through EventAdvertChanged.
 */
#include "sdk/Sdk.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/storage/DataDirectory.h"
#include "sdk/AdvertBanner.h"
#include "sdk/AdvertCard.h"
#include "sdk/RemoteConfig.h"

namespace topfloor {

Sdk::Sdk() : config(std::make_unique<RemoteConfig>()) {}

// Defined where RemoteConfig is a complete type, which unique_ptr needs in order to delete it.
Sdk::~Sdk() = default;

void Sdk::Initialize(std::string_view applicationKey) {
    Sdk& sdk = Use<Sdk>();
    // A repeated call does nothing and is not even noted.
    if (sdk.initializing || sdk.initialized) return;
    Note("Initialize");
    if (applicationKey.empty()) Log::Info("the SDK starts without an application key, as this build has none");
    *sdk.config = RemoteConfig::Read(DataDirectory::File("remote-config.json"));
    // Initialisation finishes in a later Step, and until then GameSettings returns an empty object
    // although the file has been read.
    sdk.initializing = true;
}

const nlohmann::json& Sdk::GameSettings() {
    // Static, so that the reference returned stays valid after the call.
    static const nlohmann::json none = nlohmann::json::object();
    const Sdk& sdk = Use<Sdk>();
    return sdk.initialized ? sdk.config->gameSettings : none;
}

void Sdk::ShowBanner() {
    Sdk& sdk = Use<Sdk>();
    Note("ShowBanner");
    if (!sdk.banner && sdk.answers.bannerAvailable.value_or(sdk.config->banner)) sdk.banner = AdvertBanner::Create();
}

bool Sdk::IsInterstitialAvailable(std::string_view place) {
    const Sdk& sdk = Use<Sdk>();
    Note("IsInterstitialAvailable", place);
    return sdk.initialized && !sdk.showing && sdk.answers.interstitialAvailable.value_or(sdk.config->interstitial);
}

bool Sdk::ShowInterstitial(std::string_view place, Callback<> onClosed) {
    Sdk& sdk = Use<Sdk>();
    // The check notes a request of its own, so one show leaves two entries: the availability
    // question, then the show.
    const bool available = IsInterstitialAvailable(place);
    Note("ShowInterstitial", place);
    // The refusal is told by the return value alone; onClosed is dropped without being called.
    if (!available) return false;
    if (sdk.answers.interstitialClosesAtOnce) {
        // Queued rather than called here, so the caller gets its true back before onClosed runs in
        // a later Step.
        sdk.pending.push_back({std::move(onClosed), {}, false});
    } else {
        sdk.Open({AdvertKind::Interstitial, std::string(place), std::move(onClosed), {}});
    }
    return true;
}

bool Sdk::IsRewardedAvailable(std::string_view place) {
    const Sdk& sdk = Use<Sdk>();
    Note("IsRewardedAvailable", place);
    return sdk.initialized && !sdk.showing && sdk.answers.rewardedAvailable.value_or(sdk.config->rewarded);
}

void Sdk::ShowRewarded(std::string_view place, Callback<bool> onClosed) {
    Sdk& sdk = Use<Sdk>();
    const bool available = IsRewardedAvailable(place);
    Note("ShowRewarded", place);
    // Unlike an interstitial, a refused rewarded advert calls back at once, within this call, with
    // false.
    if (!available) return onClosed(false);
    if (sdk.answers.rewardedWatched) {
        sdk.pending.push_back({{}, std::move(onClosed), *sdk.answers.rewardedWatched});
    } else {
        sdk.Open({AdvertKind::Rewarded, std::string(place), {}, std::move(onClosed)});
    }
}

std::optional<Sdk::AdvertKind> Sdk::ShownAdvert() {
    const Sdk& sdk = Use<Sdk>();
    if (!sdk.showing) return std::nullopt;
    return sdk.showing->kind;
}

void Sdk::CloseAdvert() {
    Sdk& sdk = Use<Sdk>();
    if (sdk.showing) sdk.Close(false);
}

bool Sdk::ShowRateApp() {
    Note("ShowRateApp");
    return Use<Sdk>().answers.rateAppShown;
}

std::optional<bool> Sdk::GdprApplies() {
    const Sdk& sdk = Use<Sdk>();
    if (sdk.answers.gdprApplies) return *sdk.answers.gdprApplies;
    return sdk.initialized ? sdk.config->gdprApplies : std::nullopt;
}

void Sdk::RevokeConsent() {
    Note("RevokeConsent");
    Use<Sdk>().consentRevoked = true;
    Log::Info("the player has withdrawn consent to the use of personal data");
}

void Sdk::Step(Phase phase) {
    // The work below is tied to a single phase, so that the other phases do not count the same
    // time again.
    if (phase != Phase::Interface) return;
    if (initializing && answers.initializes) {
        initializing = false;
        initialized = true;
        EventInitialized();
    }

    // Answers may ask for more adverts, which wait for the next frame.
    for (const Pending& answer : std::exchange(pending, {})) {
        // Both callbacks are called for either kind of advert; the show method filled one and left
        // the other default-made.
        answer.onClosed();
        answer.onRewarded(answer.watched);
    }

    if (showing) {
        // Unscaled time keeps the countdown independent of the game's time scale.
        showing->secondsLeft -= Time::UnscaledDelta();
        // Frames of a sixtieth of a second must add up to the whole two seconds, whatever the float rounding.
        constexpr float rounding = 1e-4f;
        if (showing->secondsLeft <= rounding) Close(true);
    }
}

void Sdk::Note(std::string operation, std::string_view place) {
    // Only the latest are kept, so that a long game does not grow.
    constexpr std::size_t kept = 256;
    std::deque<Request>& requests = Use<Sdk>().requests;
    if (requests.size() == kept) requests.pop_front();
    requests.push_back({std::move(operation), std::string(place)});
}

void Sdk::Open(Showing advert) {
    // Made with the first advert and reused afterwards. It must exist before the event below is
    // raised, since creating it is what subscribes it.
    if (!card) card = AdvertCard::Create();
    showing = std::move(advert);
    EventAdvertChanged();
}

void Sdk::Close(bool watched) {
    // The advert is moved out and cleared before anyone is told, so the card hides first and the
    // callbacks find no advert showing. A callback may therefore open the next one at once without
    // disturbing this one.
    const Showing closed = std::move(*showing);
    showing.reset();
    EventAdvertChanged();
    closed.onClosed();
    closed.onRewarded(watched);
}

} // namespace topfloor
