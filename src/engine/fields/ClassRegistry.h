#pragma once

#include <map>

#include "engine/core/Service.h"
#include "engine/fields/Fields.h"

namespace topfloor {

class SceneObject;

/// The classes that content can name. Each folder adds its own, in its Register.cpp.
class ClassRegistry : public Service {
public:
    /// Builds something from a key of an object's description, such as the bones of a model. It runs before any field
    /// is read, so references and overrides can name the children that it adds.
    using ObjectKey = void (*)(SceneObject& object, const Node& value, Reader& reader);

    template <class... Classes>
    void Add() {
        (Add(ClassOf<Classes>().name, ClassOf<Classes>()), ...);
    }
    /// Adds a class under another name than its own, such as an alias of a template class.
    void Add(const std::string& name, const ClassInfo& info);
    void AddObjectKey(const std::string& key, ObjectKey build) { objectKeys[key] = build; }

    const ClassInfo* Find(std::string_view name) const;
    ObjectKey FindObjectKey(std::string_view key) const;
    /// Makes an object of the named class, which must be a `base`; `place` takes the blame.
    std::unique_ptr<Described> Create(std::string_view name, const ClassInfo& base, const Node& place) const;

private:
    std::map<std::string, const ClassInfo*, std::less<>> classes;
    std::map<std::string, ObjectKey, std::less<>> objectKeys;
};

} // namespace topfloor
