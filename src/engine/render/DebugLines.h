#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/math/Color.h"

namespace topfloor {

class Camera;

/// Lines that the game draws to show what it thinks, over the main camera's view. They are shown only when the game
/// runs with --developer; otherwise drawing them costs nothing.
class DebugLines : public Service {
public:
    DebugLines();
    ~DebugLines() override;

    /// Shows a line for `duration` seconds of game time, and for at least the frame in which it was drawn. Without
    /// `depthTest` it shows through everything.
    static void DrawLine(Vec3 from, Vec3 to, Color color, float duration = 0, bool depthTest = true);
    /// Whether lines are shown at all.
    static bool IsShown();
    /// The lines that the next frame shows.
    std::size_t Count() const { return lines.size(); }

private:
    friend class Graphics;

    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        double expires;
        bool drawn;
        bool depthTest;
    };

    /// Drops what has had its time, then draws the rest into the bound screen.
    void Draw(const Camera& camera);
    void Submit(bool depthTest);

    std::vector<Line> lines;
    unsigned array = 0;
    unsigned buffer = 0;
};

} // namespace topfloor
