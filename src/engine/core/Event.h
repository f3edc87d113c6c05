#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Callback.h"

namespace topfloor {

/// A list of listeners, called in the order in which they subscribed.
///
///     stats->EventDeath += {this, &Hud::OnDeath};
///
/// A raise calls those who were subscribed when it began. A listener leaves by itself when its scene unloads.
template <class... Args>
class Event {
public:
    using Listener = Callback<Args...>;

    Event() = default;
    /// Listeners belong to one event: a copy of the record that holds it starts with none.
    Event(const Event&) noexcept {}
    Event& operator=(const Event&) noexcept { return *this; }
    /// They do follow a record that moves, as when its list grows.
    Event(Event&& other) noexcept { *this = std::move(other); }
    Event& operator=(Event&& other) noexcept {
        listeners = std::move(other.listeners);
        if (!listeners) return *this;
        for (const auto& listener : *listeners) listener->owner.event = this;
        return *this;
    }

    void operator+=(const Listener& listener) {
        if (!listener) return;
        const auto entry = std::make_shared<Listener>(listener);
        entry->owner.event = this;
        Edit().push_back(entry);
    }

    /// Removes the latest subscription of `listener`, if it has any.
    void operator-=(const Listener& listener) {
        if (!listeners) return;
        List& list = Edit();
        const auto found = std::find_if(list.rbegin(), list.rend(), [&](auto& entry) { return *entry == listener; });
        if (found != list.rend()) list.erase(std::next(found).base());
    }

    void operator()(Args... args) const {
        const std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const auto& listener : *snapshot) (*listener)(args...);
    }

    std::size_t ListenerCount() const { return listeners ? std::ranges::count_if(*listeners, IsCallable) : 0; }
    void Clear() { listeners.reset(); }

private:
    using List = std::vector<std::shared_ptr<Listener>>;

    static bool IsCallable(const std::shared_ptr<Listener>& listener) { return static_cast<bool>(*listener); }

    /// The list, rid of unloaded listeners. It is copied only while a raise is walking it.
    List& Edit() {
        if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
        std::erase_if(*listeners, [](const auto& listener) { return !IsCallable(listener); });
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};

} // namespace topfloor
