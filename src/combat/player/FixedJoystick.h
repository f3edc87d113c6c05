#pragma once

#include "combat/player/Joystick.h"

namespace topfloor {

/// A stick that stays where it was laid out.
class FixedJoystick : public Joystick {};

} // namespace topfloor
