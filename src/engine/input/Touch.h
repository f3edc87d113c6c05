#pragma once

#include "engine/math/Vector.h"

namespace topfloor {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen during this frame. Positions are pixels from the bottom left corner.
struct Touch {
    /// Small and stable while the finger stays down; a new finger takes the lowest id that is free.
    int fingerId = 0;
    Vec2 position{};
    /// The movement since the previous frame; zero when the finger began this frame.
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
    /// 1 for a single tap, 2 when it follows a tap quickly at the same place, and so on.
    int tapCount = 1;
    /// The mouse's left button standing in for a finger, where the device has no touch screen.
    bool fromMouse = false;
};

} // namespace topfloor
