#include <stb/stb_image_write.h>

#include "engine/render/RenderFixture.h"
#include "engine/text/TextMesh.h"

namespace topfloor {

namespace {

using TextMeshes = RenderTest;

/// How many pixels of the last picture are strongly red.
int RedPixels(const std::vector<std::uint8_t>& picture) {
    int count = 0;
    for (std::size_t i = 0; i < picture.size(); i += 4)
        count += picture[i] > 150 && picture[i + 1] < 90 && picture[i + 2] < 90;
    return count;
}

TEST_F(TextMeshes, AWorldTextShowsInTheCameraAndTurnsToFaceIt) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    const Ref<TextMesh> text = Spawn<TextMesh>([](TextMesh& mesh) {
        mesh.SetText("+25");
        mesh.SetColor(colors::red);
    });
    Draw();
    const int facing = RedPixels(picture);
    if (const char* folder = std::getenv("TOPFLOOR_PICTURES")) {
        stbi_write_png((std::string(folder) + "/world-text.png").c_str(), size.x, size.y, 4, picture.data(),
                       size.x * 4);
    }
    EXPECT_GT(facing, 30);
    EXPECT_GT(text->GetMesh()->Bounds().Size().x, 0.3f);
    // It reads from left to right: the first glyph lies left of the last on the screen.
    const std::vector<Vec3>& corners = text->GetMesh()->Vertices();
    EXPECT_LT(camera->WorldToScreenPoint(corners.front()).x, camera->WorldToScreenPoint(corners.back()).x);

    // Turned edge-on it still faces the camera; without that it all but vanishes.
    text->GetTransform().SetEulerAngles({0, 90, 0});
    Draw();
    EXPECT_NEAR(RedPixels(picture), facing, facing / 5);
    text->SetFaceCamera(false);
    Draw();
    EXPECT_LT(RedPixels(picture), facing / 5);
    text->SetEnabled(false);
    Draw();
    EXPECT_EQ(RedPixels(picture), 0);
}

} // namespace
} // namespace topfloor
