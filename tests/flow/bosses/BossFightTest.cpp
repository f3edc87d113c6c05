/*
 * Plays boss levels in a small campaign and checks them against the game's clock: the
 * introduction, the boss's look and label, its health bar, its death and the slow motion of the
 * last blow. OpenArena writes a contract and a room for the wanted boss and opens it; the tests
 * then fetch the live objects by name or through their static instances. PlayTo moves the clock to
 * a moment counted from a recorded start, and most timings are bracketed by a check just before
 * and one just after. One test opens a level without a boss to see the golden guards take its
 * place.
 */
#include "ai/EnemyCollection.h"
#include "ai/bosses/BossBaseFSM.h"
#include "ai/senses/FieldOfView.h"
#include "combat/player/FloatingJoystick.h"
#include "combat/player/PlayerControls2.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/bosses/BossAppearenceChanger.h"
#include "flow/bosses/BossFightController.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIBossFightLabel.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIController.h"

namespace topfloor {
namespace {

/// A room of the small campaign's kind with a boss of the given template in place of the guards, opened as the
/// first contract's second level. Its contract names no rules for it, so the boss in the scene decides them.
class BossFight : public SmallCampaign {
protected:
    void OpenArena(const std::string& boss = "enemies/boss_gunner") {
        Write("assets/flowtest.yaml", R"(
Tutor: {LevelPack: {levelsQueue: [{scene: levels/flowtest}]}}
First:
  LevelPack:
    levelsQueue: [{scene: levels/flowtest}, {scene: levels/flowtest}]
    bossMesh: people/boss_shotgun
    bossMaterial: materials/people/boss_ice
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [flowtest/Tutor]}
    cycleLocationPacks: [{levels: [flowtest/First]}]
)");
        // Each kind of boss has a room of its own, since a scene is read once.
        const std::string room = "bossroom_" + boss.substr(boss.rfind('/') + 1);
        WriteRoom(room, 9, 12, {5.5f, 0, 1.5f}, R"(
- {name: BossPoints, children: [{name: P0, at: [2.5, 0, 10.5]}, {name: P1, at: [8.5, 0, 10.5]}]}
- {template: )" + boss + R"(, name: TheBoss, at: [5.5, 0, 11.5], turn: 180, BossRunnerModFSM: {bossPoints: BossPoints}}
)");
        // Both indices count from 0, and the tutorial's pack is 0: (1, 1) is the second entry of
        // First, the contract that names the boss's mesh and material.
        ASSERT_TRUE(OpenRoom(room, 1, 1));
    }

    static Ref<BossBaseFSM> Boss() { return Get<BossBaseFSM>("TheBoss"); }
    /// A style of the label, or a part of the boss's bar, by its name in the canvas's display of play.
    template <class T>
    static Ref<T> OnCanvas(std::string_view path) {
        // The path starts below Hud, so "BossBar/Fill" means Hud/BossBar/Fill on the canvas.
        return UIConnector::instance->GetObject().FindChild("Hud")->FindChild(path)->GetComponent<T>();
    }
    static Ref<UIBossFightLabel> Label() { return UIConnector::GetBossFightLabel(); }
    // Both must be off to count as held: the agent's controls and the joystick's object. A false
    // result therefore says that at least one of them is back.
    static bool Held() {
        return !GameConnector::PlayerControls()->IsEnabled() &&
               !UIController::instance->Joystick()->GetObject().IsActive();
    }
    static bool CameraFollows() { return CameraController2::instance->IsEnabled(); }
    /// Plays until the game's clock, which runs a little fast in play, has gone on so far since `from`.
    bool PlayTo(double from, float seconds) {
        // Moments are absolute from `from`, so small overshoots don't add up: after PlayTo(start,
        // 1.95), PlayTo(start, 2.05) plays just the remaining 0.1 s. The extra second is a limit
        // that turns a stopped clock into a false result instead of an endless loop.
        return PlayUntil([=] { return Time::Precise() >= from + seconds; }, seconds + 1);
    }
};

TEST_F(BossFight, TheIntroductionHoldsTheAgentFliesToTheBossShowsItsNameAndThenTheFightBegins) {
    OpenArena();
    EXPECT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::Boss) << "the scene holds a boss";
    EXPECT_TRUE(UIConnector::GetBossHPBar()->GetObject().IsActive());
    EXPECT_TRUE(Held());
    EXPECT_TRUE(FieldOfView::ignorePlayerDistance);
    EXPECT_TRUE(Boss()->bossLook);
    // Level index 1 again, the one OpenArena opened.
    EXPECT_EQ(Label()->Label()->GetText(), LevelManager::GetBossName(1));
    EXPECT_EQ(Label()->Label(), OnCanvas<Text>("BossLabel/Boss")) << "an ordinary boss's style";

    // Taken once, right after the level opens; every later moment in this test is counted from it.
    const double start = Time::Precise();
    ASSERT_TRUE(PlayTo(start, 1.95f));
    EXPECT_TRUE(CameraFollows());
    ASSERT_TRUE(PlayTo(start, 2.05f));
    EXPECT_FALSE(CameraFollows()) << "the camera flies from 2 s";
    ASSERT_TRUE(PlayTo(start, 3.4f));
    EXPECT_TRUE(Label()->GetObject().IsActive()) << "the name pops up on arrival";
    // It is the camera controller's own transform that ends at the boss, within 0.01.
    EXPECT_THAT(CameraController2::instance->GetTransform().Position(), IsNear(Get("TheBoss")->Position(), 0.01f));
    ASSERT_TRUE(PlayTo(start, 4.95f));
    EXPECT_TRUE(Held());
    EXPECT_FALSE(Label()->GetObject().IsActive()) << "the name has shrunk away";
    ASSERT_TRUE(PlayTo(start, 5.05f));
    EXPECT_FALSE(Held()) << "the agent is free at 5 s";
    EXPECT_FALSE(FieldOfView::ignorePlayerDistance);
    EXPECT_FALSE(Boss()->bossLook);
    // Control returns at 5 s but the boss wakes at 5.3 s, so the agent has a short head start.
    EXPECT_FALSE(Boss()->Active()) << "while the boss waits for the camera";
    ASSERT_TRUE(PlayTo(start, 5.35f));
    EXPECT_TRUE(Boss()->Active()) << "5.3 s";
    EXPECT_TRUE(CameraFollows());
}

TEST_F(BossFight, ALevelLeftDuringItsIntroductionLeavesTheConesTheirReach) {
    OpenArena();
    // One second is well before the 5 s at which the introduction would clear the flag itself. The
    // flag is static and outlives the scene, so without a reset on leaving, the next level would
    // begin with it set.
    Play(1);
    ASSERT_TRUE(FieldOfView::ignorePlayerDistance);
    Scenes::Load("levels/flowtest");
    ASSERT_TRUE(NextSceneLoaded());
    EXPECT_FALSE(FieldOfView::ignorePlayerDistance);
}

TEST_F(BossFight, TheBossWearsTheLookOfTheContractItEnds) {
    OpenArena();
    // The changer sits on the boss's root and the mesh is drawn by a child, so the renderer is
    // looked up below it.
    const Ref<SkinnedMeshRenderer> body =
        Get<BossAppearenceChanger>("TheBoss")->GetComponentInChildren<SkinnedMeshRenderer>();
    // The arena's default boss is the gunner, while the contract names the shotgun boss's mesh and
    // the ice material. Mesh and material are checked apart because the contract sets them apart.
    EXPECT_EQ(body->SharedMesh(), LoadAsset<Mesh>("people/boss_shotgun"));
    EXPECT_EQ(body->SharedMaterial(), LoadAsset<Material>("materials/people/boss_ice"));
}

TEST_F(BossFight, TheLabelsStyleFollowsTheKindOfBoss) {
    const struct {
        const char* boss;
        const char* style;
    } cases[] = {{"enemies/boss_toxic", "BossLabel/Toxic"},
                 {"enemies/boss_shotgun", "BossLabel/Boss"},
                 {"enemies/boss_ice", "BossLabel/Ice"}};
    for (const auto& kind : cases) {
        // Each turn opens another room, so Label() and OnCanvas() are asked again after it and no
        // reference is kept from the turn before.
        OpenArena(kind.boss);
        EXPECT_EQ(Label()->Label()->GetObject().Name(), OnCanvas<Text>(kind.style)->GetObject().Name()) << kind.boss;
    }
}

TEST_F(BossFight, TheBossDyingWinsTheLevelAfterItsFallAndItsBarFollowsEachHit) {
    OpenArena();
    // Past the 5.3 s at which the boss becomes active, so the hits land in the fight and not in
    // the introduction.
    Play(5.5f);
    const Ref<Damageable> hitPoints = Boss()->GetDamageable();
    hitPoints->DoDamage(1, {0, 0, -1}, {0, 0, 1});
    Step();
    const Ref<Image> fill = OnCanvas<Image>("BossBar/Fill");
    // The bar shows the share of health left: with a maximum of 10, one point of damage would
    // leave 9 / 10 = 0.9.
    EXPECT_FLOAT_EQ(fill->FillAmount(), (hitPoints->HealthMax() - 1) / hitPoints->HealthMax());

    // No frame is played between this blow and the next check, so the bar has to be moved within
    // the DoDamage call.
    hitPoints->DoDamage(hitPoints->Health(), {0, 0, -1}, {0, 0, 1});
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0) << "the death blow moves the bar too";
    const double death = Time::Precise();
    // The win is expected 1.5 s after the death: not yet at 1.45 s, done at 1.55 s.
    ASSERT_TRUE(PlayTo(death, 1.45f));
    EXPECT_FALSE(LevelEndFunctions::instance->GameplayEnded()) << "the fall plays first";
    ASSERT_TRUE(PlayTo(death, 1.55f));
    EXPECT_TRUE(LevelEndFunctions::instance->GameplayEnded());
}

TEST_F(BossFight, OnlyTheBlowOnABossAtItsLastHitPointPlaysInSlowMotion) {
    OpenArena();
    Play(5.5f);
    const Ref<Damageable> hitPoints = Boss()->GetDamageable();
    // Leaves exactly two hit points whatever the boss's maximum is: from 10 it would deal 8.
    hitPoints->DoDamage(hitPoints->Health() - 2, {0, 0, -1}, {0, 0, 1});
    // The game's clock runs a little fast in play, so the scale is compared with this recorded
    // value and not with 1.
    const float playing = Time::Scale();
    // Announces a coming blow without dealing it, so health stays at 2. The decision for slow
    // motion rests on the health before the hit.
    EnemyCollection::instance->RaisePrehitEvent(*Boss());
    EXPECT_FLOAT_EQ(Time::Scale(), playing) << "two hit points left";
    hitPoints->DoDamage(1, {0, 0, -1}, {0, 0, 1});
    // The same announcement with one hit point left, which now slows the clock and brings the
    // camera's distance to 0.8.
    EnemyCollection::instance->RaisePrehitEvent(*Boss());
    EXPECT_LT(Time::Scale(), 1);
    EXPECT_FLOAT_EQ(CameraController2::instance->TargetDistance(), 0.8f);
}

TEST_F(BossFight, WithoutABossTheIntroductionFramesTheGoldenGuardsAndLeavesTheBarOff) {
    TakeTheOffer();
    Open(1, 0);
    const Ref<BossFightController> fight = BossFightController::instance;
    ASSERT_FALSE(fight->GetBoss());
    // The framed point is the middle between the two, so the position checked at the end holds for
    // exactly this pair.
    ASSERT_EQ(fight->Golden().size(), 2u);
    // Starts the introduction by hand, and the clock is read after it, so that the 3.4 s below
    // count from here.
    fight->OnLevelStart();
    EXPECT_FALSE(UIConnector::GetBossHPBar()->GetObject().IsActive());
    EXPECT_EQ(Label()->Label(), OnCanvas<Text>("BossLabel/GemHoarder"));
    const double start = Time::Precise();
    ASSERT_TRUE(PlayTo(start, 3.4f));
    EXPECT_THAT(CameraController2::instance->GetTransform().Position(), IsNear({8.5f, 0, 2}, 0.01f)) << "their middle";
}

/// The label on its own, on a canvas.
class BossLabel : public BossFight {};

TEST_F(BossLabel, PopsInWithoutACallbackAndRefusesAStyleItHasNot) {
    OpenArena();
    // The introduction is over by then and its name has shrunk away, so a label seen later was
    // raised by this test.
    Play(6);
    const Ref<UIBossFightLabel> label = Label();
    // A value outside the styles is forced in by the cast. The text is checked next because Init
    // has to refuse before it changes anything; a half-done Init would leave "Nobody" on the old
    // style.
    EXPECT_THROW(label->Init(static_cast<UIBossFightLabel::BossType>(4), "Nobody"), std::out_of_range);
    EXPECT_EQ(label->Label()->GetText(), LevelManager::GetBossName(1)) << "unchanged";
    label->Init(UIBossFightLabel::BossType::GemHoarder, "找到他们!");
    // Called without anything to run on arrival. Within 0.6 s the label must have grown to its
    // full scale of 1.
    label->Appear();
    Play(0.6f);
    EXPECT_TRUE(OnCanvas<Text>("BossLabel/GemHoarder")->GetObject().IsActive());
    EXPECT_THAT(label->GetTransform().LocalScale(), IsNear(Vec3(1), 1e-3f));
}

} // namespace
} // namespace topfloor
