#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "framework/GeneratableAsset.h"

namespace topfloor {

/// A value asset of any kind: what labels hold, and what listeners hear.
class ScriptObj_Variable : public ScriptableWithDefault {
public:
    /// Raised by every write of the value, also of an unchanged one.
    Event<> onChange;
};

/// How each kind of value keeps itself in the preference store: under the asset's name followed by a suffix per
/// component.
template <class T>
struct VariableStorage;

/// A shared value of one kind. With `autoLoad` every read reloads it from the preference store; with `autoSave`
/// every write also goes there. Whenever the active scene changes it goes back to the stored value (with
/// `autoLoad`) or to its default.
template <class T>
class TemplateVariable : public ScriptObj_Variable {
public:
    static void Describe(Fields<TemplateVariable>& fields) {
        fields.Add("value", &TemplateVariable::value);
        fields.Add("_defaultValue", &TemplateVariable::_defaultValue);
        fields.Add("autoLoad", &TemplateVariable::autoLoad);
        fields.Add("autoSave", &TemplateVariable::autoSave);
    }

    T Value() { return GetValue(); }
    void SetValue(T Value) {
        value = Value;
        if (autoSave) SetToPrefs(Value);
        onChange();
    }
    virtual T GetValue() {
        if (autoLoad) value = GetFromPrefs();
        return value;
    }

    void SaveDefault() override {}
    void SetToDefault(bool) override { value = autoLoad ? GetFromPrefs() : _defaultValue; }

    /// Writes the value as it stands, without reloading it.
    void Save() { SetToPrefs(value); }
    void Load() { value = GetFromPrefs(); }
    /// Stores the default and takes it up.
    void Reset() {
        SetToPrefs(_defaultValue);
        Load();
    }

    void SetToPrefs(const T& val) { VariableStorage<T>::Store(Name(), val); }
    /// Each component missing from the store reads as the default's.
    T GetFromPrefs() const { return VariableStorage<T>::Load(Name(), _defaultValue); }

    T value{};
    T _defaultValue{};
    bool autoLoad = false;
    bool autoSave = false;
};

class BooleanVariable : public TemplateVariable<bool> {};
class IntegerVariable : public TemplateVariable<int> {};
class FloatVariable : public TemplateVariable<float> {};
class StringVariable : public TemplateVariable<std::string> {};
class ColorVariable : public TemplateVariable<Color> {};
class Vector2Variable : public TemplateVariable<Vec2> {};
class Vector3Variable : public TemplateVariable<Vec3> {};
class QuaternionVariable : public TemplateVariable<Quat> {};

template <>
struct VariableStorage<bool> {
    /// 1 for true, 0 for false; any other number reads as false.
    static bool Load(const std::string& name, bool fallback);
    static void Store(const std::string& name, bool value);
};
template <>
struct VariableStorage<int> {
    static int Load(const std::string& name, int fallback);
    static void Store(const std::string& name, int value);
};
template <>
struct VariableStorage<std::string> {
    static std::string Load(const std::string& name, const std::string& fallback);
    static void Store(const std::string& name, const std::string& value);
};

/// Values of float components, one entry each, read and written in the order of the suffixes.
template <class T, std::size_t N>
struct ComponentStorage {
    static T Load(const std::string& name, const T& fallback) {
        T result = fallback;
        for (std::size_t i = 0; i < N; ++i)
            Component(result, i) = LoadFloat(name + suffixes[i], Component(fallback, i));
        return result;
    }
    static void Store(const std::string& name, const T& value) {
        for (std::size_t i = 0; i < N; ++i) StoreFloat(name + suffixes[i], Component(value, i));
    }

    static const std::array<const char*, N> suffixes;

private:
    static float& Component(T& value, std::size_t i);
    static float Component(const T& value, std::size_t i) { return Component(const_cast<T&>(value), i); }
    static float LoadFloat(const std::string& key, float fallback);
    static void StoreFloat(const std::string& key, float value);
};

template <>
struct VariableStorage<float> : ComponentStorage<float, 1> {};
template <>
struct VariableStorage<Color> : ComponentStorage<Color, 4> {};
template <>
struct VariableStorage<Vec2> : ComponentStorage<Vec2, 2> {};
template <>
struct VariableStorage<Vec3> : ComponentStorage<Vec3, 3> {};
template <>
struct VariableStorage<Quat> : ComponentStorage<Quat, 4> {};

} // namespace topfloor
