#pragma once

#include "combat/props/DamageReaction.h"
#include "economy/AudioPack.h"

namespace topfloor {

/// The sounds of a body's hits and of its death.
class SoundsOnDamage : public DamageReaction {
public:
    using AudioPlace = AudioPack::AudioPlace;

    static void Describe(Fields<SoundsOnDamage>& fields);

private:
    void OnDamage() override;
    void OnDeath() override;

    AudioPlace onHit = AudioPlace::Enemy_Hit;
    AudioPlace onDeath = AudioPlace::Enemy_Death;
};

} // namespace topfloor
