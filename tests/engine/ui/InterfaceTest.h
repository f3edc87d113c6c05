#pragma once

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "support/EngineTest.h"

namespace topfloor {

/// An engine with a screen of a given size, fingers that a test moves, and pictures of what the canvases draw.
class InterfaceTest : public EngineTest {
protected:
    /// The size the canvases lay themselves out for; with `drawn`, also a window of that size to draw into.
    void UseScreen(int width, int height, bool drawn = false);

    /// Puts finger 0 down, moves it, or lifts it; each takes effect at the next frame, as the player's would.
    void Press(Vec2 position) { Input::PressFinger(0, position); }
    void MoveTo(Vec2 position) { Input::MoveFinger(0, position); }
    void Lift() { Input::ReleaseFinger(0); }
    /// Presses, waits a frame, and lifts.
    void Tap(Vec2 position);

    /// Draws the canvases over a dark background and reads the picture back, rows from the top.
    std::vector<std::uint8_t> Draw();
    /// The colour of a pixel of the last picture, counted from the bottom left like the screen.
    glm::u8vec4 PixelAt(int x, int y) const;
    /// Saves the last picture as a PNG into the folder that TOPFLOOR_PICTURES names, if it is set.
    void Save(const std::string& name) const;
    /// Every text that shows something lies within the screen, give or take a pixel; `shot` names the failures.
    void ExpectTextsOnScreen(const std::string& shot) const;

    glm::ivec2 screen{0, 0};
    std::vector<std::uint8_t> picture;
};

} // namespace topfloor
