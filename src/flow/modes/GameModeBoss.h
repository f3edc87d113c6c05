#pragma once

#include "flow/modes/GameMode.h"

namespace topfloor {

class BossFightController;
class CameraController2;
class Character;
class EnemyCollection;
class EnemyFSM;
class FloatingJoystick;
class GameplayFlow;
class LevelEndFunctions;
class LevelManager;
class LevelProgressNodeHandler;
class LevelStart;
class MusicPlayer;
class OutfitsManager;
class PlayerSkin;
class UIBossHPBar;
class UIBossRewardScreen;
class UINewBossKillScreen;
class UIOutfitScreen;

/// A contract's boss level: play starts with the boss's introduction, the boss's last hit point goes in slow motion,
/// and its death wins the level through the reward screens.
class GameModeBoss : public GameMode {
public:
    static void Describe(Fields<GameModeBoss>& fields);

    void Init() override;
    void StartLevel() override;
    void Update(float delta) override;
    /// Ends the gameplay and opens the reward chain; only while the agent still has its body.
    void WinLevel() override;

private:
    /// The blow that is about to land on a boss at its last hit point plays in slow motion.
    void OnPreHit(EnemyFSM& enemy);
    /// The boss's death wins the level once its fall has played; other deaths change nothing.
    void OnEnemyDeath(EnemyFSM& enemy);
    void DisableProgressBar();
    void ShowBossHPBar();
    void SetBossFinish();

    Ref<LevelManager> levelManager;
    Ref<LevelProgressNodeHandler> levelProgressNode;
    Ref<LevelStart> levelStart;
    Ref<LevelEndFunctions> _levelEndFunctions;
    Ref<EnemyCollection> enemyCollection;
    Ref<GameplayFlow> gameplayFlow;
    Ref<BossFightController> bossFightController;
    Ref<UIBossHPBar> bossHPBar;
    Ref<OutfitsManager> outfitsManager;
    Ref<UIOutfitScreen> uiOutfitScreen;
    Ref<UIBossRewardScreen> uiBossRewardScreen;
    Ref<UINewBossKillScreen> uiBossCardsScreen;
    Ref<FloatingJoystick> floatingJoystick;
    Ref<Character> player;
    Ref<MusicPlayer> musicPlayer;
    Ref<CameraController2> cameraController;
};

} // namespace topfloor
