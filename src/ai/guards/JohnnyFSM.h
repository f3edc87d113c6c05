#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

class ITargetable;

/// The ordinary guard: it patrols, turns on its target as soon as it sees one, and searches when it loses it, hears a
/// noise, is alerted or finds a corpse, before it goes back to its patrol.
class JohnnyFSM : public EnemyFSM {
public:
    static constexpr int corpseCheckPeriod = 5;
    /// A noise nearer than this is the guard's own.
    static constexpr float ownNoiseDistance = 1.0f;

    /// Makes the guard search at a place without asking whether it heard.
    virtual void HearGuranteed(Vec3 hearPos);

protected:
    void Start() override;
    void Cycle(float delta) override;
    void CheckCorpses();
    /// The guard's ear on the level's noise bus.
    void Hear(Vec3 hearPos, Ref<ITargetable> source);
};

/// A guard that hears and searches but never fights: it walks its round, and looks about when a noise draws it.
class GemJohnnyFSM : public EnemyFSM {
protected:
    void Start() override;
    void Cycle(float delta) override;
    void Hear(Vec3 hearPos, Ref<ITargetable> source);
};

} // namespace topfloor
