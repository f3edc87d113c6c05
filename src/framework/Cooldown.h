#pragma once

#include <memory>

#include "framework/SingletonTimer.h"

namespace topfloor {

/// A ready or not-ready latch that a component holds in a field. Set makes it not ready and arms a one-shot timer of
/// the scene's timer service; when that fires, it is ready again. Only `time` is set in content.
class Cooldown {
public:
    static void Describe(Fields<Cooldown>& fields);

    Cooldown() = default;
    explicit Cooldown(Ref<Component> owner) : _owner(std::move(owner)) {}
    /// Starts running at once unless `ready`.
    Cooldown(float time, Ref<Component> owner, bool ready);
    // The countdown calls back into this very object.
    Cooldown(const Cooldown&) = delete;
    Cooldown& operator=(const Cooldown&) = delete;
    ~Cooldown();

    bool Ready() const { return _ready; }
    /// Starts the countdown, or restarts it from zero with the current length.
    void Set();
    /// Drops the countdown and leaves the latch not ready until a later Set runs out.
    void Cancel();
    /// Pauses the countdown, if there is one.
    void Stop();
    /// Resumes a paused countdown where it stood.
    void Unstop();
    /// Whether a countdown is pending, enabled and of a positive length.
    bool IsSet() const;
    /// How far the pending countdown has run, in 0..1; 1 without one.
    float GetReadiness() const;

    float time = 0;

private:
    void Done();

    Ref<Component> _owner;
    std::shared_ptr<SingletonTimer::Timer> _timer;
    bool _ready = true;
};

} // namespace topfloor
