#pragma once

#include <functional>
#include <memory>

#include "engine/core/Callback.h"
#include "engine/math/Color.h"
#include "engine/tween/Ease.h"

namespace topfloor {

struct Track;

/// A handle to a change that plays by itself over time. Once the tween is over, every call does nothing.
///
/// A tween eases out quadratically on scaled time unless told otherwise, takes its start value when its delay ends,
/// and stops when its target is destroyed.
class Tween {
public:
    /// Called when the delay ends. What it returns then shows each stage, from 0 to 1 and beyond for some eases.
    using Motion = std::function<std::function<void(float)>()>;

    Tween() = default;
    /// Starts a tween. The motion runs only while the target lives, so it may capture the target's `this`.
    static Tween Start(Object& target, float duration, Motion motion);

    Tween SetEase(Ease ease, float amplitude = 0, float period = 0) const;
    Tween SetDelay(float seconds) const;
    /// Plays on through slow motion and pause.
    Tween SetUnscaled() const;
    /// When the delay ends.
    Tween OnStart(Callback<> callback) const;
    /// After each stage has been shown.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;

    bool IsPlaying() const;
    /// Stops where it is, without further callbacks.
    void Kill() const;
    /// Jumps to the end, with the callbacks on the way.
    void Complete() const;

private:
    friend class Sequence;

    template <class Change>
    Tween Edit(Change change) const;

    std::weak_ptr<Track> track;
};

/// Tweens and calls in a row. It takes over the tweens that it is given, so set their delay first; from then on they
/// are killed or completed only with the sequence, by the sequence's own target.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(Object& target);

    /// Plays after everything so far.
    Sequence Append(const Tween& tween) const;
    /// Plays alongside what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> callback) const;

private:
    Sequence Add(const Tween& tween, bool alongside) const;
};

void KillTweens(const Object& target);
void CompleteTweens(const Object& target);

/// Tweens any number, vector or colour of `target` from what `get` answers to `end`.
template <class Get, class Set, class Value = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenValue(Object& target, Get get, Set set, std::type_identity_t<Value> end, float duration) {
    return Tween::Start(target, duration, [=] {
        return [=, start = Value(get())](float t) {
            if constexpr (std::is_integral_v<Value>) {
                set(t == 1 ? end : start + RoundToInt((static_cast<float>(end) - static_cast<float>(start)) * t));
            } else {
                set(t == 1 ? end : LerpUnclamped(start, end, t));
            }
        };
    });
}

/// The same for a member of `target`.
template <class Value>
Tween TweenMember(Object& target, Value& member, std::type_identity_t<Value> end, float duration) {
    return TweenValue(
        target, [&member] { return member; }, [&member](Value value) { member = value; }, end, duration);
}

} // namespace topfloor
