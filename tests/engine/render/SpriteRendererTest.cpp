#include "RenderFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace topfloor {
namespace {

using SpriteRendererTest = RenderTest;

TEST_F(SpriteRendererTest, DrawsItsPictureTintedAtItsSizeAndPivot) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    // Left half white, right half green; 100 pixels a unit makes it 2 by 1.
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            const bool left = x < 100;
            pixels.insert(pixels.end(), {std::uint8_t(left ? 255 : 0), 255, std::uint8_t(left ? 255 : 0), 255});
        }
    }
    const Ref<Texture> texture = CreateAsset<Texture>(glm::ivec2{200, 100}, pixels);
    const Ref<SpriteRenderer> sprite = SceneObject::Create("Mark")->AddComponent<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(texture, std::nullopt, {0, 0.5f}));
    sprite->SetColor(colors::red);
    Draw();

    EXPECT_THAT(sprite->WorldBounds().max, IsNear({2, 0.5f, 0}));
    const Color left = AtWorld(*camera, {0.4f, 0, 0});
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.1f) << "white tinted red";
    EXPECT_EQ(Brightness(AtWorld(*camera, {1.6f, 0, 0})), 0) << "green tinted red is black";
    EXPECT_EQ(Brightness(AtWorld(*camera, {-0.4f, 0, 0})), 0) << "the pivot is its left edge";

    sprite->SetFlip(true, false);
    Draw();
    EXPECT_GT(AtWorld(*camera, {1.6f, 0, 0}).r, 0.9f) << "flipped, white is on the right";
}

} // namespace
} // namespace topfloor
