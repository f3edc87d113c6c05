/*
 * Turns marked-up UTF-8 into glyphs placed in a box. ReadMarkup first flattens the text into
 * characters that each carry a colour and a scale. Measure then breaks them into lines at one font
 * size, and LayOutText picks the size, measuring several times for best fit, before it places the
 * glyphs. Lines are index ranges into the character vector, so measuring and placing must work on
 * the same vector. Font work is done in whole pixels and divided by `pixelsPerUnit` to get back to
 * box units.
 */
#include "engine/text/TextLayout.h"

#include <cmath>
#include <map>

#include "engine/text/Fonts.h"

namespace topfloor {
namespace {

/// Scripts written without spaces may break between any two of their characters.
bool BreaksAnywhere(char32_t character) {
    // The upper end is exclusive: 0xFEFF still counts, 0xFF00 does not.
    return character >= 0x2E80 && character < 0xFF00;
}

std::optional<Color> ReadColorName(std::string_view value) {
    static const std::map<std::string_view, Color> names{
        {"white", colors::white}, {"black", colors::black},   {"red", colors::red},   {"green", colors::green},
        {"blue", colors::blue},   {"yellow", colors::yellow}, {"cyan", colors::cyan}, {"magenta", colors::magenta},
        {"grey", colors::grey},   {"orange", {1, 0.65f, 0}}};
    // Quotes come off only as a pair; the length check keeps a lone quote mark from counting as
    // both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (const auto named = names.find(value); named != names.end()) return named->second;
    return Color::FromHex(value);
}

/// Decodes one UTF-8 sequence at `at` and steps past it; a broken sequence gives 0 and skips one byte.
char32_t DecodeOne(std::string_view text, std::size_t& at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length: 110 starts two bytes, 1110 three, 11110 four. A
    // continuation byte met here matches none of them and counts as broken.
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || at + length > text.size()) {
        ++at;
        return 0;
    }
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four. So C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next >> 6) != 2) {
            // Only the lead is skipped, so a good character right after a cut-off sequence is
            // still read.
            ++at;
            return 0;
        }
        value = (value << 6) | (next & 0x3F);
    }
    at += length;
    return value;
}

// A half-open range of characters, with its width in box units. The newline or the space dropped
// at a break lies outside it.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
};

// The outcome of measuring at one font size, with all lengths in box units.
struct Attempt {
    std::vector<Line> lines;
    float widest = 0;
    float height = 0;
    Fonts::Metrics metrics;
    float lineStep = 0;
    bool fits = true;
};

// Rounds to whole pixels and never goes below 1, so a tiny size still asks for a real glyph.
int PixelSize(float units, float pixelsPerUnit) {
    return std::max(1, static_cast<int>(std::lround(units * pixelsPerUnit)));
}

// Rounds the scaled size just as LayOutText does, so that measuring and drawing ask for the same
// pixel size.
float Advance(Fonts& fonts, const StyledCharacter& styled, int pixelSize, float pixelsPerUnit) {
    if (styled.character == '\n') return 0;
    return fonts.Advance(styled.character, PixelSize(pixelSize * styled.scale, 1)) / pixelsPerUnit;
}

// Fills lines greedily in a single pass, remembering the latest place where the current line may
// break.
Attempt Measure(const std::vector<StyledCharacter>& text, const TextStyle& style, Vec2 box, float size) {
    Fonts& fonts = Use<Fonts>();
    const int pixelSize = PixelSize(size, style.pixelsPerUnit);
    Attempt attempt;
    const Fonts::Metrics pixels = fonts.LineMetrics(pixelSize);
    // These come from the text's base size alone; a `<size=N>` part changes widths but not the
    // line step.
    attempt.metrics = {pixels.ascender / style.pixelsPerUnit, pixels.descender / style.pixelsPerUnit,
                       pixels.lineHeight / style.pixelsPerUnit};
    attempt.lineStep = attempt.metrics.lineHeight * style.lineSpacing;

    Line line;
    // The place after the latest space or breakable character of the line, and the line's width up to it.
    std::size_t breakAt = 0;
    float widthAtBreak = 0;
    const auto finish = [&](std::size_t end, float width, std::size_t next) {
        line.end = end;
        line.width = width;
        attempt.lines.push_back(line);
        attempt.widest = std::max(attempt.widest, width);
        line = Line{next, next, 0};
        // `widthAtBreak` may stay stale, because it is read only while `breakAt` lies beyond the
        // line's start.
        breakAt = 0;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t character = text[i].character;
        if (character == '\n') {
            // A newline belongs to neither line, so one at the very end of the text leaves an
            // empty last line.
            finish(i, line.width, i + 1);
            continue;
        }
        const float advance = Advance(fonts, text[i], pixelSize, style.pixelsPerUnit);
        // A line takes at least one character however narrow the box is, and a space never starts
        // a wrap. The small margin absorbs rounding in the summed widths.
        if (style.wrap && i > line.begin && line.width + advance > box.x + 1e-3f && character != ' ') {
            if (breakAt > line.begin) {
                const std::size_t resume = breakAt;
                // The characters since the break move down with their width. With a box of 10 and
                // characters 2 wide, "ab cdef" overflows at "e": the first line ends before the
                // space with width 4, and "cd" carries 4 over.
                const float rest = line.width - widthAtBreak;
                // A space at the break is dropped; the characters after it start the next line.
                const bool space = text[resume - 1].character == ' ';
                finish(space ? resume - 1 : resume,
                       space ? widthAtBreak - Advance(fonts, text[resume - 1], pixelSize, style.pixelsPerUnit)
                             : widthAtBreak,
                       resume);
                line.width = rest;
            } else {
                // With no place to break, the word is split just before this character.
                finish(i, line.width, i);
            }
        }
        line.width += advance;
        if (character == ' ' || BreaksAnywhere(character)) {
            breakAt = i + 1;
            widthAtBreak = line.width;
        } else if (i + 1 < text.size() && BreaksAnywhere(text[i + 1].character)) {
            // Allows a break between a word and a breakable character that follows it directly.
            breakAt = i + 1;
            widthAtBreak = line.width;
        }
    }
    // The last line is added even when empty, so there is at least one line and `lines.size() - 1`
    // below cannot wrap round.
    finish(text.size(), line.width, text.size());

    const float ascent = attempt.metrics.ascender - attempt.metrics.descender;
    // Only the gaps between lines use the line step: three lines with a step of 40 and an ascent
    // of 45 are 125 high.
    attempt.height = (attempt.lines.size() - 1) * attempt.lineStep + ascent;
    attempt.fits = attempt.height <= box.y + 1e-3f && attempt.widest <= box.x + 1e-3f;
    return attempt;
}

} // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text, Color color, bool rich) {
    std::vector<StyledCharacter> out;
    // The bottom entry of each stack is the text's own setting and is never popped, so surplus
    // closing tags do nothing and `back()` stays valid.
    std::vector<Color> colours{color};
    std::vector<float> scales{1};
    std::size_t at = 0;
    while (at < text.size()) {
        if (rich && text[at] == '<') {
            const std::size_t close = text.find('>', at);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(at + 1, close - at - 1);
                bool known = true;
                if (tag.starts_with("color=")) {
                    if (const auto parsed = ReadColorName(tag.substr(6))) {
                        // The text's own opacity still fades a coloured part.
                        colours.push_back(parsed->WithAlpha(parsed->a * color.a));
                    } else {
                        known = false;
                    }
                } else if (tag == "/color") {
                    if (colours.size() > 1) colours.pop_back();
                } else if (tag.starts_with("size=")) {
                    // `strtof` needs a terminated string, which a view into the text does not
                    // give.
                    const std::string value(tag.substr(5));
                    char* end = nullptr;
                    const float size = std::strtof(value.c_str(), &end);
                    // A size is a percentage of the text's own, or a size in units over the base of 40.
                    if (end != value.c_str() && size > 0) {
                        // "50%" gives 0.5 and "60" gives 1.5. A nested size replaces the outer one
                        // instead of multiplying it.
                        scales.push_back(*end == '%' ? size / 100 : size / 40);
                    } else {
                        known = false;
                    }
                } else if (tag == "/size") {
                    if (scales.size() > 1) scales.pop_back();
                } else if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") {
                    // The display face is bold throughout and has no italic.
                } else {
                    known = false;
                }
                if (known) {
                    at = close + 1;
                    continue;
                }
            }
        }
        // An unknown or unclosed tag also lands here: its '<' is taken as a plain character, and
        // the rest follows as text.
        const char32_t character = DecodeOne(text, at);
        if (character == 0 || character == '\r') continue;
        out.push_back({character, colours.back(), scales.back()});
    }
    return out;
}

LaidText LayOutText(std::string_view text, const TextStyle& style, Vec2 box) {
    const std::vector<StyledCharacter> characters = ReadMarkup(text, style.color, style.richText);
    float size = style.fontSize;
    Attempt attempt;
    if (style.bestFit) {
        // The greatest whole size that fits, or the least when none does.
        int low = std::min(style.minSize, style.maxSize);
        int high = std::max(style.minSize, style.maxSize);
        // Measuring the least size first leaves a usable attempt even if no size fits.
        attempt = Measure(characters, style, box, static_cast<float>(low));
        size = static_cast<float>(low);
        while (low < high) {
            // Rounding up is what ends the search: with 10 and 11 left it tries 11, whereas
            // rounding down would try 10 again and never narrow the range.
            const int middle = (low + high + 1) / 2;
            Attempt trial = Measure(characters, style, box, static_cast<float>(middle));
            if (trial.fits) {
                low = middle;
                size = static_cast<float>(middle);
                attempt = std::move(trial);
            } else {
                high = middle - 1;
            }
        }
    } else {
        attempt = Measure(characters, style, box, size);
    }

    Fonts& fonts = Use<Fonts>();
    LaidText laid;
    laid.fontSize = size;
    laid.fits = attempt.fits;
    laid.lines = static_cast<int>(attempt.lines.size());
    laid.extent = {attempt.widest, attempt.height};

    // Relies on TextAnchor listing three columns for each row: MiddleRight is 5, so column 2 and
    // row 1.
    const int column = static_cast<int>(style.alignment) % 3;
    const int row = static_cast<int>(style.alignment) / 3;
    // Measured upwards from the bottom of the box. For a box 100 high and text 40 high, the top
    // lies at 100, 70 or 40.
    const float top = row == 0 ? box.y : row == 1 ? (box.y + attempt.height) / 2 : attempt.height;
    const int pixelSize = PixelSize(size, style.pixelsPerUnit);
    const int outline = style.outlineWidth > 0 ? std::max(1, PixelSize(style.outlineWidth, style.pixelsPerUnit)) : 0;
    // Kept apart until every outline is placed, so that no outline covers a neighbouring letter.
    std::vector<PlacedGlyph> fills;
    for (std::size_t index = 0; index < attempt.lines.size(); ++index) {
        const Line& line = attempt.lines[index];
        float pen = column == 0 ? 0 : column == 1 ? (box.x - line.width) / 2 : box.x - line.width;
        const float baseline = top - attempt.metrics.ascender - static_cast<float>(index) * attempt.lineStep;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const StyledCharacter& styled = characters[i];
            const int glyphSize = PixelSize(pixelSize * styled.scale, 1);
            const GlyphImage glyph = fonts.Glyph(styled.character, glyphSize);
            const auto place = [&](const GlyphImage& image, bool isOutline) {
                // A glyph without an image, such as a space, places nothing, but the pen still
                // moves on.
                if (image.atlas.size.x <= 0) return;
                const Rect where{
                    {pen + image.offset.x / style.pixelsPerUnit, baseline + image.offset.y / style.pixelsPerUnit},
                    image.atlas.size / style.pixelsPerUnit};
                (isOutline ? laid.glyphs : fills).push_back({where, image.atlas, styled.color, isOutline});
            };
            if (outline) place(fonts.Glyph(styled.character, glyphSize, outline), true);
            // The outline's glyph may have pushed the atlas to start anew: ask for this one again.
            place(outline ? fonts.Glyph(styled.character, glyphSize) : glyph, false);
            // The plain glyph's advance is used with or without an outline, so an outline does not
            // spread the letters.
            pen += glyph.advance / style.pixelsPerUnit;
        }
    }
    laid.glyphs.insert(laid.glyphs.end(), fills.begin(), fills.end());
    return laid;
}

} // namespace topfloor
