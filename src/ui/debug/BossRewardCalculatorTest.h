#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class BossReward;

/// A developer's check of the boss reward's picker: at its start it draws fifteen rewards in a row, prices each for
/// a few balances, and writes them to the log.
class BossRewardCalculatorTest : public Behaviour {
public:
    static void Describe(Fields<BossRewardCalculatorTest>& fields);

    Ref<BossReward> bossWrapper;

private:
    void Start() override;
};

} // namespace topfloor
