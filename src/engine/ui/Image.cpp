/*
 * Builds the triangles for sprites and raw textures in an element's rectangle. Image::Populate
 * first settles the drawn rectangle and the sprite's texture area, then hands both to the sliced,
 * filled or plain path. Those paths work in the element's own space and put the element's colour
 * on every vertex. Partial fills find their texture coordinates with UvAt, so the picture is cut
 * off rather than squeezed. RawImage skips all this and stretches its chosen texture area over the
 * whole rectangle.
 */
#include "engine/ui/Image.h"

#include <cmath>

namespace topfloor {
namespace {

/// Canvas units per sprite pixel: a sprite of 100 pixels per unit shows one pixel per unit.
constexpr float referencePixelsPerUnit = 100;

Vec2 UvAt(const Rect& rect, const Rect& uv, Vec2 point) {
    // A rectangle without width or height gives the lower corner of `uv` instead of dividing by
    // zero.
    const Vec2 t = rect.size.x > 0 && rect.size.y > 0 ? (point - rect.min) / rect.size : Vec2(0);
    return uv.min + uv.size * t;
}

/// Where a ray from the rectangle's middle at `degrees` leaves it.
Vec2 OnBoundary(const Rect& rect, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const Vec2 direction{std::cos(radians), std::sin(radians)};
    const Vec2 half = rect.size * 0.5f;
    // Dividing by the larger ratio makes the ray stop at the first side it meets. In a 200 by 100
    // rectangle at 45 degrees the ratios are about 0.0071 and 0.0141, so the ray ends 50 right and
    // 50 up, on the top side. The tiny floor keeps a flat rectangle from dividing by zero.
    const float reach =
        std::max(std::abs(direction.x) / std::max(half.x, 1e-6f), std::abs(direction.y) / std::max(half.y, 1e-6f));
    return rect.Center() + direction / reach;
}

} // namespace

void Image::Describe(Fields<Image>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("sprite", &Image::sprite);
    fields.Add("type", &Image::type);
    fields.Add("preserveAspect", &Image::preserveAspect);
    fields.Add("fillMethod", &Image::fillMethod);
    fields.Add("fillAmount", &Image::fillAmount);
    fields.Add("fillOrigin", &Image::fillOrigin);
    fields.Add("fillClockwise", &Image::fillClockwise);
}

LayoutSize Image::SizeForLayout() {
    LayoutSize size;
    // A 200 pixel sprite at 50 pixels per unit asks for 200 * (100 / 50) = 400 units.
    if (sprite) size.preferred = sprite->Size() * (referencePixelsPerUnit / sprite->pixelsPerUnit);
    return size;
}

Rect Image::DrawnRect() const {
    Rect rect = dynamic_cast<const RectTransform&>(GetTransform()).GetRect();
    if (!preserveAspect || !sprite || sprite->Size().y <= 0 || rect.size.y <= 0) return rect;
    const float aspect = sprite->Size().x / sprite->Size().y;
    Vec2 size = rect.size;
    // Only the side that is too long shrinks. A square sprite in a 200 by 100 rectangle is drawn
    // 100 by 100, and with a pivot of 0.5 the spare 100 units are split evenly on both sides.
    if (size.x / size.y > aspect) {
        size.x = size.y * aspect;
    } else {
        size.y = size.x / aspect;
    }
    return {rect.min + (rect.size - size) * dynamic_cast<const RectTransform&>(GetTransform()).Pivot(), size};
}

void Image::Populate(UiMesh& mesh, float) {
    const Rect rect = DrawnRect();
    const Rect uv = sprite ? sprite->UvRect() : Rect{{0, 0}, {1, 1}};
    // A sliced image without a sprite or borders ends up as one plain quad, whereas a filled one
    // needs no sprite.
    if (type == Type::Sliced && sprite && sprite->border != Vec4(0)) {
        AddSliced(mesh, rect, uv);
    } else if (type == Type::Filled) {
        AddFilled(mesh, rect, uv);
    } else {
        mesh.AddQuad(rect, uv, color);
    }
}

void Image::AddSliced(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    const Vec4 border = sprite->border;
    const float unitsPerPixel = referencePixelsPerUnit / sprite->pixelsPerUnit;
    // Borders that do not fit the rectangle shrink in proportion.
    Vec2 low{border.x, border.y}, high{border.z, border.w};
    low *= unitsPerPixel;
    high *= unitsPerPixel;
    for (int axis = 0; axis < 2; ++axis) {
        const float sum = low[axis] + high[axis];
        if (sum > rect.size[axis] && sum > 0) {
            // With 30 units at each end of a 40 unit side, both become 30 * 40 / 60 = 20. The
            // texture borders below keep their full extent, so the border art is squeezed, not
            // cropped.
            low[axis] *= rect.size[axis] / sum;
            high[axis] *= rect.size[axis] / sum;
        }
    }
    // Borders are in pixels of the whole texture, so they are divided by its size and not by the
    // sprite's.
    const Vec2 texture = Vec2(sprite->texture->Size());
    const Vec2 uvLow = Vec2(border.x, border.y) / texture;
    const Vec2 uvHigh = Vec2(border.z, border.w) / texture;
    const float xs[4] = {rect.min.x, rect.min.x + low.x, rect.Max().x - high.x, rect.Max().x};
    const float ys[4] = {rect.min.y, rect.min.y + low.y, rect.Max().y - high.y, rect.Max().y};
    const float us[4] = {uv.min.x, uv.min.x + uvLow.x, uv.Max().x - uvHigh.x, uv.Max().x};
    const float vs[4] = {uv.min.y, uv.min.y + uvLow.y, uv.Max().y - uvHigh.y, uv.Max().y};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Skips cells without area, such as the middle column when the borders take up the
            // full width.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            mesh.AddQuad({{xs[x], ys[y]}, {xs[x + 1] - xs[x], ys[y + 1] - ys[y]}},
                         {{us[x], vs[y]}, {us[x + 1] - us[x], vs[y + 1] - vs[y]}}, color);
        }
    }
}

void Image::AddFilled(UiMesh& mesh, const Rect& rect, const Rect& uv) const {
    // Beyond saving work, this keeps `sweep` from being zero, since the radial path divides by it.
    if (fillAmount <= 0) return;
    if (fillMethod != FillMethod::Radial360) {
        const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = rect;
        part.size[axis] *= fillAmount;
        // Filling from the far end moves the start instead: 0.25 of a 200 unit width keeps the
        // last 50 units.
        if (fillOrigin == 1) part.min[axis] = rect.Max()[axis] - part.size[axis];
        mesh.AddQuad(part, {UvAt(rect, uv, part.min), UvAt(rect, uv, part.Max()) - UvAt(rect, uv, part.min)}, color);
        return;
    }
    // A fan from the middle, with a point at every corner that the sweep passes, so that each triangle's outer edge
    // lies along one side of the rectangle.
    static constexpr float originAngles[4] = {-90, 0, 90, 180};
    const float start = originAngles[std::clamp(fillOrigin, 0, 3)];
    // Angles grow counterclockwise, so a clockwise fill has a negative sweep.
    const float sweep = fillAmount * 360 * (fillClockwise ? -1.f : 1.f);
    const float cornerAngles[4] = {std::atan2(rect.size.y, rect.size.x) * 180 / std::numbers::pi_v<float>,
                                   180 - std::atan2(rect.size.y, rect.size.x) * 180 / std::numbers::pi_v<float>,
                                   180 + std::atan2(rect.size.y, rect.size.x) * 180 / std::numbers::pi_v<float>,
                                   360 - std::atan2(rect.size.y, rect.size.x) * 180 / std::numbers::pi_v<float>};
    std::vector<float> angles{start};
    for (int turn = -2; turn <= 2; ++turn) {
        for (const float corner : cornerAngles) {
            const float angle = corner + 360.f * turn;
            // Dividing by the signed sweep gives the share of the way from start to end in either
            // direction. The strict bounds leave out corners that coincide with an end. A square
            // filled by half, clockwise from the bottom, runs from -90 to -270 and picks up -135
            // and -225, which makes three triangles.
            const float along = (angle - start) / sweep;
            if (along > 0 && along < 1) angles.push_back(angle);
        }
    }
    angles.push_back(start + sweep);
    // The first and last entries stay put; the corners between them were found turn by turn and
    // must follow the sweep.
    std::sort(angles.begin() + 1, angles.end() - 1,
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    const Vec2 centre = rect.Center();
    const UiVertex middle{centre, UvAt(rect, uv, centre), color};
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const Vec2 a = OnBoundary(rect, angles[i]);
        const Vec2 b = OnBoundary(rect, angles[i + 1]);
        mesh.AddTriangle(middle, {a, UvAt(rect, uv, a), color}, {b, UvAt(rect, uv, b), color});
    }
}

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Inherit<Graphic>();
    fields.Add("texture", &RawImage::texture);
    fields.Add("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(UiMesh& mesh, float) {
    mesh.AddQuad(GetRectTransform().GetRect(), uvRect, color);
}

} // namespace topfloor
