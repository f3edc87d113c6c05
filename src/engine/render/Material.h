#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Texture.h"
#include "engine/scene/Asset.h"
#include "engine/tween/Tween.h"

namespace topfloor {

/// Named values that a shader reads, by the names that it declares, such as `_Color` or `_MainTex`. Materials hold
/// them, and so do property blocks, which change one renderer's look without a material of its own.
class ShaderProperties {
public:
    static void Describe(Fields<ShaderProperties>& fields);

    // A colour and a vector are both four numbers to the shader: either call reads what either set.
    void SetColor(std::string_view name, Color color);
    /// Clear black when there is no such property.
    Color GetColor(std::string_view name) const;
    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// 0 when there is no such property.
    float GetFloat(std::string_view name) const;
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetTexture(std::string_view name, Ref<Texture> texture);
    Ref<Texture> GetTexture(std::string_view name) const;
    bool HasProperty(std::string_view name) const;

    bool IsEmpty() const { return colors.empty() && vectors.empty() && floats.empty() && textures.empty(); }
    void Clear();

    /// For the drawing code: the colour or vector of that name, or null. A colour is written to `scratch`.
    const Vec4* FindVector(std::string_view name, Vec4& scratch) const;
    const float* FindFloat(std::string_view name) const;
    const Texture* FindTexture(std::string_view name) const;

protected:
    void CopyProperties(const ShaderProperties& other) { *this = other; }

private:
    template <class T>
    using Named = std::map<std::string, T, std::less<>>;

    Named<Color> colors;
    Named<Vec4> vectors;
    Named<float> floats;
    Named<Ref<Texture>> textures;
};

/// Properties that one renderer lays over its materials, so that many renderers can share a material and yet differ.
using MaterialPropertyBlock = ShaderProperties;

/// How a surface is drawn: one of the engine's built-in shaders, its keywords and its properties. Materials are
/// assets under assets/materials. A renderer shares its material with every other that names it, until code asks the
/// renderer for its own copy.
///
///     shader: Lit
///     colors: {_Color: f2c14e}
///     floats: {_Flash: 0}
class Material : public Asset, public ShaderProperties {
public:
    static void Describe(Fields<Material>& fields);

    Material() = default;
    /// A material of a built-in shader, such as "Lit", "Unlit", "Transparent" or "Additive". Throws for another name.
    explicit Material(std::string shaderName);

    const std::string& ShaderName() const { return shader; }
    /// Throws for a name that is not a built-in shader.
    void SetShader(std::string shaderName);

    /// `_Color`, the main colour.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    /// Keywords switch parts of a shader on or off, such as the fog.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords; }

    // Tweens of a property, with this material as their target: KillTweens(material) stops them.
    Tween TweenColor(std::string_view name, Color end, float duration);
    Tween TweenFloat(std::string_view name, float end, float duration);
    Tween TweenMainColor(Color end, float duration) { return TweenColor("_Color", end, duration); }

    /// Takes every property and keyword of another material, keeping this one's shader.
    void CopyPropertiesFrom(const Material& other);

    /// Smaller is drawn first. By default the shader's: opaque surfaces before transparent ones.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { renderQueue = queue; }

private:
    void OnEnable() override;

    std::string shader = "Lit";
    std::vector<std::string> keywords;
    /// Below zero: the shader's own.
    int renderQueue = -1;
};

} // namespace topfloor
