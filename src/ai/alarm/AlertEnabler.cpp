/*
 * Passes an alarm on to the enemies, then switches on the lamps and, with sound on, the siren and
 * the timer that ends it. Both ways of raising it stop at once while `hasAlert` is false, and both
 * finish in `OnAlert`. `DisableAlert` is the common way out, reached from the timer, from the end
 * of gameplay and from destruction. The lamps are gathered once at the start, so a lamp created
 * later takes no part.
 */
#include "ai/alarm/AlertEnabler.h"

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertLight.h"
#include "combat/player/Character.h"
#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "framework/Helper.h"

namespace topfloor {

void AlertEnabler::Describe(Fields<AlertEnabler>& fields) {
    fields.Add("hasAlert", &AlertEnabler::hasAlert);
    fields.Add("alertTime", &AlertEnabler::alertTime);
}

void AlertEnabler::Start() {
    allAlertLamps = Helper::Find<AlertLight>();
    if (LevelEndFunctions::instance) {
        LevelEndFunctions::instance->EventGameplayFinished += {this, &AlertEnabler::DisableAlert};
    }
}

void AlertEnabler::Alert(Vec3 pos) {
    if (!hasAlert) return;
    if (EnemyCollection::instance) {
        // A copy: an alerted enemy may raise the alarm again from inside.
        const std::vector<Ref<EnemyFSM>> enemies = EnemyCollection::AllEnemies();
        for (const Ref<EnemyFSM>& enemy : enemies) enemy->Alert(pos);
    }
    OnAlert();
}

void AlertEnabler::AlertEveryoneExcept(const std::vector<Ref<EnemyFSM>>& alertedEnemies) {
    if (!hasAlert) return;
    Vec3 playerPos(0);
    if (GameConnector::instance && GameConnector::Player())
        playerPos = GameConnector::Player()->GetTransform().Position();
    if (EnemyCollection::instance) {
        const std::vector<Ref<EnemyFSM>> enemies = EnemyCollection::AllEnemies();
        for (const Ref<EnemyFSM>& enemy : enemies) {
            if (std::ranges::find(alertedEnemies, enemy) == alertedEnemies.end()) enemy->Alert(playerPos);
        }
    }
    OnAlert();
}

bool AlertEnabler::SirenPlaying() const {
    return alertEmitter && alertEmitter->IsPlaying();
}

void AlertEnabler::OnAlert() {
    for (const Ref<AlertLight>& lamp : allAlertLamps) {
        if (lamp) lamp->Activate();
    }
    if (!hasSound) return;
    // A siren that is still sounding is left alone, so a repeated alarm neither stacks a second
    // loop nor fades in again.
    if (!alertEmitter || !alertEmitter->IsPlaying()) {
        alertEmitter = AudioManager::PlayAtPosition(alertPlace, Vec3(0), true);
        if (alertEmitter) alertEmitter->TransitionVolumeCoefficient(0, 1, 0.5f);
    }
    // Every new alarm restarts the full alarm time.
    if (alertTimerObj) alertTimerObj->enabled = false;
    // With an alarm time of 10 s, alarms at 0 s and 6 s end together at 16 s, because the first
    // timer was disabled above.
    alertTimerObj = SingletonTimer::AddTimer(alertTime, {this, &AlertEnabler::DisableAlert});
}

// May run more than once for one alarm: a later run finds `alertEmitter` null and skips the siren.
void AlertEnabler::DisableAlert() {
    for (const Ref<AlertLight>& lamp : allAlertLamps) {
        if (lamp) lamp->Deactivate();
    }
    if (hasSound && alertEmitter) {
        if (alertEmitter->source) alertEmitter->source->Stop();
        alertEmitter = nullptr;
    }
}

} // namespace topfloor
