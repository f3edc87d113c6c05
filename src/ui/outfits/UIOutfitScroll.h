#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Canvas;
class CanvasCamera;
class PlayerSkin;
class RectTransform;
class ScrollRect;
class UIOutfitPreview;
class UIOutfitScrollElement;

/// The outfit menu's row of outfit cards, made once on the first showing and reused after.
class UIOutfitScroll : public Behaviour {
public:
    static void Describe(Fields<UIOutfitScroll>& fields);

    /// Makes a card for each outfit, in catalogue order; later calls do nothing.
    void Build(const std::vector<Ref<PlayerSkin>>& skins, const Ref<CanvasCamera>& canvasCamera,
               const Ref<Canvas>& canvas, float cameraDistance);
    /// Marks the outfit on display and the one worn; with `snap`, scrolls the one on display into place.
    void Select(const Ref<PlayerSkin>& skin, const Ref<PlayerSkin>& selectedSkin, bool snap);
    /// Scrolls so that `target` stands on the scroll view's origin.
    void Snap(RectTransform& target);

    const std::vector<Ref<UIOutfitScrollElement>>& Elements() const { return elements; }

    /// A card was tapped: its outfit.
    Event<Ref<PlayerSkin>> EventSkinChoosen;

private:
    void ElementEventChoose(const Ref<PlayerSkin>& obj);

    Ref<UIOutfitScrollElement> elementTemplate;
    Ref<RectTransform> contentTransform;
    Ref<UIOutfitPreview> outfitPreview;
    Ref<ScrollRect> scroll;
    bool builded = false;
    std::vector<Ref<UIOutfitScrollElement>> elements;
};

} // namespace topfloor
