/*
 * Stores shader values by name in four maps, one for each kind, and adds to them a material's
 * shader, keywords and place in the drawing order. Setters go through Put and Drop, while getters
 * and the Find methods go through Look, so a missing name yields a default or null and is never
 * added by reading. Shader names are checked with FindShader when they are set and when the
 * material is enabled.
 */
#include "engine/render/Material.h"

#include "engine/render/Shaders.h"

namespace topfloor {
namespace {

template <class Map, class T>
void Put(Map& map, std::string_view name, T value) {
    // The maps compare with std::less<>, so a string_view is looked up as it is; a std::string is
    // built only for a new name.
    const auto found = map.find(name);
    if (found != map.end()) {
        found->second = std::move(value);
    } else {
        map.emplace(std::string(name), std::move(value));
    }
}

template <class Map>
const typename Map::mapped_type* Look(const Map& map, std::string_view name) {
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

template <class Map>
void Drop(Map& map, std::string_view name) {
    const auto found = map.find(name);
    if (found != map.end()) map.erase(found);
}

} // namespace

void ShaderProperties::Describe(Fields<ShaderProperties>& fields) {
    fields.Add("colors", &ShaderProperties::colors);
    fields.Add("vectors", &ShaderProperties::vectors);
    fields.Add("floats", &ShaderProperties::floats);
    fields.Add("textures", &ShaderProperties::textures);
}

// Setting one kind removes the other, so a name set through these calls is never both a colour and
// a vector with different values.
void ShaderProperties::SetColor(std::string_view name, Color color) {
    Put(colors, name, color);
    Drop(vectors, name);
}

Color ShaderProperties::GetColor(std::string_view name) const {
    if (const Color* color = Look(colors, name)) return *color;
    if (const Vec4* vector = Look(vectors, name)) return {vector->x, vector->y, vector->z, vector->w};
    return colors::clear;
}

void ShaderProperties::SetVector(std::string_view name, Vec4 value) {
    Put(vectors, name, value);
    Drop(colors, name);
}

Vec4 ShaderProperties::GetVector(std::string_view name) const {
    if (const Vec4* vector = Look(vectors, name)) return *vector;
    if (const Color* color = Look(colors, name)) return color->ToVector();
    return {};
}

void ShaderProperties::SetFloat(std::string_view name, float value) {
    Put(floats, name, value);
}

float ShaderProperties::GetFloat(std::string_view name) const {
    const float* value = Look(floats, name);
    return value ? *value : 0;
}

void ShaderProperties::SetTexture(std::string_view name, Ref<Texture> texture) {
    Put(textures, name, std::move(texture));
}

Ref<Texture> ShaderProperties::GetTexture(std::string_view name) const {
    const Ref<Texture>* texture = Look(textures, name);
    return texture ? *texture : nullptr;
}

bool ShaderProperties::HasProperty(std::string_view name) const {
    return Look(colors, name) || Look(vectors, name) || Look(floats, name) || Look(textures, name);
}

void ShaderProperties::Clear() {
    colors.clear();
    vectors.clear();
    floats.clear();
    textures.clear();
}

// A vector is returned from the map itself and leaves `scratch` alone. A colour's result points at
// `scratch`, so it holds only while that lives and is not reused for another name.
const Vec4* ShaderProperties::FindVector(std::string_view name, Vec4& scratch) const {
    if (const Vec4* vector = Look(vectors, name)) return vector;
    const Color* color = Look(colors, name);
    if (!color) return nullptr;
    scratch = color->ToVector();
    return &scratch;
}

const float* ShaderProperties::FindFloat(std::string_view name) const {
    return Look(floats, name);
}

const Texture* ShaderProperties::FindTexture(std::string_view name) const {
    const Ref<Texture>* texture = Look(textures, name);
    // A texture that has been freed draws as none.
    return texture ? texture->Get() : nullptr;
}

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::shader);
    fields.Add("keywords", &Material::keywords);
    fields.Add("renderQueue", &Material::renderQueue);
    fields.Inherit<ShaderProperties>();
}

Material::Material(std::string shaderName) {
    SetShader(std::move(shaderName));
}

void Material::OnEnable() {
    // A misspelt shader is a content error at the material's own line.
    FindShader(shader);
}

void Material::SetShader(std::string shaderName) {
    // Checked before the assignment, so a throw leaves the old shader in place.
    FindShader(shaderName);
    shader = std::move(shaderName);
}

void Material::EnableKeyword(std::string_view keyword) {
    // Each keyword is added once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    std::erase(keywords, keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

// The getter and setter run long after this call returns, so each keeps its own string; the
// caller's view may be gone by then.
Tween Material::TweenColor(std::string_view name, Color end, float duration) {
    return TweenValue(
        *this, [this, name = std::string(name)] { return GetColor(name); },
        [this, name = std::string(name)](Color color) { SetColor(name, color); }, end, duration);
}

Tween Material::TweenFloat(std::string_view name, float end, float duration) {
    return TweenValue(
        *this, [this, name = std::string(name)] { return GetFloat(name); },
        [this, name = std::string(name)](float value) { SetFloat(name, value); }, end, duration);
}

// Replaces the whole set: a property that only this material had is lost. The render queue stays,
// like the shader.
void Material::CopyPropertiesFrom(const Material& other) {
    CopyProperties(other);
    keywords = other.keywords;
}

int Material::RenderQueue() const {
    // Zero counts as a queue of its own; only a negative number asks the shader. It is looked up
    // on each call, so the answer follows a later SetShader.
    return renderQueue >= 0 ? renderQueue : FindShader(shader).queue;
}

} // namespace topfloor
