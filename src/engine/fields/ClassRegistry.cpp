/*
 * Turns class names in content into objects. ReadPolymorphic takes the name from the node, has the
 * registry create the object and check it against the base, then fills or checks its fields
 * through its own ClassInfo.
 */
#include "engine/fields/ClassRegistry.h"

#include <fmt/core.h>

namespace topfloor {

void ClassRegistry::Add(const std::string& name, const ClassInfo& info) {
    // Adding the same class again under one name changes nothing; only a different class throws.
    if (classes.emplace(name, &info).first->second != &info) throw std::logic_error("two classes are named " + name);
}

const ClassInfo* ClassRegistry::Find(std::string_view name) const {
    const auto found = classes.find(name);
    return found == classes.end() ? nullptr : found->second;
}

ClassRegistry::ObjectKey ClassRegistry::FindObjectKey(std::string_view key) const {
    const auto found = objectKeys.find(key);
    return found == objectKeys.end() ? nullptr : found->second;
}

std::unique_ptr<Described> ClassRegistry::Create(std::string_view name, const ClassInfo& base,
                                                 const Node& place) const {
    const ClassInfo* info = Find(name);
    if (!info) place.Fail(fmt::format("unknown class '{}'", name));
    if (!info->create) place.Fail(fmt::format("{} is abstract", name));
    std::unique_ptr<Described> object = info->create();
    // `isInstance` needs an object to test, so this check comes after the creation.
    if (!base.isInstance(*object)) place.Fail(fmt::format("{} is not a kind of {}", name, base.name));
    return object;
}

std::unique_ptr<Described> ReadPolymorphic(const Node& node, Reader& reader, const ClassInfo& base) {
    if (!node.IsText() && node.Entries().size() != 1) node.Fail("expected one class name with its fields");
    const Node& body = node.IsText() ? node : node.Entries().front();
    std::unique_ptr<Described> object =
        Use<ClassRegistry>().Create(node.IsText() ? node.Text() : body.Key(), base, body);

    const ClassInfo& info = object->Class();
    // A new object has no earlier values to override, so its required fields must be named even
    // when it is read within an override.
    const bool overriding = std::exchange(reader.overriding, false);
    if (!node.IsText()) {
        info.Read(WholeObject(*object), body, reader);
    } else {
        // A bare class name states no fields, so it fails if the class has any required one.
        info.CheckRequired(WholeObject(*object), node, [](std::string_view) { return false; });
    }
    reader.overriding = overriding;
    return object;
}

} // namespace topfloor
