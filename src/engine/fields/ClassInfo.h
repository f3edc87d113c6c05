#pragma once

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/fields/Reader.h"

namespace topfloor {

/// A Ref met in a walk over fields, whatever it points to.
struct RefField {
    /// Points the field at another object; it becomes empty if that is of the wrong class.
    void PointTo(Object* object) const { assign(handle, object); }

    Handle& handle;
    void (*assign)(Handle&, Object*);
};

/// Walks listed fields in order, into lists and records.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void OnRef(const RefField& field) = 0;
    /// Meets a record that derives from Described. Answers whether to walk its fields too.
    virtual bool OnRecord(Described&) { return true; }
};

/// What the engine can do with a value of some type that it knows only by address.
struct ValueType {
    void (*read)(void* value, const Node& node, Reader& reader);
    void (*copy)(void* to, const void* from);
    void (*visit)(void* value, FieldVisitor& visitor);
    bool (*isEmpty)(const void* value);
};

struct Field {
    std::string_view name;
    const ValueType* type;
    /// From the owner's address to the field's.
    std::function<void*(void*)> locate;
    bool required;
};

using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// An operation that content can call by name, from a button or an animation.
struct Handler {
    std::string_view name;
    std::function<void(Described&, const HandlerArgument&)> call;
    /// Reads its argument from content; null when it takes none.
    HandlerArgument (*readArgument)(const Node&);
};

/// A class's name and field list; ClassOf<T>() in Fields.h makes it. `object` is the address of a whole instance.
class ClassInfo {
public:
    /// Keeps a newly described class where Described::Class() finds it.
    static const ClassInfo& Publish(const std::type_info& type, ClassInfo info);

    const Field* FindField(std::string_view fieldName) const;
    const Handler* FindHandler(std::string_view handlerName) const;

    /// Sets the fields that the node names, and leaves the others.
    void Read(void* object, const Node& node, Reader& reader) const;
    /// Sets the one field that the entry's key names.
    void ReadField(void* object, const Node& entry, Reader& reader) const;
    /// Fails at `node` if a required field is empty, or is one that `isStated` has not seen.
    void CheckRequired(void* object, const Node& node, const std::function<bool(std::string_view)>& isStated) const;
    void Copy(void* to, const void* from) const;
    void Visit(void* object, FieldVisitor& visitor) const;

    std::string name;
    std::size_t size = 0;
    std::vector<Field> fields;
    std::vector<Handler> handlers;
    /// Null for an abstract class and for a plain record.
    std::unique_ptr<Described> (*create)() = nullptr;
    /// Whether an object is of this class or derives from it.
    bool (*isInstance)(const Described&) = nullptr;
};

/// The address that an object's ClassInfo works with.
inline void* WholeObject(Described& object) {
    return dynamic_cast<void*>(&object);
}

/// Copies the listed fields between two objects of one class.
void CopyFields(Described& to, const Described& from);
/// A new object of the same class, with the same listed fields.
std::unique_ptr<Described> CopyOf(const Described& original);
void VisitFields(Described& object, FieldVisitor& visitor);
/// Meets every Ref among an object's listed fields, however deep.
void ForEachRef(Described& object, const std::function<void(const RefField&)>& meet);

/// Takes ownership as a T; null, and the object is dropped, when it is none.
template <class T>
std::unique_ptr<T> Downcast(std::unique_ptr<Described> object) {
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
}

} // namespace topfloor
