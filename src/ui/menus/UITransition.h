#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

namespace topfloor {

class Image;
class RectTransform;

/// The iris that covers and uncovers the view between scenes. Every scene begins covered and opens by itself a
/// moment after it starts; the level end closes it before the next scene loads.
///
/// `EventInEnd` and `EventOutEnd` are open lists: callers add their handlers, or clear the list and put theirs in
/// its place.
class UITransition : public Behaviour {
public:
    static void Describe(Fields<UITransition>& fields);

    /// Closes the iris; `EventInEnd` follows once the view has been black for a moment.
    void In();
    /// Opens the iris; `EventOutEnd` follows as soon as it is fully open.
    void Out();
    /// Covers the view at once.
    void SetBlackness();

    /// The view is covered.
    Event<> EventInEnd;
    /// The view is open.
    Event<> EventOutEnd;

private:
    void Awake() override;
    void Start() override;
    void ShowVisuals(bool on);
    void Closed();
    void Opened();

    /// The iris's scale when open and when closed.
    float scMax = 33;
    float scMin = 0.2f;
    float inTime = 0.3f;
    float outTime = 0.3f;
    Ease inEase = Ease::InQuad;
    Ease outEase = Ease::OutQuad;
    /// The iris itself: the ring and what lies around it.
    std::vector<Ref<Image>> visuals;
    /// A cover over the whole view.
    Ref<Image> blackness;
    Ref<RectTransform> _rt;
};

} // namespace topfloor
