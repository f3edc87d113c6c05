/*
 * Checks the two kinds of gem rush, levels whose gold is held back during play and paid on a
 * result screen at the exit, plainly or tripled after a watched advert. Both rooms come from one
 * template, into which the second kind's mode is spliced. The main path runs from gold added in
 * the level, through the exit and the claim, to the screen's close, the cabin's rise and the next
 * level. Tests that watch the close subscribe a handler that counts in `closes`. The others cover
 * the alarm, the enemy counter and slow motion.
 */
#include <algorithm>
#include <vector>

#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/alarm/AlertEnabler.h"
#include "combat/player/AttackerModule.h"
#include "economy/money/MoneyAdder.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIButton.h"
#include "ui/rewards/UIGemRushScreen.h"

namespace topfloor {
namespace {

// The %s closes the LevelManager line, inside the overrides of the Flow object. What replaces it
// is either empty or a further component of the same object, so it has to begin with a line break
// and keep the indentation of LevelManager.
constexpr const char* rushRoom = R"(
- name: Floor
  FloorPlan:
    cellSize: 1
    legend: {"#": Wall, ".": {make: Floor, pattern: 0}}
    plan: |
      ###########
      #...#.....#
      #...#.....#
      #...#.....#
      ###########
- template: level/level
  overrides:
    Agent: {at: [1.5, 0, 1.5]}
    Flow:
      LevelManager: {levelsFlows: [flowtest/Flow]}%s
- {name: Exit, at: [2.5, 0, 3.5], PlainExit: {}}
- {template: enemies/alarm}
- {template: enemies/guard, name: GuardA, at: [7.5, 0, 2.5], turn: 90}
- {template: enemies/guard, name: GuardB, at: [9.5, 0, 1.5], turn: 90, Damageable: {health: 2}}
- {template: enemies/hoarder, name: Hoarder, at: [6.5, 0, 3.5], turn: 90}
)";

/// The second kind of gem rush in place of the first.
constexpr const char* secondKind = R"(
      GameModeController:
        gameModes:
          - GameModeGemRush2:
              gameModeType: GemRush
              levelManager: Flow
              levelEndFunctions: Flow
              levelStart: Flow
              uiGemRushScreen: {scene: core, object: GemRush}
              enemyCollection: Registries
              gameplayFlow: Flow
              levelProgressNode: Flow
              bossFightController: Flow
              uiGoalCounter: {scene: core, object: GoalCounter}
              widgetIcon: hud/goal_enemy)";

// Swaps the two characters of the mark for `extra`; the rest, braces included, stays as written.
// If the template lost its mark, find would return npos and replace would throw std::out_of_range.
std::string Room(const char* extra) {
    std::string text = rushRoom;
    text.replace(text.find("%s"), 2, extra);
    return text;
}

/// A contract whose first level is a gem rush of the first kind and whose second is one of the second kind, both
/// in the small campaign's two rooms, with an alarm. The game runs on a phone's screen and is played by taps.
class GemRush : public SmallCampaign {
protected:
    // Replaces the campaign that the base constructor wrote under the same name. The ordinary
    // level after the two rushes gives the second one a next level to open within the same
    // contract.
    GemRush() {
        Screen::SetSize(1080, 1920);
        Write("assets/flowtest.yaml", R"(
Tutor: {LevelPack: {levelsQueue: [{scene: levels/flowtest}]}}
Rush:
  LevelPack:
    levelsQueue:
      - {scene: levels/rushone, overrideLevelType: GemRush}
      - {scene: levels/rushtwo, overrideLevelType: GemRush}
      - {scene: levels/flowtest}
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [flowtest/Tutor]}
    cycleLocationPacks: [{levels: [flowtest/Rush]}]
)");
        Write("levels/rushone.yaml", Room(""));
        Write("levels/rushtwo.yaml", Room(secondKind));
        // Done once for all the tests here: the first rush is its contract's first level and would
        // otherwise wait behind the main menu.
        TakeTheOffer();
    }

    void OpenRush(int level) {
        Prefs::SetInt(LevelManager::currentPackKey, 1);
        Prefs::SetInt(LevelManager::currentLevelKey, level);
        Scenes::Load(level == 0 ? "levels/rushone" : "levels/rushtwo");
        ASSERT_TRUE(NextSceneLoaded());
        ASSERT_EQ(GameModeController::instance->GetActiveModeType(), GameModeType::GemRush);
        screen = FindComponent<UIGemRushScreen>(Search::All);
        ASSERT_TRUE(screen);
    }

    static int Balance() { return Prefs::GetInt("G_Money", 0); }

    /// The numbers that the screen's amount shows from now until it closes, each once, in order.
    std::vector<std::string> ShownUntilClosed(float timeout = 4) {
        std::vector<std::string> shown;
        // The condition also does the recording, once each time it is tried, and adds a text only
        // when it differs from the last one. It relies on a handler, subscribed by the test, that
        // counts the close, and on `closes` being 0 at the start. On a timeout the texts seen so
        // far are still returned, so the caller checks `closes` itself.
        PlayUntil(
            [&] {
                const std::string text = screen->MoneyCollectedText()->GetText();
                if (shown.empty() || shown.back() != text) shown.push_back(text);
                return closes > 0;
            },
            timeout);
        return shown;
    }

    Ref<UIGemRushScreen> screen;
    int closes = 0;
};

TEST_F(GemRush, TheTakingsArePaidOnceAtTheExitPlainlyOrTripledAfterAWatchedAdvert) {
    struct Case {
        const char* name;
        int level;
        // The advert's answer before the plain claim, if it is tried first.
        std::optional<bool> advertWatched;
        int paid;
        std::vector<std::string> countDown;
    };
    // The amount drops five times by a fifth of itself, rounded down. 23 / 5 gives 4, so 23 runs
    // through 19, 15, 11 and 7 to 3; 69 / 5 gives 13, so 69 runs through 56, 43, 30 and 17 to 4.
    const std::vector<Case> cases = {
        {"plain claim", 0, std::nullopt, 23, {"19", "15", "11", "7", "3"}},
        {"watched advert", 0, true, 69, {"56", "43", "30", "17", "4"}},
        {"advert closed early, then the plain claim", 1, false, 23, {"19", "15", "11", "7", "3"}},
        {"second kind, watched advert", 1, true, 69, {"56", "43", "30", "17", "4"}},
    };
    for (const Case& visit : cases) {
        SCOPED_TRACE(visit.name);
        // The cases share one store, so the balance left by the one before is overwritten to make
        // every sum below start from 100.
        Prefs::SetInt("G_Money", 100);
        OpenRush(visit.level);
        closes = 0;
        screen->EventClose += {screen, [this] { ++closes; }};
        MoneyAdder::AddGold(23, MoneyAdder::inLevelPlace);
        EXPECT_EQ(Balance(), 100) << "a gem rush's coins wait for the result screen";

        int rises = 0;
        LevelEndNode::instance->eventRise += {screen, [&rises] { ++rises; }};
        LevelEndNode::instance->GoInside();
        // Without ManualRise, PlainExit would end the level as soon as the agent is inside. With
        // it, the end waits for RiseManually.
        ASSERT_TRUE(LevelEndNode::instance->ManualRise) << "the cabin waits";
        // The game runs a little faster than the clock; its waits are in game time.
        float waited = 0;
        // The comma adds the frame's time before the screen is looked at, so the frame in which it
        // appears is counted as well.
        ASSERT_TRUE(PlayUntil([&] { return waited += Time::Delta(), screen->GetObject().IsActive(); }, 3));
        EXPECT_NEAR(waited, 1.5f, 2 * Time::Delta());
        EXPECT_EQ(screen->MoneyCollectedText()->GetText(), "23");
        Play(3);
        EXPECT_EQ(rises, 0) << "the cabin waits for the screen";

        // Asks whether the case tries the advert at all; the value inside, read with *, says
        // whether it is watched to the end. An advert closed early therefore enters here and goes
        // on to the plain claim.
        if (visit.advertWatched) {
            Sdk::Script().rewardedWatched = *visit.advertWatched;
            ASSERT_TRUE(TapWhenReady("GemRush/Advert"));
            Play(0.5f);
            if (*visit.advertWatched) {
                EXPECT_EQ(screen->MoneyCollectedText()->GetText(), "69");
            }
        }
        if (visit.paid == 23) {
            ASSERT_TRUE(TapWhenReady("GemRush/Claim", 4));
            EXPECT_EQ(Balance(), 123) << "the balance rises at once";
        } else {
            EXPECT_FALSE(screen->ClaimButton()->IsInteractable()) << "one choice only";
        }
        const std::vector<std::string> shown = ShownUntilClosed();
        // Compares the last five texts only, as the full amount can be recorded before the
        // count-down begins. The min keeps the range inside the vector when fewer were shown.
        EXPECT_EQ(std::vector(shown.end() - std::min<std::size_t>(shown.size(), 5), shown.end()), visit.countDown);
        ASSERT_EQ(closes, 1);
        EXPECT_EQ(rises, 1);
        EXPECT_EQ(Balance(), 100 + visit.paid);
        // The cabin rises, the strip shows the level done, and 2.2 s later the next level opens.
        ASSERT_TRUE(NextSceneLoaded(5));
        // Checked again in the next level, to show that the change of scene does not pay the
        // takings a second time.
        EXPECT_EQ(Balance(), 100 + visit.paid);
        EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey, 0), visit.level + 1);
        // The scripted answer would otherwise carry over into the next case.
        Sdk::Script().rewardedWatched.reset();
    }
}

TEST_F(GemRush, TheCountDownCloses65HundredthsAfterThePlainClaimAndAnAmountUnderFiveStaysAsItIs) {
    OpenRush(0);
    screen->EventClose += {screen, [this] { ++closes; }};
    // Shown directly, with no gold collected and no exit entered. In whole numbers 3 / 5 is 0, so
    // the five drops leave 3 on the screen.
    screen->Appear(3);
    ASSERT_TRUE(TapWhenReady("GemRush/Claim", 4));
    // The press was two frames ago.
    float waited = 2 * Time::Delta();
    std::vector<std::string> shown;
    PlayUntil(
        [&] {
            waited += Time::Delta();
            shown.push_back(screen->MoneyCollectedText()->GetText());
            return closes > 0;
        },
        2);
    ASSERT_EQ(closes, 1);
    // 0.15 s of count-down and 0.5 s of fading; each of the six waits ends on a whole frame.
    EXPECT_GE(waited, 0.65f - Time::Delta());
    // Five short waits and the fade can each run over by up to a frame, which takes up six of the
    // seven frames allowed.
    EXPECT_LE(waited, 0.65f + 7 * Time::Delta());
    EXPECT_TRUE(std::ranges::all_of(shown, [](const std::string& text) { return text == "3"; }));
    Play(1);
    EXPECT_FALSE(screen->GetObject().IsActive()) << "faded away";
    EXPECT_EQ(closes, 1);
}

TEST_F(GemRush, AClaimWhileTheAdvertPlaysPaysOnlyThePlainAmount) {
    OpenRush(0);
    screen->EventClose += {screen, [this] { ++closes; }};
    Prefs::SetInt("G_Money", 0);
    screen->Appear(10);
    ASSERT_TRUE(PlayUntil([&] { return screen->ClaimButton()->GetObject().IsActive(); }, 4));
    // The advert answers "watched" in the next frame; the plain claim is pressed before that, and the advert's
    // button again.
    Sdk::Script().rewardedWatched = true;
    // All three calls fall within one frame, so the plain claim is made before the advert can
    // answer.
    screen->OnClaimx3();
    screen->OnClaimx3();
    screen->OnClaim();
    Play(4);
    // Neither 30 for the advert nor 40 for both: the late answer finds the amount already claimed.
    EXPECT_EQ(Balance(), 10);
    EXPECT_EQ(closes, 1);
}

TEST_F(GemRush, TheAdvertsOfferIsReportedOncePerAppearance) {
    OpenRush(0);
    // Reads the log afresh at each call and looks for the advert's place anywhere in an entry's
    // text, so it does not depend on the field that holds it.
    const auto offers = [this] {
        return std::ranges::count_if(Analytics("reward_offer"), [](const nlohmann::json& entry) {
            return entry.dump().find(UIGemRushScreen::adPlace) != std::string::npos;
        });
    };
    // The log may hold offers from before this appearance, so only the difference is checked.
    const auto before = offers();
    screen->Appear(10);
    Play(3);
    EXPECT_EQ(offers() - before, 1);
}

TEST_F(GemRush, EveryBlowInTheFirstKindStretchesTheSilentAlarmAHundredfold) {
    OpenRush(0);
    const Ref<AlertEnabler> alarm = AlertEnabler::instance;
    ASSERT_TRUE(alarm);
    EXPECT_FALSE(alarm->HasSound());
    EXPECT_FLOAT_EQ(alarm->AlertTime(), 10);
    // A wound and a kill count alike, once for each call of DoDamage: 10 s becomes 1000 after this
    // blow and 100000 after the kill below.
    Get<Damageable>("GuardB")->DoDamage(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_FLOAT_EQ(alarm->AlertTime(), 1000);
    Kill("GuardA");
    EXPECT_FLOAT_EQ(alarm->AlertTime(), 100000);
    Play(1);
    EXPECT_FALSE(alarm->SirenPlaying());
}

TEST_F(GemRush, TheSecondKindCountsTheEnemiesLeftKeepsTheAlarmAndTheAgentUpright) {
    OpenRush(1);
    EXPECT_FALSE(GameConnector::PlayerAttacker()->Crawling);
    const auto count = [] { return Get<Text>("Count")->GetText(); };
    ASSERT_TRUE(Named("GoalCounter").IsActive());
    // Both guards and the hoarder count.
    EXPECT_EQ(count(), "3");
    Kill("GuardA");
    EXPECT_EQ(count(), "2");
    EXPECT_FLOAT_EQ(AlertEnabler::instance->AlertTime(), 10) << "blows do not alarm the level";
    EXPECT_FALSE(AlertEnabler::instance->HasSound());
}

TEST_F(GemRush, OnlyTheBlowOnAGemHoardersLastHitPointPlaysInSlowMotion) {
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        OpenRush(level);
        const auto preHit = [](std::string_view enemy) {
            EnemyCollection::instance->RaisePrehitEvent(*Get<EnemyFSM>(enemy));
            return Time::Scale() < 1;
        };
        Get<Damageable>("GuardB")->DoDamage(1, {1, 0, 0}, {1, 0, 0});
        // Both refusals have to come before the blow that does slow the game: from then on the
        // scale is below 1, and preHit would say true of any enemy.
        EXPECT_FALSE(preHit("GuardB")) << "a guard at its last hit point";
        EXPECT_FALSE(preHit("Hoarder")) << "three hit points left";
        // The hoarder starts with 3 hit points, so 2 leave the single one that makes the next blow
        // its last.
        Get<Damageable>("Hoarder")->DoDamage(2, {1, 0, 0}, {1, 0, 0});
        ASSERT_EQ(Get<Damageable>("Hoarder")->Health(), 1);
        EXPECT_TRUE(preHit("Hoarder"));
        EXPECT_FLOAT_EQ(CameraController2::instance->TargetDistance(), 0.8f);
    }
}

} // namespace
} // namespace topfloor
