/*
 * Subscribes to the enemy collection's kill event at start and raises the shared value by one per
 * event; with no collection present, nothing is counted.
 */
#include "flow/levels/KillCounter.h"

#include "ai/EnemyCollection.h"

namespace topfloor {

void KillCounter::Describe(Fields<KillCounter>& fields) {
    fields.Add("kills", &KillCounter::kills);
}

void KillCounter::Start() {
    if (EnemyCollection::instance) {
        EnemyCollection::instance->EventEnemyKill += {this, [this](EnemyFSM& enemy) { OnKill(enemy); }};
    }
}

void KillCounter::OnKill(EnemyFSM&) {
    kills.SetValue(kills.Value() + 1);
}

} // namespace topfloor
