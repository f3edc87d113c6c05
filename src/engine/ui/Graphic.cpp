/*
 * Collects an element's quads and triangles into one indexed mesh, and gives graphics their touch
 * test and colour tweens. Adding to a UiMesh appends, so one element can combine several shapes
 * until Clear empties both lists. RectOf supplies the rectangle that Catches tests through
 * GetRectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"

namespace topfloor {

void UiMesh::AddQuad(Rect place, Rect uv, Color color) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec2 max = place.Max();
    const Vec2 uvMax = uv.Max();
    vertices.push_back({place.min, uv.min, color});
    vertices.push_back({{place.min.x, max.y}, {uv.min.x, uvMax.y}, color});
    vertices.push_back({max, uvMax, color});
    vertices.push_back({{max.x, place.min.y}, {uvMax.x, uv.min.y}, color});
    // Indices count from the vertices already present: with 4 in the mesh, this quad adds 4, 5, 6
    // and 4, 6, 7, its two triangles sharing a diagonal.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c});
    indices.insert(indices.end(), {first, first + 1, first + 2});
}

RectTransform& RectOf(Component& component) {
    if (auto* rect = dynamic_cast<RectTransform*>(&component.GetTransform())) return *rect;
    return *component.GetObject().AddComponent<RectTransform>();
}

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color);
    fields.Add("raycastTarget", &Graphic::raycastTarget);
    fields.Add("material", &Graphic::material);
}

bool Graphic::Catches(Vec2 screenPoint) {
    return GetRectTransform().ContainsScreenPoint(screenPoint);
}

Tween Graphic::TweenColor(Color end, float duration) {
    return TweenValue(
        *this, [this] { return color; }, [this](Color value) { color = value; }, end, duration);
}

// Writes alpha alone, so the other channels may change meanwhile; TweenColor writes alpha too, so
// the two overlap there.
Tween Graphic::TweenAlpha(float end, float duration) {
    return TweenValue(
        *this, [this] { return color.a; }, [this](float value) { color.a = value; }, end, duration);
}

} // namespace topfloor
