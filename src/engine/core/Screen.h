#pragma once

#include "engine/core/Service.h"
#include "engine/math/Vector.h"

namespace topfloor {

/// The size of the picture in pixels, whether or not anything is drawn. Its origin is the bottom left corner.
class Screen : public Service {
public:
    static int Width() { return Use<Screen>().width; }
    static int Height() { return Use<Screen>().height; }
    static Vec2 Size() { return {Width(), Height()}; }
    /// Width over height.
    static float Aspect() { return Size().x / Size().y; }

    /// The window calls this when it is resized; without one, a tool or a test does.
    static void SetSize(int width, int height) {
        Use<Screen>().width = std::max(width, 1);
        Use<Screen>().height = std::max(height, 1);
    }

private:
    int width = 540;
    int height = 960;
};

} // namespace topfloor
