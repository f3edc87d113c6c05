/*
 * Builds the banner as a small tree: a root whose canvas fills the screen, a coloured strip along
 * the bottom edge and a centred label inside the strip. The root is returned, and the other
 * objects hang from it.
 */
#include "sdk/AdvertBanner.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace topfloor {
namespace {

/// Above the game's screens, below an advert's card.
constexpr int sortingOrder = 9000;
/// In the canvas's units, on a layout 1080 wide.
constexpr float height = 150;
const Color stripColor{0.93f, 0.93f, 0.9f, 1};
const Color textColor{0.2f, 0.2f, 0.25f, 1};

} // namespace

Ref<SceneObject> AdvertBanner::Create() {
    const Ref<SceneObject> root = SceneObject::Create("Banner");
    KeepAcrossLoads(*root);
    RectTransform& screen = *root->AddComponent<RectTransform>();
    screen.SetAnchors({0, 0}, {1, 1});
    root->AddComponent<Canvas>([](Canvas& canvas) { canvas.SetSortingOrder(sortingOrder); });

    SceneObject& strip = root->AddChild("Strip");
    RectTransform& place = *strip.AddComponent<RectTransform>();
    // The anchors span the parent's whole width, so a width delta of 0 leaves the strip as wide as
    // the screen, while its height comes from the delta alone.
    place.SetAnchors({0, 0}, {1, 0});
    // With the pivot on the bottom edge the strip grows upwards, instead of lying half below the
    // screen.
    place.SetPivot({0.5f, 0});
    place.SetSizeDelta({0, height});
    strip.AddComponent<Image>([](Image& image) { image.SetColor(stripColor); });

    SceneObject& label = strip.AddChild("Label");
    RectTransform& labelPlace = *label.AddComponent<RectTransform>();
    labelPlace.SetAnchors({0, 0}, {1, 1});
    label.AddComponent<Text>([](Text& text) {
        text.SetText("Advert");
        text.SetFontSize(60);
        text.SetAlignment(TextAnchor::MiddleCenter);
        text.SetColor(textColor);
        text.SetRaycastTarget(false);
    });
    return root;
}

} // namespace topfloor
