/*
 * Runs a level around two lists: hostages holds those found at the start, hostageQueue the ones
 * who follow the agent, in order. Init spawns the carried-over hostages and subscribes to take and
 * death events; those handlers edit the queue, recount and redraw the counter. Update recounts as
 * well, to open or close the exit. Winning saves the queue for the next level's Init, or starts
 * the reward chain on the last level.
 */
#include "flow/modes/GameModeHostages.h"

#include <algorithm>

#include "ai/hostages/HostageAI.h"
#include "ai/hostages/HostageElevatorSpawner.h"
#include "ai/hostages/HostagesSaveLoadFunctions.h"
#include "combat/player/Character.h"
#include "economy/MusicPlayer.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Objects.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/modes/BossRewardChain.h"
#include "ui/contracts/UINewBossKillScreen.h"
#include "ui/hud/UIGoalCounter.h"
#include "ui/outfits/UIOutfitScreen.h"
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {

void GameModeHostages::Describe(Fields<GameModeHostages>& fields) {
    fields.Inherit<GameModeDefaultAbstract>();
    fields.Add("uiGoalCounter", &GameModeHostages::uiGoalCounter);
    fields.Add("widgetIcon", &GameModeHostages::widgetIcon);
    fields.Add("outfitsManager", &GameModeHostages::outfitsManager);
    fields.Add("uiOutfitScreen", &GameModeHostages::uiOutfitScreen);
    fields.Add("uiBossRewardScreen", &GameModeHostages::uiBossRewardScreen);
    fields.Add("uiBossCardsScreen", &GameModeHostages::uiBossCardsScreen);
}

void GameModeHostages::Init() {
    GameModeDefaultAbstract::Init();
    // A contract begins with nobody carried over.
    if (levelManager->CurrentLevel() == 0) HostagesSaveLoadFunctions::SaveState({});
    hostageQueue.clear();
    if (HostageElevatorSpawner::instance) {
        hostageQueue = HostageElevatorSpawner::instance->SpawnHostages(HostagesSaveLoadFunctions::GetHostagesAmount());
        HostagesSaveLoadFunctions::LoadSexes(hostageQueue);
    }
    // Searched after the spawn, so that hostages who rode in are counted and listened to as well
    // as those placed in the level.
    hostages = FindComponents<HostageAI>();
    if (uiGoalCounter) {
        uiGoalCounter->GetObject().SetActive(true);
        uiGoalCounter->SetSprite(widgetIcon);
    }
    UpdateAmount();
    UpdateCounter();
    player = GameConnector::Player();
    for (const Ref<HostageAI>& hostage : hostages) {
        hostage->EventTake += {&Owner(), [this](IUnit& unit) { OnHostageTake(unit); }};
        hostage->EventDeath() += {&Owner(), [this](IUnit& unit) { OnHostageDeath(unit); }};
    }
}

// Counts afresh from the list instead of adjusting totals, so repeated calls do no harm. Freed
// hostages count in both totals: with three alive and one freed the counter reads "1/3", and if a
// bound one dies it reads "1/2".
void GameModeHostages::UpdateAmount() {
    amountTaken = 0;
    amountLeft = 0;
    for (const Ref<HostageAI>& hostage : hostages) {
        if (!hostage || hostage->Died()) continue;
        ++amountLeft;
        if (hostage->Freed()) ++amountTaken;
    }
}

void GameModeHostages::UpdateCounter() {
    if (uiGoalCounter) uiGoalCounter->SetCounterText(std::to_string(amountTaken) + "/" + std::to_string(amountLeft));
}

void GameModeHostages::Update(float) {
    ++nTick;
    // Runs on ticks 5, 10, 15 and so on. The exit can close again: if the only freed hostage dies
    // while others live, amountTaken falls to 0.
    if (nTick % exitCheckPeriod != 0 || !endNode) return;
    UpdateAmount();
    endNode->Activate(amountTaken > 0, std::string(noHostagesText));
}

void GameModeHostages::OnHostageTake(IUnit& unit) {
    // The cast is unchecked and relies on Init subscribing this handler to HostageAI objects
    // alone.
    HostageAI& hostage = static_cast<HostageAI&>(unit);
    hostageQueue.push_back(&hostage);
    // The index is the place in the queue from 0, so the third hostage taken gets 2.
    hostage.SetIndex(static_cast<int>(hostageQueue.size()) - 1);
    UpdateAmount();
    UpdateCounter();
    if (uiGoalCounter) uiGoalCounter->StartTextAnim();
}

void GameModeHostages::OnHostageDeath(IUnit& unit) {
    HostageAI& dead = static_cast<HostageAI&>(unit);
    // A hostage who dies before being freed is not in the queue, and then nothing is erased.
    std::erase_if(hostageQueue, [&](const Ref<HostageAI>& h) { return h.Get() == &dead; });
    // Closes the gap: if the middle one of 0, 1, 2 dies, the last moves from 2 to 1.
    for (std::size_t i = 0; i < hostageQueue.size(); ++i) hostageQueue[i]->SetIndex(static_cast<int>(i));
    UpdateAmount();
    UpdateCounter();
    // Depends on Died() already being true when the event arrives, since UpdateAmount leaves out
    // only hostages who report it.
    if (amountLeft == 0) {
        if (const Ref<CameraController2>& camera = CameraController2::instance) {
            camera->ChangeCamDistance(lostCamDistance, lostCamSpeed);
            camera->target = dead.HitBone();
            camera->SetSmoothSpeed(camera->SmoothSpeed() * lostCamSmoothFactor);
        }
        if (uiGoalCounter) {
            uiGoalCounter->StopBlinking();
            const Ref<UIGoalCounter> counter = uiGoalCounter;
            uiGoalCounter->StartTextAnim({&Owner(), [counter] { counter->SkullAppears(); }});
        }
        levelEndFunctions->LoseGame();
        // OnElevatorEnter reads this flag and then skips AfterGameplayEnds.
        gameFailed = true;
        if (player) player->Stop();
        return;
    }
    if (!uiGoalCounter) return;
    uiGoalCounter->StartTextAnim();
    uiGoalCounter->StartBlinking();
    // Drops the timer of an earlier death, which would cut the new blinking short: with deaths at
    // 0 and 0.6 the blinking ends at 1.6, not at 1.
    if (blinkTimer) blinkTimer->enabled = false;
    const Ref<UIGoalCounter> counter = uiGoalCounter;
    blinkTimer = SingletonTimer::AddTimer(blinkTime, {&Owner(), [counter] { counter->StopBlinking(); }});
}

void GameModeHostages::OnElevatorEnter() {
    levelEndFunctions->GameplayEnds();
    if (uiGoalCounter) uiGoalCounter->TickAppears();
    if (!gameFailed) AfterGameplayEnds();
}

void GameModeHostages::WinLevel() {
    if (levelManager->IsLastLevel()) {
        // The queue is not saved on this path, as no further level of the contract needs it.
        SetBossFinish();
        return;
    }
    UpdateAmount();
    HostagesSaveLoadFunctions::SaveState(hostageQueue);
    levelEndFunctions->FinishLevel();
}

void GameModeHostages::SetBossFinish() {
    if (musicPlayer) musicPlayer->GoSilent();
    // Without an outfits manager the chain gets an empty skin reference.
    OpenBossRewardChain(Owner(), {uiOutfitScreen, uiBossRewardScreen, uiBossCardsScreen, levelEndFunctions},
                        outfitsManager ? outfitsManager->GetSkinBuyProposal() : Ref<PlayerSkin>());
}

} // namespace topfloor
