/*
 * Draws small canvases into an invisible 256 x 256 window and judges the result by counting pixels
 * of a colour or by reading single ones. A test loads its scene, steps a frame, changes what it
 * wants and calls Draw; the pixel helpers and Save read the picture of the last Draw, so a change
 * shows in them only after drawing again. Thresholds leave room for smoothed edges.
 */
#include "InterfaceTest.h"
#include "engine/render/Material.h"
#include "engine/text/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace topfloor {
namespace {

class Drawing : public InterfaceTest {
protected:
    // The window is asked for here because Draw reads its pixels back.
    void SetUp() override { UseScreen(256, 256, true); }

    /// A canvas laid out 1:1 on the 256 x 256 screen, holding one full-screen element.
    void LoadCanvas(const std::string& element) {
        // The element's text is appended right after the indentation of the last line, so it
        // becomes one more component beside the RectTransform. It should be a single line, since
        // further lines would not get that indentation.
        LoadScene(R"(
            - name: Screen
              RectTransform: {}
              Canvas: {referenceResolution: [256, 256]}
              children:
                - name: Element
                  RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
                  )" +
                  element);
        Step();
    }

    // The upper bounds are excluded, and coordinates count from the bottom left. The defaults
    // cover the whole picture; a range beyond it would index outside the pixel data.
    int CountPixels(const std::function<bool(glm::u8vec4)>& wanted, glm::ivec2 from = {0, 0},
                    glm::ivec2 to = {256, 256}) const {
        int count = 0;
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) count += wanted(PixelAt(x, y));
        }
        return count;
    }
};

// The limits on green and blue keep white out, and the limit on red keeps out the dark background,
// whose channels are about 26.
bool IsRed(glm::u8vec4 c) {
    return c.r > 150 && c.g < 90 && c.b < 90;
}
bool IsBlue(glm::u8vec4 c) {
    return c.b > 150 && c.r < 90 && c.g < 90;
}
// Looks at the red channel alone, which is enough to tell a white image from the background.
bool IsLit(glm::u8vec4 c) {
    return c.r > 128;
}

TEST_F(Drawing, AColourTagColoursItsGlyphsAndNoOthers) {
    LoadCanvas(
        "Text: {text: '<color=ff0000>MMM</color><color=#0000ffff>MMM</color>', fontSize: 70, wrap: false, "
        "alignment: MiddleCenter}");
    Draw();
    Save("colour-tags");
    // Both runs have three equal letters and the line is centred, so the colours meet near x =
    // 128. The counts of the wrong colour stay ten pixels clear of that border.
    const int redLeft = CountPixels(IsRed, {0, 0}, {128, 256});
    const int blueRight = CountPixels(IsBlue, {128, 0}, {256, 256});
    EXPECT_GT(redLeft, 500);
    EXPECT_GT(blueRight, 500);
    EXPECT_LT(CountPixels(IsBlue, {0, 0}, {118, 256}), 10);
    EXPECT_LT(CountPixels(IsRed, {138, 0}, {256, 256}), 10);
}

TEST_F(Drawing, ARadialFillCoversItsShareOfTheRectangle) {
    LoadCanvas("Image: {type: Filled, fillMethod: Radial360, fillAmount: 1}");
    const Ref<Image> image = Get<Image>("Element");
    for (const float amount : {0.f, 0.125f, 0.25f, 0.6f, 0.9f, 1.f}) {
        SCOPED_TRACE(amount);
        image->SetFillAmount(amount);
        Draw();
        // For a sweep by angle, the share of the area equals the share of the turn only at
        // multiples of 45 degrees. At 0.6 the last 36 degrees cover about 0.091 of the square
        // instead of 0.1, which the tolerance of 0.01 just admits.
        EXPECT_NEAR(CountPixels(IsLit) / (256.f * 256.f), amount, 0.01f);
    }
    // From the bottom, clockwise: a quarter is the lower left one.
    image->SetFillAmount(0.25f);
    Draw();
    Save("radial-quarter");
    EXPECT_TRUE(IsLit(PixelAt(40, 40)));
    EXPECT_FALSE(IsLit(PixelAt(200, 40)));
    EXPECT_FALSE(IsLit(PixelAt(40, 200)));

    // The same image goes on with another method. A fill of 0.3 is about 77 columns from the left,
    // so x = 10 lies inside it.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.3f);
    Draw();
    EXPECT_NEAR(CountPixels(IsLit) / (256.f * 256.f), 0.3f, 0.01f);
    EXPECT_TRUE(IsLit(PixelAt(10, 128)));
}

TEST_F(Drawing, LatinChineseAndCyrillicShareOneLineWithAnOutline) {
    LoadCanvas(
        "Text: {text: 'Top Floor 顶层 Этаж', fontSize: 30, alignment: MiddleCenter, wrap: false, color: ffd23c, "
        "outlineWidth: 2, outlineColor: 1a1a60}");
    Draw();
    Save("three-scripts");
    const Ref<Text> text = Get<Text>("Element");
    EXPECT_EQ(text->Laid().lines, 1);
    // The fill's yellow and the outline's dark blue are both there.
    EXPECT_GT(CountPixels([](glm::u8vec4 c) { return c.r > 200 && c.g > 160 && c.b < 120; }), 300);
    // The outline colour is (26, 26, 96) and the background about (26, 26, 26), so the blue
    // channel is what tells them apart.
    EXPECT_GT(CountPixels([](glm::u8vec4 c) { return c.b > 70 && c.r < 60; }), 300);
}

TEST_F(Drawing, TextsLaidOutBeforeTheGlyphAtlasFillsKeepTheirGlyphsInThatFrame) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {referenceResolution: [256, 256]}
          children:
            - {name: First, RectTransform: {anchorMin: [0, 0.75], anchorMax: 1, sizeDelta: 0},
               Text: {text: HI, fontSize: 50, alignment: MiddleCenter, wrap: false}}
            - {name: Second, RectTransform: {anchorMin: 0, anchorMax: [1, 0.5], sizeDelta: [4000, 0]},
               Text: {text: '', fontSize: 200, wrap: false}}
    )");
    Step();
    Draw();
    // Copies the top quarter of the picture, where the first text lies. The second text is
    // confined to the lower half, so its glyphs cannot change these pixels.
    const auto firstAsDrawn = [this] {
        std::vector<glm::u8vec4> pixels;
        for (int y = 192; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) pixels.push_back(PixelAt(x, y));
        }
        return pixels;
    };
    const std::vector<glm::u8vec4> alone = firstAsDrawn();

    // Big glyphs take most of the atlas, and the second text's own then do not fit beside them: the atlas starts anew
    // after the first text was laid out in the frame.
    Fonts& fonts = Use<Fonts>();
    // The generation changes when the atlas starts anew, which lets the test prove when that
    // happens. The fourteen glyphs requested next must still fit; otherwise the restart would come
    // too early and the test would not set up its case.
    const int generation = fonts.Generation();
    for (char32_t character = U'\u5000'; character < U'\u500e'; ++character) fonts.Glyph(character, 200);
    ASSERT_EQ(fonts.Generation(), generation);
    // Fourteen other characters at the same size, so none of the glyphs just requested can be
    // reused.
    Get<Text>("Second")->SetText("的一是不了人我在有他这为之大");
    Draw();
    // Without a restart during this Draw, the comparison below would hold trivially.
    ASSERT_NE(fonts.Generation(), generation);
    EXPECT_EQ(firstAsDrawn(), alone);
}

TEST_F(Drawing, ATextFitsTheSameWidthBeforeItIsFirstDrawnAsAfter) {
    // Half the reference resolution: a canvas unit is two pixels, so the glyphs are laid out at twice the font size.
    // A run that is not drawn lays the text out as this first frame does, so that must already be how it is drawn.
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {referenceResolution: [128, 128]}
          children:
            - {name: Label, RectTransform: {anchorMin: 0.5, anchorMax: 0.5, sizeDelta: [10, 20]},
               Text: {text: 'Wavy Tall Kitchen Lift', fontSize: 13, wrap: false},
               ContentSizeFitter: {horizontalFit: PreferredSize}}
    )");
    const Ref<RectTransform> label = Get<RectTransform>("Label");
    Step();
    // The width after a single frame. It must stay exactly the same over the next three, and equal
    // the laid out extent, so the fitter and the text have to agree from the start.
    const float fitted = label->Size().x;
    Step(3);
    EXPECT_EQ(label->Size().x, fitted);
    EXPECT_FLOAT_EQ(Get<Text>("Label")->Laid().extent.x, fitted);
}

TEST_F(Drawing, ASlicedSpriteFromSvgKeepsItsBordersWhenStretched) {
    // A white frame 16 pixels wide round a red middle.
    Write("sprites/test/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
        <rect width="64" height="64" fill="#ffffff"/><rect x="16" y="16" width="32" height="32" fill="#ff0000"/></svg>)");
    LoadCanvas("Image: {type: Sliced, sprite: {file: test/frame, border: [16, 16, 16, 16]}}");
    const Ref<Image> image = Get<Image>("Element");
    ASSERT_TRUE(image->GetSprite());
    EXPECT_EQ(image->GetSprite()->Size(), Vec2(64, 64));
    EXPECT_EQ(image->GetSprite()->border, Vec4(16));
    Draw();
    Save("sliced");
    EXPECT_TRUE(IsRed(PixelAt(128, 128)));
    // The image is stretched from 64 to 256 pixels, four times. Its border stays 16 wide, so x =
    // 20 is already red and x = 10 still white; plain stretching would widen the border to 64 and
    // leave x = 20 white.
    EXPECT_TRUE(IsRed(PixelAt(20, 128)));
    EXPECT_FALSE(IsRed(PixelAt(10, 128)));
    EXPECT_FALSE(IsRed(PixelAt(128, 250)));
}

TEST_F(Drawing, AnElementsMaterialTintsFlashesAndCutsItsFill) {
    LoadCanvas("Image: {color: ff0000}");
    const Ref<Image> image = Get<Image>("Element");
    const Ref<Material> material = CreateAsset<Material>("Unlit");
    image->SetMaterial(material);

    material->SetColor("_Color", Color{1, 1, 1, 1} * 0.5f);
    Draw();
    // Halving the colour halves its alpha too: red 128 at half opacity over a background of 26
    // gives 64 + 13 = 77.
    EXPECT_NEAR(PixelAt(128, 128).r, 128 * 0.5f + 26 * 0.5f, 3) << "half as opaque over the dark background";

    material->SetColor("_Color", colors::white);
    material->SetFloat("_Flash", 1);
    Draw();
    EXPECT_EQ(PixelAt(128, 128), glm::u8vec4(255, 255, 255, 255));

    // The material keeps its values between draws, so the flash has to be taken back before the
    // fill can be seen in red.
    material->SetFloat("_Flash", 0);
    material->SetFloat("_Fill", 0.25f);
    Draw();
    // A quarter of 256 is 64 columns from the left: x = 30 is inside and x = 100 is cut away.
    EXPECT_NEAR(CountPixels(IsRed) / (256.f * 256.f), 0.25f, 0.01f);
    EXPECT_TRUE(IsRed(PixelAt(30, 128)));
    EXPECT_FALSE(IsRed(PixelAt(100, 128)));
}

TEST_F(Drawing, AMissingSpriteIsAContentErrorThatNamesTheFileAndTheLine) {
    LoadCanvas("Image: {sprite: test/nothing}");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  testing::HasSubstr(".yaml:8: sprite: there is no sprite sprites/test/nothing.svg")));
}

} // namespace
} // namespace topfloor
