#pragma once

#include "economy/PlayerItem.h"

namespace topfloor {

class ParticleSystem;

/// One more life: the first death after buying it stands the agent up again at the level's start. Spent once, it
/// stays spent across levels and launches until it is bought again.
class ExtraLifePerk : public PlayerPerk {
public:
    static void Describe(Fields<ExtraLifePerk>& fields);

    /// A fresh purchase grants a fresh extra life.
    void Bought() override;

    Ref<ParticleSystem> effectOnDeath;
    /// Seconds from the death to the burst, and to the agent standing up.
    float effectDelay = 0.5f;
    float wakeUpDelay = 1.5f;

protected:
    void Start() override;
};

} // namespace topfloor
