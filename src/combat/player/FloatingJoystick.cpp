/*
 * Moves the base stick's background under the finger and back to its resting place, and raises
 * EventAppear once, on the first touch let through.
 */
#include "combat/player/FloatingJoystick.h"

#include "engine/ui/RectTransform.h"

namespace topfloor {

void FloatingJoystick::Describe(Fields<FloatingJoystick>& fields) {
    fields.Inherit<Joystick>();
    fields.Add("blockInput", &FloatingJoystick::blockInput);
    fields.Add("autoAppear", &FloatingJoystick::autoAppear);
}

void FloatingJoystick::SetUp() {
    pos0 = background->AnchoredPosition();
    Joystick::SetUp();
}

void FloatingJoystick::CheckAppearance() {
    // The old autoAppear is tested before it is overwritten; otherwise a stick touched while
    // hidden would stay hidden.
    if (appeared && !autoAppear) Appear(true);
    autoAppear = true;
}

void FloatingJoystick::PointerDown(PointerEventData& data) {
    if (blockInput) return;
    Vec3 under = background->Position();
    under.x = data.position.x;
    under.y = data.position.y;
    // The base measures the finger from the background, so the background must move first.
    background->SetPosition(under);
    Joystick::PointerDown(data);
    if (appeared) return;
    if (autoAppear) Appear(true);
    appeared = true;
    EventAppear();
}

void FloatingJoystick::PointerUp(PointerEventData& data) {
    if (blockInput) return;
    background->SetAnchoredPosition(pos0);
    Joystick::PointerUp(data);
}

} // namespace topfloor
