#pragma once

#include "engine/core/Log.h"
#include "engine/fields/Fields.h"
#include "framework/DLog.h"
#include "framework/FrameworkExtensions.h"
#include "framework/ValueVariables.h"

namespace topfloor {

/// A field that may point to an asset able to copy itself for one owner.
class IGeneratableSlot {
public:
    virtual ~IGeneratableSlot() = default;
    /// True when the value comes from the asset rather than from a constant.
    virtual bool UsesRef() const = 0;
    /// The asset, also while the constant is in use.
    virtual Ref<IGeneratable> GetRef() const = 0;
    /// Takes an asset of the matching kind; anything else leaves the slot without one.
    virtual void SetRef(const Ref<IGeneratable>& newRef) = 0;
    /// Takes over the constant of another slot of the same kind.
    virtual void SetData(const IGeneratableSlot& slotData) = 0;
};

/// A tunable value in a component or asset: either a constant of its own or a shared value asset.
class VariableReference : public Described, public IGeneratableSlot {
public:
    /// The two variable modes behave alike.
    enum class UseMode { useConstant = 0, useVariable = 1, monitorVariable = 2 };

    bool UseConstant() const { return useMode == UseMode::useConstant; }
    bool UsesRef() const override { return !UseConstant(); }

    UseMode useMode = UseMode::useConstant;
};

/// What a reference of each kind answers when it has nothing to answer with.
template <class T>
T ZeroValue() {
    if constexpr (std::same_as<T, Color>) {
        return colors::clear;
    } else if constexpr (std::same_as<T, Quat>) {
        return Quat(0, 0, 0, 0);
    } else {
        return T{};
    }
}

/// One kind of reference. `Self` is the kind itself, so that content reads it by its own field list.
///
/// In content a reference is either the constant alone (`speed: 3`) or its fields
/// (`speed: {useMode: useVariable, variable: _Speed}`).
template <class T, class Variable, class Self>
class TemplateReference : public VariableReference {
public:
    static void Describe(Fields<TemplateReference>& fields) {
        fields.Add("useMode", &TemplateReference::useMode);
        fields.Add("constantValue", &TemplateReference::constantValue);
        fields.Add("variable", &TemplateReference::variable);
    }

    TemplateReference() : constantValue(ZeroValue<T>()) {}
    TemplateReference(T r) : constantValue(std::move(r)) {}

    void ReadFrom(const Node& node, Reader& reader) {
        if (node.IsMap()) {
            ClassOf<Self>().Read(static_cast<Self*>(this), node, reader);
        } else {
            useMode = UseMode::useConstant;
            ReadValue(node, reader, constantValue);
        }
    }

    /// The constant, or the variable's value (which may first reload it from the store).
    T Value() const { return UseConstant() ? constantValue : GetVariableValue(); }
    operator T() const { return Value(); }
    /// Writes the variable, which raises its event; or writes the constant and raises this reference's event.
    void SetValue(T value) {
        if (!UseConstant()) return SetVariableValue(std::move(value));
        constantValue = std::move(value);
        onChange();
    }

    Ref<IGeneratable> GetRef() const override { return variable; }
    void SetRef(const Ref<IGeneratable>& newRef) override { variable = newRef.template As<Variable>(); }
    void SetData(const IGeneratableSlot& slotData) override {
        if (const auto* same = dynamic_cast<const TemplateReference*>(&slotData)) constantValue = same->constantValue;
    }

    T GetVariableValue() const {
        if (variable.IsSet()) return variable->Value();
        Log::Error("A reference that should read a variable has none");
        return ZeroValue<T>();
    }
    void SetVariableValue(T val) {
        if (!variable.IsSet()) return Log::Error("A reference that should write a variable has none");
        variable->SetValue(std::move(val));
    }

    T GetFromPrefs() const {
        if (variable.IsSet()) return variable->GetFromPrefs();
        DLog::Error(loadError, DLog::Level::Normal, LogContext(), "");
        return ZeroValue<T>();
    }
    void SetToPrefs(const T& val) {
        if (variable.IsSet()) return variable->SetToPrefs(val);
        DLog::Error(saveError, DLog::Level::Normal, LogContext(), "");
    }
    /// Sets the variable to what the store holds, with its event.
    void Load() {
        if (!variable.IsSet()) return DLog::Error(loadError, DLog::Level::Normal, LogContext(), "");
        variable->SetValue(GetFromPrefs());
    }
    void Save() {
        if (!variable.IsSet()) return DLog::Error(saveError, DLog::Level::Normal, LogContext(), "");
        variable->SetToPrefs(variable->Value());
    }

    T constantValue;
    /// Raised by writes of the constant only.
    Event<> onChange;
    Ref<Variable> variable;

private:
    static constexpr std::string_view loadError = "There is no variable here, and it's trying to load!";
    static constexpr std::string_view saveError = "There is no variable here, and it's trying to save!";
};

class BooleanReference : public TemplateReference<bool, BooleanVariable, BooleanReference> {
public:
    using TemplateReference::TemplateReference;
};
class IntegerReference : public TemplateReference<int, IntegerVariable, IntegerReference> {
public:
    using TemplateReference::TemplateReference;
};
class FloatReference : public TemplateReference<float, FloatVariable, FloatReference> {
public:
    using TemplateReference::TemplateReference;
};
class StringReference : public TemplateReference<std::string, StringVariable, StringReference> {
public:
    using TemplateReference::TemplateReference;
};
class ColorReference : public TemplateReference<Color, ColorVariable, ColorReference> {
public:
    using TemplateReference::TemplateReference;
};
class QuaternionReference : public TemplateReference<Quat, QuaternionVariable, QuaternionReference> {
public:
    using TemplateReference::TemplateReference;
};

class Vector2Reference : public TemplateReference<Vec2, Vector2Variable, Vector2Reference> {
public:
    using TemplateReference::TemplateReference;

    /// Also writes this reference's constant into the newly bound variable.
    void SetRef(const Ref<IGeneratable>& newRef) override {
        TemplateReference::SetRef(newRef);
        if (variable.IsSet()) variable->SetValue(constantValue);
    }

    float x() const { return Value().x; }
    float y() const { return Value().y; }
    void SetX(float x) { SetValue(FrameworkExtensions::SetX(Value(), x)); }
    void SetY(float y) { SetValue(FrameworkExtensions::SetY(Value(), y)); }
    float magnitude() const { return Length(Value()); }
    Vec2 normalized() const { return Normalized(Value()); }
    void Normalize() { SetValue(normalized()); }
};

class Vector3Reference : public TemplateReference<Vec3, Vector3Variable, Vector3Reference> {
public:
    using TemplateReference::TemplateReference;

    float x() const { return Value().x; }
    float y() const { return Value().y; }
    float z() const { return Value().z; }
    void SetX(float x) { SetValue(FrameworkExtensions::SetX(Value(), x)); }
    void SetY(float y) { SetValue(FrameworkExtensions::SetY(Value(), y)); }
    void SetZ(float z) { SetValue(FrameworkExtensions::SetZ(Value(), z)); }
    float magnitude() const { return Length(Value()); }
    /// The x and y of the value at length 1.
    Vec2 normalized() const { return Vec2(Normalized(Value())); }
    void Normalize() { SetValue(Normalized(Value())); }
};

} // namespace topfloor
