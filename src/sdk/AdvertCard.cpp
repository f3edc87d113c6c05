/*
 * Builds the advert's card and keeps it in step with the SDK. Create assembles the objects once
 * and subscribes Follow to the SDK's advert event. From then on Follow sets the texts and shows or
 * hides the root, while LateUpdate refreshes the countdown and the bar. The card holds no advert
 * state of its own but asks Sdk for it.
 */
#include "sdk/AdvertCard.h"

#include <cmath>

#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "sdk/Sdk.h"

namespace topfloor {
namespace {

/// Above every screen of the game.
constexpr int sortingOrder = 10000;
const Color dimming{0, 0, 0, 0.75f};
const Color cardColor{0.13f, 0.14f, 0.19f, 1};
const Color closeColor{0.85f, 0.28f, 0.25f, 1};
const Color textColor{1, 1, 1, 1};
const Color barColor{0.98f, 0.78f, 0.2f, 1};

// Both anchors are the same point, so the size delta is the object's full size and does not
// stretch with the parent.
RectTransform& Place(SceneObject& object, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rect = *object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Ref<Text> AddText(SceneObject& parent, std::string name, Vec2 position, Vec2 size, int fontSize) {
    SceneObject& object = parent.AddChild(std::move(name));
    Place(object, {0.5f, 0.5f}, position, size);
    return object.AddComponent<Text>([&](Text& text) {
        text.SetFontSize(fontSize);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.SetColor(textColor);
        text.SetRaycastTarget(false);
    });
}

} // namespace

Ref<AdvertCard> AdvertCard::Create() {
    const Ref<SceneObject> root = SceneObject::Create("Advert");
    KeepAcrossLoads(*root);

    RectTransform& screen = *root->AddComponent<RectTransform>();
    screen.SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Canvas>([](Canvas& canvas) { canvas.SetSortingOrder(sortingOrder); });
    // Covers the whole screen, so that the game below takes no touch while the advert runs.
    root->AddComponent<Image>([](Image& image) { image.SetColor(dimming); });

    SceneObject& card = root->AddChild("Card");
    Place(card, {0.5f, 0.5f}, {0, 0}, {860, 1100});
    card.AddComponent<Image>([](Image& image) { image.SetColor(cardColor); });

    SceneObject& close = card.AddChild("Close");
    // Anchored to the card's top right corner, then moved 100 units inwards on both axes.
    Place(close, {1, 1}, {-100, -100}, {140, 140});
    close.AddComponent<Image>([](Image& image) { image.SetColor(closeColor); });
    // Goes through the SDK rather than hiding the card here: that ends the advert as not watched,
    // runs its callbacks and hides the card by way of the event.
    close.AddComponent<Button>()->EventClick += [] { Sdk::CloseAdvert(); };
    AddText(close, "Label", {0, 0}, {140, 140}, 80)->SetText("X");

    // Follow and LateUpdate use these references without a check, so all four must be set before
    // the card can hear of an advert.
    const Ref<AdvertCard> self = root->AddComponent<AdvertCard>([&](AdvertCard& made) {
        made.title = AddText(card, "Title", {0, 330}, {700, 160}, 90);
        made.countdown = AddText(card, "Countdown", {0, 20}, {500, 360}, 300);
        made.caption = AddText(card, "Caption", {0, -330}, {760, 160}, 60);
        SceneObject& bar = card.AddChild("Bar");
        Place(bar, {0.5f, 0}, {0, 70}, {700, 24});
        made.bar = bar.AddComponent<Image>([](Image& image) {
            image.SetColor(barColor);
            image.SetType(Image::Type::Filled);
            image.SetFillMethod(Image::FillMethod::Horizontal);
        });
    });
    // It hears of adverts while hidden, so it listens from the start rather than from waking.
    Use<Sdk>().EventAdvertChanged += {self, &AdvertCard::Follow};
    // Built awake, so that every part has woken before the card first shows.
    root->SetActive(false);
    return self;
}

void AdvertCard::Follow() {
    const std::optional<Sdk::AdvertKind> kind = Sdk::ShownAdvert();
    if (kind) {
        title->SetText(*kind == Sdk::AdvertKind::Rewarded ? "Rewarded advert" : "Advert");
        caption->SetText(*kind == Sdk::AdvertKind::Rewarded ? "Watch to the end for your reward" : "");
        // Refreshed by hand before the card is shown, so that it does not come up with the last
        // advert's number and bar.
        LateUpdate();
    }
    // When no advert runs, the old texts stay in place and are merely hidden.
    GetObject().SetActive(kind.has_value());
}

void AdvertCard::LateUpdate() {
    // Rounded up, so that 1.2 seconds left reads as 2 and 0 appears only once no time is left.
    countdown->SetText(std::to_string(static_cast<int>(std::ceil(Sdk::AdvertSecondsLeft()))));
    bar->SetFillAmount(Sdk::AdvertSecondsLeft() / Sdk::advertSeconds);
}

} // namespace topfloor
