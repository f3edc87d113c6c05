#pragma once

#include "engine/core/Clock.h"

namespace topfloor {

/// Keeps the frame loop at the target frame rate on a clock, whatever the display's refresh rate: each frame stands
/// for the real time since the last one began, and the next begins at its deadline.
class FramePacer {
public:
    explicit FramePacer(Clock& clock);

    /// Real seconds since the last frame began; the first frame stands for one at 60 a second.
    float BeginFrame();
    /// Waits for the next deadline, after the frame's work and its presenting.
    void EndFrame();

private:
    Clock& clock;
    double due;
    double lastStart;
};

} // namespace topfloor
