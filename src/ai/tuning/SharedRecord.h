#pragma once

#include <memory>

#include "engine/fields/Fields.h"

namespace topfloor {

/// A polymorphic plain object that several holders share: content chooses its class, as for a `unique_ptr` field,
/// and whoever takes the pointer keeps the same object. Copying the field makes a new object.
template <std::derived_from<Described> T>
struct FieldValue<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& object, const Node& node, Reader& reader) {
        object = node.IsNull() ? nullptr : std::shared_ptr<T>(Downcast<T>(ReadPolymorphic(node, reader, ClassOf<T>())));
    }
    static void Copy(std::shared_ptr<T>& to, const std::shared_ptr<T>& from) {
        to = from ? std::shared_ptr<T>(Downcast<T>(CopyOf(*from))) : nullptr;
    }
    static void Visit(std::shared_ptr<T>& object, FieldVisitor& visitor) {
        if (object && visitor.OnRecord(*object)) VisitFields(*object, visitor);
    }
};

} // namespace topfloor
