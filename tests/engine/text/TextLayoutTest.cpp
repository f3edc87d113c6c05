/*
 * Checks how text is read, measured and placed: best fit, line breaks, colour markup and glyph
 * coverage. Layout tests compare the lines and extent with the box; the others ask the markup
 * reader and the fonts directly.
 */
#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using TextLayout = EngineTest;

TEST_F(TextLayout, BestFitShrinksALongTextUntilItFitsAndLeavesAShortOneLarge) {
    TextStyle style;
    style.bestFit = true;
    style.minSize = 10;
    style.maxSize = 80;
    const Vec2 box{300, 140};

    const LaidText shortText = LayOutText("Go", style, box);
    EXPECT_EQ(shortText.fontSize, 80);
    EXPECT_TRUE(shortText.fits);

    // Counted before the long text, so that the difference shows whether the sizes tried on the
    // way were drawn too.
    const std::size_t drawnBefore = Use<Fonts>().GlyphCount();
    const LaidText longText = LayOutText("Eliminate every guard on the floor before the alarm rings out", style, box);
    // Only the size chosen is drawn into the atlas: its 19 letters and the space.
    EXPECT_EQ(Use<Fonts>().GlyphCount() - drawnBefore, 20u);
    EXPECT_LT(longText.fontSize, 40);
    EXPECT_GT(longText.fontSize, 10);
    EXPECT_TRUE(longText.fits);
    EXPECT_LE(longText.extent.y, box.y);
    EXPECT_LE(longText.extent.x, box.x);
    for (const PlacedGlyph& glyph : longText.glyphs) {
        // Allows one unit over the edge, as a glyph's picture may reach slightly past its measured
        // place.
        EXPECT_GE(glyph.place.min.y, -1);
        EXPECT_LE(glyph.place.Max().x, box.x + 1);
    }
    // One size larger would not have fitted.
    style.bestFit = false;
    style.fontSize = longText.fontSize + 1;
    EXPECT_FALSE(LayOutText("Eliminate every guard on the floor before the alarm rings out", style, box).fits);
}

TEST_F(TextLayout, WrapsAtSpacesOrAnywhereInChineseAndKeepsNewlines) {
    TextStyle style;
    style.fontSize = 40;
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // At size 40 a Chinese character is about 40 wide, so three fit into 130 and ten make lines of
    // 3, 3, 3 and 1, with no space to break at.
    const Case cases[] = {
        {"one two three four", 2000, 1},
        {"one two three four", 120, 4},
        {"one\ntwo", 2000, 2},
        {"顶层顶层顶层顶层顶层", 130, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        const LaidText laid = LayOutText(test.text, style, {test.width, 1000});
        EXPECT_EQ(laid.lines, test.lines);
        EXPECT_LE(laid.extent.x, test.width);
    }
}

TEST_F(TextLayout, MarkupColoursItsPartAndUnknownTagsStayAsText) {
    const std::vector<StyledCharacter> read =
        ReadMarkup("a<color=#ff0000>b</color><color=00ff0080>c</color>d<wink>", colors::white.WithAlpha(0.5f), true);
    std::u32string characters;
    for (const StyledCharacter& styled : read) characters += styled.character;
    EXPECT_EQ(characters, U"abcd<wink>");
    EXPECT_EQ(read[0].color, colors::white.WithAlpha(0.5f));
    EXPECT_EQ(read[1].color, colors::red.WithAlpha(0.5f));
    EXPECT_NEAR(read[2].color.g, 1, 1e-6f);
    EXPECT_NEAR(read[2].color.a, 0.25f, 0.01f);
    EXPECT_EQ(read[3].color, colors::white.WithAlpha(0.5f));
    // Plain text keeps its tags, and broken UTF-8 is dropped rather than drawn.
    EXPECT_EQ(ReadMarkup("<b>x", colors::white, false).size(), 4u);
    // The byte ff cannot occur in UTF-8, and c3 opens a pair whose second byte is missing, so just
    // the "a" remains.
    EXPECT_EQ(ReadMarkup("a\xff\xc3", colors::white, true).size(), 1u);
}

TEST_F(TextLayout, EveryCharacterOfLatinChineseAndCyrillicHasAGlyph) {
    Fonts& fonts = Use<Fonts>();
    for (const char32_t character : std::u32string(U"Top Floor 顶层 Верхний этаж 0123456789!?")) {
        // A space has no picture, so the check for a width would fail on it.
        if (character == ' ') continue;
        const GlyphImage& glyph = fonts.Glyph(character, 32);
        EXPECT_TRUE(glyph.found) << static_cast<int>(character);
        EXPECT_GT(glyph.atlas.size.x, 0) << static_cast<int>(character);
    }
    // A character that neither face has is left out, not drawn as a box.
    EXPECT_FALSE(fonts.Glyph(U'\U0001F47E', 32).found);
    EXPECT_EQ(fonts.Glyph(U'\U0001F47E', 32).atlas.size.x, 0);
}

} // namespace
} // namespace topfloor
