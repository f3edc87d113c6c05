/*
 * Turns pointer drags into a direction and a begin and end signal. The offset is taken afresh from
 * the press point on each drag event, so nothing accumulates between events.
 */
#include "combat/player/CompanyJoystick.h"

#include "engine/ui/RectTransform.h"

namespace topfloor::Company::UI {

void Joystick::Describe(Fields<Joystick>& fields) {
    fields.Add("m_LenghtDeviation", &Joystick::m_LenghtDeviation);
    fields.Add("m_BaseJoystick", &Joystick::m_BaseJoystick);
    fields.Add("m_HandleJoystick", &Joystick::m_HandleJoystick);
    fields.Add("m_DefaultAnchor", &Joystick::m_DefaultAnchor);
}

Vec2 Joystick::GetDirection() const {
    return Normalized(s_Direction);
}

Ref<RectTransform> Joystick::rectTransform() const {
    return dynamic_cast<RectTransform*>(&GetTransform());
}

void Joystick::OnBeginDrag(PointerEventData&) {
    m_IsDrag = true;
    OnBeginMove();
}

void Joystick::OnDrag(PointerEventData& data) {
    s_Direction = data.position - data.pressPosition;
}

void Joystick::OnEndDrag(PointerEventData&) {
    // Cleared together with the flag before OnEndMove, so its listeners already find the stick at
    // rest.
    s_Direction = Vec2(0);
    m_IsDrag = false;
    OnEndMove();
}

} // namespace topfloor::Company::UI
