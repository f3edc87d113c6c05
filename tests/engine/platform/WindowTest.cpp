/*
 * Draws two colours into a hidden window and checks the size and row order of the pixels read
 * back.
 */
#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using WindowTest = EngineTest;

TEST_F(WindowTest, DrawsOffscreenAndReadsBackTopRowFirst) {
    Window& window = Services::Install<Window>(Window::Options{.size = {64, 32}, .visible = false});
    ASSERT_EQ(Window::Size(), glm::ivec2(64, 32));

    // Red below, green in the top half.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // OpenGL counts rows from the bottom, so y 16 to 32 is the upper half.
    glScissor(0, 16, 64, 16);
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    const std::vector<std::uint8_t> pixels = window.ReadPixels();
    ASSERT_EQ(pixels.size(), 64u * 32 * 4);
    EXPECT_EQ(pixels[1], 255) << "the first row is the top one";
    EXPECT_EQ(pixels[0], 0);
    // First byte of the last pixel, in the bottom row: 64 * 32 * 4 - 4 = 8188.
    const std::size_t last = pixels.size() - 4;
    EXPECT_EQ(pixels[last], 255);
    EXPECT_EQ(pixels[last + 1], 0);
}

} // namespace
} // namespace topfloor
