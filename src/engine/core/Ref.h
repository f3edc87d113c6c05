#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <typeinfo>

#include "engine/core/Object.h"

namespace topfloor {

/// Thrown when an empty Ref is used, or one whose scene has unloaded.
class BadReference : public std::logic_error {
    using logic_error::logic_error;
};

/// The part of a Ref that does not depend on the type. An object knows all of its handles and empties them when it is
/// freed, so none can dangle.
class Handle {
public:
    /// True while the object is alive: false when empty, destroyed or unloaded.
    explicit operator bool() const { return target && target->alive; }
    /// True while the object can be called, which a destroyed one can until its scene unloads.
    bool IsSet() const { return target != nullptr; }
    /// True once the object that this pointed to has been freed.
    bool IsExpired() const { return expired; }
    Object* Target() const { return target; }

protected:
    Handle() = default;
    Handle(const Handle& other) noexcept { *this = other; }
    Handle& operator=(const Handle& other) noexcept {
        const bool wasExpired = other.expired;
        PointTo(other.target);
        expired = wasExpired;
        return *this;
    }
    ~Handle() { Unlink(); }

    void PointTo(Object* object) noexcept;
    [[noreturn]] void ThrowUnusable(const std::type_info& refType) const;

private:
    friend class Object;
    friend class Graveyard;
    template <class...>
    friend class Event;

    void Unlink() noexcept;

    Object* target = nullptr;
    Handle* previous = nullptr;
    Handle* next = nullptr;
    /// Set on a listener's handle: the event that holds it.
    const void* event = nullptr;
    bool expired = false;
};

/// A checked reference to a scene object, component or asset, or to an interface of one. Store these, never pointers.
///
/// `if (ref)` asks whether the object is alive. `ref->` also reaches a destroyed object, and throws BadReference when
/// there is none to reach. T may be incomplete where the Ref is only declared, copied or tested.
template <class T>
class Ref : public Handle {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* object) : typed(object) {
        if constexpr (std::derived_from<U, Object>) {
            PointTo(object);
        } else {
            PointTo(dynamic_cast<Object*>(object));
        }
    }

    template <std::derived_from<Object> U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(&object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Handle(other), typed(other.IsSet() ? other.operator->() : nullptr) {}

    T* operator->() const {
        if (!IsSet()) ThrowUnusable(typeid(Ref));
        return typed;
    }
    T& operator*() const { return *operator->(); }
    /// The object while it is alive, else null. The pointer is good until the end of the frame.
    T* Get() const { return *this ? typed : nullptr; }

    /// The same object as another class or interface; empty when it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Target());
    }

    /// Ambiguous for a destroyed object: ask `!ref` or IsSet.
    bool operator==(std::nullptr_t) const = delete;
    bool operator==(const T* object) const { return (IsSet() ? typed : nullptr) == object; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Target() == other.Target();
    }

private:
    T* typed = nullptr;
};

} // namespace topfloor
