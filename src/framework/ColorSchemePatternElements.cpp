/*
 * Moves single values between a scheme's DataElement and the thing it describes: a material, a
 * global render setting or a variable asset. A material copy transfers a whole material, while the
 * other kinds switch on their own enum and use the same value type for a given case when writing
 * and when reading back. PatternElementSerializer holds one element of each kind and forwards both
 * directions to the one that currentType picks. A missing material or variable asset is logged and
 * the transfer is skipped, but a material element on a target of another type throws.
 */
#include <stdexcept>

#include "engine/core/Names.h"
#include "engine/render/RenderSettings.h"
#include "framework/ColorScheme.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {

using DataType = DataElement::Type;
using TargetType = TargetElement::Type;

// Returns void, so the functions below can log and leave in one statement by returning its call.
void Report(std::string_view what, TargetType target, DataType data) {
    DLog::Error(
        std::string(what) + " here! Target:" + std::string(EnumName(target)) + "; data: " + std::string(EnumName(data)),
        DLog::Level::Normal, LogContext{});
}

/// The material of a target that must be a material, or null after reporting that it is missing.
Material* TargetMaterial(const TargetElement& target, DataType data) {
    // A target of the wrong type throws, because a material element cannot apply to it at all. An
    // empty material slot on a target of the right type is milder: it is logged, and the caller
    // gets null and must leave.
    if (target.type != TargetType::Material) {
        throw std::out_of_range("a material element on a target of type " + std::string(EnumName(target.type)));
    }
    Material* material = target.GetMaterial();
    if (!material) Report("No target", target.type, data);
    return material;
}

} // namespace

// Overwrites the target material in place instead of swapping the reference, so whatever else uses
// that same material changes too.
void MaterialCopyPatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                 const DataElement& dataForTarget) const {
    Material* target = TargetMaterial(settedTarget, dataForTarget.type);
    if (!target) return;
    // std::get throws std::bad_variant_access when the data holds another alternative. A material
    // reference that is merely empty passes this line and is reported on the next one.
    const Ref<Material> source = std::get<Ref<Material>>(dataForTarget.Get());
    if (!source) return Report("No data", settedTarget.type, dataForTarget.type);
    // Compares identity, not contents: when source and target are the same material there is
    // nothing to copy.
    if (&*source == target) return;
    // The shader is switched first, so the properties are copied onto a material that already uses
    // the source's shader.
    target->SetShader(source->ShaderName());
    target->CopyPropertiesFrom(*source);
}

// The reverse copy. dataToChange keeps its reference, and the material behind that reference is
// overwritten, so the data must already point at a material that may be changed. An empty
// reference is reported, and no new material is created for it.
void MaterialCopyPatternElement::GetDataFromTarget(DataElement& dataToChange,
                                                   const TargetElement& targetForData) const {
    Material* target = TargetMaterial(targetForData, dataToChange.type);
    if (!target) return;
    const Ref<Material> copy = std::get<Ref<Material>>(dataToChange.Get());
    if (!copy) return Report("No data", targetForData.type, dataToChange.type);
    if (&*copy == target) return;
    copy->SetShader(target->ShaderName());
    copy->CopyPropertiesFrom(*target);
}

void MaterialChangePatternElement::Describe(Fields<MaterialChangePatternElement>& fields) {
    fields.Add("materialDataType", &MaterialChangePatternElement::materialDataType);
    fields.Add("shaderPropertyName", &MaterialChangePatternElement::shaderPropertyName);
    fields.Add("schemePropertyName", &MaterialChangePatternElement::schemePropertyName);
}

// The mapping has to agree with the std::get calls in SetDataToTarget and the types passed in
// GetDataFromTarget. A new material data type therefore needs a case in all three switches.
DataElement::Type MaterialChangePatternElement::GetDataType() const {
    switch (materialDataType) {
        case MaterialDataType::ColorData: return DataType::Color;
        case MaterialDataType::FloatData: return DataType::Float;
        case MaterialDataType::IntegerData: return DataType::Int;
        case MaterialDataType::TextureData: return DataType::Texture;
        case MaterialDataType::KeywordSet: return DataType::Bool;
    }
    // Reached when the stored number matches no enumerator, since each named case returns.
    throw std::out_of_range("unknown material data type");
}

void MaterialChangePatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                   const DataElement& dataForTarget) const {
    // GetDataType is evaluated before the material is looked up, so an unknown materialDataType
    // throws here and does not fall silently through the switch below.
    Material* material = TargetMaterial(settedTarget, GetDataType());
    if (!material) return;
    const DataElement::Value value = dataForTarget.Get();
    // The alternative to unpack follows from this element's materialDataType, not from the type
    // recorded in the data. If the two disagree, std::get throws and the material is left as it
    // was.
    switch (materialDataType) {
        case MaterialDataType::ColorData: material->SetColor(shaderPropertyName, std::get<Color>(value)); break;
        case MaterialDataType::FloatData: material->SetFloat(shaderPropertyName, std::get<float>(value)); break;
        case MaterialDataType::IntegerData: material->SetInt(shaderPropertyName, std::get<int>(value)); break;
        case MaterialDataType::TextureData:
            material->SetTexture(shaderPropertyName, std::get<Ref<Texture>>(value));
            break;
        case MaterialDataType::KeywordSet:
            // For a keyword, shaderPropertyName holds the keyword's name and the bool says whether
            // it is on. False actively disables it, so a scheme can undo what an earlier one
            // enabled.
            if (std::get<bool>(value)) {
                material->EnableKeyword(shaderPropertyName);
            } else {
                material->DisableKeyword(shaderPropertyName);
            }
            break;
    }
}

// Stores the value together with its type, so the data takes on this element's type whatever it
// held before. Without a material it keeps its old contents.
void MaterialChangePatternElement::GetDataFromTarget(DataElement& dataToChange,
                                                     const TargetElement& targetForData) const {
    const Material* material = TargetMaterial(targetForData, GetDataType());
    if (!material) return;
    switch (materialDataType) {
        case MaterialDataType::ColorData:
            dataToChange.Set(material->GetColor(shaderPropertyName), DataType::Color);
            break;
        case MaterialDataType::FloatData:
            dataToChange.Set(material->GetFloat(shaderPropertyName), DataType::Float);
            break;
        case MaterialDataType::IntegerData:
            dataToChange.Set(material->GetInt(shaderPropertyName), DataType::Int);
            break;
        case MaterialDataType::TextureData:
            dataToChange.Set(material->GetTexture(shaderPropertyName), DataType::Texture);
            break;
        case MaterialDataType::KeywordSet:
            dataToChange.Set(material->IsKeywordEnabled(shaderPropertyName), DataType::Bool);
            break;
    }
}

void RenderSettingsPatternElement::Describe(Fields<RenderSettingsPatternElement>& fields) {
    fields.Add("renderSettingsType", &RenderSettingsPatternElement::renderSettingsType);
}

std::string RenderSettingsPatternElement::GetDataName() const {
    return std::string(EnumName(renderSettingsType));
}

DataElement::Type RenderSettingsPatternElement::GetDataType() const {
    // Relies on the declaration order of the enum: the settings up to and including FogColor are
    // colours, and those after it are floats. FogColor gives Color and FogDensity gives Float. A
    // new colour setting must go before FogDensity, or the type reported here will not match the
    // value that the switches below use.
    return renderSettingsType <= RenderSettingsType::FogColor ? DataType::Color : DataType::Float;
}

// The target is ignored because render settings are global. Two elements with the same
// renderSettingsType thus write the same place, and the one applied last wins.
void RenderSettingsPatternElement::SetDataToTarget(const TargetElement&, const DataElement& dataForTarget) const {
    const DataElement::Value value = dataForTarget.Get();
    switch (renderSettingsType) {
        case RenderSettingsType::SkyColor: RenderSettings::SetAmbientSkyColor(std::get<Color>(value)); break;
        case RenderSettingsType::EquatorColor: RenderSettings::SetAmbientEquatorColor(std::get<Color>(value)); break;
        case RenderSettingsType::GroundColor: RenderSettings::SetAmbientGroundColor(std::get<Color>(value)); break;
        case RenderSettingsType::FogColor: RenderSettings::SetFogColor(std::get<Color>(value)); break;
        case RenderSettingsType::FogDensity: RenderSettings::SetFogDensity(std::get<float>(value)); break;
        case RenderSettingsType::FogStart: RenderSettings::SetFogStartDistance(std::get<float>(value)); break;
        case RenderSettingsType::FogEnd: RenderSettings::SetFogEndDistance(std::get<float>(value)); break;
    }
}

// Reads the global settings, so no target has to exist and there is no missing-target case to
// report.
void RenderSettingsPatternElement::GetDataFromTarget(DataElement& dataToChange, const TargetElement&) const {
    switch (renderSettingsType) {
        case RenderSettingsType::SkyColor: dataToChange.Set(RenderSettings::AmbientSkyColor(), DataType::Color); break;
        case RenderSettingsType::EquatorColor:
            dataToChange.Set(RenderSettings::AmbientEquatorColor(), DataType::Color);
            break;
        case RenderSettingsType::GroundColor:
            dataToChange.Set(RenderSettings::AmbientGroundColor(), DataType::Color);
            break;
        case RenderSettingsType::FogColor: dataToChange.Set(RenderSettings::FogColor(), DataType::Color); break;
        case RenderSettingsType::FogDensity: dataToChange.Set(RenderSettings::FogDensity(), DataType::Float); break;
        case RenderSettingsType::FogStart: dataToChange.Set(RenderSettings::FogStartDistance(), DataType::Float); break;
        case RenderSettingsType::FogEnd: dataToChange.Set(RenderSettings::FogEndDistance(), DataType::Float); break;
    }
}

void SetVariablesPatternElement::Describe(Fields<SetVariablesPatternElement>& fields) {
    fields.Add("variableType", &SetVariablesPatternElement::variableType);
}

DataElement::Type SetVariablesPatternElement::GetDataType() const {
    switch (variableType) {
        case VariableType::ColorVariable: return DataType::Color;
        case VariableType::FloatVariable: return DataType::Float;
        case VariableType::Vector3Variable: return DataType::Vector3;
    }
    // A variableType outside the enum throws here, whereas the set and get switches below would
    // pass over it without doing anything.
    throw std::out_of_range("unknown variable type");
}

TargetElement::Type SetVariablesPatternElement::GetTargetType() const {
    // Turns the variable type into a target type by number: value 0 becomes target type 2, and
    // value 1 becomes 3. The variable kinds must therefore stand in the same order in both enums,
    // with exactly two target types before them. Reordering or inserting in either enum shifts the
    // result without a compile error.
    return static_cast<TargetType>(static_cast<int>(variableType) + 2);
}

namespace {

/// The value asset of class T that the target points at, or null after reporting that there is none.
template <class T>
T* TargetVariable(const TargetElement& target) {
    // dynamic_cast gives null both for an empty target and for an asset of another class, so the
    // two cases end in the same report.
    auto* variable = dynamic_cast<T*>(target.Get());
    if (!variable) DLog::Error("Has no color variable to get!", DLog::Level::Normal, LogContext{});
    return variable;
}

} // namespace

void SetVariablesPatternElement::SetDataToTarget(const TargetElement& settedTarget,
                                                 const DataElement& dataForTarget) const {
    const DataElement::Value value = dataForTarget.Get();
    switch (variableType) {
        case VariableType::ColorVariable:
            // The value is unpacked after the variable has been found. With no variable, a value
            // of the wrong type is not noticed, and the missing target is what gets logged.
            if (auto* variable = TargetVariable<ColorVariable>(settedTarget))
                variable->SetValue(std::get<Color>(value));
            break;
        case VariableType::FloatVariable:
            if (auto* variable = TargetVariable<FloatVariable>(settedTarget))
                variable->SetValue(std::get<float>(value));
            break;
        case VariableType::Vector3Variable:
            if (auto* variable = TargetVariable<Vector3Variable>(settedTarget))
                variable->SetValue(std::get<Vec3>(value));
            break;
    }
}

// When the variable is missing, dataToChange keeps both its old value and its old type.
void SetVariablesPatternElement::GetDataFromTarget(DataElement& dataToChange,
                                                   const TargetElement& targetForData) const {
    switch (variableType) {
        case VariableType::ColorVariable:
            if (auto* variable = TargetVariable<ColorVariable>(targetForData)) {
                dataToChange.Set(variable->Value(), DataType::Color);
            }
            break;
        case VariableType::FloatVariable:
            if (auto* variable = TargetVariable<FloatVariable>(targetForData)) {
                dataToChange.Set(variable->Value(), DataType::Float);
            }
            break;
        case VariableType::Vector3Variable:
            if (auto* variable = TargetVariable<Vector3Variable>(targetForData)) {
                dataToChange.Set(variable->Value(), DataType::Vector3);
            }
            break;
    }
}

// All four element kinds are listed beside currentType, so the settings of the kinds not in use
// are kept as well and are there again when the type is switched back.
void PatternElementSerializer::Describe(Fields<PatternElementSerializer>& fields) {
    fields.Add("currentType", &PatternElementSerializer::currentType);
    fields.Add("matCopySerialization", &PatternElementSerializer::matCopySerialization);
    fields.Add("matChangeSerialization", &PatternElementSerializer::matChangeSerialization);
    fields.Add("renderSettingsSerialization", &PatternElementSerializer::renderSettingsSerialization);
    fields.Add("setVariablesSerialization", &PatternElementSerializer::setVariablesSerialization);
    fields.Add("isConstant", &PatternElementSerializer::isConstant);
    fields.Add("dataConst", &PatternElementSerializer::dataConst);
}

// Returns a reference to a member, which is valid as long as this serializer lives. Its dynamic
// type is the concrete element, so the virtual set and get calls reach the right code.
const PatternElement& PatternElementSerializer::GetPatternElement() const {
    switch (currentType) {
        case PatternElementType::MaterialCopy: return matCopySerialization;
        case PatternElementType::MaterialChange: return matChangeSerialization;
        case PatternElementType::RenderSettings: return renderSettingsSerialization;
        case PatternElementType::SetVariables: return setVariablesSerialization;
    }
    throw std::out_of_range("unknown pattern element kind");
}

void PatternElementSerializer::SetDataToTarget(const TargetElement& settedTarget,
                                               const DataElement* dataForTarget) const {
    // A null pointer means that the caller has no value of its own, and the stored constant is
    // used. The pointer alone decides this; isConstant is not consulted here.
    GetPatternElement().SetDataToTarget(settedTarget, dataForTarget ? *dataForTarget : dataConst);
}

void PatternElementSerializer::GetDataFromTarget(DataElement& dataToChange, const TargetElement& targetForData) const {
    GetPatternElement().GetDataFromTarget(dataToChange, targetForData);
}

// Makes the constant match the chosen kind of element. The type is stored before the data type and
// name are asked for, so an answer that goes through GetPatternElement comes from the new kind.
// The value inside dataConst is not converted here.
void PatternElementSerializer::Validate(PatternElementType type) {
    currentType = type;
    dataConst.type = GetDataType();
    dataConst.name = GetDataName();
}

} // namespace topfloor
