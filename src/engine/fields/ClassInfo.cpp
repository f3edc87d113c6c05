/*
 * Reads, checks, copies and walks objects that are known only by address, using the field lists of
 * their classes. Each operation asks a field's `locate` for its address and hands that to the
 * field's ValueType, which can lead back here for a nested record. Calls that start from a
 * Described first look up its dynamic type among the published classes, so that class must have
 * been published by then.
 */
#include "engine/fields/ClassInfo.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include <fmt/core.h>

#include "engine/core/Names.h"

namespace topfloor {
namespace {

std::unordered_map<std::type_index, ClassInfo>& Published() {
    // Rehashing an unordered_map doesn't move its elements, so references to a ClassInfo stay good
    // as more classes are published.
    static std::unordered_map<std::type_index, ClassInfo> classes;
    return classes;
}

/// From the back, so that a class's own entry hides one that it inherits.
template <class Entry>
const Entry* FindByName(const std::vector<Entry>& entries, std::string_view name) {
    const auto found = std::ranges::find(entries.rbegin(), entries.rend(), name, &Entry::name);
    return found == entries.rend() ? nullptr : &*found;
}

} // namespace

const ClassInfo& Described::Class() const {
    const auto found = Published().find(typeid(*this));
    if (found == Published().end()) throw std::logic_error(TypeName(typeid(*this)) + " is not a registered class");
    return found->second;
}

const ClassInfo& ClassInfo::Publish(const std::type_info& type, ClassInfo info) {
    info.name = TypeName(type);
    // If the type is there already, emplace keeps the first entry and returns that one.
    return Published().emplace(type, std::move(info)).first->second;
}

const Field* ClassInfo::FindField(std::string_view fieldName) const {
    return FindByName(fields, fieldName);
}

const Handler* ClassInfo::FindHandler(std::string_view handlerName) const {
    return FindByName(handlers, handlerName);
}

void ClassInfo::Read(void* object, const Node& node, Reader& reader) const {
    for (const Node& entry : node.Entries()) ReadField(object, entry, reader);
    if (reader.awaitsOtherScene) return;
    // An override counts every field as stated, so it need name only what it changes; a required
    // field that is empty still fails.
    CheckRequired(object, node, [&](std::string_view key) { return reader.overriding || node.Find(key); });
}

void ClassInfo::ReadField(void* object, const Node& entry, Reader& reader) const {
    const Field* field = FindField(entry.Key());
    if (!field) entry.Fail(fmt::format("{} has no such field", name));
    BlameOn(entry, [&] { field->type->read(field->locate(object), entry, reader); });
}

void ClassInfo::CheckRequired(void* object, const Node& node,
                              const std::function<bool(std::string_view)>& isStated) const {
    for (const Field& field : fields) {
        // Both tests are needed: a number is never empty, so only its absence from the node shows
        // that it was left out, while a list can be named and still be empty.
        if (field.required && (!isStated(field.name) || field.type->isEmpty(field.locate(object)))) {
            node.Fail(fmt::format("the field '{}' is required", field.name));
        }
    }
}

void ClassInfo::Copy(void* to, const void* from) const {
    // `locate` takes only a mutable address, hence the cast; the source is passed on as const.
    for (const Field& field : fields) field.type->copy(field.locate(to), field.locate(const_cast<void*>(from)));
}

void ClassInfo::Visit(void* object, FieldVisitor& visitor) const {
    for (const Field& field : fields) field.type->visit(field.locate(object), visitor);
}

void CopyFields(Described& to, const Described& from) {
    if (typeid(to) != typeid(from)) throw std::invalid_argument("fields can be copied only within one class");
    // Copying an object onto itself would lose data, since copying a map field clears the target
    // before it reads the source.
    if (&to != &from) to.Class().Copy(WholeObject(to), dynamic_cast<const void*>(&from));
}

std::unique_ptr<Described> CopyOf(const Described& original) {
    const ClassInfo& info = original.Class();
    if (!info.create) throw std::logic_error(info.name + " has no default constructor to copy it with");
    std::unique_ptr<Described> copy = info.create();
    // Fields that aren't listed keep what the default constructor gave them.
    info.Copy(WholeObject(*copy), dynamic_cast<const void*>(&original));
    return copy;
}

void VisitFields(Described& object, FieldVisitor& visitor) {
    object.Class().Visit(WholeObject(object), visitor);
}

void ForEachRef(Described& object, const std::function<void(const RefField&)>& meet) {
    struct Visitor : FieldVisitor {
        void OnRef(const RefField& field) override { (*meet)(field); }
        const std::function<void(const RefField&)>* meet = nullptr;
    } visitor;
    visitor.meet = &meet;
    VisitFields(object, visitor);
}

} // namespace topfloor
