#pragma once

#include <string_view>

namespace topfloor {

/// Reports each level's start and completion once, by its linear number counted from 1, until a loss forgets them.
class LevelEventWrapper {
public:
    static constexpr std::string_view LVL_STARTED_PATH = "kStartedLevel";
    static constexpr std::string_view LVL_COMPLETED_PATH = "kCompletedLevel";

    static void TrackLevelStarted(int level);
    static void TrackLevelCompleted(int level, int score);
    static void ResetTrackLevel();
};

} // namespace topfloor
