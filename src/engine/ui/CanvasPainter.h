#pragma once

#include <optional>

#include "engine/ui/Graphic.h"

namespace topfloor {

/// Draws interface triangles with the engine's own small GLES 3 program, in as few draws as their pictures and
/// clipping allow. Positions are screen pixels.
class CanvasPainter {
public:
    CanvasPainter() = default;
    CanvasPainter(const CanvasPainter&) = delete;
    CanvasPainter& operator=(const CanvasPainter&) = delete;
    ~CanvasPainter();

    /// Queues one element's triangles, already moved to screen pixels. `clip` is a screen rectangle, or none.
    void Add(const UiMesh& mesh, const Texture* texture, const std::optional<Rect>& clip);
    /// Draws what was queued, over the framebuffer that is bound, and empties the queue.
    void Flush();
    int DrawCalls() const { return drawCalls; }
    /// Starts counting a new frame's draws.
    void BeginFrame() { drawCalls = 0; }
    /// Drops what was added since the last flush, undrawn.
    void Discard() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }

private:
    struct Batch {
        const Texture* texture;
        std::optional<Rect> clip;
        std::size_t first;
        std::size_t count;
    };

    void Prepare();

    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
    unsigned program = 0;
    unsigned buffer = 0;
    unsigned elements = 0;
    unsigned vertexArray = 0;
    unsigned white = 0;
    int screenLocation = -1;
    int drawCalls = 0;
};

} // namespace topfloor
