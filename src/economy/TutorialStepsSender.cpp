/*
 * Listens to the level's screens, joystick, exit and enemies, and turns their events into named
 * analytics steps. Start decides whether this contract is reported at all, wires the handlers and
 * fixes the order of the guards; after that the events call SendStep, directly or through OnKill.
 * The first move is the exception: it waits in a flag until Update sees that the game has started.
 * SendStep is the one way out to OrvikWrapper.
 */
#include "economy/TutorialStepsSender.h"

#include <algorithm>
#include <string>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/player/FloatingJoystick.h"
#include "economy/OrvikWrapper.h"
#include "engine/storage/Prefs.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "framework/DLog.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/menus/UIBossKillScreen.h"
#include "ui/menus/UIMainMenu2.h"
#include "ui/menus/UIRateUsScreen.h"
#include "ui/rewards/UIBossRewardScreen.h"
#include "ui/shop/UIProposalScreen.h"

namespace topfloor {

// The required references are those the code uses without a test; the optional ones are tested in
// Start, so a level may lack any of those screens.
void TutorialStepsSender::Describe(Fields<TutorialStepsSender>& fields) {
    fields.Add("maxTutorStepsPack", &TutorialStepsSender::maxTutorStepsPack);
    fields.Require("levelManager", &TutorialStepsSender::levelManager);
    fields.Add("joystick", &TutorialStepsSender::joystick);
    fields.Require("levelStart", &TutorialStepsSender::levelStart);
    fields.Require("enemyCollection", &TutorialStepsSender::enemyCollection);
    fields.Add("proposalScreen", &TutorialStepsSender::proposalScreen);
    fields.Add("mainMenu", &TutorialStepsSender::mainMenu);
    fields.Add("tutorScreen", &TutorialStepsSender::tutorScreen);
    fields.Add("rateUsScreen", &TutorialStepsSender::rateUsScreen);
    fields.Add("contractCardsScreen", &TutorialStepsSender::contractCardsScreen);
    fields.Add("bossRewardScreen", &TutorialStepsSender::bossRewardScreen);
}

// Pack 0 reports under "tutorial" and pack 1 under "contract_1". Levels count from 0 but are named
// from 1, so "boss_killed" on level index 2 is sent as "lvl_3_boss_killed".
void TutorialStepsSender::SendStep(std::string_view stepName) const {
    const int pack = levelManager->CurrentPack();
    const std::string funnel =
        pack == 0 ? std::string(TUTOR_TUTORNAME) : std::string(CONTRACT_TUTORNAME) + std::to_string(pack);
    const std::string step =
        std::string(LEVEL_PREFIX) + std::to_string(levelManager->CurrentLevel() + 1) + "_" + std::string(stepName);
    OrvikWrapper::TrackTutorialStep(funnel, step);
}

void TutorialStepsSender::Start() {
    // Leaves before any handler is wired, so later contracts send nothing; with the default limit
    // of 1, pack 2 is the first silent one.
    if (levelManager->CurrentPack() > maxTutorStepsPack) {
        GetObject().SetActive(false);
        return;
    }
    // The stored flag outlasts the level, so the load is reported once and not again on each
    // return to the first level.
    if (levelManager->CurrentPack() == 0 && levelManager->CurrentLevel() == 0 &&
        Prefs::GetInt(PREF_FIRST_LOAD, 0) == 0) {
        Prefs::SetInt(PREF_FIRST_LOAD, 1);
        SendStep(GAME_LOADED);
    }
    // Each screen's close, once it is wired, is one step.
    const auto step = [this](std::string_view name) { return Callback<>{this, [this, name] { SendStep(name); }}; };
    // The callbacks hold views of the class's constants, which outlive them. Pack and level are
    // looked up when an event fires, not here.
    if (mainMenu) mainMenu->EventClose += step(MENU_CLOSED);
    // Only notes the move; the joystick may appear before the game has started, so Update does the
    // sending.
    if (joystick) joystick->EventAppear += {this, [this] { playerStarted = true; }};
    if (proposalScreen) {
        // Further items acquired during this component's life are ignored, so the step is sent
        // once.
        proposalScreen->EventItemAcquire += {this, [this](Ref<PlayerItem>, bool) {
                                                 if (itemPicked) return;
                                                 itemPicked = true;
                                                 SendStep(SHOPITEM_PICKED);
                                             }};
        // On the first level the closing of the shop is not reported.
        if (levelManager->CurrentLevel() != 0) proposalScreen->EventClose += step(SHOP_CLOSED);
    }
    if (rateUsScreen) rateUsScreen->EventClose += step(RATEUS_ENDED);
    if (tutorScreen) tutorScreen->EventClose += step(TUTOR_NEXT);
    if (bossRewardScreen) bossRewardScreen->EventClose += step(BOSS_CONTINUE);
    if (contractCardsScreen) contractCardsScreen->EventClose += step(CONTRACT_NEXT);
    // The exit is taken from its static instance at this moment; one that is set later is not
    // hooked.
    endNode = LevelEndNode::instance;
    if (endNode) endNode->eventEnter += step(ELEVATOR_ENTER);

    // The floor's guards in the order that the agent meets them, from the start along +z.
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        // Bosses are left out because OnKill reports them under a step of their own, and so they
        // take no number from the ordinary guards.
        if (enemy && enemy->IsEnabled() && !enemy.As<BossBaseFSM>()) enemiesSorted.push_back(enemy);
    }
    // Positions are read once, so guards that walk about later keep their numbers; the stable sort
    // leaves guards with equal z in the order of the collection.
    std::ranges::stable_sort(enemiesSorted, {},
                             [](const Ref<EnemyFSM>& enemy) { return enemy->GetTransform().Position().z; });
    enemyCollection->EventEnemyKill += {this, &TutorialStepsSender::OnKill};
}

void TutorialStepsSender::Update() {
    // Needs both the joystick and a started game, in whichever order they come; `joystickSended`
    // keeps the following frames from repeating the step.
    if (playerStarted && levelStart->GameStarted() && !joystickSended) {
        joystickSended = true;
        SendStep(JOYSTICK_APPEARED);
    }
}

void TutorialStepsSender::OnKill(EnemyFSM& enemy) {
    if (dynamic_cast<BossBaseFSM*>(&enemy)) {
        SendStep(BOSS_KILL);
        return;
    }
    // Looks for the very same object, not an equal one. Guards that were disabled or absent during
    // Start are not in the list and end in the error below.
    const auto found =
        std::ranges::find_if(enemiesSorted, [&enemy](const Ref<EnemyFSM>& e) { return e.Get() == &enemy; });
    if (found == enemiesSorted.end()) {
        DLog::Error("No enemy for tutor steps sender", DLog::Level::Normal, this);
        return;
    }
    // The dead are never removed from the list, so the number is the place on the floor, not a
    // count of kills: if the third guard falls first, "enemy_3_killed" is sent.
    const auto position = std::distance(enemiesSorted.begin(), found) + 1;
    SendStep(std::string(ENEMY_KILL_PREFIX) + std::to_string(position) + std::string(ENEMY_KILL_POSTFIX));
}

} // namespace topfloor
