/*
 * Drives a level exit through its public calls and compares what it and a visiting unit write
 * down. The unit puts its run speeds and the exit's events into one list with times, so a single
 * comparison checks both order and timing. The exit's own diary shows which hooks its base called,
 * and so whether an attempt to enter was accepted, refused or ignored. Time passes only through
 * Step and Play, so a test must play long enough before it reads a diary.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Register.h"
#include "debugdraw/DDraw.h"
#include "engine/render/DebugLines.h"
#include "flow/exits/LevelEndNode.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// An exit that writes down what its base asks of it.
class DiaryExit : public LevelEndNode {
public:
    void RiseManually() override { diary.push_back("rise"); }
    std::vector<std::string> diary;

protected:
    // The number is how many units the base holds at that moment; an agent who goes in with no
    // unit taken in before leaves "setup with 0".
    void SetupAfterEnterEvent() override { diary.push_back("setup with " + std::to_string(users.size())); }
    void SetupOnFailedEnter(const std::string& problem) override { diary.push_back("refused: " + problem); }
    void UpdateActivity() override { diary.push_back(activated ? "on" : "off"); }
};

/// A unit that writes down its run speeds and the exit's three moments, with the time of each.
class DiaryUnit : public Behaviour, public IEnterEndNode {
public:
    Event<>& eventEntered() override { return entered; }
    Event<>& eventRotatedOutside() override { return outside; }
    Event<>& eventRotatedInside() override { return inside; }
    Transform& transform() override { return GetTransform(); }
    // Cuts the text to one decimal, so 0.8f, printed as "0.800000", becomes "0.8" and float noise
    // cannot break a comparison.
    void SetAnimationRunSpeed(float speed) override { Note("run " + std::to_string(speed).substr(0, 3)); }

    void Note(const std::string& what) { diary.push_back({what, Time::SinceSceneLoad()}); }
    struct Line {
        std::string what;
        float at;
    };
    std::vector<Line> diary;

private:
    void Awake() override {
        entered += {this, [this] { Note("entered"); }};
        outside += {this, [this] { Note("outside"); }};
        inside += {this, [this] { Note("inside"); }};
    }
    Event<> entered, outside, inside;
};

// The exit stands at z 10, so its waypoints lie at (0, 0, 8) and (2, 0, 8) in the world, and the
// unit starts 4 units before the first.
class ExitNode : public EngineTest {
protected:
    ExitNode() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<DiaryExit, DiaryUnit, CountingEnemy, DiaryMovement, SingletonTimer>();
        LoadScene(R"(
- {name: Timers, SingletonTimer: {}}
- {name: Enemies, EnemyCollection: {}}
# Asleep: only its events are raised.
- {name: Guard, active: false, CountingEnemy: {}, DiaryMovement: {}, Damageable: {health: 2}}
- name: Exit
  at: [0, 0, 10]
  DiaryExit: {relativeCharPos0: [0, 0, -2], relativeCharPos1: [2, 0, -2], charPos0Speed: 2, charPos1Speed: 1,
              deactivatedText: "FIND THE KEY"}
- {name: Unit, at: [0, 0, 4], DiaryUnit: {}}
)");
        Step();
        exit = Get<DiaryExit>("Exit");
        unit = Get<DiaryUnit>("Unit");
    }

    std::vector<std::string> Moments() const {
        std::vector<std::string> moments;
        for (const auto& line : unit->diary) moments.push_back(line.what);
        return moments;
    }
    // Gives the time of the first matching line, or -1 if there is none, which lies far outside
    // the tolerances below, so a missing moment fails too.
    float TimeOf(const std::string& what) const {
        for (const auto& line : unit->diary)
            if (line.what == what) return line.at;
        return -1;
    }
    // Announces an attack on the guard without hurting it; the exit only has the event to go by.
    void PreHit() { EnemyCollection::instance->RaisePrehitEvent(*Get<CountingEnemy>("Guard")); }

    Ref<DiaryExit> exit;
    Ref<DiaryUnit> unit;
};

TEST_F(ExitNode, WalksAUnitToItsWaypointThenItsPlaceAndRaisesItsMomentsInOrder) {
    const float start = Time::SinceSceneLoad();
    // The place is relative to the exit: (0, 0, 1) becomes (0, 0, 11), 3 units past the first
    // waypoint.
    exit->TakeUnitInside(*unit, {0, 0, 1}, 180, false, 1, 0.5f);
    EXPECT_NEAR(unit->GetTransform().EulerAngles().y, 0, 0.01f) << "it faces the first waypoint at once";
    Play(6.5f);
    using testing::ElementsAre;
    // The unit stops at the waypoint before the last leg starts, and "outside" comes after the new
    // run speed is set. The whole walk takes 6.1 s, so the 6.5 s played cover the last turn.
    EXPECT_THAT(Moments(), ElementsAre("run 1.0", "run 0.0", "run 0.8", "outside", "run 0.0", "entered", "inside"));
    // Wait 0.5, 4 units at 2 a second, turn 0.2, 3 units at 1 a second, turn 0.4.
    EXPECT_NEAR(TimeOf("outside") - start, 0.5f + 2 + 0.2f, 0.05f);
    EXPECT_NEAR(TimeOf("entered") - start, 0.5f + 2 + 0.2f + 3, 0.05f);
    EXPECT_NEAR(TimeOf("inside") - start, 0.5f + 2 + 0.2f + 3 + 0.4f, 0.05f);
    EXPECT_THAT(unit->GetTransform().Position(), IsNear({0, 0, 11}));
    EXPECT_NEAR(unit->GetTransform().EulerAngles().y, 180, 0.01f);
}

TEST_F(ExitNode, AFarUnitIsBroughtWithinTwentyOfTheWaypointAndTheSecondLegIsOptional) {
    unit->GetTransform().SetPosition({0, 0, -30});
    exit->TakeUnitInside(*unit, {2, 0, 0}, 90, true, 2, 0);
    // The first waypoint is at z 8, so 20 units before it is z -12. The unit is moved there within
    // the call, before any frame runs.
    EXPECT_THAT(unit->GetTransform().Position(), IsNear({0, 0, -12}));
    Play(12);
    // The flag set to true adds the second waypoint, which shows as one more stop and start ("run
    // 0.0", "run 0.8") before "outside".
    EXPECT_THAT(Moments(), testing::ElementsAre("run 1.0", "run 0.0", "run 0.8", "run 0.0", "run 0.8", "outside",
                                                "run 0.0", "entered", "inside"));
    EXPECT_THAT(unit->GetTransform().Position(), IsNear({2, 0, 10}));
}

TEST_F(ExitNode, TheAgentCannotGoInWithinASecondOfStartingAnAttackUnlessAKillFollowed) {
    PreHit();
    Play(0.5f);
    exit->GoInside();
    EXPECT_FALSE(exit->Gone());
    // By the next attempt 1.2 s have passed since the first attack but only 0.7 s since this one,
    // so the exit must measure from the latest.
    PreHit();
    Play(0.7f);
    exit->GoInside();
    EXPECT_FALSE(exit->Gone()) << "a second attack starts the second again";
    EnemyCollection::instance->RaiseKillEvent(*Get<CountingEnemy>("Guard"));
    int entries = 0;
    exit->eventEnter += {unit, [&entries] { ++entries; }};
    // Called twice on purpose: the first call goes in, and the second must not raise the event
    // again.
    exit->GoInside();
    exit->GoInside();
    EXPECT_TRUE(exit->Gone());
    EXPECT_EQ(entries, 1);
    // The two attempts blocked by an attack leave no "refused" line; only a closed exit tells the
    // player why.
    EXPECT_THAT(exit->diary, testing::ElementsAre("setup with 0"));
}

// The attempts come at about 0, 4 and 5.2 s. The one at 4 s falls within the five seconds and
// writes nothing, so two refusals remain of three. Closing twice with the same text writes "off"
// once, and the text given to Activate is the one shown, not the scene's.
TEST_F(ExitNode, AClosedExitRefusesAtOnceThenEveryFiveSeconds) {
    exit->Activate(false, "FIND THE HOSTAGES!");
    exit->Activate(false, "FIND THE HOSTAGES!");
    Step();
    exit->GoInside();
    Play(4);
    exit->GoInside();
    Play(1.2f);
    exit->GoInside();
    exit->Activate(true, "");
    exit->GoInside();
    EXPECT_THAT(exit->diary, testing::ElementsAre("off", "refused: FIND THE HOSTAGES!", "refused: FIND THE HOSTAGES!",
                                                  "on", "setup with 0"));
}

class ExitNodeMarks : public EngineTest {};

TEST_F(ExitNodeMarks, OnlyTheDeveloperSeesABoxAtEachOfTheTwoWaypoints) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        // The developer setting belongs to the launch, so each pass starts the engine anew and
        // registers its classes again before loading the scene.
        Restart([developer](LaunchSettings& settings) { settings.developer = developer; });
        Register<DDraw, DiaryExit>();
        LoadScene(R"([{name: Debug, DDraw: {}},
            {name: Exit, at: [0, 0, 10], DiaryExit: {relativeCharPos0: [0, 0, -2], relativeCharPos1: [2, 0, -2]}}])");
        Step(2);
        // Twelve edges a box.
        EXPECT_EQ(Use<DebugLines>().Count(), developer ? 24u : 0u);
    }
}

} // namespace
} // namespace topfloor
