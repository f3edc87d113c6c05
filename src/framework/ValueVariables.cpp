/*
 * Saves and loads variable values in Prefs, under keys built from a name and a suffix for the kind
 * of value. Booleans, integers and strings take one entry each through VariableStorage, while the
 * float-based kinds are split by ComponentStorage into one float entry per component. The suffixes
 * keep equal names of different kinds apart, and changing one would leave values already saved
 * under the old key unread.
 */
#include "framework/ValueVariables.h"

#include "engine/storage/Prefs.h"

namespace topfloor {

bool VariableStorage<bool>::Load(const std::string& name, bool fallback) {
    // A boolean is kept as 1 or 0, and a stored number other than 1 reads as false.
    return Prefs::GetInt(name + "_boolPrefs", fallback ? 1 : 0) == 1;
}
void VariableStorage<bool>::Store(const std::string& name, bool value) {
    Prefs::SetInt(name + "_boolPrefs", value ? 1 : 0);
}

int VariableStorage<int>::Load(const std::string& name, int fallback) {
    return Prefs::GetInt(name + "_intPrefs", fallback);
}
void VariableStorage<int>::Store(const std::string& name, int value) {
    Prefs::SetInt(name + "_intPrefs", value);
}

std::string VariableStorage<std::string>::Load(const std::string& name, const std::string& fallback) {
    return Prefs::GetString(name + "_stringPrefs", fallback);
}
void VariableStorage<std::string>::Store(const std::string& name, const std::string& value) {
    Prefs::SetString(name + "_stringPrefs", value);
}

template <class T, std::size_t N>
float ComponentStorage<T, N>::LoadFloat(const std::string& key, float fallback) {
    return Prefs::GetFloat(key, fallback);
}
template <class T, std::size_t N>
void ComponentStorage<T, N>::StoreFloat(const std::string& key, float value) {
    Prefs::SetFloat(key, value);
}

template <>
const std::array<const char*, 1> ComponentStorage<float, 1>::suffixes{"_floatPrefs"};
// There is a single component, so the index is ignored.
template <>
float& ComponentStorage<float, 1>::Component(float& value, std::size_t) {
    return value;
}

// Suffix `i` must belong to the same channel as entry `i` in Component below; reordering just one
// of them would swap channels in saved colours.
template <>
const std::array<const char*, 4> ComponentStorage<Color, 4>::suffixes{"_R_colorPrefs", "_G_colorPrefs", "_B_colorPrefs",
                                                                      "_A_colorPrefs"};
template <>
float& ComponentStorage<Color, 4>::Component(Color& value, std::size_t i) {
    // `i` must stay below 4, as nothing checks it here.
    float* channels[] = {&value.r, &value.g, &value.b, &value.a};
    return *channels[i];
}

template <>
const std::array<const char*, 2> ComponentStorage<Vec2, 2>::suffixes{"_X_v2Prefs", "_Y_v2Prefs"};
template <>
float& ComponentStorage<Vec2, 2>::Component(Vec2& value, std::size_t i) {
    return value[static_cast<int>(i)];
}

template <>
const std::array<const char*, 3> ComponentStorage<Vec3, 3>::suffixes{"_X_v3Prefs", "_Y_v3Prefs", "_Z_v3Prefs"};
template <>
float& ComponentStorage<Vec3, 3>::Component(Vec3& value, std::size_t i) {
    return value[static_cast<int>(i)];
}

template <>
const std::array<const char*, 4> ComponentStorage<Quat, 4>::suffixes{"_X_quatPrefs", "_Y_quatPrefs", "_Z_quatPrefs",
                                                                     "_W_quatPrefs"};
template <>
float& ComponentStorage<Quat, 4>::Component(Quat& value, std::size_t i) {
    float* parts[] = {&value.x, &value.y, &value.z, &value.w};
    return *parts[i];
}

// LoadFloat and StoreFloat are defined in this source file, so these instantiations make them
// available to the rest of the program. A new component kind needs its own line, placed after its
// specializations.
template struct ComponentStorage<float, 1>;
template struct ComponentStorage<Color, 4>;
template struct ComponentStorage<Vec2, 2>;
template struct ComponentStorage<Vec3, 3>;
template struct ComponentStorage<Quat, 4>;

} // namespace topfloor
