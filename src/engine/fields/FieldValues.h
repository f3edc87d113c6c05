#pragma once

#include <map>
#include <optional>

#include "engine/fields/ClassInfo.h"
#include "engine/fields/PlainValues.h"

namespace topfloor {

template <class T>
class Fields;

/// The name and field list of a class. Defined in Fields.h.
template <class T>
const ClassInfo& ClassOf();

template <class T>
concept HasFields = requires {
    &T::Describe;
};

/// Makes the object that `{ClassName: {fields}}` or a bare `ClassName` stands for, which must be a `base`.
std::unique_ptr<Described> ReadPolymorphic(const Node& node, Reader& reader, const ClassInfo& base);

/// How a field of type T is read, copied and walked. This is for plain values and for records, which have a Describe.
/// Either may have a spelling of its own, in `void ReadFrom(const Node&, Reader&)`.
template <class T>
struct FieldValue {
    static void Read(T& value, const Node& node, [[maybe_unused]] Reader& reader) {
        if constexpr (requires { value.ReadFrom(node, reader); }) {
            value.ReadFrom(node, reader);
        } else if constexpr (HasFields<T>) {
            ClassOf<T>().Read(&value, node, reader);
        } else {
            ReadPlain(node, value);
        }
    }

    static void Copy(T& to, const T& from) {
        if constexpr (HasFields<T>) {
            ClassOf<T>().Copy(&to, &from);
        } else {
            to = from;
        }
    }

    static void Visit([[maybe_unused]] T& value, [[maybe_unused]] FieldVisitor& visitor) {
        if constexpr (std::derived_from<T, Described>) {
            if (!visitor.OnRecord(value)) return;
        }
        if constexpr (HasFields<T>) ClassOf<T>().Visit(&value, visitor);
    }
};

/// Reads any value that a field can hold.
template <class T>
void ReadValue(const Node& node, Reader& reader, T& value) {
    FieldValue<T>::Read(value, node, reader);
}

/// What a Ref<T> accepts. An asset class has a `folder`.
template <class T>
RefTarget TargetOf() {
    RefTarget target{TypeName(typeid(T)), [](Object& object) { return dynamic_cast<T*>(&object) != nullptr; }};
    if constexpr (requires { T::folder; }) {
        target.assetFolder = T::folder;
        target.assetClass = &ClassOf<T>();
    }
    return target;
}

/// An asset class that is not written in YAML has a `static Ref<T> FromContent(const Node&, Reader&)`.
template <class T>
struct FieldValue<Ref<T>> {
    static void Read(Ref<T>& ref, const Node& node, Reader& reader) {
        if (node.IsNull()) {
            ref = nullptr;
        } else if constexpr (requires { ref = T::FromContent(node, reader); }) {
            ref = T::FromContent(node, reader);
        } else {
            Assign(ref, reader.Resolve(node, TargetOf<T>()));
        }
    }
    static void Copy(Ref<T>& to, const Ref<T>& from) { to = from; }
    static void Visit(Ref<T>& ref, FieldVisitor& visitor) { visitor.OnRef({ref, Assign}); }
    static void Assign(Handle& ref, Object* object) { static_cast<Ref<T>&>(ref) = dynamic_cast<T*>(object); }
};

/// An override replaces the whole list.
template <class T>
struct FieldValue<std::vector<T>> {
    static void Read(std::vector<T>& list, const Node& node, Reader& reader) {
        list.clear();
        const bool overriding = std::exchange(reader.overriding, false);
        for (const Node& item : node.Items()) {
            T value{};
            ReadValue(item, reader, value);
            list.push_back(std::move(value));
        }
        reader.overriding = overriding;
    }

    static void Copy(std::vector<T>& to, const std::vector<T>& from) {
        if constexpr (std::is_trivially_copyable_v<T> && !HasFields<T>) {
            to = from;
        } else {
            to = std::vector<T>(from.size());
            for (std::size_t i = 0; i < from.size(); ++i) FieldValue<T>::Copy(to[i], from[i]);
        }
    }

    static void Visit([[maybe_unused]] std::vector<T>& list, [[maybe_unused]] FieldVisitor& visitor) {
        if constexpr (!std::is_trivially_copyable_v<T>) {
            for (T& value : list) FieldValue<T>::Visit(value, visitor);
        }
    }
};

/// An override sets the keys that it names, and leaves the others.
template <class T, class Order>
struct FieldValue<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Node& node, Reader& reader) {
        for (const Node& entry : node.Entries()) ReadValue(entry, reader, map[entry.Key()]);
    }
    static void Copy(Map& to, const Map& from) {
        to.clear();
        for (const auto& [key, value] : from) FieldValue<T>::Copy(to[key], value);
    }
    static void Visit(Map& map, FieldVisitor& visitor) {
        for (auto& [key, value] : map) FieldValue<T>::Visit(value, visitor);
    }
};

template <class T>
struct FieldValue<std::optional<T>> {
    static void Read(std::optional<T>& value, const Node& node, Reader& reader) {
        if (node.IsNull()) return value.reset();
        ReadValue(node, reader, value ? *value : value.emplace(T{}));
    }
    static void Copy(std::optional<T>& to, const std::optional<T>& from) {
        to.reset();
        if (from) FieldValue<T>::Copy(to.emplace(T{}), *from);
    }
    static void Visit(std::optional<T>& value, FieldVisitor& visitor) {
        if (value) FieldValue<T>::Visit(*value, visitor);
    }
};

/// A polymorphic plain object: content chooses its class.
template <std::derived_from<Described> T>
struct FieldValue<std::unique_ptr<T>> {
    static void Read(std::unique_ptr<T>& object, const Node& node, Reader& reader) {
        object = node.IsNull() ? nullptr : Downcast<T>(ReadPolymorphic(node, reader, ClassOf<T>()));
    }
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from) {
        to = from ? Downcast<T>(CopyOf(*from)) : nullptr;
    }
    static void Visit(std::unique_ptr<T>& object, FieldVisitor& visitor) {
        if (object && visitor.OnRecord(*object)) VisitFields(*object, visitor);
    }
};

template <class T>
bool IsEmptyValue([[maybe_unused]] const T& value) {
    if constexpr (std::derived_from<T, Handle>) {
        return !value.IsSet();
    } else if constexpr (requires { value.empty(); }) {
        return value.empty();
    } else if constexpr (requires { *value; }) {
        return !value;
    } else {
        return false;
    }
}

template <class T>
inline constexpr ValueType valueTypeOf{
    [](void* value, const Node& node, Reader& reader) { ReadValue(node, reader, *static_cast<T*>(value)); },
    [](void* to, const void* from) { FieldValue<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from)); },
    [](void* value, FieldVisitor& visitor) { FieldValue<T>::Visit(*static_cast<T*>(value), visitor); },
    [](const void* value) { return IsEmptyValue(*static_cast<const T*>(value)); },
};

} // namespace topfloor
