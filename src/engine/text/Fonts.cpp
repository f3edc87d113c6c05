/*
 * Finds the faces through fontconfig, rasterises glyphs with FreeType and packs them into one
 * shared atlas. Glyph answers from its cache or draws into the coverage bytes, and Upload later
 * hands those to the texture if they changed. When no room is left, Reset empties the atlas and
 * raises the generation, which ends the life of earlier GlyphImage references and atlas places. A
 * face holds one current size, so it is set again before each use.
 */
#include "engine/text/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <stb/stb_rect_pack.h>

#include "engine/core/Log.h"

namespace topfloor {
namespace {

constexpr int atlasSize = Fonts::atlasSide;
/// Clear pixels round each glyph, so that linear filtering never reaches a neighbour.
constexpr int gutter = 1;

/// The file and face index of the best match for a fontconfig pattern such as "Dosis:style=ExtraBold".
std::pair<std::string, int> FindFont(FcConfig* config, const char* pattern) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    FcConfigSubstitute(config, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, wanted, &result);
    std::pair<std::string, int> found{"", 0};
    FcChar8* file = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
        // The string belongs to the match, so it is copied before the match is destroyed.
        found.first = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(match, FC_INDEX, 0, &found.second);
    }
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(wanted);
    return found;
}

} // namespace

struct Fonts::Library {
    FT_Library freetype = nullptr;
    /// The display face first, then the one that covers Chinese and Cyrillic.
    std::vector<FT_Face> faces;
    FT_Stroker stroker = nullptr;
    stbrp_context packer{};
    // The packer keeps a pointer into this vector, so it must not be resized. One node per atlas
    // column spares the packer from rounding widths up.
    std::vector<stbrp_node> nodes = std::vector<stbrp_node>(atlasSize);

    ~Library() {
        // The stroker and the faces belong to the FreeType library and must go before it. The null
        // checks cover a start that failed.
        if (stroker) FT_Stroker_Done(stroker);
        for (FT_Face face : faces) FT_Done_Face(face);
        if (freetype) FT_Done_FreeType(freetype);
    }
};

Fonts::Fonts() : library(std::make_unique<Library>()) {
    if (FT_Init_FreeType(&library->freetype)) throw std::runtime_error("FreeType could not start");
    FT_Stroker_New(library->freetype, &library->stroker);
    FcConfig* config = FcInitLoadConfigAndFonts();
    // The order here is the order of preference when a character is looked up.
    for (const char* pattern : {"Dosis:style=ExtraBold", "WenQuanYi Micro Hei"}) {
        const auto [file, index] = FindFont(config, pattern);
        FT_Face face = nullptr;
        if (file.empty() || FT_New_Face(library->freetype, file.c_str(), index, &face)) {
            Log::Warning("The font \"{}\" is missing; texts will lack its glyphs", pattern);
            continue;
        }
        library->faces.push_back(face);
    }
    FcConfigDestroy(config);
    atlas = CreateAsset<Texture>();
    atlas->SetName("glyph atlas");
    Reset();
}

Fonts::~Fonts() = default;

void Fonts::Reset() {
    // The advances stay, since they do not depend on the atlas.
    glyphs.clear();
    coverage.assign(static_cast<std::size_t>(atlasSize) * atlasSize, 0);
    stbrp_init_target(&library->packer, atlasSize, atlasSize, library->nodes.data(),
                      static_cast<int>(library->nodes.size()));
    dirty = true;
    ++generation;
}

bool Fonts::Pack(int width, int height, Rect& place) {
    stbrp_rect rect{};
    // A 10 by 12 glyph takes 12 by 14 pixels; packed at 0, 0 it lies at 1, 1.
    rect.w = width + 2 * gutter;
    rect.h = height + 2 * gutter;
    if (!stbrp_pack_rects(&library->packer, &rect, 1) || !rect.was_packed) return false;
    place = {{rect.x + gutter, rect.y + gutter}, {width, height}};
    return true;
}

Fonts::Metrics Fonts::LineMetrics(int pixelSize) {
    if (library->faces.empty()) return {0.8f * pixelSize, -0.2f * pixelSize, 1.2f * pixelSize};
    FT_Face face = library->faces.front();
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    const FT_Size_Metrics& metrics = face->size->metrics;
    // FreeType counts in 64ths of a pixel: 1216 is 19 pixels.
    return {metrics.ascender / 64.f, metrics.descender / 64.f, metrics.height / 64.f};
}

float Fonts::Advance(char32_t character, int pixelSize) {
    pixelSize = std::max(pixelSize, 1);
    // Nothing here draws, so measuring cannot fill the atlas and move other glyphs.
    if (const auto drawn = glyphs.find({character, pixelSize, 0}); drawn != glyphs.end()) return drawn->second.advance;
    const auto key = std::pair{character, pixelSize};
    if (const auto known = advances.find(key); known != advances.end()) return known->second;
    float advance = 0;
    for (FT_Face face : library->faces) {
        const FT_UInt index = FT_Get_Char_Index(face, character);
        if (!index) continue;
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        if (!FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP)) advance = face->glyph->advance.x / 64.f;
        // The first face that has the character decides, even if the glyph fails to load; the
        // advance is then 0.
        break;
    }
    return advances[key] = advance;
}

const GlyphImage& Fonts::Glyph(char32_t character, int pixelSize, int outline) {
    pixelSize = std::max(pixelSize, 1);
    const Key key{character, pixelSize, outline};
    if (const auto found = glyphs.find(key); found != glyphs.end()) return found->second;

    GlyphImage image;
    FT_Face face = nullptr;
    FT_UInt index = 0;
    for (FT_Face candidate : library->faces) {
        index = FT_Get_Char_Index(candidate, character);
        if (index) {
            face = candidate;
            break;
        }
    }
    // The blank is cached too, so the faces are not searched again.
    if (!face) return glyphs[key] = image;

    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    FT_Glyph glyph = nullptr;
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph)) {
        return glyphs[key] = image;
    }
    image.found = true;
    // Taken before the stroke, so an outlined glyph moves the pen as far as a plain one.
    image.advance = face->glyph->advance.x / 64.f;
    if (outline > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker_Set(library->stroker, outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // The outer border replaces the glyph, which is freed. An outline of 2 pixels is a radius
        // of 128 in 64ths.
        FT_Glyph_StrokeBorder(&glyph, library->stroker, false, true);
    }
    FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    const auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
    const int width = static_cast<int>(bitmap->bitmap.width);
    const int height = static_cast<int>(bitmap->bitmap.rows);
    // A space has no pixels: it keeps its advance and takes no room.
    if (width > 0 && height > 0) {
        Rect place;
        if (!Pack(width, height, place)) {
            // The atlas is full: start again, and let the texts that used it lay themselves out anew.
            Reset();
            // With its gutters, a side above 1022 pixels does not fit even an empty atlas.
            if (!Pack(width, height, place)) {
                FT_Done_Glyph(glyph);
                return glyphs[key] = GlyphImage{};
            }
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // With the place at 5, 3, the pixel at x 2, y 1 goes to (3 + 1) * 1024 + 5 + 2 =
                // 4103.
                const std::size_t to = static_cast<std::size_t>(place.min.y + y) * atlasSize + place.min.x + x;
                coverage[to] = bitmap->bitmap.buffer[y * bitmap->bitmap.pitch + x];
            }
        }
        image.atlas = place;
        // The bitmap's top is its upper edge above the baseline: with top 9 and height 13, the
        // picture starts at -4.
        image.offset = {static_cast<float>(bitmap->left), static_cast<float>(bitmap->top - height)};
        dirty = true;
    }
    FT_Done_Glyph(glyph);
    return glyphs[key] = image;
}

void Fonts::Upload() {
    if (!dirty) return;
    dirty = false;
    // The lambda owns a copy of the coverage, so glyphs drawn later cannot change its picture,
    // whenever it runs.
    atlas->Repaint({atlasSize, atlasSize}, [opacity = coverage] {
        // White everywhere, so that the atlas tints like any picture; only the opacity carries the glyphs.
        std::vector<std::uint8_t> rgba(opacity.size() * 4, 255);
        for (std::size_t i = 0; i < opacity.size(); ++i) rgba[i * 4 + 3] = opacity[i];
        return rgba;
    });
}

} // namespace topfloor
