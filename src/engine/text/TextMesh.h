#pragma once

#include <string>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Behaviour.h"
#include "engine/text/TextLayout.h"

namespace topfloor {

/// A text standing in the world, such as a word over a unit's head, drawn through the frame's cameras. Its anchor
/// is the object's origin; it lies in the object's x-y plane, read from the -z side, or turns to face the main camera.
class TextMesh : public Behaviour {
public:
    static void Describe(Fields<TextMesh>& fields);

    const std::string& GetText() const { return text; }
    void SetText(std::string newText) { text = std::move(newText); }
    Color GetColor() const { return color; }
    void SetColor(Color newColor) { color = newColor; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    void SetFaceCamera(bool on) { faceCamera = on; }

    /// The mesh as it was last built; empty before the first frame.
    const Ref<Mesh>& GetMesh() const { return mesh; }

private:
    void LateUpdate() override;
    void Rebuild();

    std::string text;
    /// In pixels of the glyphs; `characterSize` world units each.
    int fontSize = 64;
    float characterSize = 0.01f;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    Color color = colors::white;
    bool richText = true;
    float lineSpacing = 1;
    /// In glyph pixels; 0 draws none.
    float outlineWidth = 0;
    Color outlineColor = colors::black;
    bool faceCamera = true;

    Ref<Mesh> mesh;
    Ref<Material> material;
    /// What the mesh was built from, to build it again only when that changes.
    std::string builtText;
    Color builtColor;
    int builtGeneration = -1;
};

} // namespace topfloor
