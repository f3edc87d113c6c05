#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/render/Material.h"
#include "engine/scene/Asset.h"
#include "framework/ValueVariables.h"

namespace topfloor {

/// A tagged value of a game colour scheme. Only the field that `type` names means anything.
struct DataElement {
    enum class Type { Bool, Int, Float, Color, Vector3, Texture, Material, Gradient };
    /// The alternatives in the order of Type.
    using Value = std::variant<bool, int, float, Color, Vec3, Ref<Texture>, Ref<Material>, Gradient>;

    static void Describe(Fields<DataElement>& fields);

    /// The value of the element's type. Throws std::out_of_range for a type outside the list.
    Value Get() const;
    /// Sets the type, then stores `data`, which must be of that type (else std::bad_variant_access).
    void Set(const Value& data, Type newType);
    void Set(const Value& data) { Set(data, type); }
    Type GetDataType() const { return type; }
    void SetDataType(Type newType) { type = newType; }
    void SetName(std::string newName) { name = std::move(newName); }

    std::string name;
    Type type = Type::Bool;
    bool boolData = false;
    int intData = 0;
    float floatData = 0;
    Color colorData;
    Vec3 vectorData{0};
    Ref<Texture> textureData;
    Ref<Material> materialData;
    Gradient gradientData;
};

/// What a game scheme writes to: a material, a value asset, or nothing for the global render settings.
struct TargetElement {
    enum class Type { None, Material, ColorVariable, FloatVariable, Vector3Variable };

    static void Describe(Fields<TargetElement>& fields);

    /// The target that `type` selects. Throws std::out_of_range for None.
    Object* Get() const;
    /// Points at `target` as the given type: a material or a colour or float value asset. Throws
    /// std::out_of_range for the other types, and std::invalid_argument for a target of another class.
    void Set(Object* target, Type newType);
    Type GetTargetType() const { return type; }
    void SetTargetType(Type newType) { type = newType; }
    /// The material, or null when it is not set.
    Material* GetMaterial() const;
    /// The target that `type` selects, or null, for any type.
    Object* Selected() const;

    Type type = Type::None;
    Ref<Material> targetMaterial;
    Ref<ColorVariable> targetColorVariable;
    Ref<FloatVariable> targetFloatVariable;
    Ref<Vector3Variable> targetVector3Variable;
};

/// One property of a pattern: how its value is written to a target and read back.
struct PatternElement {
    virtual ~PatternElement() = default;

    /// The caption of the value.
    virtual std::string GetDataName() const = 0;
    virtual DataElement::Type GetDataType() const = 0;
    virtual TargetElement::Type GetTargetType() const = 0;
    virtual void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const = 0;
    virtual void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const = 0;
};

/// Makes the target material a copy of the value's: its shader, properties and keywords.
struct MaterialCopyPatternElement : PatternElement {
    static void Describe(Fields<MaterialCopyPatternElement>&) {}

    std::string GetDataName() const override { return "Copy of"; }
    DataElement::Type GetDataType() const override { return DataElement::Type::Material; }
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::Material; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;
};

/// Sets one property of the target material, or switches one of its shader keywords.
struct MaterialChangePatternElement : PatternElement {
    enum class MaterialDataType { ColorData, FloatData, IntegerData, TextureData, KeywordSet };

    static void Describe(Fields<MaterialChangePatternElement>& fields);

    std::string GetDataName() const override { return schemePropertyName; }
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::Material; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;

    MaterialDataType materialDataType = MaterialDataType::ColorData;
    /// The material property, or the keyword.
    std::string shaderPropertyName;
    std::string schemePropertyName;
};

/// Sets one of the ambient colours or one of the fog's settings.
struct RenderSettingsPatternElement : PatternElement {
    enum class RenderSettingsType { SkyColor, EquatorColor, GroundColor, FogColor, FogDensity, FogStart, FogEnd };

    static void Describe(Fields<RenderSettingsPatternElement>& fields);

    std::string GetDataName() const override;
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override { return TargetElement::Type::None; }
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;

    RenderSettingsType renderSettingsType = RenderSettingsType::SkyColor;
};

/// Sets the value of a colour, float or vector value asset.
struct SetVariablesPatternElement : PatternElement {
    enum class VariableType { ColorVariable, FloatVariable, Vector3Variable };

    static void Describe(Fields<SetVariablesPatternElement>& fields);

    std::string GetDataName() const override { return "Value"; }
    DataElement::Type GetDataType() const override;
    TargetElement::Type GetTargetType() const override;
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const override;
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement& dataForTarget) const override;

    VariableType variableType = VariableType::ColorVariable;
};

/// One element of a pattern, with a slot for each kind so that content may keep any of them; `currentType` picks the
/// one in use.
struct PatternElementSerializer {
    enum class PatternElementType { MaterialCopy, MaterialChange, RenderSettings, SetVariables };

    static void Describe(Fields<PatternElementSerializer>& fields);

    bool IsConstant() const { return isConstant; }
    /// The element that `currentType` selects.
    const PatternElement& GetPatternElement() const;
    std::string GetDataName() const { return GetPatternElement().GetDataName(); }
    DataElement::Type GetDataType() const { return GetPatternElement().GetDataType(); }
    TargetElement::Type GetTargetType() const { return GetPatternElement().GetTargetType(); }
    /// Writes `dataForTarget`, or the constant when there is none.
    void SetDataToTarget(const TargetElement& settedTarget, const DataElement* dataForTarget) const;
    void GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const;
    /// Takes the pattern's element kind, and gives the constant that kind's type and caption.
    void Validate(PatternElementType type);

    PatternElementType currentType = PatternElementType::MaterialCopy;
    MaterialCopyPatternElement matCopySerialization;
    MaterialChangePatternElement matChangeSerialization;
    RenderSettingsPatternElement renderSettingsSerialization;
    SetVariablesPatternElement setVariablesSerialization;
    bool isConstant = false;
    DataElement dataConst;
};

/// A reusable list of properties for one kind of target. Each element is a constant, or takes the next value of the
/// data list that the scheme keeps beside it.
class PatternSO : public Asset {
public:
    static void Describe(Fields<PatternSO>& fields);

    /// One value for each element that is not constant, in order, typed and named for it; empty without a pattern.
    static std::vector<DataElement> InitData(const PatternSO* fromPattern);
    static TargetElement InitTarget(const PatternSO* fromPattern);

    const std::vector<PatternElementSerializer>& Elements() const { return elements; }
    TargetElement::Type TargetTypeRestriction() const { return targetTypeRestriction; }

    /// Keeps the elements in step after the pattern has changed.
    void OnValidate();

    TargetElement::Type targetTypeRestriction = TargetElement::Type::Material;
    PatternElementSerializer::PatternElementType currentType =
        PatternElementSerializer::PatternElementType::MaterialCopy;
    std::vector<PatternElementSerializer> elements;

private:
    void OnEnable() override { OnValidate(); }
};

/// One target of a scheme and the patterns applied to it, each with its values.
struct ColorSchemeElement {
    struct PatternAndData {
        static void Describe(Fields<PatternAndData>& fields);

        void SetToTarget(const TargetElement& target) const;
        void GetFromTarget(const TargetElement& target);
        /// Answers false, after starting over, when the values no longer fit the pattern or the target.
        bool Validate(TargetElement& target);
        bool ShouldInit(const TargetElement& target) const;
        /// Fresh values for the pattern, read from the target.
        void Init(TargetElement& target);

        Ref<PatternSO> pattern;
        std::vector<DataElement> data;
        std::string arrayLabel = "data";
    };

    static void Describe(Fields<ColorSchemeElement>& fields);

    void SetToTarget() const;
    void GetFromTarget();
    bool Validate();

    TargetElement target;
    std::vector<PatternAndData> patterns;
    std::string arrayLabel = "Patterns";
};

/// A look that sits beside a location's framework scheme: targets, each with patterns and their values.
class ColorScheme : public Asset {
public:
    static void Describe(Fields<ColorScheme>& fields);

    /// Applies every element, quietly.
    void ApplyPublic() const;
    /// Applies every element, then raises OnApply.
    void Apply();
    /// Reads every target back into the values.
    void Read();
    /// Keeps the values in step with their patterns after an edit, and applies again when that is wanted.
    void OnValidate();

    bool autoUpdate = false;
    std::vector<ColorSchemeElement> elements;
    Event<> OnApply;
};

} // namespace topfloor
