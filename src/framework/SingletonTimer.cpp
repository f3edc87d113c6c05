#include "framework/SingletonTimer.h"

#include <algorithm>

#include "framework/DLog.h"

namespace topfloor {

void SingletonTimer::Describe(Fields<SingletonTimer>& fields) {
    fields.Add("unscaled", &SingletonTimer::unscaled);
}

void SingletonTimer::Timer::Update(float delta) {
    if (!enabled || finished) return;
    timer += delta;
    if (timer <= time) return;
    if (loop) {
        DLog::Log("Timer of " + ownerName + " has looped.", DLog::Level::UltraVerbose, owner, "TIMER (CR)");
    } else {
        DLog::Log("Timer of " + ownerName + " has ended.", DLog::Level::UltraVerbose, owner, "TIMER (CR)");
        finished = true;
    }
    // A free function stands for nobody, and so is never called. A destroyed owner is still called.
    if (callBackAction && callBackAction.Owner().IsSet()) callBackAction();
    // The overshoot is dropped, so a timer fires at most once a frame.
    timer = 0;
}

void SingletonTimer::Timer::Reset() {
    enabled = true;
    timer = 0;
    finished = false;
}

std::shared_ptr<SingletonTimer::Timer> SingletonTimer::AddTimer(float timeDelay, Callback<> action, bool looped,
                                                                float startTimer, Ref<Component> owner) {
    return instance->_AddTimer(timeDelay, std::move(action), looped, startTimer, std::move(owner));
}

std::shared_ptr<SingletonTimer::Timer> SingletonTimer::_AddTimer(float timeDelay, Callback<> action, bool looped,
                                                                 float startTimer, Ref<Component> owner) {
    auto record = std::make_shared<Timer>();
    record->loop = looped;
    record->timer = startTimer;
    record->time = timeDelay;
    record->callBackAction = std::move(action);

    const Ref<Object>& bound = record->callBackAction.Owner();
    if (owner) {
        record->owner = owner;
    } else if (Ref<Behaviour> behaviour = bound.As<Behaviour>(); behaviour.IsSet()) {
        record->owner = behaviour;
    }
    if (record->owner) {
        record->ownerName = record->owner->Class().name;
        DLog::Log(record->ownerName + " has added a timer!", DLog::Level::UltraVerbose, owner, "TIMER (CR)");
    } else {
        record->ownerName = bound.IsSet() ? bound->Path() : "null";
        DLog::Log("Unknown (" + record->ownerName + ") has added a timer!", DLog::Level::UltraVerbose, owner,
                  "TIMER (CR)");
    }

    const auto freeSlot = std::ranges::find_if(timers, [](const auto& slot) { return slot->finished; });
    if (freeSlot != timers.end()) {
        *freeSlot = record;
    } else {
        timers.push_back(record);
    }
    return record;
}

void SingletonTimer::FinishMyTimers(const Ref<Component>& mb) {
    instance->_FinishMyTimers(mb);
}

void SingletonTimer::_FinishMyTimers(const Ref<Component>& mb) {
    if (!mb) return;
    for (const auto& slot : timers) {
        if (slot->owner == mb) slot->finished = true;
    }
}

bool SingletonTimer::FindTimer(const std::shared_ptr<Timer>& timer) {
    if (!timer) return false;
    return std::ranges::find(instance->timers, timer) != instance->timers.end();
}

void SingletonTimer::Update() {
    const float delta = unscaled ? Time::UnscaledDelta() : Time::Delta();
    // Callbacks may add timers: the length is read again at every step, so a record appended now runs this frame.
    for (std::size_t i = 0; i < timers.size(); ++i) {
        // Held by a copy, since a callback may hand this slot to another record.
        const std::shared_ptr<Timer> slot = timers[i];
        slot->Update(delta);
    }
}

} // namespace topfloor
