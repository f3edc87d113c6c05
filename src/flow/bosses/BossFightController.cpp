/*
 * Plays the introduction of a boss fight and then hands control back to the player. Init finds the
 * opponent once: a boss, else a gem hoarder, else the golden guards. StartFightSequence holds the
 * player through SetupObjects, flies the camera to the opponent, shows the label, and after fixed
 * waits calls FlyBack and releases what it held. FightBegins ends the flight home and starts the
 * boss. The camera's resting distance and pitch are stored before the flight out, since FlyBack
 * returns to them.
 */
#include "flow/bosses/BossFightController.h"

#include "ai/body/EnemyArrow.h"
#include "ai/bosses/BossBaseFSM.h"
#include "ai/guards/GoldenJohnnyFSM.h"
#include "ai/guards/MultipleHealthJohnnyFSM.h"
#include "ai/senses/FieldOfView.h"
#include "combat/player/Character.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerControls2.h"
#include "engine/scene/Objects.h"
#include "engine/tween/Tween.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelManager.h"
#include "framework/SingletonTimer.h"
#include "ui/hud/UIBossFightLabel.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UILevelProgessNode.h"

namespace topfloor {
namespace {

/// What the gem rush's label says in place of a boss's name.
constexpr const char* gemRushName = "找到他们!";

// Null while there is no UI, so callers check the result before using it.
Ref<FloatingJoystick> StageJoystick() {
    return UIController::instance ? UIController::instance->Joystick() : nullptr;
}

} // namespace

void BossFightController::Describe(Fields<BossFightController>& fields) {
    fields.Add("toxic_id", &BossFightController::toxic_id);
    fields.Add("ice_id", &BossFightController::ice_id);
}

// Looks for the opponent itself, so it may be called before the level starts. The result is null
// when the fight is against a gem hoarder or golden guards.
Ref<BossBaseFSM> BossFightController::GetBoss() {
    Init();
    return boss;
}

void BossFightController::OnLevelStart() {
    Init();
    if (boss && UIConnector::instance) {
        if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) bar->GetObject().SetActive(true);
    }
    StartRoutine(StartFightSequence());
}

// Does not call Init, so OnLevelStart or GetBoss has to have run for the opponent to be known.
void BossFightController::StartBossFight() {
    StartRoutine(StartFightSequence());
}

// Each search runs only if the one before found nothing, so at most one of the three fields is
// filled. The flag is set even when all come back empty, so an opponent that appears later is not
// picked up.
void BossFightController::Init() {
    if (initted) return;
    boss = FindComponent<BossBaseFSM>();
    if (!boss) gemHoarder = FindComponent<GemHoarderFSM>();
    if (!boss && !gemHoarder) golden = FindComponents<GoldenJohnnyFSM>();
    initted = true;
}

void BossFightController::LabelInit() {
    if (!UIConnector::instance) return;
    const Ref<UIBossFightLabel> label = UIConnector::GetBossFightLabel();
    if (!label) return;
    const Ref<LevelManager>& levels = LevelManager::instance;
    std::string name;
    if (levels && levels->GetGameModeType() == GameModeType::GemRush) {
        name = gemRushName;
    } else if (levels) {
        name = LevelManager::GetBossName(levels->CurrentPack());
    }
    // Stands for every fight without a boss, the golden guards included.
    UIBossFightLabel::BossType style = UIBossFightLabel::BossType::GemHoarder;
    if (boss) {
        style = boss->ID() == toxic_id ? UIBossFightLabel::BossType::Toxic
                : boss->ID() == ice_id ? UIBossFightLabel::BossType::Ice
                                       : UIBossFightLabel::BossType::Normal;
    }
    label->Init(style, name);
}

// Called with true to hold the stage and with false to release it, but two things are split with
// other methods. The game menu is hidden in FlyOut and only shown again here; the joystick's input
// is blocked here and unblocked in FlyBack.
void BossFightController::SetupObjects(bool sequenceStart) {
    const Ref<FloatingJoystick> joystick = StageJoystick();
    const Ref<Character> player = GameConnector::instance ? GameConnector::Player() : nullptr;
    if (sequenceStart) {
        if (joystick) joystick->blockInput = true;
        if (player) player->Stop();
        LabelInit();
    } else if (UIConnector::instance && UIConnector::GetGameMenu()) {
        UIConnector::GetGameMenu()->GetObject().SetActive(true);
    }
    if (GameConnector::instance && GameConnector::PlayerControls()) {
        GameConnector::PlayerControls()->SetEnabled(!sequenceStart);
    }
    if (joystick) joystick->GetObject().SetActive(!sequenceStart);
    // While the introduction runs, every cone sees the agent however far it stands.
    FieldOfView::ignorePlayerDistance = sequenceStart;
    // Tells OnDisable that the shared flag above is still set by this controller.
    holding = sequenceStart;
    if (boss) {
        boss->bossLook = sequenceStart;
    } else if (gemHoarder) {
        gemHoarder->LookAtPlayer(sequenceStart);
    }
}

Routine BossFightController::StartFightSequence() {
    const Ref<CameraController2>& camera = CameraController2::instance;
    pivot = camera->pivotTransform;
    arm = camera->armTransform;
    // Read before any tween moves them; a later reading would make the flight's position the one
    // to return to.
    baseDistance = pivot->LocalPosition().z;
    baseAngle = arm->LocalEulerAngles().x;
    if (boss) {
        focus = boss->GetTransform().Position();
    } else if (gemHoarder) {
        // Taken once, so the camera flies to where the opponent stood at the start.
        focus = gemHoarder->GetTransform().Position();
    } else {
        // The golden guards are framed by their middle.
        focus = Vec3(0);
        for (const Ref<GoldenJohnnyFSM>& guard : golden) focus += guard->GetTransform().Position();
        // Guards at x = 0, 3 and 6 give 3. Without guards the division is skipped and the focus
        // stays at the origin.
        if (!golden.empty()) focus /= static_cast<float>(golden.size());
    }
    arrow = nullptr;
    if (boss) arrow = boss->GetComponentInChildren<EnemyArrow>(Search::All);
    if (!boss && gemHoarder) arrow = gemHoarder->GetComponentInChildren<EnemyArrow>(Search::All);
    if (arrow) arrow->GetObject().SetActive(false);
    SetupObjects(true);
    SingletonTimer::AddTimer(stripHideDelay, {this, &BossFightController::HideProgressStrip});

    Transform& rig = camera->GetTransform();
    Sequence out(GetTransform());
    out.AppendInterval(flyOutDelay);
    out.AppendCallback({this, &BossFightController::FlyOut});
    // The two joined tweens run alongside this one, so position, distance and pitch arrive
    // together. The label appears only after that and fades after labelShowTime.
    out.Append(rig.TweenPosition(focus, flightTime).SetEase(Ease::InOutExpo));
    out.Join(pivot->TweenLocalPosition(Axis::Z, focusDistance, flightTime).SetEase(Ease::InOutExpo));
    out.Join(arm->TweenLocalEulerAngles(Vec3(focusPitch, 0, 0), flightTime).SetEase(Ease::InOutExpo));
    out.AppendCallback({this, [] {
                            if (UIConnector::instance && UIConnector::GetBossFightLabel()) {
                                UIConnector::GetBossFightLabel()->Appear();
                            }
                        }});
    out.AppendInterval(labelShowTime);
    out.AppendCallback({this, [] {
                            if (UIConnector::instance && UIConnector::GetBossFightLabel()) {
                                UIConnector::GetBossFightLabel()->Fade();
                            }
                        }});

    // These waits run beside the sequence and do not watch it, so flyBackAt has to cover
    // flyOutDelay and flightTime, or both flights would move the same transforms at once.
    co_await Seconds(flyBackAt);
    FlyBack();
    co_await Seconds(releaseAfter);
    if (arrow) arrow->GetObject().SetActive(true);
    SetupObjects(false);
}

void BossFightController::OnDisable() {
    // The cones' reach is shared by every scene: a level left during its introduction must not hand it on.
    if (holding) FieldOfView::ignorePlayerDistance = false;
    holding = false;
}

// Runs from a timer, so the UI is looked up afresh and may be gone by then.
void BossFightController::HideProgressStrip() {
    if (!UIController::instance) return;
    const Ref<UILevelProgessNode>& strip = UIController::instance->LevelProgressNode();
    if (strip && strip->GetObject().IsActive()) strip->Fade(false, false);
}

// The controller stays disabled from here until FightBegins, while the sequences move the camera's
// transforms.
void BossFightController::FlyOut() {
    if (UIConnector::instance && UIConnector::GetGameMenu()) UIConnector::GetGameMenu()->GetObject().SetActive(false);
    CameraController2::instance->SetEnabled(false);
}

// Heads for where the player stands now, or stays on the focus if there is no player. Unblocking
// the input does not yet free the player: the joystick's object and the controls stay off until
// SetupObjects(false).
void BossFightController::FlyBack() {
    const Ref<CameraController2>& camera = CameraController2::instance;
    Vec3 home = focus;
    if (GameConnector::instance && GameConnector::Player()) home = GameConnector::Player()->GetTransform().Position();
    Sequence back(GetTransform());
    back.Append(camera->GetTransform().TweenPosition(home, flightTime).SetEase(Ease::InOutExpo));
    back.Join(pivot->TweenLocalPosition(Axis::Z, baseDistance, flightTime).SetEase(Ease::InOutExpo));
    back.Join(arm->TweenLocalEulerAngles(Vec3(baseAngle, 0, 0), flightTime).SetEase(Ease::InOutExpo));
    back.AppendCallback({this, &BossFightController::FightBegins});
    if (const Ref<FloatingJoystick> joystick = StageJoystick()) joystick->blockInput = false;
}

// Runs when the flight home ends, independently of the release in StartFightSequence. Only a boss
// is told to start; a gem hoarder or the golden guards get no call here.
void BossFightController::FightBegins() {
    const Ref<CameraController2>& camera = CameraController2::instance;
    camera->SetEnabled(true);
    if (camera->thirdPerson) camera->StartGame();
    if (boss) boss->StartFight();
}

} // namespace topfloor
