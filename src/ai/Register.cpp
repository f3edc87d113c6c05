#include "ai/Register.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyRagdoll.h"
#include "ai/NoiseTransmitter.h"

namespace topfloor {

void RegisterAi(ClassRegistry& classes) {
    classes.Add<EnemyCollection, NoiseTransmitter, EnemyRagdoll>();
}

} // namespace topfloor
