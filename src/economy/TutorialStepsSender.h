#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class EnemyCollection;
class EnemyFSM;
class FloatingJoystick;
class LevelEndNode;
class LevelManager;
class LevelStart;
class UIBossKillScreen;
class UIBossRewardScreen;
class UIMainMenu2;
class UINewBossKillScreen;
class UIProposalScreen;
class UIRateUsScreen;

/// Reports the player's first steps through the game to analytics, as a funnel: the game loaded, the menu closed, the
/// first move, each ordinary guard down in the order of the floor, the boss down, the exit reached, and each screen
/// closed. Each step is named after its level, under the tutorial's funnel or its contract's. It speaks only in the
/// first contracts.
class TutorialStepsSender : public Behaviour {
public:
    static void Describe(Fields<TutorialStepsSender>& fields);

    static constexpr std::string_view PREF_FIRST_LOAD = "kFirstLoad";
    static constexpr std::string_view TUTOR_TUTORNAME = "tutorial";
    static constexpr std::string_view CONTRACT_TUTORNAME = "contract_";
    static constexpr std::string_view LEVEL_PREFIX = "lvl_";
    static constexpr std::string_view GAME_LOADED = "game_loaded";
    static constexpr std::string_view MENU_CLOSED = "tapped_to_start";
    static constexpr std::string_view JOYSTICK_APPEARED = "player_moved";
    static constexpr std::string_view SHOPITEM_PICKED = "shopitem_picked";
    static constexpr std::string_view SHOP_CLOSED = "shop_closed";
    static constexpr std::string_view BOSS_CONTINUE = "boss_continue_press";
    static constexpr std::string_view CONTRACT_NEXT = "contract_next_press";
    static constexpr std::string_view TUTOR_NEXT = "tutor_next_press";
    static constexpr std::string_view RATEUS_ENDED = "rateus_ended";
    static constexpr std::string_view ELEVATOR_ENTER = "elevator_risen";
    static constexpr std::string_view ENEMY_KILL_PREFIX = "enemy_";
    static constexpr std::string_view ENEMY_KILL_POSTFIX = "_killed";
    static constexpr std::string_view BOSS_KILL = "boss_killed";

    /// Sends one step of the current level, under the tutorial's funnel or the current contract's.
    void SendStep(std::string_view stepName) const;

protected:
    void Start() override;
    void Update() override;

private:
    void OnKill(EnemyFSM& enemy);

    int maxTutorStepsPack = 1;
    Ref<LevelManager> levelManager;
    Ref<FloatingJoystick> joystick;
    Ref<LevelStart> levelStart;
    Ref<EnemyCollection> enemyCollection;
    Ref<UIProposalScreen> proposalScreen;
    Ref<UIMainMenu2> mainMenu;
    Ref<UIBossKillScreen> tutorScreen;
    Ref<UIRateUsScreen> rateUsScreen;
    Ref<UINewBossKillScreen> contractCardsScreen;
    Ref<UIBossRewardScreen> bossRewardScreen;

    std::vector<Ref<EnemyFSM>> enemiesSorted;
    Ref<LevelEndNode> endNode;
    bool playerStarted = false;
    bool joystickSended = false;
    bool itemPicked = false;
};

} // namespace topfloor
