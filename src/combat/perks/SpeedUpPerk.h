#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

/// The agent runs faster for the whole level.
class SpeedUpPerk : public PlayerPerk {
public:
    static void Describe(Fields<SpeedUpPerk>& fields);

    /// What the agent's base speed is multiplied by.
    float speedupK = 1.25f;

protected:
    void Start() override;
};

} // namespace topfloor
