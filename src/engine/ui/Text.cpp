/*
 * Lays out a string in its rectangle and turns the glyphs into textured quads. Style gathers the
 * fields for the layout code; Populate keeps the result in laid and reuses it until the text,
 * style, box or atlas generation differs from laidFrom. Laid and PreferredSize lay out afresh on
 * each call, and only PreferredSize leaves the kept layout alone.
 */
#include "engine/ui/Text.h"

#include "engine/text/Fonts.h"

namespace topfloor {

void Text::Describe(Fields<Text>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::text);
    fields.Add("fontSize", &Text::fontSize);
    fields.Add("alignment", &Text::alignment);
    fields.Add("wrap", &Text::wrap);
    fields.Add("lineSpacing", &Text::lineSpacing);
    fields.Add("richText", &Text::richText);
    fields.Add("bestFit", &Text::bestFit);
    fields.Add("minSize", &Text::minSize);
    fields.Add("maxSize", &Text::maxSize);
    fields.Add("outlineColor", &Text::outlineColor);
    fields.Add("outlineWidth", &Text::outlineWidth);
}

TextStyle Text::Style(float pixelsPerUnit) const {
    TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    style.alignment = alignment;
    style.wrap = wrap;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.bestFit = bestFit;
    style.minSize = minSize;
    style.maxSize = maxSize;
    style.color = color;
    style.outlineWidth = outlineWidth;
    // The floor keeps the scale above zero even when the element is scaled to nothing.
    style.pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
    return style;
}

float Text::PixelsPerUnit() {
    return Length(Vec3(GetRectTransform().Matrix()[0]));
}

const LaidText& Text::Laid() {
    laid = LayOutText(text, Style(PixelsPerUnit()), dynamic_cast<RectTransform&>(GetTransform()).Size());
    // Clearing the record keeps Populate from matching this layout to older inputs. The returned
    // reference is to the member, which the next Laid or Populate may overwrite.
    laidFrom = {};
    return laid;
}

Vec2 Text::PreferredSize() {
    TextStyle style = Style(PixelsPerUnit());
    // Best fit and wrapping would make the size depend on the box; without them it follows from
    // the text at fontSize.
    style.bestFit = false;
    style.wrap = false;
    return LayOutText(text, style, Vec2(1e6f)).extent;
}

LayoutSize Text::SizeForLayout() {
    LayoutSize size;
    size.preferred = PreferredSize();
    return size;
}

const Texture* Text::MainTexture() const {
    return &*Use<Fonts>().Atlas();
}

void Text::Populate(UiMesh& mesh, float pixelsPerUnit) {
    const Rect rect = GetRectTransform().GetRect();
    Fonts& fonts = Use<Fonts>();
    Inputs inputs{text, Style(pixelsPerUnit), rect.size, fonts.Generation()};
    if (inputs != laidFrom) {
        laid = LayOutText(text, inputs.style, rect.size);
        // A full atlas starts anew while the text is laid out, which moves glyphs placed before it: lay it out again.
        if (fonts.Generation() != inputs.generation) laid = LayOutText(text, inputs.style, rect.size);
        // Recording the generation from before the layout would cause a mismatch, and another
        // layout, on the next call.
        inputs.generation = fonts.Generation();
        laidFrom = std::move(inputs);
    }
    const float side = static_cast<float>(Fonts::atlasSide);
    for (const PlacedGlyph& glyph : laid.glyphs) {
        // The atlas counts rows from the top; the GL samples from the bottom.
        const Rect uv{{glyph.atlas.min.x / side, 1 - glyph.atlas.Max().y / side}, glyph.atlas.size / side};
        // The outline fades with the text: alphas of 0.8 and 0.5 give 0.4. Its colour is applied
        // here, outside the style, so changing it needs no new layout.
        const Color tint = glyph.outline ? outlineColor.WithAlpha(outlineColor.a * color.a) : glyph.color;
        mesh.AddQuad({glyph.place.min + rect.min, glyph.place.size}, uv, tint);
    }
}

} // namespace topfloor
