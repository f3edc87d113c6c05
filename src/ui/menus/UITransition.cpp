/*
 * Drives a scale tween on its own RectTransform between a large open size and a small closed one,
 * with a full black cover for the moments when nothing may show. Awake covers the view, Start arms
 * a timer for the first opening, and from then on callers use In and Out. Each direction ends in a
 * private step that tidies the images and leads to the matching event.
 */
#include "ui/menus/UITransition.h"

#include "economy/AudioManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

namespace {
/// A scene shows black this long before it opens.
constexpr float openDelay = 0.33f;
/// The closed view stays black this long before the covered signal.
constexpr float blackHold = 0.2f;
} // namespace

void UITransition::Describe(Fields<UITransition>& fields) {
    fields.Add("scMax", &UITransition::scMax);
    fields.Add("scMin", &UITransition::scMin);
    fields.Add("inTime", &UITransition::inTime);
    fields.Add("outTime", &UITransition::outTime);
    fields.Add("inEase", &UITransition::inEase);
    fields.Add("outEase", &UITransition::outEase);
    fields.Add("visuals", &UITransition::visuals);
    fields.Require("blackness", &UITransition::blackness);
    fields.AddHandler("In", &UITransition::In);
    fields.AddHandler("Out", &UITransition::Out);
}

void UITransition::Awake() {
    // Cached before anything else, because In and Out both scale through it.
    _rt = &RectOf(*this);
    SetBlackness();
}

void UITransition::Start() {
    SingletonTimer::AddTimer(openDelay, {this, &UITransition::Out});
}

void UITransition::SetBlackness() {
    ShowVisuals(true);
    blackness->GetObject().SetActive(true);
}

void UITransition::ShowVisuals(bool on) {
    for (const Ref<Image>& image : visuals) {
        if (image) image->GetObject().SetActive(on);
    }
}

void UITransition::Out() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_FadeOut, GetTransform().Position());
    ShowVisuals(true);
    blackness->GetObject().SetActive(false);
    // A tween left from an earlier In or Out would fight the new one over the same scale.
    KillTweens(*_rt);
    _rt->SetLocalScale(scMin);
    _rt->TweenScale(scMax, outTime).SetEase(outEase).OnComplete({this, &UITransition::Opened});
}

// With the default values the scale runs from 33 to 0.2 in 0.3 s, then the black hold adds 0.2 s,
// so EventInEnd comes about 0.5 s after the call.
void UITransition::In() {
    AudioManager::PlayAtPosition(AudioPack::AudioPlace::UI_FadeIn, GetTransform().Position());
    ShowVisuals(true);
    blackness->GetObject().SetActive(false);
    KillTweens(*_rt);
    _rt->SetLocalScale(scMax);
    _rt->TweenScale(scMin, inTime).SetEase(inEase).OnComplete({this, &UITransition::Closed});
}

void UITransition::Opened() {
    ShowVisuals(false);
    EventOutEnd();
}

void UITransition::Closed() {
    blackness->GetObject().SetActive(true);
    // The covered signal is raised after the hold, so a handler added in the meantime still hears it.
    SingletonTimer::AddTimer(blackHold, {this, [this] { EventInEnd(); }});
}

} // namespace topfloor
