#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class Text;

/// Moves the difficulty row up or down from how much health the agent loses per level: levels won nearly unhurt make
/// the guards harder, levels ended badly hurt make them easier, and every death makes them easier at once. The health
/// change is averaged over a window of a few won levels, which lives in saved variables, as the difficulty does.
/// It counts only from a remotely set level on, and the remote configuration can switch it off.
class AdaptiveDifficultyCalculator : public Behaviour {
public:
    static void Describe(Fields<AdaptiveDifficultyCalculator>& fields);

    /// The highest difficulty row; a step beyond it lands a few rows lower.
    static constexpr int topRow = 11;
    static constexpr int rowAfterTop = 9;

    /// Play begins: the health that the level is measured from.
    void OnLevelStart();
    /// The level is won: its health change joins the window, and a full window moves the difficulty.
    void OnLevelEnd();
    /// The agent died: the window empties and the difficulty drops.
    void OnDeath();
    /// Moves the difficulty by the window's average health loss.
    void RecalculateDifficulty();
    /// Keeps the debug readout out of sight.
    void UpdateDbgText();

    bool Disabled() const { return disabled; }

    int levelsPerAverage = 2;
    int diffLossDeath = 1;
    Vec2 limitsForDeltaHealthNormal{0.1f, 0.5f};
    int diffGainNormal = 1;
    int diffLossOnDeltaHealthNormal = 1;
    float lowHealthValue = 0.3f;
    Vec2 limitsForDeltaHealthLowHealth{0.05f, 0.3f};
    int diffGainLowHealth = 1;
    int diffLossOnDeltaHealthLowHealth = 1;
    IntegerReference difficulty;
    IntegerReference levelCycle;
    FloatReference avgDeltaHealth;
    Ref<Text> dbgText;

protected:
    void Start() override;
    void Update() override { UpdateDbgText(); }

private:
    bool disabled = false;
    float healthStart = 0;
    float healthEnd = 0;
    float healthMax = 0;
};

/// Names the balance a scene was tuned for; nothing in the game reads it.
class BalanceIDHandler : public Behaviour {
public:
    static void Describe(Fields<BalanceIDHandler>& fields);

    int BalanceId() const { return balanceID; }

    int balanceID = 0;
};

} // namespace topfloor
