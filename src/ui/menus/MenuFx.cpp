/*
 * Shared helpers for the menus' reveals: sound, placement and springy scaling. Pop builds on
 * Springy and returns its tween, so a caller can chain further settings.
 */
#include "ui/menus/MenuFx.h"

#include "combat/player/Character.h"
#include "economy/AudioManager.h"
#include "engine/ui/RectTransform.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {

namespace {
/// The reveals' elastic settings: one full swing, in one second.
constexpr float springAmplitude = 1;
constexpr float springPeriod = 1;
} // namespace

void PlayUiSound(AudioPack::AudioPlace place) {
    Vec3 at(0);
    if (GameConnector::instance && GameConnector::Player()) at = GameConnector::Player()->GetTransform().Position();
    AudioManager::PlayAtPosition(place, at);
}

void PlaceAt(RectTransform& element, Vec3 world) {
    const Ref<Transform> parent = element.Parent();
    // An element whose parent is no RectTransform has no anchor area to measure from, so its world
    // position is set directly.
    const auto* parentRect = parent ? dynamic_cast<const RectTransform*>(parent.Get()) : nullptr;
    if (!parentRect) {
        element.SetPosition(world);
        return;
    }
    const Rect area = parentRect->GetRect();
    // Finds the anchor in the parent's local space: a minimum of -50, a size of 100 and an anchor
    // of 0.5 give 0. The anchored position is the offset from there.
    const Vec2 anchor = area.min + element.AnchorMin() * area.size;
    element.SetAnchoredPosition(Vec2(parent->InverseTransformPoint(world)) - anchor);
}

Tween Springy(const Tween& tween) {
    return tween.SetEase(Ease::OutElastic, springAmplitude, springPeriod);
}

Tween Pop(Component& part, float from, float duration) {
    part.GetObject().SetActive(true);
    Transform& transform = part.GetTransform();
    transform.SetLocalScale(Vec3(from));
    return Springy(transform.TweenScale(1, duration));
}

} // namespace topfloor
