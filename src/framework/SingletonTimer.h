#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "framework/SingletonMono.h"

namespace topfloor {

/// Delayed and repeating callbacks, advanced once a frame and each tied to the component that owns it.
///
///     SingletonTimer::AddTimer(0.5f, {this, &Door::Close});
///
/// The service keeps one flat list of records and never compacts it: a finished record's slot goes to the next timer
/// added, while a record silenced through `enabled` keeps its slot for as long as the service lives.
class SingletonTimer : public SingletonMono<SingletonTimer> {
public:
    /// One armed callback. The service and whoever armed it share the record.
    struct Timer {
        /// Advances the timer, and fires it once it has run strictly longer than its period.
        void Update(float delta);
        /// Arms it again from zero. It has no effect once the record's slot went to another timer.
        void Reset();

        Ref<Component> owner;
        /// Names the owner in log lines.
        std::string ownerName;
        Callback<> callBackAction;
        bool enabled = true;
        bool loop = false;
        /// Seconds since the last start or expiry.
        float timer = 0;
        /// The period, in seconds.
        float time = 0;
        /// Ran out, or was finished by its owner: it never advances again and its slot is free.
        bool finished = false;
    };

    static void Describe(Fields<SingletonTimer>& fields);

    /// Arms a callback on the scene's timer service. Without an owner, the component that `action` is bound to owns it.
    static std::shared_ptr<Timer> AddTimer(float timeDelay, Callback<> action, bool looped = false,
                                           float startTimer = 0, Ref<Component> owner = nullptr);
    std::shared_ptr<Timer> _AddTimer(float timeDelay, Callback<> action, bool looped = false, float startTimer = 0,
                                     Ref<Component> owner = nullptr);

    /// Finishes every timer that `mb` owns; their slots become free.
    static void FinishMyTimers(const Ref<Component>& mb);
    void _FinishMyTimers(const Ref<Component>& mb);

    /// Whether this very record still holds a slot of the scene's service.
    static bool FindTimer(const std::shared_ptr<Timer>& timer);

    const std::vector<std::shared_ptr<Timer>>& Timers() const { return timers; }

private:
    void Update() override;

    std::vector<std::shared_ptr<Timer>> timers;
    bool unscaled = false;
};

} // namespace topfloor
