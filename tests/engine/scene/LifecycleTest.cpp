/*
 * Checks in which order the engine runs hooks, routines, tweens, scene events and destruction.
 * Components note each hook in one shared list, `diary`, and a test loads a small YAML scene,
 * plays some frames and compares the list with the expected one, so both a missing line and an
 * extra one fail. A test can also hang a deed on a hook to act from inside it. The last tests
 * leave the hooks and look at look-ups, scene loading and the pacing of the main loop.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

std::vector<std::string> diary;

// Empties the list as it returns it, so the next expectation sees only what was noted since.
std::vector<std::string> TakeDiary() {
    return std::exchange(diary, {});
}

// Not a Behaviour, so that look-ups by a plain interface can be tested as well as those by class.
struct INamed {
    virtual ~INamed() = default;
};

/// Writes its hooks into the diary, and then does what the test has set for that hook.
struct Diarist : Behaviour, INamed {
    // The line goes in before the deed runs, so whatever the deed causes stands after it. Deeds
    // are found by the exact text: one for FixedUpdate would need the delta in its key, as in
    // "FixedUpdate 0.02".
    void Note(const std::string& hook) {
        diary.push_back(Name() + " " + hook);
        // Asking first matters: indexing alone would insert an empty function, and calling that
        // throws.
        if (deeds.contains(hook)) deeds[hook]();
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    std::map<std::string, std::function<void()>> deeds;
};

struct Early : Diarist {};
struct Late : Diarist {};

// The per-frame hooks live here and not in Diarist, so the other classes leave no line for every
// frame they play.
struct Busy : Diarist {
    void FixedUpdate() override { Note(fmt::format("FixedUpdate {}", Time::Delta())); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    Routine Wait() {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end of frame");
    }
};

class Lifetime : public EngineTest {
protected:
    Lifetime() {
        diary.clear();
        Register<Diarist, Early, Late, Busy>();
    }
};

TEST_F(Lifetime, AFrameRunsInOrder) {
    LoadScene("[{name: A, Busy: }]");
    const Ref<Busy> busy = Get<Busy>("A");
    busy->StartRoutine(busy->Wait());
    // With a duration of 0 the tween completes in the first frame, which shows that tweens run
    // after routines and before LateUpdate.
    busy->GetTransform().TweenScale(2, 0).OnComplete({busy, [busy] { busy->Note("tween"); }});
    // Asked for before the frame, yet the object still plays all of it; OnDisable and OnDestroy
    // come last.
    Destroy(busy->GetObject());
    // A frame of 0.05 s holds two fixed steps of 0.02 s, and the remaining 0.01 s is not enough
    // for a third.
    Step(1, 0.05f);
    EXPECT_THAT(TakeDiary(),
                ElementsAre("A Awake", "A OnEnable", "A Start", "A FixedUpdate 0.02", "A FixedUpdate 0.02", "A Update",
                            "A routine", "A tween", "A LateUpdate", "A end of frame", "A OnDisable", "A OnDestroy"));
}

TEST_F(Lifetime, TheWakeOrderHoldsAcrossScenesLoadedTogether) {
    Use<Lifecycle>().SetWakeOrder({.first = {&ClassOf<Early>()}, .last = {&ClassOf<Late>()}});
    Write("scenes/Shared.yaml", "[{name: C, Diarist: {enabled: false}}, {name: E, Early: }]");
    // The second load is asked for while the first is being carried out, so both scenes wake as
    // one group: E of Shared comes before B of Test1, and both scenes are reported loaded after
    // the last OnEnable.
    Use<Scenes>().EventActiveSceneChanged += [] {
        diary.emplace_back("changed");
        Scenes::Load("Shared", LoadMode::Additive);
    };
    Use<Scenes>().EventSceneLoaded += [](Ref<Scene> scene) { diary.push_back(scene->Name() + " loaded"); };

    // L is the parent of B but wakes after it, because the wake order outranks the hierarchy. Off
    // is inactive and writes nothing; C is only disabled, so it gets Awake but neither OnEnable
    // nor Start.
    LoadScene("[{name: L, Late: , children: [{name: B, Diarist: }, {name: Off, active: false, Diarist: }]}]");
    Step();
    EXPECT_THAT(TakeDiary(),
                ElementsAre("changed", "E Awake", "E OnEnable", "B Awake", "B OnEnable", "C Awake", "L Awake",
                            "L OnEnable", "Test1 loaded", "Shared loaded", "E Start", "B Start", "L Start"));
}

TEST_F(Lifetime, AComponentWakesAndStartsOnlyOnceHoweverItIsSwitched) {
    LoadScene("[{name: A, active: false, Diarist: {enabled: false}}, {name: Off, active: false}]");
    const Ref<Diarist> a = Get<Diarist>("A");
    // Enabling the component within its own Awake must not call OnEnable there and then: "still
    // waking" has to come first.
    a->deeds["Awake"] = [a] {
        a->SetEnabled(true);
        a->Note("still waking");
    };
    a->GetObject().SetActive(true);
    // Disabled again before a frame was played, so Start is held back until the component is next
    // enabled.
    a->SetEnabled(false);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A Awake", "A still waking", "A OnEnable", "A OnDisable"));

    a->SetEnabled(true);
    Step();
    // Moving under an inactive object disables the component just as a switch would. Waking that
    // parent brings a second OnEnable, but no second Awake or Start.
    a->GetTransform().SetParent(Get("Off"));
    Named("Off").SetActive(true);
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("A OnEnable", "A Start", "A OnDisable", "A OnEnable"));
}

TEST_F(Lifetime, ACopyIsSetUpThenWokenAndStartsBeforeItIsDrawn) {
    LoadScene("[{name: A, Busy: }, {name: Mould, active: false, Diarist: }]");
    // Lets A wake and start, and the next line throws those entries away. At 0.001 s a frame is
    // too short for a fixed step, so no FixedUpdate turns up later.
    Step(1, 0.001f);
    TakeDiary();
    Get<Busy>("A")->deeds["Update"] = [] {
        // The mould is inactive, so its copy is not woken before the callback has named it, given
        // it a deed and switched it on.
        Instantiate(Get<Diarist>("Mould"), {}, [](Diarist& copy) {
            copy.GetObject().SetName("Copy");
            copy.deeds["Awake"] = [&copy] { copy.Note("was set up"); };
            copy.GetObject().SetActive(true);
        });
    };
    Step(1, 0.001f);
    EXPECT_THAT(TakeDiary(), ElementsAre("A Update", "Copy Awake", "Copy was set up", "Copy OnEnable", "Copy Start",
                                         "A LateUpdate"));
}

TEST_F(Lifetime, AnExceptionIsLoggedWithItsPathAndTheFrameGoesOn) {
    LoadScene("[{name: Room, children: [{name: A, Busy: }, {name: B, Busy: }]}]");
    // Using an empty Ref throws in the middle of A's Update. The log names scene, path and class,
    // and B, which comes after A, still gets its Update.
    Get<Busy>("A")->deeds["Update"] = [] { Ref<Transform>()->Position(); };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("used an empty Ref<Transform> (in Test1:/Room/A, Busy)"));
    EXPECT_THAT(TakeDiary(), testing::Contains("B Update"));
}

TEST_F(Lifetime, DelayedDestructionFollowsScaledTime) {
    const Ref<Diarist> doomed = Spawn<Diarist>();
    const Ref<SceneObject> object = doomed->GetObject();
    Time::SetScale(0.5f);
    // At half speed one scaled second takes two played ones: 1.9 s make 0.95, which is too early,
    // and 0.2 s more make 1.05.
    Destroy(doomed, 1);
    Play(1.9f);
    EXPECT_TRUE(doomed);
    Play(0.2f);
    EXPECT_FALSE(doomed);
    EXPECT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<Diarist>());
}

TEST_F(Lifetime, LookUpsFindClassesInterfacesAndNames) {
    LoadScene(R"(
        - name: Hall
          Early:
          children:
            - {name: Hidden, active: false, Late: }
            - {name: Desk, Busy: {enabled: false}, children: [{name: Lamp}]}
    )");
    // Hall's Early and Desk's Busy count, the latter although it is disabled; Late is left out
    // because its object is inactive.
    EXPECT_EQ(FindComponents<INamed>().size(), 2u);
    EXPECT_FALSE(FindComponent<Late>());
    EXPECT_TRUE(FindComponent<Late>(Search::All));
    EXPECT_EQ(Named("Lamp").GetComponentInParent<Diarist>(), Get<Busy>("Desk"));
    EXPECT_EQ(Named("Desk").GetComponent("Diarist"), Get<Busy>("Desk"));
    // A path without a leading slash may begin at any depth; with one it must begin at a root, so
    // "/Lamp" finds nothing.
    EXPECT_EQ(FindObject("Desk/Lamp"), FindObject("/Hall/Desk/Lamp"));
    EXPECT_TRUE(FindObject("Lamp"));
    EXPECT_FALSE(FindObject("/Lamp"));
    EXPECT_FALSE(FindObject("Hidden"));
}

/// An object of many components answers look-ups from what it knows of their classes; adding or removing one must
/// change the answers at once.
TEST_F(Lifetime, LookUpsOnAnObjectOfManyComponentsFollowItsChanges) {
    std::string yaml = "[{name: Walls, children: [{name: Lamp}]";
    for (int i = 0; i < 20; ++i) yaml += fmt::format(", BoxCollider.{}: {{}}", i);
    LoadScene(yaml + "}]");
    SceneObject& walls = Named("Walls");
    // Asked before anything is added, so that a remembered "none" would be caught if adding did
    // not discard it.
    EXPECT_TRUE(walls.GetComponents<Behaviour>().empty());
    EXPECT_FALSE(walls.GetComponent<Diarist>());
    EXPECT_EQ(walls.GetComponents<Collider>().size(), 20u);

    const Ref<Late> late = walls.AddComponent<Late>();
    const Ref<Early> early = walls.AddComponent<Early>();
    // Both fit the base class; the one added first is the answer.
    EXPECT_EQ(walls.GetComponent<Diarist>(), late);
    EXPECT_THAT(walls.GetComponents<Behaviour>(), ElementsAre(late, early));
    EXPECT_EQ(Named("Lamp").GetComponentInParent<Early>(), early);

    Destroy(late);
    Step();
    EXPECT_EQ(walls.GetComponent<Diarist>(), early);
    EXPECT_THAT(walls.GetComponents<INamed>(), ElementsAre(early));
    Destroy(early);
    Step();
    EXPECT_TRUE(walls.GetComponents<Behaviour>().empty());
    EXPECT_FALSE(walls.GetComponent<INamed>());
}

TEST_F(Lifetime, ALoadReplacesAllButWhatIsKept) {
    Write("game.yaml", "scenes: [First, Second]");
    Write("scenes/First.yaml", "[{name: Room, Diarist: , children: [{name: Music, Diarist: }]}]");
    Write("scenes/Second.yaml", "");
    Write("scenes/Extra.yaml", "[{name: Extra}]");
    Restart();
    Register<Diarist>();

    const Ref<Scene> first = Scenes::Load(0);
    const Ref<Scene> extra = Scenes::Load("Extra", LoadMode::Additive);
    EXPECT_FALSE(first->IsLoaded());
    Step(2);
    EXPECT_EQ(Scenes::Active(), first);
    EXPECT_EQ(extra->BuildIndex(), -1);
    KeepAcrossLoads(Named("Music"));
    TakeDiary();

    EXPECT_FALSE(Scenes::Unload(first));
    EXPECT_TRUE(Scenes::Unload(extra, [] { diary.emplace_back("unloaded"); }));
    // Two loads in one frame: the later one wins, and First is not woken again.
    Scenes::Load("First");
    Scenes::Load("Second")->EventLoaded += [] { diary.emplace_back("arrived"); };
    Step();
    EXPECT_THAT(TakeDiary(), ElementsAre("unloaded", "Room OnDisable", "Room OnDestroy", "arrived"));
    EXPECT_EQ(Scenes::Active()->BuildIndex(), 1);
    EXPECT_FALSE(first || extra || FindObject("Extra"));
    EXPECT_TRUE(FindObject("Music"));
    EXPECT_THROW(Scenes::Load("Third"), std::invalid_argument);
}

TEST_F(Lifetime, TheLoopHoldsTheTargetRateAndCapsAStall) {
    struct Oversleeper : Clock {
        double Now() override { return now; }
        void SleepUntil(double time) override {
            // Each sleep ends 3 ms late. If that added up, 60 frames would be 0.18 s behind, far
            // outside the tolerance of 0.01. The stall of 5 s counts in full for unscaled time, 4
            // + 5 = 9, but scaled time stays near 4.
            now = time + 0.003 + (Time::Frame() == 90 ? 5 : 0);
            if (Time::Frame() == 60) afterSixtyFrames = now;
            if (Time::Frame() == 120) Application::Quit();
        }
        double now = 0;
        double afterSixtyFrames = 0;
    } clock;
    Time::SetTargetFrameRate(30);
    engine->Run(clock);
    EXPECT_NEAR(clock.afterSixtyFrames, 2, 0.01);
    EXPECT_NEAR(Time::Now(), 4, 0.11f);
    EXPECT_NEAR(Time::Unscaled(), 9, 0.11f);
}

} // namespace
} // namespace topfloor
