/*
 * Checks how a sprite is placed, tinted and flipped, and how SVG pictures become textures. An SVG
 * whose root states a size in whole pixels gives a texture that knows its size at once and is
 * painted when first drawn; one that does not is painted while loading. The drawing tests compare
 * pixels of frames taken through the fixture's camera.
 */
#include "RenderFixture.h"
#include "engine/content/ContentFiles.h"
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
            // Four bytes a pixel: red, green, blue and alpha. Green is full in both halves, so red
            // and blue alone tell white from green.
            pixels.insert(pixels.end(), {std::uint8_t(left ? 255 : 0), 255, std::uint8_t(left ? 255 : 0), 255});
        }
    }
    const Ref<Texture> texture = CreateAsset<Texture>(glm::ivec2{200, 100}, pixels);
    const Ref<SpriteRenderer> sprite = SceneObject::Create("Mark")->AddComponent<SpriteRenderer>();
    // The pivot is a fraction of the picture: at the left edge and half way up. The sprite
    // therefore covers x from 0 to 2 and y from -0.5 to 0.5 around its object.
    sprite->SetSprite(Sprite::Create(texture, std::nullopt, {0, 0.5f}));
    sprite->SetColor(colors::red);
    Draw();

    EXPECT_THAT(sprite->WorldBounds().max, IsNear({2, 0.5f, 0}));
    const Color left = AtWorld(*camera, {0.4f, 0, 0});
    EXPECT_GT(left.r, 0.9f);
    EXPECT_LT(left.g, 0.1f) << "white tinted red";
    // The tint multiplies each channel: green (0, 1, 0) times red (1, 0, 0) leaves nothing.
    EXPECT_EQ(Brightness(AtWorld(*camera, {1.6f, 0, 0})), 0) << "green tinted red is black";
    EXPECT_EQ(Brightness(AtWorld(*camera, {-0.4f, 0, 0})), 0) << "the pivot is its left edge";

    // The flip mirrors the picture within the same rectangle, so x = 1.6 is still covered and now
    // shows the white half.
    sprite->SetFlip(true, false);
    Draw();
    EXPECT_GT(AtWorld(*camera, {1.6f, 0, 0}).r, 0.9f) << "flipped, white is on the right";
}

TEST_F(SpriteRendererTest, AGameSpriteIsPaintedOnlyWhenFirstDrawnAndLooksAsIfPaintedAtOnce) {
    const ContentFiles& files = Use<ContentFiles>();
    // Goes through all the game's sprites, so a new SVG is checked without a change here. The size
    // is compared first, then the pixels, to show that asking for the size does not paint.
    for (const std::string& name : files.List("sprites", ".svg")) {
        const Ref<Sprite> sprite = Sprite::Load(name);
        const std::string document = files.Read("sprites/" + name + ".svg").value();
        EXPECT_EQ(sprite->texture->Size(), RasteriseSvg(document, name)->Size()) << name;
        EXPECT_TRUE(sprite->texture->Pixels().empty()) << name << " holds pixels before it is drawn";
    }

    AddCamera({0, 0, -5}, {0, 0, 0});
    const Ref<SpriteRenderer> renderer = SceneObject::Create("Badge")->AddComponent<SpriteRenderer>();
    const Ref<Sprite> later = Sprite::Load("ui/menus/badge");
    renderer->SetSprite(later);
    Draw();
    // A copy, because the next Draw overwrites the fixture's picture.
    const std::vector<std::uint8_t> painted = picture;
    const Ref<Sprite> atOnce = Sprite::Create(RasteriseSvg(files.Read("sprites/ui/menus/badge.svg").value(), "badge"));
    renderer->SetSprite(atOnce);
    Draw();
    EXPECT_EQ(painted, picture);
    EXPECT_TRUE(later->texture->Pixels().empty() && atOnce->texture->Pixels().empty()) << "the GPU holds them now";
}

TEST_F(SpriteRendererTest, AnSvgStatesItsSizeOnlyInWholePixelsOnItsRoot) {
    // The second case puts stroke-width before width, separates attributes by tabs and line
    // breaks, and gives an inner rect a width of 9. None of that may be taken for the root's size.
    // Percentages, fractions, a bare viewBox and another root element give no size.
    const std::vector<std::pair<std::string, std::optional<glm::ivec2>>> cases{
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"/>)", glm::ivec2{8, 4}},
        {"<?xml version=\"1.0\"?>\n<svg\n stroke-width=\"2\"\twidth=\"30\"\nheight=\"5\"><rect width=\"9\"/></svg>",
         glm::ivec2{30, 5}},
        {R"(<svg width="50%" height="4"/>)", std::nullopt},
        {R"(<svg width="8.5" height="4"/>)", std::nullopt},
        {R"(<svg viewBox="0 0 8 4"/>)", std::nullopt},
        {R"(<rect width="8" height="4"/>)", std::nullopt},
    };
    for (const auto& [document, size] : cases) EXPECT_EQ(SvgPixelSize(document), size) << document;

    // One that does not is painted as it loads, to learn its size.
    Write("sprites/test/viewbox.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4"/>)");
    // The viewBox makes it 8 by 4 pixels at four bytes each, 128 bytes, present before any
    // drawing.
    EXPECT_EQ(Sprite::Load("test/viewbox")->texture->Pixels().size(), 8u * 4 * 4);
}

} // namespace
} // namespace topfloor
