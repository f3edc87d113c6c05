/*
 * Sets up the screen, plays taps, and turns what the canvases draw into a picture that tests can
 * inspect. UseScreen with a window must come before Draw, and Draw before PixelAt or Save, which
 * both read the stored picture.
 */
#include "InterfaceTest.h"

#include <GLES3/gl3.h>
#include <stb/stb_image_write.h>

#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace topfloor {

void InterfaceTest::UseScreen(int width, int height, bool drawn) {
    screen = {width, height};
    Screen::SetSize(width, height);
    // A window that already exists is kept as it is, so a later call changes just the size the
    // canvases use.
    if (drawn && !Services::Find<Window>()) {
        Services::Install<Window>(Window::Options{.size = screen, .visible = false});
    }
    Use<EventSystem>();
}

void InterfaceTest::Tap(Vec2 position) {
    Press(position);
    // Without a frame between them, the press and the lift would both wait for the same next
    // frame.
    Step();
    Lift();
    Step();
}

std::vector<std::uint8_t> InterfaceTest::Draw() {
    glViewport(0, 0, screen.x, screen.y);
    glClearColor(0.1f, 0.1f, 0.1f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Changes made since the last frame are laid out here, so a test can alter an element and draw
    // without a Step.
    Use<Canvases>().UpdateLayouts();
    Use<Canvases>().Draw();
    picture = Use<Window>().ReadPixels();
    return picture;
}

glm::u8vec4 InterfaceTest::PixelAt(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: in a picture 256 high, y = 0 is
    // row 255. Four bytes make one pixel.
    const std::size_t at = (static_cast<std::size_t>(screen.y - 1 - y) * screen.x + x) * 4;
    return {picture[at], picture[at + 1], picture[at + 2], picture[at + 3]};
}

void InterfaceTest::Save(const std::string& name) const {
    const char* folder = std::getenv("TOPFLOOR_PICTURES");
    if (!folder) return;
    const std::string path = std::string(folder) + "/" + name + ".png";
    stbi_write_png(path.c_str(), screen.x, screen.y, 4, picture.data(), screen.x * 4);
}

void InterfaceTest::ExpectTextsOnScreen(const std::string& shot) const {
    for (const Ref<Text>& text : FindComponents<Text>(Search::Active)) {
        if (text->GetText().empty() || !text->IsEnabled()) continue;
        // Corner 0 is the lower left and corner 2 the upper right, so these two bound an upright
        // rectangle.
        const auto corners = text->GetRectTransform().WorldCorners();
        const std::string name = text->GetObject().Path();
        EXPECT_GE(corners[0].x, -1) << shot << ": " << name;
        EXPECT_GE(corners[0].y, -1) << shot << ": " << name;
        EXPECT_LE(corners[2].x, screen.x + 1) << shot << ": " << name;
        EXPECT_LE(corners[2].y, screen.y + 1) << shot << ": " << name;
    }
}

} // namespace topfloor
