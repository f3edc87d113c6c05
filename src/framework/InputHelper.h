#pragma once

#include <optional>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// The touches that touch-driven code reads: the screen's own, or else one made from the left mouse button.
class InputHelper : public Behaviour {
public:
    /// This frame's touches. Without any on the screen, a held left mouse button counts as finger 0, whose phase
    /// is Began, Moved while held (even standing still) and Ended. Its delta is measured from the previous call.
    static std::vector<Touch> GetTouches();
    /// Counts the touches that began this frame, for the log.
    static void LogTouches();

private:
    /// The touches of the screen itself, without the one that the engine makes from the mouse.
    static std::vector<Touch> ScreenTouches();

    static inline std::optional<Touch> lastFakeTouch;
};

} // namespace topfloor
