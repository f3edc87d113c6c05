#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Guarded.h"
#include "engine/core/Ref.h"

namespace topfloor {

/// Stands for the owner of a closure that belongs to no object. Its maker answers for what it captures.
inline constexpr struct Unbound {
} unbound;

/// An operation together with the object that it belongs to:
///
///     {this, &Door::Open}    {this, [this] { Open(); }}    {target, &Damageable::Kill}
///
/// It keeps a destroyed owner callable, and does nothing once the owner's scene has unloaded. So a closure may capture
/// its owner's `this`; any other object it captures as a Ref. The operation may leave out all of the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class T, class Operation>
    Callback(T* owner, Operation operation) : owner(Ref<T>(owner).Target()), body(Bind(owner, std::move(operation))) {}

    template <class T, class Operation>
    Callback(const Ref<T>& owner, Operation operation) : Callback(&*owner, std::move(operation)) {}

    template <class Closure>
    Callback(Unbound, Closure closure) : body(Wrap(std::move(closure))) {}

    /// A free function, or a lambda that captures nothing.
    template <class Function>
    requires std::is_convertible_v<Function, void (*)(Args...)> || std::is_convertible_v<Function, void (*)()> Callback(
        Function function)
        : body(Wrap(function)) {}

    /// True when calling this would do something.
    explicit operator bool() const { return body && !owner.IsExpired(); }
    /// The object that this is bound to; empty for a free function.
    const Ref<Object>& Owner() const { return owner; }

    /// Calls the operation, if there is one. An exception is logged and goes no further.
    void operator()(Args... args) const {
        if (!*this) return;
        // The operation may well overwrite the callback that it was called through.
        const auto running = body;
        Guarded(owner.Target(), [&] { running->Call(args...); });
    }

    /// The same method of the same object, the same function, or copies of one closure.
    bool operator==(const Callback& other) const {
        return owner == other.owner && (body == other.body || (body && other.body && body->Equals(*other.body)));
    }

private:
    template <class...>
    friend class Event;

    struct Body {
        virtual ~Body() = default;
        virtual void Call(Args... args) = 0;
        virtual bool Equals(const Body& other) const = 0;
    };

    template <class Function>
    struct BodyOf final : Body {
        explicit BodyOf(Function function) : function(std::move(function)) {}

        void Call([[maybe_unused]] Args... args) override {
            if constexpr (std::is_invocable_v<Function&, Args...>) {
                function(args...);
            } else {
                function();
            }
        }

        bool Equals([[maybe_unused]] const Body& other) const override {
            if constexpr (std::equality_comparable<Function>) {
                return typeid(other) == typeid(*this) && function == static_cast<const BodyOf&>(other).function;
            }
            return false;
        }

        Function function;
    };

    template <class Class, class Signature>
    struct Method {
        template <class... Given>
        requires std::is_invocable_v<Signature Class::*, Class*, Given...>
        void operator()(Given&&... args) const { (object->*method)(args...); }
        bool operator==(const Method&) const = default;

        Class* object;
        Signature Class::*method;
    };

    template <class Function>
    static std::shared_ptr<Body> Wrap(Function function) {
        return std::make_shared<BodyOf<Function>>(std::move(function));
    }

    template <class T, class Class, class Signature>
    static std::shared_ptr<Body> Bind(T* owner, Signature Class::*method) {
        return owner ? Wrap(Method<Class, Signature>{owner, method}) : nullptr;
    }

    template <class Closure>
    static std::shared_ptr<Body> Bind(const void* owner, Closure closure) requires std::is_class_v<Closure> {
        return owner ? Wrap(std::move(closure)) : nullptr;
    }

    Ref<Object> owner;
    std::shared_ptr<Body> body;
};

} // namespace topfloor
