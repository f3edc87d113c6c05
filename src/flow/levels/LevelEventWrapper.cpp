/*
 * Keeps the highest level number reported for starts and for completions under separate preference
 * keys, and passes on only a higher one: after 5, another 5 or a 3 is dropped and a 6 goes
 * through.
 */
#include "flow/levels/LevelEventWrapper.h"

#include "economy/OrvikWrapper.h"
#include "engine/storage/Prefs.h"

namespace topfloor {

void LevelEventWrapper::TrackLevelStarted(int level) {
    if (Prefs::GetInt(LVL_STARTED_PATH, 0) >= level) return;
    Prefs::SetInt(LVL_STARTED_PATH, level);
    OrvikWrapper::TrackLevelStarted(level);
}

void LevelEventWrapper::TrackLevelCompleted(int level, int score) {
    if (Prefs::GetInt(LVL_COMPLETED_PATH, 0) >= level) return;
    Prefs::SetInt(LVL_COMPLETED_PATH, level);
    OrvikWrapper::TrackLevelCompleted(level, score);
}

// With both keys gone the stored marks read as 0, so level 1 is reported again.
void LevelEventWrapper::ResetTrackLevel() {
    Prefs::DeleteKey(LVL_STARTED_PATH);
    Prefs::DeleteKey(LVL_COMPLETED_PATH);
}

} // namespace topfloor
