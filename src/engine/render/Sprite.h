#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Shapes.h"
#include "engine/render/Texture.h"

namespace topfloor {

class Node;
class Reader;

/// A picture to draw on a flat: a rectangle of a texture, with a pivot and the borders that stay unscaled when it is
/// sliced. Content names one by its SVG file under sprites/:
///
///     sprite: icons/coin
///     sprite: {file: cards/panel, border: [48, 48, 48, 48], pivot: [0.5, 0]}
///
/// The SVG is drawn at its own size, which is given in the units of the 1080 x 1920 interface, so it is sharp on any
/// screen up to that size.
class Sprite : public Asset {
public:
    static void Describe(Fields<Sprite>& fields);
    /// A sprite of a whole texture, or of `rect` within it.
    static Ref<Sprite> Create(Ref<Texture> texture, std::optional<Rect> rect = {}, Vec2 pivot = {0.5f, 0.5f},
                              float pixelsPerUnit = 100, Vec4 border = {});
    /// The sprite made from sprites/NAME.svg; the same one on every call. Throws when there is no such file.
    static Ref<Sprite> Load(std::string_view name);
    static Ref<Sprite> FromContent(const Node& node, Reader& reader);

    /// The size of the rectangle in pixels.
    Vec2 Size() const { return rect.size; }
    /// The rectangle in texture coordinates, from the bottom left, as the GL samples it.
    Rect UvRect() const;

    Ref<Texture> texture;
    /// In pixels of the texture, from its bottom left corner.
    Rect rect;
    /// Left, bottom, right and top, in pixels.
    Vec4 border{0};
    /// 0..1 across the rectangle; the middle by default.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

/// Draws an SVG document into RGBA rows from the top down, at its own size or scaled to `size` when that is given.
/// Throws when the document cannot be read.
Ref<Texture> RasteriseSvg(const std::string& document, const std::string& name, glm::ivec2 size = {0, 0});
/// The size that an SVG document gives itself in whole pixels on its root element, if it gives one so.
std::optional<glm::ivec2> SvgPixelSize(std::string_view document);

} // namespace topfloor
