#pragma once

#include <memory>
#include <vector>

#include "economy/AudioPack.h"
#include "framework/SingletonMono.h"
#include "framework/SingletonTimer.h"

namespace topfloor {

class AlertLight;
class AudioEmitter;
class EnemyFSM;

/// The level's alarm. Raising it sends every enemy that is not fighting into the alarm's search, lights the lamps one
/// after another within a second and starts the siren; after the alarm time without a new alarm it all goes off.
class AlertEnabler : public SingletonMono<AlertEnabler> {
public:
    static void Describe(Fields<AlertEnabler>& fields);

    /// What the siren plays, looped.
    static constexpr AudioPack::AudioPlace alertPlace = AudioPack::AudioPlace::Alert;

    /// Raises the alarm at a place: every enemy, the dead included, hears of it.
    void Alert(Vec3 pos);
    /// Raises it at the agent's position for every enemy except those listed.
    void AlertEveryoneExcept(const std::vector<Ref<EnemyFSM>>& alertedEnemies);
    /// Darkens the lamps and stops the siren.
    void DisableAlert();

    bool HasAlert() const { return hasAlert; }
    void SetHasAlert(bool value) { hasAlert = value; }
    float AlertTime() const { return alertTime; }
    void SetAlertTime(float value) { alertTime = value; }
    bool HasSound() const { return hasSound; }
    void SetHasSound(bool value) { hasSound = value; }
    /// Whether the siren is sounding.
    bool SirenPlaying() const;

protected:
    void Start() override;
    void OnDestroy() override { DisableAlert(); }

private:
    void OnAlert();

    bool hasAlert = true;
    float alertTime = 10;
    std::vector<Ref<AlertLight>> allAlertLamps;
    std::shared_ptr<SingletonTimer::Timer> alertTimerObj;
    Ref<AudioEmitter> alertEmitter;
    bool hasSound = true;
};

} // namespace topfloor
