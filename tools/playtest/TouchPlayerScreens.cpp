#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/ranges.h>

#include "TouchPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
namespace topfloor {
namespace {

/// How long a button must have been on screen before it is tapped: a person reads before tapping, and screens that
/// slide in take a moment to settle.
constexpr float readingTime = 0.9f;
constexpr int tapLength = 3;
/// Words in a button's name, best first, that say what a player who wants to go on taps; an offer's card is taken
/// once per offer.
constexpr std::array preferred = {"continue", "revive", "claim", "collect", "take", "next", "play",    "start",
                                  "close",    "later",  "no",    "skip",    "ok",   "tap",  "restart", "again"};
/// What is never tapped: by the button's name, the store page of the rating, shops, outfits and an offer's reroll; by
/// the panel that it lies on, settings, the pause, the developer's panel, and an advert, which is watched to its end.
constexpr std::array avoidedNames = {"rate",      "shop",    "outfit", "custom", "sound",
                                     "vibration", "setting", "pause",  "reroll"};
constexpr std::array avoidedPanels = {"setting", "pause", "debug", "advert"};
/// A button named just so pays with an advert: an offer's further take.
constexpr std::string_view advertButton = "ad";
/// The offer's free take.
constexpr std::string_view takeWord = "take";
/// What pays with money, which a buying player taps first.
constexpr std::string_view buyWord = "buy";

bool Says(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
/// The middle of a button on the screen, when a tap there would reach it and nothing above it.
std::optional<Vec2> TapPoint(const Button& button) {
    const auto* rect = dynamic_cast<const RectTransform*>(&button.GetTransform());
    if (!rect) return std::nullopt;
    const std::array<Vec3, 4> corners = rect->WorldCorners();
    const Vec2 middle = (Vec2(corners[0]) + Vec2(corners[2])) * 0.5f;
    if (middle.x < 0 || middle.y < 0 || middle.x > Screen::Width() || middle.y > Screen::Height()) return std::nullopt;
    const std::optional<UiHit> hit = Use<Canvases>().Raycast(middle);
    if (!hit || !hit->graphic) return std::nullopt;
    const Transform& caught = hit->graphic->GetTransform();
    if (&caught != &button.GetTransform() && !caught.IsChildOf(button.GetTransform())) return std::nullopt;
    return middle;
}

} // namespace

std::string TouchPlayer::Doing() const {
    constexpr std::array names = {"the key", "a door", "a guard", "a hostage", "the exit", "nothing"};
    std::string doing =
        fmt::format("last heading for {} at ({:.1f}, {:.1f}) from ({:.1f}, {:.1f})", names[static_cast<int>(goal)],
                    lastTarget.x, lastTarget.z, lastAgent.x, lastAgent.z);
    if (InPlay()) return doing;
    // Out of play: what a person would see to tap.
    std::vector<std::string> buttons;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (button->IsEnabled() && button->IsInteractable() && TapPoint(*button))
            buttons.push_back(button->GetObject().Path());
    }
    return fmt::format("{}, out of play with {} on the screen", doing,
                       buttons.empty() ? std::string("no button") : fmt::format("{}", fmt::join(buttons, ", ")));
}

void TouchPlayer::TapScreens(float deltaTime) {
    struct Candidate {
        Vec2 point;
        std::string name;
        std::string path;
        int rank;
    };
    // A level continued once is restarted at its next death, so that a level too hard to live through still ends.
    const bool continuedHere = !continuedIn.empty() && continuedIn == Scenes::Active()->Path();
    std::optional<Candidate> best;
    bool offerShown = false;
    for (const Ref<Button>& button : FindComponents<Button>()) {
        if (!button->IsEnabled() || !button->IsInteractable()) continue;
        const std::string name = Lower(button->GetObject().Name());
        const std::string path = Lower(button->GetObject().Path());
        if (name == advertButton) continue;
        if (Says(name, takeWord)) {
            offerShown = true;
            if (tookOffer) continue;
        }
        const bool buys = options.buying && Says(name, buyWord);
        if (buys && triedBuying.contains(path)) continue;
        if ((!buys && std::ranges::any_of(avoidedNames, [&](const char* word) { return Says(name, word); })) ||
            std::ranges::any_of(avoidedPanels, [&](const char* word) { return Says(path, word); }))
            continue;
        const std::optional<Vec2> point = TapPoint(*button);
        if (!point) continue;
        int rank = static_cast<int>(preferred.size());
        for (int i = 0; i < static_cast<int>(preferred.size()); ++i) {
            if (Says(name, preferred[static_cast<std::size_t>(i)])) {
                rank = i;
                break;
            }
        }
        if (buys) rank = -1;
        // Once a level has been continued, the next death takes the other way out.
        if (continuedHere && (Says(name, "continue") || Says(name, "revive")))
            rank = static_cast<int>(preferred.size()) + 1;
        if (!best || rank < best->rank) best = Candidate{*point, name, path, rank};
    }
    // A new offer may be taken from once its cards are gone.
    if (!offerShown) tookOffer = false;
    if (!best) {
        screenCalm = 0;
        return;
    }
    screenCalm += deltaTime;
    if (screenCalm < readingTime) return;
    screenCalm = 0;
    if (wasDead) {
        const bool continuing = Says(best->name, "continue") || Says(best->name, "revive");
        if (continuing) continuedIn = Scenes::Active()->Path();
        if (continuing) wayOut = "continue";
        if (Says(best->name, "restart") || Says(best->name, "again") || Says(best->name, "lose")) wayOut = "restart";
    }
    if (Says(best->name, takeWord)) tookOffer = true;
    if (best->rank < 0) triedBuying.insert(best->path);
    Log::Info("playtest: tapping {}", best->path);
    Input::PressFinger(tappingFinger, best->point);
    tapFrames = tapLength;
}

} // namespace topfloor
