#include "ui/menus/UISoonInitter.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

namespace {
constexpr float effectLife = 3;

/// An element that the canvas has not placed yet goes where its anchored position says, so a point of the world is
/// written there, measured from the anchors in the parent's rectangle.
void PlaceOnCanvas(RectTransform& element, const Transform& parent, Vec3 world) {
    const auto* parentRect = dynamic_cast<const RectTransform*>(&parent);
    if (!parentRect) return;
    const Vec3 local = parent.InverseTransformPoint(world);
    const Rect area = parentRect->GetRect();
    const Vec2 anchor = area.min + element.AnchorMin() * area.size;
    element.SetAnchoredPosition(Vec2(local) - anchor);
}
} // namespace

void UISoonInitter::Describe(Fields<UISoonInitter>& fields) {
    fields.Add("soonShift", &UISoonInitter::soonShift);
    fields.Require("animationComingSoon", &UISoonInitter::animationComingSoon);
    fields.AddHandler("ComingSoonUpdate", &UISoonInitter::ComingSoonUpdate);
}

void UISoonInitter::ComingSoonUpdate() {
    Transform& own = GetTransform();
    const Ref<SceneObject> effect = Instantiate(
        animationComingSoon, {.position = own.Position() + soonShift, .rotation = Quat(1, 0, 0, 0), .parent = &own});
    effect->GetTransform().SetRotation(own.Rotation());
    if (auto* element = dynamic_cast<RectTransform*>(&effect->GetTransform())) {
        PlaceOnCanvas(*element, own, own.Position() + soonShift);
    }
    Destroy(effect, effectLife);
}

} // namespace topfloor
