#include "ai/Register.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyRagdoll.h"
#include "ai/NoiseTransmitter.h"
#include "ai/tuning/DataManager.h"

namespace topfloor {

void RegisterAi(ClassRegistry& classes) {
    classes.Add<EnemyCollection, NoiseTransmitter, EnemyRagdoll>();
    classes.Add<DataManager, MovementDataCollection, ShootingDataCollection, HearAlertDataCollection,
                BossPhasesDataCollection, TargetingDataCollection>();
    classes
        .Add<DataProvider, MovementModData, ShootingModData, HearAlertModData, BossPhasesModData, TargetingModData>();
}

} // namespace topfloor
