/*
 * Lays out, draws and hit-tests the interface elements under the enabled canvases. A canvas keeps
 * itself in a shared list while it is enabled, and Canvases works through a copy of that list
 * sorted by sorting order. Layouts are placed from the root down in the Effects phase, and drawing
 * happens when Graphics raises its overlay event. Drawing and touch lookup share one walk over the
 * scene tree, so the element painted last is also the one that a touch prefers.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/text/Fonts.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutTypes.h"

namespace topfloor {
namespace {

/// The screen rectangle that a rectangle's corners span.
Rect ScreenBounds(const RectTransform& rect) {
    // The box starts inside out, so the first corner replaces both bounds whatever its sign. A
    // turned rectangle gets the upright box around it: corners (0,5), (5,0), (10,5) and (5,10)
    // give min (0,0) and size (10,10).
    Vec2 low(INFINITY), high(-INFINITY);
    for (const Vec3& corner : rect.WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return {low, high - low};
}

// No clip stands for the unbounded plane, so the outermost mask sets the clip and deeper ones cut
// it down further.
std::optional<Rect> Narrow(const std::optional<Rect>& clip, const Rect& by) {
    return clip ? clip->Intersection(by) : by;
}

// The first enabled T on the object, or null. A disabled component counts as absent, so a mask
// that is switched off neither clips nor hides its graphic.
template <class T>
T* Running(const SceneObject& object) {
    for (const Ref<T>& found : object.GetComponents<T>()) {
        if (auto* component = dynamic_cast<Component*>(&*found); component && component->IsEnabled()) return &*found;
    }
    return nullptr;
}

/// Meets the elements of a canvas in drawing order, with their opacity, clipping and whether touches reach them.
struct Walker {
    std::function<void(Graphic&, float alpha, const std::optional<Rect>& clip, bool catches)> meet;

    // Alpha, clip and catches are passed by value: what a group or mask changes here reaches this
    // object's descendants but not its siblings.
    void Walk(SceneObject& object, float alpha, std::optional<Rect> clip, bool catches, bool root) const {
        if (!object.IsActive()) return;
        if (!root && Running<Canvas>(object)) return; // a nested canvas is drawn in its own turn
        // Groups multiply, so 0.5 inside 0.5 shows at 0.25. Once a group lets touches through, no
        // group further down can catch them again.
        if (const CanvasGroup* group = Running<CanvasGroup>(object)) {
            alpha *= group->Alpha();
            catches = catches && group->BlocksRaycasts();
        }
        const Mask* mask = Running<Mask>(object);
        // The object's own graphics still use the clip from above, since its mask narrows the clip
        // only for the children. Graphics hidden by the mask are not met at all, so they catch no
        // touches either.
        for (const Ref<Graphic>& graphic : object.GetComponents<Graphic>()) {
            if (graphic->IsEnabled() && (!mask || mask->ShowMaskGraphic())) meet(*graphic, alpha, clip, catches);
        }
        if (mask) {
            if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform()))
                clip = Narrow(clip, ScreenBounds(*rect));
        }
        const Transform& transform = object.GetTransform();
        // Children come after their parent and in sibling order, so later siblings cover earlier
        // ones.
        for (int i = 0; i < transform.ChildCount(); ++i) {
            Walk(transform.Child(i).GetObject(), alpha, clip, catches, false);
        }
    }
};

// Places parents before children, since a child is placed relative to its parent. Unlike Walker it
// goes on into nested canvases, whose own UpdateLayout leaves the work to this pass.
void Arrange(SceneObject& object) {
    if (!object.IsActive()) return;
    auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform());
    if (rect) {
        rect->Place();
        std::vector<ILayoutController*> controllers;
        for (const Ref<ILayoutController>& found : object.GetComponents<ILayoutController>()) {
            if (auto* component = dynamic_cast<Component*>(&*found); component && component->IsEnabled()) {
                controllers.push_back(&*found);
            }
        }
        // Stable, so that controllers of equal order run in the order in which the object lists
        // them.
        std::ranges::stable_sort(controllers, {}, &ILayoutController::LayoutOrder);
        for (ILayoutController* controller : controllers) controller->ApplyLayout();
    }
    const Transform& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) Arrange(transform.Child(i).GetObject());
}

} // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("referenceResolution", &Canvas::referenceResolution);
    fields.Add("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    fields.Add("expand", &Canvas::expand);
    fields.Add("sortingOrder", &Canvas::sortingOrder);
}

void Canvas::Awake() {
    RectOf(*this);
}

void Canvas::OnEnable() {
    // The list holds bare pointers, so OnDisable has to take the canvas off again before it goes
    // away.
    Use<Canvases>().canvases.push_back(this);
}

void Canvas::OnDisable() {
    std::erase(Use<Canvases>().canvases, this);
}

// With ratios 2 and 0.5 and a blend of 0.5 the logarithms cancel out and the scale is 1, where a
// plain average would give 1.25. With `expand` the smaller ratio, 0.5, is taken, so that both axes
// fit. The floor of 1 keeps a reference size of zero from being divided by.
float Canvas::ScaleFactor() const {
    const Vec2 ratio = Screen::Size() / glm::max(referenceResolution, Vec2(1));
    if (expand) return std::min(ratio.x, ratio.y);
    // Blended in logarithms, so that halfway between the axes is as far from doubling as from halving.
    return std::exp(Lerp(std::log(ratio.x), std::log(ratio.y), matchWidthOrHeight));
}

Vec2 Canvas::Size() const {
    return Screen::Size() / ScaleFactor();
}

void Canvas::UpdateLayout() {
    auto& rect = RectOf(*this);
    // A canvas inside another is an element of that one, placed by its anchors when the outer one is laid out.
    const Ref<Transform> parent = rect.Parent();
    if (parent && parent->GetComponentInParent<Canvas>()) return;
    // Size, centre and scale together make the root cover the screen exactly. On a 2160 x 3840
    // screen at scale 2 it is 1080 x 1920 units, centred on pixel (1080, 1920). They must be set
    // before Arrange, which places the elements from them.
    rect.rootSize = Size();
    rect.pivot = {0.5f, 0.5f};
    rect.SetLocalPose({Screen::Size() * 0.5f, 0}, Quat(1, 0, 0, 0));
    rect.SetLocalScale(ScaleFactor());
    Arrange(GetObject());
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::alpha);
    fields.Add("interactable", &CanvasGroup::interactable);
    fields.Add("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

Tween CanvasGroup::TweenAlpha(float end, float duration) {
    return TweenMember(*this, alpha, end, duration);
}

// Climbs from the object itself to the root, past any canvas on the way. A single enabled group
// that is not interactable is enough to refuse; disabled groups have no say.
bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
    for (Ref<Transform> at = &object.GetTransform(); at; at = at->Parent()) {
        for (const Ref<CanvasGroup>& group : at->GetComponents<CanvasGroup>()) {
            if (group->IsEnabled() && !group->interactable) return false;
        }
    }
    return true;
}

void Mask::Describe(Fields<Mask>& fields) {
    fields.Add("showMaskGraphic", &Mask::showMaskGraphic);
}

Canvases::Canvases() : painter(std::make_unique<CanvasPainter>()) {
    // Made first, the graphics service outlives this one, so the subscription can be taken back.
    drawOverlay = {unbound, [this] { Draw(); }};
    Use<Graphics>().EventOverlay += drawOverlay;
    // Where there are canvases, touches reach them.
    Use<EventSystem>();
}

Canvases::~Canvases() {
    if (auto* graphics = Services::Find<Graphics>()) graphics->EventOverlay -= drawOverlay;
}

void Canvases::Step(Phase phase) {
    if (phase == Phase::Effects) UpdateLayouts();
}

// A copy, so that switching a canvas on or off during a loop does not disturb it. Canvases of
// equal order stay in the order in which they were enabled, the latest on top.
std::vector<Canvas*> Canvases::Sorted() const {
    std::vector<Canvas*> sorted = canvases;
    std::ranges::stable_sort(sorted, {}, &Canvas::SortingOrder);
    return sorted;
}

void Canvases::UpdateLayouts() {
    for (Canvas* canvas : Sorted()) canvas->UpdateLayout();
}

void Canvases::Draw() {
    if (!Services::Find<Window>()) return;
    painter->BeginFrame();
    UiMesh mesh;
    Walker walker{[&](Graphic& graphic, float alpha, const std::optional<Rect>& clip, bool) {
        mesh.Clear();
        RectTransform& rect = graphic.GetRectTransform();
        const Mat4& matrix = rect.Matrix();
        // The length of the matrix's first column is the number of pixels that one unit spans
        // across, however the element is turned.
        graphic.Populate(mesh, Length(Vec3(matrix[0])));
        Color tint = graphic.Tint();
        float flash = 0;
        float fill = 1;
        if (const Ref<Material>& material = graphic.GetMaterial()) {
            if (material->HasProperty("_Color")) tint = tint * material->GetColor("_Color");
            if (const float* value = material->FindFloat("_Flash")) flash = Clamp01(*value);
            if (const float* value = material->FindFloat("_Fill")) fill = Clamp01(*value);
        }
        const Rect area = rect.GetRect();
        for (UiVertex& vertex : mesh.vertices) {
            // Measured in the element's own units, so it must come before the position is turned
            // into pixels below. With a left edge at -50 and a width of 200, a vertex at x = 0
            // lies 0.25 across. An element without width gets 0 instead of a division by zero.
            const float across = area.size.x > 0 ? (vertex.position.x - area.min.x) / area.size.x : 0;
            vertex.effect = {across, flash, fill};
            vertex.position = Vec2(matrix * Vec4(vertex.position, 0, 1));
            vertex.color = vertex.color * tint;
            vertex.color.a *= alpha;
        }
        painter->Add(mesh, graphic.MainTexture(), clip);
    }};
    Fonts* fonts = Services::Find<Fonts>();
    const int generation = fonts ? fonts->Generation() : 0;
    const auto walkAll = [&] {
        for (Canvas* canvas : Sorted()) walker.Walk(canvas->GetObject(), 1, std::nullopt, true, true);
    };
    walkAll();
    // A text that filled the atlas started it anew, which moved the glyphs of every text laid out before it in this
    // frame: lay them all out again, once, rather than show them garbled.
    if (fonts && fonts->Generation() != generation) {
        painter->Discard();
        walkAll();
    }
    // The texts above may have drawn new glyphs.
    if (fonts) fonts->Upload();
    painter->Flush();
}

int Canvases::DrawCallsOfLastFrame() const {
    return painter->DrawCalls();
}

// Each catch overwrites the one before, so the last in drawing order wins. Opacity is ignored: a
// fully clear panel still catches touches.
std::optional<UiHit> Canvases::Raycast(Vec2 screenPoint) {
    std::optional<UiHit> top;
    for (Canvas* canvas : Sorted()) {
        Walker walker{[&](Graphic& graphic, float, const std::optional<Rect>& clip, bool catches) {
            if (!catches || !graphic.RaycastTarget()) return;
            if (clip && !clip->Contains(screenPoint)) return;
            if (graphic.Catches(screenPoint)) top = UiHit{&graphic, canvas};
        }};
        walker.Walk(canvas->GetObject(), 1, std::nullopt, true, true);
    }
    return top;
}

} // namespace topfloor
