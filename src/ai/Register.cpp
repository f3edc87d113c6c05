/*
 * Enters this folder's behaviours and tuning data into the class registry, passing each type as a
 * template argument. The calls differ only in which classes they name, and no class is named
 * twice. The abstract bases from EnemyFSM.h, such as ModuleFSM and ShootingModFSM, are left out,
 * since no object can be made of them; concrete classes stand here instead.
 */
#include "ai/Register.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyRagdoll.h"
#include "ai/NoiseTransmitter.h"
#include "ai/alarm/AlertCamera.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/alarm/AlertLight.h"
#include "ai/body/BodyPing.h"
#include "ai/body/EnemyArrow.h"
#include "ai/body/MeleeBlow.h"
#include "ai/body/NoHitBetweenPhases.h"
#include "ai/body/NoHitToShield.h"
#include "ai/body/ParticlesOverlap.h"
#include "ai/bosses/BossFSM.h"
#include "ai/bosses/BossRunnerModFSM.h"
#include "ai/bosses/BossStreamFSM.h"
#include "ai/bosses/ShotgunBossFSM.h"
#include "ai/guards/GoldenJohnnyFSM.h"
#include "ai/guards/JohnnyFSM.h"
#include "ai/guards/MultipleHealthJohnnyFSM.h"
#include "ai/hostages/HostageAI.h"
#include "ai/hostages/HostageElevatorSpawner.h"
#include "ai/hostages/HostagesElevatorPositions.h"
#include "ai/hostages/QueuePositionsCalculator.h"
#include "ai/movement/MeleeRunnerModFSM.h"
#include "ai/movement/PatrolModFSM.h"
#include "ai/movement/RunAwayModFSM.h"
#include "ai/movement/SweepModFSM.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "ai/senses/FieldOfView.h"
#include "ai/senses/ProjectorTargetingFSM.h"
#include "ai/senses/WanderingModFSM.h"
#include "ai/senses/WanderingToHatchModFSM.h"
#include "ai/shooting/GrenadesShootModFSM.h"
#include "ai/shooting/ProjectileWeapons.h"
#include "ai/shooting/RifleShootModFSM.h"
#include "ai/shooting/SprayShootModFSM.h"
#include "ai/tuning/AdaptiveModeGoogleDocLinks.h"
#include "ai/tuning/BossBalanceData.h"
#include "ai/tuning/DataLoader.h"
#include "ai/tuning/DataManager.h"
#include "ai/turret/TurrelAimTargetFSM.h"
#include "ai/turret/TurrelFSM.h"
#include "ai/turret/TurrelPatrolFSM.h"
#include "ai/turret/TurrelShootingModuleFSM.h"
#include "combat/enemy/Projectile.h"
#include "combat/trails/UnitTrail.h"

namespace topfloor {

// A new class needs its header included above and one entry here.
void RegisterAi(ClassRegistry& classes) {
    // The first two derive from SingletonMono and are reached through `instance`, while a ragdoll
    // belongs to one enemy.
    classes.Add<EnemyCollection, NoiseTransmitter, EnemyRagdoll>();
    classes.Add<DataManager, MovementDataCollection, ShootingDataCollection, HearAlertDataCollection,
                BossPhasesDataCollection, TargetingDataCollection>();
    // Five kinds of tuning, movement, shooting, hearing, boss phases and targeting, each have a
    // collection in the call above and a ModData class here, so a new kind touches both lists.
    classes
        .Add<DataProvider, MovementModData, ShootingModData, HearAlertModData, BossPhasesModData, TargetingModData>();
    // Each module stands beside the data class of the same stem.
    classes.Add<PatrolModFSM, PatrolModData, SweepModFSM, SweepModData, RunAwayModFSM, RunAwayModData>();
    classes.Add<GoldenJohnnyFSM, JohnnyFSM, GemJohnnyFSM, MultipleHealthJohnnyFSM, HeavyJohnnyFSM, GemHoarderFSM>();
    classes.Add<BossRunnerModFSM, BossRunnerModData>();
    classes.Add<BossFSM, BossStreamFSM, ShotgunBossFSM>();
    // EnemyFSM looks its hearing module up as HearAlertMarkerModFSM, a type with no entry of its
    // own here; only the data class of that stem is listed.
    classes.Add<HearAlertMarkerModData, WanderingModFSM, WanderingModData>();
    classes.Add<WanderingToHatchModFSM, WanderingToHatchModData>();
    classes.Add<AlertEnabler, AlertLight, AlertCamera>();
    // Six data classes face four modules in the next call: the two cone ones have no module of the
    // same stem there.
    classes.Add<ConeShootingModData, TimedConeShootingModData, AKShootModData, ShotgunShootModData,
                InfiniteFireShootModData, ProjectileShootModData>();
    classes.Add<AKShootModFSM, ShotgunShootModFSM, InfiniteFireShootModFSM, ProjectileShootModFSM>();
    classes.Add<GrenadesShootModData, GrenadesShootModFSM, SprayShootModData, SprayShootModFSM>();
    classes.Add<MeleeRunnerModData, MeleeRunnerModFSM, MeleeBlow>();
    classes.Add<RifleShootModData, RifleShieldShootModData, RifleShootModFSM, RifleShieldShootModFSM>();
    classes.Add<BulletProjectile, StepsTrail>();
    classes.Add<ConeTargetingFSM, ConeTargetingData, ProjectorTargetingFSM, ProjectorTargetingData, FieldOfView>();
    classes.Add<EnemyArrow, BodyPing, ParticlesOverlap, NoHitBetweenPhases, NoHitToShield>();
    // No data class is named alongside these four.
    classes.Add<TurrelFSM, TurrelPatrolFSM, TurrelAimTargetFSM, TurrelShootingModuleFSM>();
    classes.Add<BossesBalanceDataSO, DataLoader, AdaptiveModeGoogleDocLinks>();
    classes.Add<QueuePositionsCalculator, HostagesElevatorPositions, HostageAI, HostageElevatorSpawner>();
}

} // namespace topfloor
