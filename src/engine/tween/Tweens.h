#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/tween/Tween.h"

namespace topfloor {

/// The state behind a Tween.
struct Track {
    /// A tween inside a sequence, and when it begins.
    struct Step {
        std::shared_ptr<Track> track;
        float start;
    };

    bool IsPlaying() const { return !over && target; }
    /// Shows the stage at `time` since the tween was made, with the callbacks that fall due. Time only goes forward.
    void Seek(float time);

    Ref<Object> target;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    Easing easing;
    Tween::Motion motion;
    std::function<void(float)> show;
    std::vector<Step> steps;
    float lastAppendedAt = 0;
    Callback<> onStart;
    Callback<> onUpdate;
    Callback<> onComplete;
    bool unscaled = false;
    bool begun = false;
    bool over = false;
    bool inSequence = false;
};

/// Plays the tweens, oldest first. Only the engine has business with it.
class Tweens : public Service {
public:
    void Add(std::shared_ptr<Track> track) { tracks.push_back(std::move(track)); }
    /// Those that are playing on a target, outside any sequence.
    std::vector<std::shared_ptr<Track>> On(const Object& target) const;

private:
    void Step(Phase phase) override;

    std::vector<std::shared_ptr<Track>> tracks;
};

} // namespace topfloor
