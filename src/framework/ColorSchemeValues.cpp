/*
 * Keeps scheme values and targets behind a type tag that selects one field among several.
 * DataElement::Set stores a variant's content in the field for the new tag, and Get wraps the
 * tagged field in a variant again. TargetElement does the same for object references: Set checks
 * the object's class before storing it, and Get answers a raw pointer, null when the tagged
 * reference is empty. Changing the tag leaves the contents of the other fields in place.
 */
#include <stdexcept>

#include "engine/core/Names.h"
#include "framework/ColorScheme.h"
namespace topfloor {

void DataElement::Describe(Fields<DataElement>& fields) {
    fields.Add("name", &DataElement::name);
    fields.Add("type", &DataElement::type);
    fields.Add("boolData", &DataElement::boolData);
    fields.Add("intData", &DataElement::intData);
    fields.Add("floatData", &DataElement::floatData);
    fields.Add("colorData", &DataElement::colorData);
    fields.Add("vectorData", &DataElement::vectorData);
    fields.Add("textureData", &DataElement::textureData);
    fields.Add("materialData", &DataElement::materialData);
    fields.Add("gradientData", &DataElement::gradientData);
}

DataElement::Value DataElement::Get() const {
    switch (type) {
        case Type::Bool: return boolData;
        case Type::Int: return intData;
        case Type::Float: return floatData;
        case Type::Color: return colorData;
        case Type::Vector3: return vectorData;
        case Type::Texture: return textureData;
        case Type::Material: return materialData;
        case Type::Gradient: return gradientData;
    }
    // Reached when the tag holds a number that no case names, which an enum made from a cast
    // integer can do.
    throw std::out_of_range("no data of type " + std::to_string(static_cast<int>(type)));
}

// `data` must hold the very alternative that `newType` names: std::get does not convert, so
// Type::Float with an int inside throws std::bad_variant_access.
void DataElement::Set(const Value& data, Type newType) {
    type = newType;
    switch (type) {
        case Type::Bool: boolData = std::get<bool>(data); return;
        case Type::Int: intData = std::get<int>(data); return;
        case Type::Float: floatData = std::get<float>(data); return;
        case Type::Color: colorData = std::get<Color>(data); return;
        case Type::Vector3: vectorData = std::get<Vec3>(data); return;
        case Type::Texture: textureData = std::get<Ref<Texture>>(data); return;
        case Type::Material: materialData = std::get<Ref<Material>>(data); return;
        case Type::Gradient: gradientData = std::get<Gradient>(data); return;
    }
    throw std::out_of_range("no data of type " + std::to_string(static_cast<int>(type)));
}

void TargetElement::Describe(Fields<TargetElement>& fields) {
    fields.Add("type", &TargetElement::type);
    fields.Add("targetMaterial", &TargetElement::targetMaterial);
    fields.Add("targetColorVariable", &TargetElement::targetColorVariable);
    fields.Add("targetFloatVariable", &TargetElement::targetFloatVariable);
    fields.Add("targetVector3Variable", &TargetElement::targetVector3Variable);
}

Object* TargetElement::Get() const {
    // The upper bound relies on the order of the enum. None and types past Vector3Variable throw,
    // whereas an accepted type with an empty slot gives null.
    if (type != Type::None && type <= Type::Vector3Variable) return Selected();
    throw std::out_of_range("a target of type " + std::string(EnumName(type)) + " has nothing to point at");
}

namespace {

// A null target passes the check and clears the slot; an object of another class throws before the
// slot is touched.
template <class T>
void Point(Ref<T>& slot, Object* target) {
    auto* typed = dynamic_cast<T*>(target);
    if (target && !typed) throw std::invalid_argument("the target is no " + TypeName(typeid(T)));
    slot = typed;
}

template <class T>
Object* Pointee(const Ref<T>& slot) {
    return slot ? &*slot : nullptr;
}

} // namespace

void TargetElement::Set(Object* target, Type newType) {
    switch (newType) {
        case Type::Material: Point(targetMaterial, target); break;
        case Type::ColorVariable: Point(targetColorVariable, target); break;
        case Type::FloatVariable: Point(targetFloatVariable, target); break;
        default: throw std::out_of_range("cannot point a target of type " + std::string(EnumName(newType)));
    }
    // Assigned last, so that a throw above leaves the former type and slots as they were.
    type = newType;
}

Material* TargetElement::GetMaterial() const {
    return targetMaterial ? &*targetMaterial : nullptr;
}

Object* TargetElement::Selected() const {
    switch (type) {
        case Type::Material: return GetMaterial();
        case Type::ColorVariable: return Pointee(targetColorVariable);
        case Type::FloatVariable: return Pointee(targetFloatVariable);
        case Type::Vector3Variable: return Pointee(targetVector3Variable);
        default: return nullptr;
    }
}

} // namespace topfloor
