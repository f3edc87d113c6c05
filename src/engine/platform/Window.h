#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Service.h"

namespace topfloor {

/// The game's portrait window and its GLES 3 context, current on the one thread.
///
/// Without a display, or when asked for none, it draws into an off-screen surface of the same size, so tests and tools
/// take the same path as play. A game that runs without drawing simply installs no Window.
class Window : public Service {
public:
    struct Options {
        glm::ivec2 size{540, 960};
        /// False draws off-screen even where there is a display.
        bool visible = true;
        std::string title = "Top Floor";
    };

    /// Throws, with a line for the player, when no window or context can be had.
    explicit Window(const Options& options);
    ~Window() override;

    /// The drawable size in pixels; it follows the player's resizing.
    static glm::ivec2 Size();
    static bool IsVisible() { return Use<Window>().visible; }

    /// Shows what was drawn this frame.
    void Present();
    /// What the back buffer holds now, as RGBA rows from the top down.
    std::vector<std::uint8_t> ReadPixels() const;
    /// The SDL window's id, for matching events to it.
    std::uint32_t Id() const { return id; }

private:
    struct Handles;

    std::unique_ptr<Handles> handles;
    std::uint32_t id = 0;
    bool visible = false;
};

} // namespace topfloor
