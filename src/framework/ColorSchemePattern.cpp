/*
 * Moves a single value between a SchemeValue and the place a pattern element points at: a
 * material, a colour or float variable, the render settings, or an object picked by index from a
 * RefConnector. SetData and GetData choose that place by the same tests in the same order, and
 * hand what is left to SetOnObject and GetFromObject. GetDataType names the kind of value the
 * choice calls for, and the writers depend on it, because a value of another kind throws. The
 * target type belongs to the owning pattern, so AdoptElements has to run before the elements are
 * used.
 */
#include "framework/ColorSchemePattern.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/DLog.h"
#include "framework/RefConnector.h"
#include "framework/ValueVariables.h"

namespace topfloor {

namespace {

using Pattern = ColorSchemePattern;

// Returns a copy, which callers may bind to a const reference for the length of its scope. Throws
// std::bad_variant_access when `data` holds another type.
template <class T>
T ValueOf(const SchemeValue& data) {
    return std::get<T>(data);
}

void SetMaterialProperty(Material& material, Pattern::MaterialDataType type, const std::string& name,
                         const SchemeValue& data) {
    switch (type) {
        case Pattern::MaterialDataType::ColorData: material.SetColor(name, ValueOf<Color>(data)); break;
        case Pattern::MaterialDataType::FloatData: material.SetFloat(name, ValueOf<float>(data)); break;
        case Pattern::MaterialDataType::IntegerData: material.SetInt(name, ValueOf<int>(data)); break;
        case Pattern::MaterialDataType::TextureData: material.SetTexture(name, ValueOf<Ref<Texture>>(data)); break;
        // A whole material is not a single property. SetData copies it for a Material target
        // before coming here; through a connector nothing is written.
        case Pattern::MaterialDataType::MaterialData: break;
    }
}

SchemeValue GetMaterialProperty(const Material& material, Pattern::MaterialDataType type, const std::string& name) {
    switch (type) {
        case Pattern::MaterialDataType::ColorData: return material.GetColor(name);
        case Pattern::MaterialDataType::FloatData: return material.GetFloat(name);
        case Pattern::MaterialDataType::IntegerData: return material.GetInt(name);
        case Pattern::MaterialDataType::TextureData: return material.GetTexture(name);
        case Pattern::MaterialDataType::MaterialData: break;
    }
    // MaterialData ends here too, so a property of that type reads back as a default value and not
    // as a material.
    return {};
}

/// Makes `target` draw like `source`: its shader, every property and every keyword.
void CopyMaterial(Material& target, const Material& source) {
    // A scheme may give the target itself as the source; it matches already.
    if (&target == &source) return;
    target.SetShader(source.ShaderName());
    target.CopyPropertiesFrom(source);
}

// The four colours need a Color and the three fog numbers a float, the same split that GetDataType
// makes.
void SetRenderSetting(Pattern::RenderSettingsType type, const SchemeValue& data) {
    switch (type) {
        case Pattern::RenderSettingsType::SkyColor: RenderSettings::SetAmbientSkyColor(ValueOf<Color>(data)); break;
        case Pattern::RenderSettingsType::EquatorColor:
            RenderSettings::SetAmbientEquatorColor(ValueOf<Color>(data));
            break;
        case Pattern::RenderSettingsType::GroundColor:
            RenderSettings::SetAmbientGroundColor(ValueOf<Color>(data));
            break;
        case Pattern::RenderSettingsType::FogColor: RenderSettings::SetFogColor(ValueOf<Color>(data)); break;
        case Pattern::RenderSettingsType::FogDensity: RenderSettings::SetFogDensity(ValueOf<float>(data)); break;
        case Pattern::RenderSettingsType::FogStart: RenderSettings::SetFogStartDistance(ValueOf<float>(data)); break;
        case Pattern::RenderSettingsType::FogEnd: RenderSettings::SetFogEndDistance(ValueOf<float>(data)); break;
    }
}

SchemeValue GetRenderSetting(Pattern::RenderSettingsType type) {
    switch (type) {
        case Pattern::RenderSettingsType::SkyColor: return RenderSettings::AmbientSkyColor();
        case Pattern::RenderSettingsType::EquatorColor: return RenderSettings::AmbientEquatorColor();
        case Pattern::RenderSettingsType::GroundColor: return RenderSettings::AmbientGroundColor();
        case Pattern::RenderSettingsType::FogColor: return RenderSettings::FogColor();
        case Pattern::RenderSettingsType::FogDensity: return RenderSettings::FogDensity();
        case Pattern::RenderSettingsType::FogStart: return RenderSettings::FogStartDistance();
        case Pattern::RenderSettingsType::FogEnd: return RenderSettings::FogEndDistance();
    }
    // Reached only by a number that names no setting, since each named one returns above.
    return {};
}

/// The entry of a connector's list at `index`, or null for an index outside it.
template <class T>
T* Entry(const std::vector<Ref<T>>& list, int index) {
    // The order matters: the list is touched only once the index is known to lie inside it. In a
    // list of three, -1 and 3 give null, and so does index 1 if that entry is unset.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size() || !list[index].IsSet()) return nullptr;
    return &*list[index];
}

} // namespace

void ColorSchemePattern::PatternElement::Describe(Fields<PatternElement>& fields) {
    fields.Add("propertyName", &PatternElement::propertyName);
    fields.Add("applyToElement", &PatternElement::applyToElement);
    fields.Add("elementType", &PatternElement::elementType);
    fields.Add("materialDataType", &PatternElement::materialDataType);
    fields.Add("particleSystemDataType", &PatternElement::particleSystemDataType);
    fields.Add("materialChangeType", &PatternElement::materialChangeType);
    fields.Add("renderSettingsType", &PatternElement::renderSettingsType);
    fields.Add("shaderPropertyName", &PatternElement::shaderPropertyName);
}

ColorSchemePattern::TargetType ColorSchemePattern::PatternElement::Target() const {
    // An element that has not been adopted yet is treated as one that works through a connector.
    return owner ? owner->targetType : TargetType::Object_RefConnector;
}

// Answers in two steps. Variables and render settings settle the kind by the target alone, so a
// FloatVariable target gives floatKind even when elementType is ComponentData. A connector, and a
// material unless a whole material is copied, go on to the switch over elementType. Combinations
// without a value give noData.
int ColorSchemePattern::PatternElement::GetDataType() const {
    switch (Target()) {
        case TargetType::ColorVariable: return colorKind;
        case TargetType::FloatVariable: return floatKind;
        case TargetType::RenderSettings:
            // Relies on the order of the enumeration: colours up to FogColor, then numbers up to
            // FogEnd. A new setting has to be placed within its own group.
            if (renderSettingsType <= RenderSettingsType::FogColor) return colorKind;
            if (renderSettingsType <= RenderSettingsType::FogEnd) return floatKind;
            return noData;
        case TargetType::Material:
            // A whole material is a valid value only for this target; with a connector the same
            // data type ends as noData below.
            if (materialDataType == MaterialDataType::MaterialData) return materialKind;
            break;
        case TargetType::Object_RefConnector: break;
    }
    switch (elementType) {
        case ElementType::MaterialChange:
            if (materialChangeType == MaterialChangeType::ChangeMaterial) return materialKind;
            if (materialChangeType == MaterialChangeType::ChangeSprite) return spriteKind;
            return noData;
        case ElementType::ComponentData:
            if (particleSystemDataType == MBDataType::PS_StartColor) return colorKind;
            if (particleSystemDataType == MBDataType::TR_ColorGradient) return gradientKind;
            return noData;
        case ElementType::MaterialData:
            // The enumerator's number is used directly as the kind, so the types up to TextureData
            // must keep the numbers of the matching kinds.
            if (materialDataType <= MaterialDataType::TextureData) return static_cast<int>(materialDataType);
            return noData;
    }
    return noData;
}

void ColorSchemePattern::PatternElement::SetData(const RefConnector* connector, Material* mat, ColorVariable* colVar,
                                                 FloatVariable* floatVar, const SchemeValue& data) const {
    // A value list shorter than its pattern leaves the rest of the properties as they are.
    if (std::holds_alternative<std::monostate>(data)) return;
    const TargetType target = Target();
    // The direct path works on `mat` alone and ignores the connector and applyToElement. A
    // Material target with another elementType passes this test and ends in the default case
    // below, where it needs a connector.
    if (elementType == ElementType::MaterialData && target == TargetType::Material) {
        if (!mat) return;
        if (materialDataType == MaterialDataType::MaterialData) {
            // An unset source leaves the target material unchanged.
            if (const Ref<Material>& source = ValueOf<Ref<Material>>(data)) CopyMaterial(*mat, *source);
        } else {
            SetMaterialProperty(*mat, materialDataType, shaderPropertyName, data);
        }
        return;
    }
    switch (target) {
        case TargetType::ColorVariable:
            // Variables that were not handed in are skipped quietly, like a missing material
            // above.
            if (colVar) colVar->SetValue(ValueOf<Color>(data));
            break;
        case TargetType::FloatVariable:
            if (floatVar) floatVar->SetValue(ValueOf<float>(data));
            break;
        case TargetType::RenderSettings: SetRenderSetting(renderSettingsType, data); break;
        default: SetOnObject(connector, data); break;
    }
}

// applyToElement indexes one of two lists: the connector's materials for MaterialData, and its
// scene objects for everything else. An index with no entry writes nothing, so a pattern can meet
// a connector with fewer entries than it names.
void ColorSchemePattern::PatternElement::SetOnObject(const RefConnector* connector, const SchemeValue& data) const {
    if (!connector) return;
    if (elementType == ElementType::MaterialData) {
        if (Material* material = Entry(connector->materials, applyToElement)) {
            SetMaterialProperty(*material, materialDataType, shaderPropertyName, data);
        }
        return;
    }
    SceneObject* object = Entry(connector->sceneObjs, applyToElement);
    if (!object) return;
    if (elementType == ElementType::ComponentData) {
        if (particleSystemDataType == MBDataType::TR_ColorGradient) {
            // An object without a trail is passed over in silence, whereas a missing particle
            // system is logged below.
            if (const Ref<TrailRenderer> trail = object->GetComponent<TrailRenderer>()) {
                trail->SetColorGradient(ValueOf<Gradient>(data));
            }
            return;
        }
        // Every component type other than the trail gradient is handled as a particle system's
        // start colour.
        const Ref<ParticleSystem> particles = object->GetComponent<ParticleSystem>();
        if (!particles) {
            DLog::Error("There is no particle system at " + object->Name(), DLog::Level::Normal, LogContext{});
            return;
        }
        particles->startColor = ValueOf<Color>(data);
        return;
    }
    if (materialChangeType == MaterialChangeType::ChangeMaterial) {
        const Ref<Material>& material = ValueOf<Ref<Material>>(data);
        // The checks are independent, so an object with several of these renderers gets the
        // material on each. It is set as the shared material, the same one that GetFromObject
        // reads.
        if (const Ref<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>())
            sprite->SetSharedMaterial(material);
        if (const Ref<MeshRenderer> mesh = object->GetComponent<MeshRenderer>()) mesh->SetSharedMaterial(material);
        if (const Ref<TrailRenderer> trail = object->GetComponent<TrailRenderer>()) trail->SetSharedMaterial(material);
    } else {
        // Taken for every change type except ChangeMaterial, so the value must hold a sprite here.
        // It goes to a world renderer and a UI image alike, whichever the object has.
        const Ref<Sprite>& sprite = ValueOf<Ref<Sprite>>(data);
        if (const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>()) renderer->SetSprite(sprite);
        if (const Ref<Image> image = object->GetComponent<Image>()) image->SetSprite(sprite);
    }
}

// Follows the tests of SetData step by step, so that a value read here can be written back to the
// same place; a change to one needs the same change in the other. Where the target is missing, the
// answer is a default value.
SchemeValue ColorSchemePattern::PatternElement::GetData(const RefConnector* connector, const Material* mat,
                                                        ColorVariable* colVar, FloatVariable* floatVar) const {
    const TargetType target = Target();
    if (elementType == ElementType::MaterialData && target == TargetType::Material) {
        if (!mat) return {};
        return GetMaterialProperty(*mat, materialDataType, shaderPropertyName);
    }
    switch (target) {
        // Both arms are spelled as SchemeValue because the conditional needs one type for a value
        // and for none.
        case TargetType::ColorVariable: return colVar ? SchemeValue(colVar->Value()) : SchemeValue();
        case TargetType::FloatVariable: return floatVar ? SchemeValue(floatVar->Value()) : SchemeValue();
        case TargetType::RenderSettings: return GetRenderSetting(renderSettingsType);
        default: return GetFromObject(connector);
    }
}

// Uses the same lists and index as SetOnObject. Reading can return just one value, so where the
// writer serves several components, the first one found answers here.
SchemeValue ColorSchemePattern::PatternElement::GetFromObject(const RefConnector* connector) const {
    if (!connector) return {};
    if (elementType == ElementType::MaterialData) {
        const Material* material = Entry(connector->materials, applyToElement);
        return material ? GetMaterialProperty(*material, materialDataType, shaderPropertyName) : SchemeValue();
    }
    SceneObject* object = Entry(connector->sceneObjs, applyToElement);
    if (!object) return {};
    if (elementType == ElementType::ComponentData) {
        if (particleSystemDataType == MBDataType::TR_ColorGradient) {
            const Ref<TrailRenderer> trail = object->GetComponent<TrailRenderer>();
            return trail ? SchemeValue(trail->ColorGradient()) : SchemeValue();
        }
        const Ref<ParticleSystem> particles = object->GetComponent<ParticleSystem>();
        if (!particles) {
            DLog::Error("There is no particle system at " + object->Name(), DLog::Level::Normal, LogContext{});
            return {};
        }
        return particles->startColor;
    }
    // Tested the other way round from SetOnObject: here every type except ChangeSprite falls
    // through to the materials.
    if (materialChangeType == MaterialChangeType::ChangeSprite) {
        if (const Ref<SpriteRenderer> renderer = object->GetComponent<SpriteRenderer>()) return renderer->GetSprite();
        if (const Ref<Image> image = object->GetComponent<Image>()) return image->GetSprite();
        return {};
    }
    // The order decides for an object with several renderers: with both a sprite and a mesh
    // renderer, the sprite renderer's material is the answer, even if the mesh has a different
    // one.
    if (const Ref<SpriteRenderer> sprite = object->GetComponent<SpriteRenderer>()) return sprite->SharedMaterial();
    if (const Ref<MeshRenderer> mesh = object->GetComponent<MeshRenderer>()) return mesh->SharedMaterial();
    if (const Ref<TrailRenderer> trail = object->GetComponent<TrailRenderer>()) return trail->SharedMaterial();
    return {};
}

void ColorSchemePattern::Describe(Fields<ColorSchemePattern>& fields) {
    fields.Add("targetType", &ColorSchemePattern::targetType);
    fields.Add("elements", &ColorSchemePattern::elements);
}

// Picks one of the caller's candidates by target type and hands it back unchanged, so null can
// mean a candidate that was not given as well as render settings, which are global and have no
// object.
const Object* ColorSchemePattern::GetTarget(const Object* tarGO, const Object* tarMat, const Object* tarCol,
                                            const Object* tarFloat) const {
    switch (targetType) {
        case TargetType::Object_RefConnector: return tarGO;
        case TargetType::Material: return tarMat;
        case TargetType::ColorVariable: return tarCol;
        case TargetType::FloatVariable: return tarFloat;
        case TargetType::RenderSettings: return nullptr;
    }
    return nullptr;
}

void ColorSchemePattern::AdoptElements() {
    // Elements find their target type through this pointer. Those added later have to be adopted
    // as well, or Target() does not follow this pattern's targetType.
    for (PatternElement& element : elements) element.owner = this;
}

} // namespace topfloor
