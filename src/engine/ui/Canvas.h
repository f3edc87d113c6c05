#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Service.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Graphic.h"

namespace topfloor {

class CanvasPainter;

/// The root of an interface. On the screen it is scaled from a reference resolution, so that a layout made for
/// 1080 x 1920 fits any screen; its world positions are then the screen's pixels.
class Canvas : public Behaviour {
public:
    static void Describe(Fields<Canvas>& fields);

    /// Screen pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas's size in its own units.
    Vec2 Size() const;
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    /// Places every element under this canvas from its anchors, after sizing what the layout components control.
    void UpdateLayout();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Vec2 referenceResolution{1080, 1920};
    /// 0 scales with the screen's width, 1 with its height, and between them a blend.
    float matchWidthOrHeight = 0;
    /// Scales so that the whole reference resolution lies on the screen, whatever its shape, and the spare room goes
    /// to the longer way: a layout made for one shape then fits taller and wider ones. The blend above is unused.
    bool expand = false;
    int sortingOrder = 0;
};

/// Fades the elements below it together, and can make them deaf to touches.
class CanvasGroup : public Component {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    bool BlocksRaycasts() const { return blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }

    Tween TweenAlpha(float end, float duration);

    /// Whether every group from `object` upwards lets its elements be used.
    static bool AllowsInteraction(const SceneObject& object);

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

/// Shows its descendants only within its own rectangle, and lets touches reach them only there.
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    bool ShowMaskGraphic() const { return showMaskGraphic; }

private:
    bool showMaskGraphic = true;
};

/// What a touch at a screen point lands on.
struct UiHit {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
};

/// The canvases that are switched on. It lays them out once a frame, and draws those on the screen when asked.
class Canvases : public Service {
public:
    Canvases();
    ~Canvases() override;

    void Step(Phase phase) override;

    /// Draws every screen canvas over what is in the framebuffer, in order of sorting. Needs the Window's context.
    void Draw();
    /// The topmost element that catches a touch at `screenPoint`, if any.
    std::optional<UiHit> Raycast(Vec2 screenPoint);
    /// Lays out every canvas now.
    void UpdateLayouts();
    int DrawCallsOfLastFrame() const;

private:
    friend class Canvas;

    std::vector<Canvas*> Sorted() const;

    std::vector<Canvas*> canvases;
    std::unique_ptr<CanvasPainter> painter;
    Callback<> drawOverlay;
};

} // namespace topfloor
