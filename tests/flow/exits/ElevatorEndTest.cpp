#include "ai/EnemyCollection.h"
#include "app/Register.h"
#include "engine/audio/Speakers.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Prefs.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/ElevatorEnd.h"
#include "flow/levels/LevelManager.h"
#include "support/EngineTest.h"
#include "support/SoundsHeard.h"

namespace topfloor {
namespace {

/// A unit that, like the agent and its hostages, asks the exit to take it in when the exit is entered, and writes
/// down the exit's three moments for it with their times.
class Rider : public Behaviour, public IEnterEndNode {
public:
    // These names are the keys a scene may set on a Rider. The follower sets all three and the
    // agent none, which leaves it in the middle, at normal speed, without delay.
    static void Describe(Fields<Rider>& fields) {
        fields.Add("place", &Rider::place);
        fields.Add("speedUp", &Rider::speedUp);
        fields.Add("delay", &Rider::delay);
    }

    Event<>& eventEntered() override { return entered; }
    Event<>& eventRotatedOutside() override { return outside; }
    Event<>& eventRotatedInside() override { return inside; }
    Transform& transform() override { return GetTransform(); }
    void SetAnimationRunSpeed(float) override {}

    // Gives -1 for a moment that has not come, so comparing a missing time with a recorded one
    // fails instead of throwing.
    float TimeOf(const std::string& what) const { return times.contains(what) ? times.at(what) : -1; }

private:
    void Start() override {
        entered += {this, [this] { times["entered"] = Time::Now(); }};
        outside += {this, [this] { times["outside"] = Time::Now(); }};
        inside += {this, [this] { times["inside"] = Time::Now(); }};
        // The exit does not look for its passengers: each one asks when the enter event comes. The
        // exit must therefore exist when a Rider starts, and the Riders must have started before
        // GoInside.
        LevelEndNode::instance->eventEnter +=
            {this, [this] { LevelEndNode::instance->TakeUnitInside(*this, place, 180, false, speedUp, delay); }};
    }

    Vec3 place{0};
    float speedUp = 1;
    float delay = 0;
    Event<> entered, outside, inside;
    std::map<std::string, float> times;
};

/// The real exit elevator at z = 10, with the agent's stand-in 4 before it and a follower that comes in after it,
/// faster, to its own place beside it.
class ExitElevator : public EngineTest {
protected:
    void Open(int level = 0) {
        Services::Install<Speakers>(Speakers::Output::Memory);
        // Stored before the scene brings in the LevelManager, so that the level index is in place
        // when the display is first set.
        Prefs::SetInt(LevelManager::currentLevelKey, level);
        RegisterGame(Use<ClassRegistry>());
        Register<Rider>();
        LoadScene(R"(
- {name: Timers, SingletonTimer: {}}
- {name: Enemies, EnemyCollection: {}}
- {name: Levels, LevelManager: {}}
- {template: economy/audio}
- {template: level/camera_rig}
- {template: level/elevator_end, at: [0, 0, 10]}
- {name: Agent, at: [0, 0, 6], Rider: {}}
- {name: Follower, at: [1, 0, 6], Rider: {place: [0.5, 0, 0.4], speedUp: 1.5, delay: 0.6}}
)");
        Step();
        exit = Get<ElevatorEnd>("Exit");
        // `risen` stays at -1 until this event, so the tests read a negative value as "not risen
        // yet".
        exit->eventRise += {exit, [this] { risen = Time::Now(); }};
    }

    /// Plays for that long, listening.
    void Watch(float seconds) {
        // Listens after every step, so sounds are counted over watched time. The division is
        // rounded because a float result a hair under a whole number would otherwise lose a frame.
        for (int frame = 0; frame < RoundToInt(seconds / frameTime); ++frame) {
            Step();
            heard.Listen(frameTime);
        }
    }

    static float DoorX(std::string_view door) { return Get(door)->Position().x; }
    static std::string Shown(std::string_view holder) {
        // Asked first, since a holder that is switched off may still carry a mesh. An active one
        // is matched against the ten digit meshes, and "?" stands for a mesh that is none of them.
        if (!Named(holder).IsActive()) return "off";
        const Ref<Mesh> mesh = Get<MeshFilter>(holder)->SharedMesh();
        for (int digit = 0; digit < 10; ++digit)
            if (mesh == LoadAsset<Mesh>("level/digit_" + std::to_string(digit))) return std::to_string(digit);
        return "?";
    }

    Ref<ElevatorEnd> exit;
    SoundsHeard heard;
    float risen = -1;
};

TEST_F(ExitElevator, TheDoorsOpenForTheAgentCloseBehindTheLastInAndTheCabinRisesWithEveryone) {
    Open();
    const float start = Time::Now();
    exit->GoInside();
    // Two at once, with no frame played: both riders ask during the enter event, and the
    // follower's delay puts off its walk and not its being counted.
    EXPECT_EQ(exit->Users().size(), 2u);
    EXPECT_TRUE(Named("Agent").GetTransform().IsChildOf(Named("Cabin").GetTransform())) << "it rides with the cabin";

    Watch(0.6f);
    // The closed leaf stands at 0.3 and slides by 0.58, so 0.88 is fully open in the checks that
    // follow.
    EXPECT_NEAR(DoorX("DoorL"), 0.3f + 0.58f, 0.01f) << "seen from inside, the left leaf slides to +x";
    EXPECT_NEAR(DoorX("DoorR"), -0.3f - 0.58f, 0.01f);
    const Ref<Rider> agent = Get<Rider>("Agent");
    const Ref<Rider> follower = Get<Rider>("Follower");

    Watch(1.1f);
    // 2 to the waypoint at 3.5 a second, a turn of 0.2 s, 2 to the middle at 2.6 a second.
    EXPECT_NEAR(agent->TimeOf("entered") - start, 2 / 3.5f + 0.2f + 2 / 2.6f, 0.05f);
    EXPECT_NEAR(DoorX("DoorL"), 0.88f, 0.01f) << "the follower is not in yet";
    EXPECT_NEAR(CameraController2::instance->TargetDistance(), ElevatorEnd::riseCamDistance, 1e-4f)
        << "the camera draws back once the agent has turned in";
    EXPECT_TRUE(CameraController2::instance->AxisStricted());
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_Out), 0);

    Watch(0.6f);
    // Fails as well if the follower has not entered within the 2.3 s watched so far, since its
    // time would be -1.
    EXPECT_GT(follower->TimeOf("entered"), agent->TimeOf("entered"));
    EXPECT_LT(DoorX("DoorL"), 0.88f) << "closing behind the follower";
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_Out), 1);
    EXPECT_LT(risen, 0);

    Watch(2.5f);
    // Counted from the follower's turn, not the agent's, because the last one in decides when the
    // cabin leaves.
    EXPECT_NEAR(risen - follower->TimeOf("inside"), 0.25f, 0.05f) << "the level ends as the cabin sets off";
    EXPECT_NEAR(DoorX("DoorL"), 0.3f, 0.01f);
    EXPECT_THAT(Get("Agent")->Position(), IsNear({0, 8, 10}, 0.01f)) << "carried up to the cabin's height";
    // Places are relative to the exit at z = 10: [0.5, 0, 0.4] gives x = 0.5 and z = 10.4, and the
    // ride adds 8 to the height.
    EXPECT_THAT(Get("Follower")->Position(), IsNear({0.5f, 8, 10.4f}, 0.01f));
    EXPECT_NEAR(Get("Agent")->EulerAngles().y, 180, 0.1f) << "facing back out of the cabin";
}

TEST_F(ExitElevator, AHeldExitStaysOpenUntilToldToRise) {
    Open();
    // Set during the enter event, before the riders have walked in, so the exit knows of the hold
    // before it could close its doors.
    exit->eventEnter += {exit, [this] { exit->ManualRise = true; }};
    exit->GoInside();
    // Longer than the 4.8 s in which the unheld ride above was finished, so a ride that ignored
    // the hold would show.
    Watch(6);
    EXPECT_LT(risen, 0);
    EXPECT_NEAR(DoorX("DoorL"), 0.88f, 0.01f);
    EXPECT_TRUE(CameraController2::instance->AxisStricted());
    EXPECT_NEAR(CameraController2::instance->TargetDistance(), 1, 1e-4f) << "the camera waits for the rise";
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_Out), 0);

    const float told = Time::Now();
    exit->RiseManually();
    // Checked without a step in between: the camera is told to draw back within the call.
    EXPECT_NEAR(CameraController2::instance->TargetDistance(), ElevatorEnd::riseCamDistance, 1e-4f);
    Watch(2.5f);
    // The same quarter of a second as in the unheld ride, here counted from the call.
    EXPECT_NEAR(risen - told, 0.25f, 0.05f);
    EXPECT_NEAR(DoorX("DoorL"), 0.3f, 0.01f);
    EXPECT_EQ(heard.Count(SoundsHeard::AudioPlace::Lift_Out), 1);
    EXPECT_NEAR(Get("Agent")->Position().y, 8, 0.01f);
}

TEST_F(ExitElevator, TheDisplayNamesTheFloorAboveTheLevelsIndex) {
    Open(0);
    // The number shown is the index plus 2: 0 gives 2, 8 gives 10 and 95 gives 97. A single digit
    // uses the holder One, two digits use Tens and Units.
    EXPECT_EQ(Shown("One"), "2");
    EXPECT_EQ(Shown("Tens"), "off");
    LevelManager::instance->currentLevel = 8;
    // Changing the level's index does not redraw the display here; SetNumber is called after each
    // change.
    exit->SetNumber();
    EXPECT_EQ(Shown("Tens"), "1");
    EXPECT_EQ(Shown("Units"), "0");
    LevelManager::instance->currentLevel = 95;
    exit->SetNumber();
    EXPECT_EQ(Shown("Tens"), "9");
    EXPECT_EQ(Shown("Units"), "7");
}

TEST_F(ExitElevator, AClosedExitTurnsItsArrowsAwayInRedUntilItOpensAgain) {
    Open();
    const Ref<MeshRenderer> arrow = Get<MeshRenderer>("ArrowFar");
    // Kept before closing, so that reopening can be checked to bring back this very material.
    const Ref<Material> open = arrow->SharedMaterial();
    exit->Activate(false, "FIND THE HOSTAGES!");
    EXPECT_EQ(arrow->SharedMaterial(), LoadAsset<Material>("materials/level/arrow_closed"));
    EXPECT_NEAR(arrow->GetTransform().EulerAngles().y, 180, 0.01f);
    // A closed exit ignores the call. The same call at the end goes through, so a refused attempt
    // must not use up the exit.
    exit->GoInside();
    EXPECT_FALSE(exit->Gone());
    exit->Activate(true, "");
    EXPECT_EQ(arrow->SharedMaterial(), open);
    EXPECT_NEAR(Get<MeshRenderer>("ArrowNear")->GetTransform().EulerAngles().y, 0, 0.01f);
    exit->GoInside();
    EXPECT_TRUE(exit->Gone());
}

} // namespace
} // namespace topfloor
