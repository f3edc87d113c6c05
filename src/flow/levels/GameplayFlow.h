#pragma once

#include <array>
#include <string>
#include <vector>

#include "economy/AudioPack.h"
#include "engine/math/Color.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class EnemyFSM;
class ShakeTransformEventData;
class UIGameMenu;

/// Gives play its rhythm: the base time scale and frame rate, the slow motion of decisive blows, and the feedback of
/// kills (a shake by the weapon's weight, a flash, a pulse, and combo words for kills in quick succession).
class GameplayFlow : public SingletonMono<GameplayFlow> {
public:
    static void Describe(Fields<GameplayFlow>& fields);

    static constexpr float timeScaleDefault = 1.1f;
    static constexpr float timeScaleSlowmo = 0.5f;
    static constexpr float killComboCollectionPhaseTime = 0.6f;
    static constexpr float killComboAdditionalPhaseTime = 0.4f;

    /// Slows the game down and moves the camera in; both come back by themselves unless `noPhaseTwo` is set.
    void GoSlowMo();

    bool InSlowMotion() const { return slowmoEnter || phaseTwo; }
    int KillComboCount() const { return killComboN; }

    std::array<std::string, 3> killComboWords{"双杀!", "三杀!", "横冲直撞!!!"};
    std::array<AudioPack::AudioPlace, 3> killComboAudio{
        AudioPack::AudioPlace::VO_DoubleKill, AudioPack::AudioPlace::VO_TripleKill, AudioPack::AudioPlace::VO_Rampage};

private:
    void Start() override;
    void Update() override;

    void SlowmoUpdate();
    /// Whether the pause screen holds the time; slow motion never writes over that.
    static bool Paused();
    /// The display that flashes and shows the combo words, when the canvas is there.
    static Ref<UIGameMenu> GameMenu();
    void KillComboUpdate(float deltaTime);
    void KillComboRefresh();
    void NotifyComboKill(int nMode);
    void ShakeKill();
    void ShakeKillWeak();
    void ShakeDeath();

    void OnEnemyDamage(EnemyFSM& enemy);
    void OnEnemyKill(EnemyFSM& enemy);
    void OnPlayerDamage(bool direct);
    void OnPlayerDeath();

    Ref<ShakeTransformEventData> shakeDeath;
    Ref<ShakeTransformEventData> shakeKill;
    Ref<ShakeTransformEventData> shakeKillWeak;
    std::vector<Color> comboKillColors;
    bool noPhaseTwo = false;

    bool slowmoEnter = false;
    bool phaseTwo = false;
    bool killComboStarted = false;
    bool killComboCollectionPhase = false;
    float killComboTimer = 0;
    int killComboN = 0;
};

} // namespace topfloor
