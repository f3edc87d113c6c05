/*
 * Gives callers light handles to tracks that are registered with Tweens. A handle does not keep
 * its track alive, so settings made through it once the track is gone do nothing. A Sequence is
 * itself a tween without motion, whose duration grows as steps are added.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/Tweens.h"

namespace topfloor {
namespace {

/// A length worked out by dividing by a speed can be anything.
float SoundSeconds(float seconds) {
    // Written so that NaN, which fails every comparison, becomes 0 along with negative lengths.
    return seconds > 0 ? seconds : 0;
}

} // namespace

Tween Tween::Start(Object& target, float duration, Motion motion) {
    const auto track = std::make_shared<Track>();
    track->target = target;
    track->duration = SoundSeconds(duration);
    track->motion = std::move(motion);
    Use<Tweens>().Add(track);

    Tween tween;
    tween.track = track;
    return tween;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (const auto playing = track.lock()) change(*playing);
    return *this;
}

Tween Tween::SetEase(Ease ease, float amplitude, float period) const {
    return Edit([&](Track& own) { own.easing = {ease, amplitude, period}; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Track& own) { own.delay = SoundSeconds(seconds); });
}

Tween Tween::SetUnscaled() const {
    return Edit([](Track& own) { own.unscaled = true; });
}

Tween Tween::OnStart(Callback<> callback) const {
    return Edit([&](Track& own) { own.onStart = callback; });
}

Tween Tween::OnUpdate(Callback<> callback) const {
    return Edit([&](Track& own) { own.onUpdate = callback; });
}

Tween Tween::OnComplete(Callback<> callback) const {
    return Edit([&](Track& own) { own.onComplete = callback; });
}

bool Tween::IsPlaying() const {
    const auto playing = track.lock();
    return playing && playing->IsPlaying();
}

void Tween::Kill() const {
    // Marks the track as over without seeking, so the target is not moved to the end as it is by
    // Complete.
    Edit([](Track& own) { own.over = true; });
}

void Tween::Complete() const {
    Edit([](Track& own) { own.Seek(infinity); });
}

Sequence::Sequence(Object& target) : Tween(Start(target, 0, {})) {}

Sequence Sequence::Add(const Tween& tween, bool alongside) const {
    const auto own = track.lock();
    const auto step = tween.track.lock();
    if (!own || !step) return *this;
    // A sequence that already belongs to another takes no more steps, because the outer one has
    // already counted its length. Nested sequences are therefore filled before they are added.
    if (step == own || step->inSequence || own->inSequence) {
        throw std::logic_error("a tween can join one sequence, and only one that is not yet part of another");
    }

    // An appended step starts at the present end, a joined one together with the last appended.
    // Appending 2 seconds, joining 3 and appending 1 gives starts at 0, 0 and 3, and a length of
    // 4.
    if (!alongside) own->lastAppendedAt = own->duration;
    step->inSequence = true;
    own->steps.push_back({step, own->lastAppendedAt});
    // The step's delay and duration are read now, so they must be set before it is added.
    own->duration = std::max(own->duration, own->lastAppendedAt + step->delay + step->duration);
    return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
    return Add(tween, false);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Add(tween, true);
}

Sequence Sequence::AppendInterval(float seconds) const {
    // A pause is a tween without motion. The check on IsPlaying comes first because `lock()` gives
    // null once the track is gone.
    return IsPlaying() ? Append(Start(*track.lock()->target, seconds, {})) : *this;
}

Sequence Sequence::AppendCallback(Callback<> callback) const {
    // The callback rides on a step of no length, as that step's completion.
    return IsPlaying() ? Append(Start(*track.lock()->target, 0, {}).OnComplete(std::move(callback))) : *this;
}

void KillTweens(const Object& target) {
    for (const auto& track : Use<Tweens>().On(target)) track->over = true;
}

void CompleteTweens(const Object& target) {
    for (const auto& track : Use<Tweens>().On(target)) track->Seek(infinity);
}

} // namespace topfloor
