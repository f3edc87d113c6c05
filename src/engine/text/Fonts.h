#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/core/Service.h"
#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace topfloor {

/// One glyph as it lies in the atlas. Distances are pixels, y up from the baseline.
struct GlyphImage {
    /// Where it lies in the atlas, in pixels from the atlas's top left corner; empty for a blank glyph.
    Rect atlas;
    /// The picture's bottom left corner from the pen position.
    Vec2 offset;
    float advance = 0;
    bool found = false;
};

/// The faces of the game's display type and its fallback, and one atlas texture into which glyphs are drawn as they
/// are first needed. Every text of the interface and of the world shares it.
class Fonts : public Service {
public:
    struct Metrics {
        float ascender = 0;
        float descender = 0;
        float lineHeight = 0;
    };

    /// The atlas's side in pixels.
    static constexpr int atlasSide = 1024;

    Fonts();
    ~Fonts() override;

    /// A glyph at a size in pixels, with an outline of `outline` pixels drawn around it instead when that is above 0.
    /// A character that neither face has comes out blank, never as a box.
    const GlyphImage& Glyph(char32_t character, int pixelSize, int outline = 0);
    /// How far a glyph moves the pen, in pixels, without drawing it: for measuring sizes that may not be used.
    float Advance(char32_t character, int pixelSize);
    /// How many glyph pictures the atlas holds now.
    std::size_t GlyphCount() const { return glyphs.size(); }
    /// The primary face's spacing at a size in pixels.
    Metrics LineMetrics(int pixelSize);
    /// The texture that holds the glyphs; its picture grows as glyphs are added.
    const Ref<Texture>& Atlas() const { return atlas; }
    /// Hands the glyphs added since the last call to the texture. Drawing code calls it before it draws text.
    void Upload();
    /// How many times the atlas filled and began anew, so a text can tell that its glyphs moved.
    int Generation() const { return generation; }

private:
    struct Library;
    using Key = std::tuple<char32_t, int, int>;

    void Reset();
    bool Pack(int width, int height, Rect& place);

    std::unique_ptr<Library> library;
    std::map<Key, GlyphImage> glyphs;
    std::map<std::pair<char32_t, int>, float> advances;
    Ref<Texture> atlas;
    /// The opacity of each pixel of the atlas, one byte each; the texture's picture is made from it
    /// only as it goes to the GPU.
    std::vector<std::uint8_t> coverage;
    bool dirty = false;
    int generation = 0;
};

} // namespace topfloor
