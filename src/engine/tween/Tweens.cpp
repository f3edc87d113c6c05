#include "engine/tween/Tweens.h"

#include <utility>

#include "engine/core/Time.h"

namespace topfloor {

void Track::Seek(float time) {
    // Any callback may kill or complete this very tween, hence the test after each.
    time -= delay;
    if (!IsPlaying() || time < 0) return;
    if (!std::exchange(begun, true)) onStart();
    if (!IsPlaying()) return;

    const bool ends = time >= duration;
    try {
        if (motion) show = std::exchange(motion, {})();
        if (show) show(ends ? 1 : easing.Evaluate(time / duration, duration));
    } catch (const std::exception& exception) {
        over = true;
        ReportException(target.Target(), exception);
    }
    for (std::size_t i = 0; i < steps.size() && IsPlaying(); ++i) {
        // Rounding must not leave the last step a hair short of its end.
        steps[i].track->Seek(ends ? infinity : time - steps[i].start);
    }

    if (!IsPlaying()) return;
    over = ends;
    onUpdate();
    if (ends) onComplete();
}

std::vector<std::shared_ptr<Track>> Tweens::On(const Object& target) const {
    std::vector<std::shared_ptr<Track>> found;
    for (const auto& track : tracks) {
        if (track->target == &target && track->IsPlaying() && !track->inSequence) found.push_back(track);
    }
    return found;
}

void Tweens::Step(Phase phase) {
    if (phase != Phase::Tweens) return;
    // What a callback starts waits for the next frame.
    for (std::size_t i = 0, count = tracks.size(); i < count; ++i) {
        Track& track = *tracks[i];
        const float delta = track.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!track.inSequence && delta > 0) track.Seek(track.elapsed += delta);
    }
    std::erase_if(tracks, [](const auto& track) { return track->inSequence || !track->IsPlaying(); });
}

} // namespace topfloor
