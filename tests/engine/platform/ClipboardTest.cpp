/*
 * Checks that Clipboard gives back the text last set, both before any window exists and after a
 * hidden one is installed.
 */
#include "engine/platform/Clipboard.h"
#include "engine/platform/Window.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using ClipboardTest = EngineTest;

TEST_F(ClipboardTest, KeepsTheTextWithOrWithoutAWindow) {
    EXPECT_FALSE(Clipboard::SetText("{\"ammo\":[1,2]}")) << "no system clipboard without a window";
    EXPECT_EQ(Clipboard::Text(), "{\"ammo\":[1,2]}");

    // From here a window exists, and the new text must replace the earlier one.
    Services::Install<Window>(Window::Options{.size = {32, 32}, .visible = false});
    Clipboard::SetText("second");
    EXPECT_EQ(Clipboard::Text(), "second");
}

} // namespace
} // namespace topfloor
