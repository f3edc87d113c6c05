/*
 * Turns the health lost over a window of levels into steps of the saved difficulty row. Start
 * decides whether the rule applies and only then subscribes, so a disabled calculator leaves the
 * saved values alone. A level's start records the health, its end adds the change to the running
 * average, and a full window calls RecalculateDifficulty and is emptied. A death empties the
 * window early.
 */
#include "flow/levels/AdaptiveDifficultyCalculator.h"

#include <algorithm>

#include "combat/player/PlayerStatsHandler.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/ui/Text.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"

namespace topfloor {
namespace {

/// The remote start level that switches the rule off.
constexpr int switchedOff = -1;

} // namespace

void AdaptiveDifficultyCalculator::Describe(Fields<AdaptiveDifficultyCalculator>& fields) {
    // Start overwrites this value from the remote configuration, so what it held before has no
    // effect on the window.
    fields.Add("levelsPerAverage", &AdaptiveDifficultyCalculator::levelsPerAverage);
    fields.Add("diffLossDeath", &AdaptiveDifficultyCalculator::diffLossDeath);
    fields.Add("limitsForDeltaHealthNormal", &AdaptiveDifficultyCalculator::limitsForDeltaHealthNormal);
    fields.Add("diffGainNormal", &AdaptiveDifficultyCalculator::diffGainNormal);
    fields.Add("diffLossOnDeltaHealthNormal", &AdaptiveDifficultyCalculator::diffLossOnDeltaHealthNormal);
    fields.Add("lowHealthValue", &AdaptiveDifficultyCalculator::lowHealthValue);
    fields.Add("limitsForDeltaHealthLowHealth", &AdaptiveDifficultyCalculator::limitsForDeltaHealthLowHealth);
    fields.Add("diffGainLowHealth", &AdaptiveDifficultyCalculator::diffGainLowHealth);
    fields.Add("diffLossOnDeltaHealthLowHealth", &AdaptiveDifficultyCalculator::diffLossOnDeltaHealthLowHealth);
    fields.Require("difficulty", &AdaptiveDifficultyCalculator::difficulty);
    fields.Require("levelCycle", &AdaptiveDifficultyCalculator::levelCycle);
    fields.Require("avgDeltaHealth", &AdaptiveDifficultyCalculator::avgDeltaHealth);
    fields.Add("dbgText", &AdaptiveDifficultyCalculator::dbgText);
}

void AdaptiveDifficultyCalculator::Start() {
    // A window of no levels would never fill, and would divide by zero; such a remote value takes the default.
    levelsPerAverage = RemoteConfigInitter::adaptiveAvgPerLevel >= 1 ? RemoteConfigInitter::adaptiveAvgPerLevel
                                                                     : RemoteConfigInitter::defaultAdaptiveAvgPerLevel;
    // This needs its own branch: level numbers are not below -1, so the comparison further down
    // would leave the rule running.
    if (RemoteConfigInitter::adaptiveStartLevel == switchedOff) {
        disabled = true;
        return;
    }
    disabled = LevelManager::instance->GetLevelN() < RemoteConfigInitter::adaptiveStartLevel;
    if (disabled) return;
    LevelStart::instance->EventGameStart += {this, &AdaptiveDifficultyCalculator::OnLevelStart};
    LevelEndFunctions::instance->EventGameplayFinished += {this, &AdaptiveDifficultyCalculator::OnLevelEnd};
    GameConnector::PlayerStats()->EventDeath += {this, &AdaptiveDifficultyCalculator::OnDeath};
}

void AdaptiveDifficultyCalculator::UpdateDbgText() {
    if (dbgText) dbgText->GetObject().SetActive(false);
}

void AdaptiveDifficultyCalculator::OnLevelStart() {
    const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats();
    healthStart = stats->Health();
    // The maximum is sampled here too, so a change to it during the level does not move the limits
    // until the next start.
    healthMax = stats->HealthMax();
}

void AdaptiveDifficultyCalculator::OnLevelEnd() {
    if (LevelManager::instance->IsShop()) return;
    healthEnd = GameConnector::PlayerStats()->Health();
    // Each level adds its share, so the sum is the average once the window is full. With two
    // levels, changes of -40 and -20 add -20 and -10, giving -30; a loss is negative.
    avgDeltaHealth.SetValue(avgDeltaHealth.Value() + (healthEnd - healthStart) / static_cast<float>(levelsPerAverage));
    levelCycle.SetValue(levelCycle.Value() + 1);
    if (levelCycle.Value() < levelsPerAverage) return;
    RecalculateDifficulty();
    avgDeltaHealth.SetValue(0);
    levelCycle.SetValue(0);
}

void AdaptiveDifficultyCalculator::RecalculateDifficulty() {
    const float loss = -avgDeltaHealth.Value();
    // Only the health at the end of the window's last level picks the set of limits, while the
    // loss is the average of the whole window.
    const bool lowHealth = healthEnd < lowHealthValue * healthMax;
    const Vec2 limits = lowHealth ? limitsForDeltaHealthLowHealth : limitsForDeltaHealthNormal;
    int row = difficulty.Value();
    // With a maximum of 100 and the default normal limits, an average loss of 5 is under 10 and
    // raises the row, 60 is over 50 and lowers it, and 30 leaves it. A net gain of health is a
    // negative loss, so it raises the row.
    if (loss < healthMax * limits.x) {
        row += lowHealth ? diffGainLowHealth : diffGainNormal;
    } else if (loss > healthMax * limits.y) {
        row -= lowHealth ? diffLossOnDeltaHealthLowHealth : diffLossOnDeltaHealthNormal;
    }
    if (row < 0) row = 0;
    // From row 11, a gain of 1 gives 12, which lands on 9 rather than staying at the top.
    if (row > topRow) row = rowAfterTop;
    difficulty.SetValue(row);
}

void AdaptiveDifficultyCalculator::OnDeath() {
    levelCycle.SetValue(0);
    avgDeltaHealth.SetValue(0);
    // The row stops at 0, so a death on the lowest row only empties the window.
    difficulty.SetValue(std::max(0, difficulty.Value() - diffLossDeath));
}

void BalanceIDHandler::Describe(Fields<BalanceIDHandler>& fields) {
    fields.Add("balanceID", &BalanceIDHandler::balanceID);
}

} // namespace topfloor
