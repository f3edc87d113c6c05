#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Asset.h"

namespace topfloor {

class ColorVariable;
class FloatVariable;
class RefConnector;

/// One value that a colour scheme writes or reads. The alternative's index is the element's data kind plus one:
/// nothing, a colour, a float, an integer, a texture, a material, a sprite or a gradient.
using SchemeValue = std::variant<std::monostate, Color, float, int, Ref<Texture>, Ref<Material>, Ref<Sprite>, Gradient>;

/// Which properties a colour scheme sets, and on what kind of target. The scheme holds the targets and the values;
/// the pattern only says, for each value in turn, where it goes.
class ColorSchemePattern : public Asset {
public:
    enum class TargetType { Object_RefConnector, Material, ColorVariable, FloatVariable, RenderSettings };
    enum class ElementType { MaterialData, ComponentData, MaterialChange };
    enum class MaterialDataType { ColorData, FloatData, IntegerData, TextureData, MaterialData };
    enum class MBDataType { PS_StartColor, TR_ColorGradient };
    enum class MaterialChangeType { ChangeMaterial, ChangeSprite };
    enum class RenderSettingsType { SkyColor, EquatorColor, GroundColor, FogColor, FogDensity, FogStart, FogEnd };

    /// The kinds of value, in the order of a scheme's value lists.
    static constexpr int noData = -1;
    static constexpr int colorKind = 0;
    static constexpr int floatKind = 1;
    static constexpr int intKind = 2;
    static constexpr int textureKind = 3;
    static constexpr int materialKind = 4;
    static constexpr int spriteKind = 5;
    static constexpr int gradientKind = 6;
    static constexpr int kindCount = 7;

    /// One property that the pattern sets.
    struct PatternElement {
        static void Describe(Fields<PatternElement>& fields);

        /// The kind of value that this element takes, or noData.
        int GetDataType() const;
        /// Writes `data` to the target that the pattern's type names; the others may be null.
        void SetData(const RefConnector* connector, Material* mat, ColorVariable* colVar, FloatVariable* floatVar,
                     const SchemeValue& data) const;
        /// Reads the same property back; nothing for what cannot be read.
        SchemeValue GetData(const RefConnector* connector, const Material* mat, ColorVariable* colVar,
                            FloatVariable* floatVar) const;

        /// A label for people; applying never looks at it.
        std::string propertyName;
        /// Which of the connector's objects or materials.
        int applyToElement = 0;
        ElementType elementType = ElementType::MaterialData;
        MaterialDataType materialDataType = MaterialDataType::ColorData;
        MBDataType particleSystemDataType = MBDataType::PS_StartColor;
        MaterialChangeType materialChangeType = MaterialChangeType::ChangeMaterial;
        RenderSettingsType renderSettingsType = RenderSettingsType::SkyColor;
        std::string shaderPropertyName;
        /// The pattern that holds this element; set by the pattern whenever it is loaded or changed.
        const ColorSchemePattern* owner = nullptr;

    private:
        TargetType Target() const;
        void SetOnObject(const RefConnector* connector, const SchemeValue& data) const;
        SchemeValue GetFromObject(const RefConnector* connector) const;
    };

    static void Describe(Fields<ColorSchemePattern>& fields);

    /// Of the candidates, the one that this pattern's target type uses; null for render settings.
    const Object* GetTarget(const Object* tarGO, const Object* tarMat, const Object* tarCol,
                            const Object* tarFloat) const;
    /// Kept for tools; a pattern has nothing to apply by itself.
    void ApplyPattern() {}
    /// Points every element back at this pattern. Run again after changing the element list.
    void AdoptElements();

    TargetType targetType = TargetType::Object_RefConnector;
    std::vector<PatternElement> elements;

private:
    void OnEnable() override { AdoptElements(); }
};

} // namespace topfloor
