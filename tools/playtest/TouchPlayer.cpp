#include "TouchPlayer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "ai/bosses/BossBaseFSM.h"
#include "ai/hostages/HostageAI.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerControls2.h"
#include "combat/player/PlayerStatsHandler.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "flow/bosses/BossFightController.h"
#include "flow/exits/HelicopterAnim.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelStart.h"
#include "flow/modes/GameModeController.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"
#include "ui/shop/UIProposalScreen.h"
namespace topfloor {
namespace {

/// Where the steering finger goes down, as a share of the screen: low in the middle, clear of the buttons.
constexpr Vec2 steeringSpot{0.5f, 0.28f};
/// The saved count of the soft currency.
constexpr std::string_view moneyKey = "G_Money";

} // namespace

TouchPlayer::TouchPlayer(Options options) : options(options) {}

bool TouchPlayer::InPlay() const {
    if (!GameConnector::instance || !LevelStart::instance || !LevelEndFunctions::instance) return false;
    if (!LevelStart::instance->GameStarted() || LevelEndFunctions::instance->GameplayEnded()) return false;
    const Ref<PlayerStatsHandler>& stats = GameConnector::PlayerStats();
    const Ref<Character>& body = GameConnector::Player();
    if (!stats || !body || stats->Dead() || !body->IsEnabled()) return false;
    // A stick that is gone or held, as during a boss's introduction, takes no steering: a person lets go and waits.
    const Ref<FloatingJoystick> stick = UIController::instance ? UIController::instance->Joystick() : nullptr;
    if (stick && (!stick->GetObject().IsActive() || stick->blockInput)) return false;
    const Ref<PlayerControls2>& controls = GameConnector::PlayerControls();
    return !controls || controls->IsEnabled();
}

void TouchPlayer::NoteOutcomes() {
    const Ref<LevelEndFunctions> ends = LevelEndFunctions::instance;
    if (!ends) return;
    if (ends.Get() != levelEnd) {
        // A new level: forget the last one's plans.
        levelEnd = ends.Get();
        counted = false;
        flownOff = false;
        gathering = 0;
        offerSeen = false;
        triedBuying.clear();
        wasDead = false;
        corners.clear();
        givenUp.clear();
        chased.clear();
        chosenGuard = nullptr;
        chosenCage = nullptr;
        goal = Goal::None;
        modeName = LevelManager::instance ? std::string(EnumName(LevelManager::instance->GetGameModeType())) : "";
        const int contract = LevelManager::instance ? LevelManager::instance->CurrentPack() : 0;
        if (contracts.empty() || contracts.back().contract != contract) contracts.push_back({.contract = contract});
    }
    const Ref<PlayerStatsHandler>& stats = GameConnector::instance ? GameConnector::PlayerStats() : nullptr;
    const bool dead = stats && stats->Dead();
    if (stats && !contracts.empty()) {
        float& lowest = contracts.back().lowestHealth;
        lowest = std::min(lowest, dead ? 0.f : stats->Health() + stats->Armor());
    }
    if (dead && !wasDead) {
        ++deaths;
        if (!contracts.empty()) ++contracts.back().deaths;
        Log::Info("playtest: the agent died in {}", Scenes::Active()->Path());
    }
    wasDead = dead;
    // A shop room has no play: it is got through once its offer has come and gone.
    bool offerDone = false;
    if (modeName == EnumName(GameModeType::Shop) && UIConnector::instance) {
        const Ref<UIProposalScreen> offer = UIConnector::GetProposalScreen();
        const bool showing = offer && offer->GetObject().IsActive();
        offerDone = offerSeen && !showing;
        offerSeen = offerSeen || showing;
    }
    if (!counted && (ends->GameplayEnded() || offerDone) && !dead) {
        counted = true;
        ++levelsWon;
        if (!contracts.empty()) {
            ++contracts.back().levelsWon;
            contracts.back().money = Prefs::GetInt(moneyKey, 0);
        }
        continuedIn.clear();
        // The rules that the level ran under, which a boss's arena gets from what it holds.
        std::string mode = modeName.empty() ? "Default" : modeName;
        const Ref<GameModeController>& rules = GameModeController::instance;
        if (rules && rules->Active()) mode = std::string(EnumName(rules->GetActiveModeType()));
        ++modes[mode];
        const Ref<BossBaseFSM> boss =
            BossFightController::instance ? BossFightController::instance->GetBoss() : nullptr;
        if (boss && boss->GetDamageable() && boss->GetDamageable()->Died()) ++bosses[boss->ID()];
        // The freed hostages that went in with the agent: the exit has switched each one's own following off.
        int walkedIn = 0;
        for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
            if (!hostage->IsEnabled() && !hostage->Died() && hostage->State() == HostageAI::HostageState::Free)
                ++walkedIn;
        }
        hostagesOut += walkedIn;
        // Where the level lies in the campaign, so that a reader of the log knows what the save must hold from now.
        const Ref<LevelManager>& levels = LevelManager::instance;
        Log::Info("playtest: won {} with {} hostages after {:.1f} s, floor {} of contract {}", Scenes::Active()->Path(),
                  walkedIn, Time::SinceSceneLoad(), levels ? levels->CurrentLevel() : 0,
                  levels ? levels->CurrentPack() : 0);
    }
    if (counted && !flownOff) {
        const Ref<HelicopterAnim> helicopter = FindComponent<HelicopterAnim>();
        if (helicopter && !helicopter->Idle()) {
            flownOff = true;
            ++helicopterFlights;
            Log::Info("playtest: the helicopter flew off from {}", Scenes::Active()->Path());
        }
    }
}

void TouchPlayer::Frame(float deltaTime) {
    NoteOutcomes();
    if (tapFrames > 0) {
        if (--tapFrames == 0) Input::ReleaseFinger(tappingFinger);
        return;
    }
    if (InPlay()) {
        // Back in play after a death: the last choice made on the death screen was the way out.
        if (!wayOut.empty()) waysOut.push_back(std::exchange(wayOut, {}));
        screenCalm = 0;
        Steer(deltaTime);
    } else {
        Lift();
        TapScreens(deltaTime);
    }
}

void TouchPlayer::Lift() {
    if (fingerDown) Input::ReleaseFinger(steeringFinger);
    fingerDown = false;
}

void TouchPlayer::Hold(Vec2 drag) {
    const Vec2 screen = Screen::Size();
    if (!fingerDown) {
        fingerOrigin = screen * steeringSpot;
        Input::PressFinger(steeringFinger, fingerOrigin);
        fingerDown = true;
        return;
    }
    Input::MoveFinger(steeringFinger, fingerOrigin + drag * screen.x);
}

} // namespace topfloor
