/*
 * Draws a text in the world by turning the glyphs that LayOutText places into one mesh of quads.
 * LateUpdate runs the cycle: it calls Rebuild when the mesh is absent or its recorded text, colour
 * or atlas generation no longer matches, then draws the mesh with the object's matrix or one
 * turned to the camera.
 */
#include "engine/text/TextMesh.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/text/Fonts.h"

namespace topfloor {

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Add("text", &TextMesh::text);
    fields.Add("fontSize", &TextMesh::fontSize);
    fields.Add("characterSize", &TextMesh::characterSize);
    fields.Add("anchor", &TextMesh::anchor);
    fields.Add("color", &TextMesh::color);
    fields.Add("richText", &TextMesh::richText);
    fields.Add("lineSpacing", &TextMesh::lineSpacing);
    fields.Add("outlineWidth", &TextMesh::outlineWidth);
    fields.Add("outlineColor", &TextMesh::outlineColor);
    fields.Add("faceCamera", &TextMesh::faceCamera);
}

void TextMesh::Rebuild() {
    Fonts& fonts = Use<Fonts>();
    TextStyle style;
    style.fontSize = static_cast<float>(fontSize);
    style.alignment = anchor;
    style.wrap = false;
    style.lineSpacing = lineSpacing;
    style.richText = richText;
    style.color = color;
    style.outlineWidth = outlineWidth;
    // An empty box: the alignment then places the text round the origin.
    LaidText laid = LayOutText(text, style, {0, 0});
    const int generation = fonts.Generation();
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Color> colours;
    std::vector<int> triangles;
    const float side = static_cast<float>(Fonts::atlasSide);
    for (const PlacedGlyph& glyph : laid.glyphs) {
        const int first = static_cast<int>(positions.size());
        // The layout works in glyph pixels; `characterSize` turns them into world units.
        const Vec2 min = glyph.place.min * characterSize;
        const Vec2 max = glyph.place.Max() * characterSize;
        // Corners go lower left, upper left, upper right, lower right. The texture coordinates and
        // triangle indices below depend on this order.
        positions.insert(positions.end(), {{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}});
        const float u0 = glyph.atlas.min.x / side, u1 = glyph.atlas.Max().x / side;
        // Atlas rows count down from the top while v counts up, hence the flip. In an atlas 1024
        // on a side, rows 0 to 64 become v 0.9375 to 1.
        const float v0 = 1 - glyph.atlas.Max().y / side, v1 = 1 - glyph.atlas.min.y / side;
        uvs.insert(uvs.end(), {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}});
        // The outline fades with the text's own opacity; the colours of fills come ready from the
        // layout.
        const Color tint = glyph.outline ? outlineColor.WithAlpha(outlineColor.a * color.a) : glyph.color;
        colours.insert(colours.end(), 4, tint);
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Made once and refilled on later rebuilds.
    if (!mesh) {
        mesh = CreateAsset<Mesh>();
        material = CreateAsset<Material>("Transparent");
    }
    mesh->SetVertices(std::move(positions));
    mesh->SetUVs(std::move(uvs));
    mesh->SetColors(std::move(colours));
    mesh->SetTriangles(std::move(triangles));
    material->SetTexture("_MainTex", fonts.Atlas());
    fonts.Upload();
    // LateUpdate compares just these three, so a change to another field does not by itself cause
    // a rebuild.
    builtText = text;
    builtColor = color;
    builtGeneration = generation;
}

void TextMesh::LateUpdate() {
    if (text.empty()) return;
    if (!mesh || text != builtText || color != builtColor || builtGeneration != Use<Fonts>().Generation()) Rebuild();
    Transform& transform = GetTransform();
    Mat4 world = transform.Matrix();
    if (faceCamera) {
        if (const Ref<Camera> camera = Camera::Main()) {
            // Taking the camera's rotation keeps the text parallel to the view, while position and
            // scale remain the object's. Without a main camera the object's own matrix is used.
            world = Compose(transform.Position(), camera->GetTransform().Rotation(), transform.WorldScale());
        }
    }
    Graphics::DrawMesh(*mesh, *material, world, GetObject().Layer());
}

} // namespace topfloor
