#pragma once

#include "combat/player/Joystick.h"

namespace topfloor {

/// The stick the game uses: it jumps under the finger and goes back to rest when the finger lifts, and announces the
/// first touch of the level.
class FloatingJoystick : public Joystick {
public:
    static void Describe(Fields<FloatingJoystick>& fields);

    /// The first touch of the stick, visible or not.
    Event<> EventAppear;

    /// Shows a stick that was touched while it was not allowed to appear; from now on it may.
    void CheckAppearance();

    bool Appeared() const { return appeared; }
    bool AutoAppear() const { return autoAppear; }
    void SetAutoAppear(bool on) { autoAppear = on; }
    /// Set while touches should leave the stick alone; steering still works.
    bool blockInput = false;

protected:
    void SetUp() override;
    void PointerDown(PointerEventData& data) override;
    void PointerUp(PointerEventData& data) override;

private:
    bool appeared = false;
    bool autoAppear = true;
    Vec2 pos0{0};
};

} // namespace topfloor
