/*
 * Threads a doubly linked list through the handles of each object, so that freeing the object can
 * empty them all.
 */
#include "engine/core/Ref.h"

#include <fmt/core.h>

#include "engine/core/Names.h"

namespace topfloor {

void Object::ExpireHandles() {
    while (Handle* handle = handles) {
        // Unlink moves the object's list head on to the next handle, which is what ends this loop.
        handle->Unlink();
        handle->expired = true;
    }
}

void Handle::PointTo(Object* object) noexcept {
    // The links fit one list at a time, so the handle leaves its old one first.
    Unlink();
    expired = false;
    if (!object) return;

    target = object;
    next = object->handles;
    if (next) next->previous = this;
    object->handles = this;
}

void Handle::Unlink() noexcept {
    if (!target) return;
    (previous ? previous->next : target->handles) = next;
    if (next) next->previous = previous;
    target = nullptr;
    previous = next = nullptr;
}

void Handle::ThrowUnusable(const std::type_info& refType) const {
    throw BadReference(expired ? fmt::format("used a {} whose scene has unloaded", TypeName(refType))
                               : fmt::format("used an empty {}", TypeName(refType)));
}

} // namespace topfloor
