#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace topfloor {

/// Where lines sit in their box, and where the box's text sits along each line.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// How a text is to be laid out. Sizes are in the units of the box; `pixelsPerUnit` says how finely to draw.
struct TextStyle {
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    /// Breaks lines that would run past the box's width.
    bool wrap = true;
    /// A multiple of the font's own line height.
    float lineSpacing = 1;
    /// Reads `<color=RRGGBB>`, `<color=#RRGGBBAA>`, `<size=N>`, `<b>` and their closing tags; anything else is shown.
    bool richText = true;
    /// Takes the greatest size from `minSize` to `maxSize` at which the text fits the box.
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    Color color = colors::white;
    /// Outline width in units; 0 draws none.
    float outlineWidth = 0;
    float pixelsPerUnit = 1;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// One glyph placed in the box. Its corners are in box units, y up, from the box's bottom left corner; its atlas
/// rectangle is in pixels from the atlas's top left corner.
struct PlacedGlyph {
    Rect place;
    Rect atlas;
    Color color;
    bool outline = false;
};

struct LaidText {
    /// Outline glyphs come before the glyphs that they surround.
    std::vector<PlacedGlyph> glyphs;
    /// The size that the text takes, unwrapped width and all lines' height.
    Vec2 extent;
    /// The font size used, which best fit may have chosen.
    float fontSize = 0;
    bool fits = true;
    int lines = 0;
};

/// A character with the colour and relative size that the markup gave it.
struct StyledCharacter {
    char32_t character;
    Color color;
    float scale = 1;
};

/// Decodes UTF-8 and, when `rich`, takes the markup out. Bytes that are no UTF-8 are dropped.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, Color color, bool rich);

/// Lays out a text in a box of `box` units, drawing its glyphs into the shared atlas as needed.
LaidText LayOutText(std::string_view text, const TextStyle& style, Vec2 box);

} // namespace topfloor
