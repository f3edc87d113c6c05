#pragma once

#include "engine/fields/FieldValues.h"

namespace topfloor {

/// The list in which a class names what content may set on it. The same list serves copying and walks over fields.
///
///     void Door::Describe(Fields<Door>& fields) {
///         fields.Inherit<Prop>();
///         fields.Require("leaf", &Door::leaf);
///         fields.Add("openTime", &Door::openTime);
///         fields.AddHandler("Open", &Door::Open);
///     }
///
/// A class that adds nothing to its base's list needs no Describe of its own.
template <class T>
class Fields {
public:
    explicit Fields(ClassInfo& info) : info(info) {}

    /// Takes over the fields and handlers of a base class.
    template <class Base>
    void Inherit() {
        for (Field field : ClassOf<Base>().fields) {
            field.locate = [locate = field.locate](void* owner) {
                return locate(static_cast<Base*>(static_cast<T*>(owner)));
            };
            info.fields.push_back(std::move(field));
        }
        for (const Handler& handler : ClassOf<Base>().handlers) info.handlers.push_back(handler);
    }

    template <class Value, class Owner>
    void Add(std::string_view name, Value Owner::*member) {
        const auto locate = [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); };
        info.fields.push_back({name, &valueTypeOf<Value>, locate, false});
    }

    /// Adds a field that content must state, and must not leave empty.
    template <class Value, class Owner>
    void Require(std::string_view name, Value Owner::*member) {
        Add(name, member);
        info.fields.back().required = true;
    }

    /// Lets buttons and animations call an operation by name.
    template <class Owner>
    void AddHandler(std::string_view name, void (Owner::*method)()) {
        const auto call = [method](Described& owner, const HandlerArgument&) { (dynamic_cast<T&>(owner).*method)(); };
        info.handlers.push_back({name, call, nullptr});
    }

    /// The same for an operation that takes a bool, an int, a float or a text.
    template <class Owner, class Parameter>
    void AddHandler(std::string_view name, void (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        const auto call = [method, name](Described& owner, const HandlerArgument& argument) {
            (dynamic_cast<T&>(owner).*method)(ArgumentAs<Value>(argument, name));
        };
        info.handlers.push_back({name, call, [](const Node& node) { return HandlerArgument(ReadAs<Value>(node)); }});
    }

private:
    template <class Value>
    static Value ArgumentAs(const HandlerArgument& argument, std::string_view handler) {
        if (const Value* value = std::get_if<Value>(&argument)) return *value;
        if constexpr (std::same_as<Value, float>) {
            if (const int* whole = std::get_if<int>(&argument)) return static_cast<float>(*whole);
        }
        throw std::invalid_argument(std::string(handler) + " was called without the kind of argument that it takes");
    }

    ClassInfo& info;
};

namespace detail {

/// `Lister` is T itself, or the nearest base that has a Describe.
template <class T, class Lister>
void ListFields(ClassInfo& info, void (*describe)(Fields<Lister>&)) {
    Fields<T> fields(info);
    if constexpr (std::same_as<T, Lister>) {
        describe(fields);
    } else {
        fields.template Inherit<Lister>();
    }
}

template <class T>
ClassInfo DescribeClass() {
    ClassInfo info;
    info.size = sizeof(T);
    if constexpr (HasFields<T>) ListFields<T>(info, &T::Describe);
    if constexpr (std::derived_from<T, Described>) {
        info.isInstance = [](const Described& object) { return dynamic_cast<const T*>(&object) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>) {
            info.create = []() -> std::unique_ptr<Described> { return std::make_unique<T>(); };
        }
    }
    return info;
}

} // namespace detail

template <class T>
const ClassInfo& ClassOf() {
    static const ClassInfo& info = ClassInfo::Publish(typeid(T), detail::DescribeClass<T>());
    return info;
}

} // namespace topfloor
