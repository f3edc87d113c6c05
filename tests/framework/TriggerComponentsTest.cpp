/*
 * Plays small YAML scenes through the engine and checks what the trigger components raise, hear
 * and do. The fixture writes one file of trigger assets, addressed as signals/enter and so on, and
 * a test body reaches the same asset through LoadAsset that a component in the scene names.
 * Listener components subscribe in Start, so tests that raise by hand take a step after loading
 * the scene. Results are then read from the listeners' notes or from engine state such as the time
 * scale or a body's velocity.
 */
#include <SDL2/SDL.h>

#include "engine/content/AssetLibrary.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Scenes.h"
#include "framework/Register.h"
#include "framework/SingletonPools.h"
#include "framework/TriggerActors.h"
#include "framework/TriggerReporters.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

/// Notes every raise of the trigger assets that the scene names.
struct Recorder : Behaviour {
    static void Describe(Fields<Recorder>& fields) { fields.Add("heard", &Recorder::heard); }
    void Start() override {
        for (const Ref<CollisionTrigger>& trigger : heard) {
            // The lambda keeps its own copy of the reference, so each entry reads the payload of
            // the trigger it was added to. Passing this as the owner ties the entry to the
            // recorder.
            trigger->AddCallback(this, {this, [this, trigger] {
                                            // A callback gets no arguments: the payload is read
                                            // back from the trigger while the raise is running. A
                                            // raise without a target is noted with an empty name.
                                            const Ref<SceneObject> target = trigger->Target();
                                            raises.push_back({trigger->Name(), target.IsSet() ? target->Name() : "",
                                                              trigger->Normal(), Time::Frame()});
                                        }});
        }
    }
    // A snapshot by value, because the trigger itself holds one payload and the next raise
    // replaces it.
    struct Raise {
        std::string trigger;
        std::string target;
        // Its meaning depends on the reporter: the offset to the other object for a volume, the
        // push for a solid contact.
        Vec3 normal;
        int frame;
    };
    std::vector<Ref<CollisionTrigger>> heard;
    std::vector<Raise> raises;
};

/// A simple trigger's listener, for counting.
struct Counter : Behaviour {
    static void Describe(Fields<Counter>& fields) { fields.Add("of", &Counter::of); }
    void Start() override {
        for (const Ref<SimpleTrigger>& trigger : of) trigger->AddCallback(this, {this, [this] { ++count; }});
    }
    std::vector<Ref<SimpleTrigger>> of;
    int count = 0;
};

class TriggerComponents : public EngineTest {
protected:
    TriggerComponents() {
        // Classes must be registered before LoadScene, since the scene text refers to them by
        // name.
        RegisterFramework(Use<ClassRegistry>());
        Register<Recorder, Counter>();
        Write("assets/signals.yaml", R"(
            enter: {CollisionTrigger: {}}
            stay: {CollisionTrigger: {}}
            exit: {CollisionTrigger: {}}
            inside: {CollisionTrigger: {}}
            still: {CollisionTrigger: {}}
            outside: {CollisionTrigger: {}}
            a: {SimpleTrigger: {}}
            b: {SimpleTrigger: {}}
            out: {SimpleTrigger: {}}
            other: {SimpleTrigger: {}}
            point: {Vector2Trigger: {}}
            shot: {SimpleTrigger: {}}
        )");
    }

    // Joins trigger and target as in "enter:Ball", so that one matcher checks both.
    static std::vector<std::string> Names(const std::vector<Recorder::Raise>& raises) {
        std::vector<std::string> names;
        for (const auto& raise : raises) names.push_back(raise.trigger + ":" + raise.target);
        return names;
    }
};

TEST_F(TriggerComponents, ThePrerequisitesOfAContact) {
    Register<Rigidbody>();
    LoadScene(R"(
        - {name: Any, TriggerOnCollision: {}}
        - {name: Named, TriggerOnCollision: {lookForName: Crate}}
        - {name: Bodied, TriggerOnCollision: {lookForComponent: Rigidbody}}
        - {name: Walled, TriggerOnCollision: {collisionLayer: Walls}}
        - {name: Crate}
        - {name: Crate (1), Rigidbody: {isKinematic: true}}
    )");
    // Layer 31 keeps Crate outside the Walls filter, which the last case relies on.
    Named("Crate").SetLayer(31);
    struct Case {
        const char* reporter;
        const char* other;
        bool passes;
    };
    // Each reporter with a filter sets a single one, so a failure points at that filter. The name
    // must match as a whole: "Crate (1)" is refused by a search for Crate, although it begins with
    // it. That same object passes the component filter because it carries the Rigidbody.
    const Case cases[] = {
        {"Any", "Crate", true},        {"Named", "Crate", true},   {"Named", "Crate (1)", false},
        {"Bodied", "Crate (1)", true}, {"Bodied", "Crate", false}, {"Walled", "Crate", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Get<TriggerOnCollision>(c.reporter)
                      ->CheckPrerequisites(TriggerOnCollision::PhysicsType::None, Named(c.other)),
                  c.passes)
            << c.reporter << " meets " << c.other;
    }
    // Any has no collider beside it, so there is no kind of contact for it to settle on even after
    // a step.
    Step();
    EXPECT_EQ(Get<TriggerOnCollision>("Any")->Type(), TriggerOnCollision::PhysicsType::None);
}

TEST_F(TriggerComponents, AVolumeReportsTheOffsetToTheOtherObject) {
    LoadScene(R"(
        - name: Zone
          at: [5, 1, 0]
          BoxCollider: {size: [2, 2, 2], isTrigger: true}
          TriggerOnCollision: {onEnter: signals/enter, onStay: signals/stay, onExit: signals/exit, lookForName: Ball}
        - name: Ball
          at: [5, 4, 0]
          SphereCollider: {radius: 0.5}
          Rigidbody: {}
        - name: Ears
          Recorder: {heard: [signals/enter, signals/stay, signals/exit]}
    )");
    // A reference to the live list, not a copy: it grows while the scene plays, which the
    // condition below depends on.
    const auto& raises = Get<Recorder>("Ears")->raises;
    // Zone spans y 0 to 2 and Ball starts at 4 with radius 0.5, so it falls in through the top and
    // out through the bottom. The limit of 3 ends the wait if no exit ever comes.
    ASSERT_TRUE(PlayUntil([&] { return !raises.empty() && raises.back().trigger == "exit"; }, 3));
    EXPECT_EQ(Get<TriggerOnCollision>("Zone")->Type(), TriggerOnCollision::PhysicsType::Trigger3D);
    EXPECT_THAT(Names({raises.front()}), ElementsAre("enter:Ball"));
    // Entered from above, and left below.
    EXPECT_GT(raises.front().normal.y, 1);
    EXPECT_NEAR(raises.front().normal.x, 0, 1e-3f);
    EXPECT_LT(raises.back().normal.y, -1);
    // More than three raises means at least two stays between the enter and the exit.
    EXPECT_GT(raises.size(), 3u) << "it stayed for some steps";
    EXPECT_EQ(raises[1].trigger, "stay");
}

TEST_F(TriggerComponents, ACollisionReportsItsImpulse) {
    LoadScene(R"(
        - name: Floor
          BoxCollider: {size: [20, 1, 20], center: [0, -0.5, 0]}
          TriggerOnCollision: {onEnter: signals/enter, onStay: signals/stay, onExit: signals/exit}
        - name: Ball
          at: [0, 2, 0]
          SphereCollider: {radius: 0.5}
          Rigidbody: {}
        - name: Ears
          Recorder: {heard: [signals/enter, signals/stay, signals/exit]}
    )");
    const auto& raises = Get<Recorder>("Ears")->raises;
    // Stops at the first raise, so index 0 below is the landing itself.
    ASSERT_TRUE(PlayUntil([&] { return !raises.empty(); }, 3));
    EXPECT_EQ(Get<TriggerOnCollision>("Floor")->Type(), TriggerOnCollision::PhysicsType::Collision3D);
    EXPECT_EQ(raises[0].trigger, "enter");
    EXPECT_EQ(raises[0].target, "Ball");
    // Only the length is checked, so the test does not fix which of the two bodies the impulse is
    // seen from.
    EXPECT_GT(glm::length(raises[0].normal), 0.01f) << "a landing pushes";
    // The floor is level and the ball drops straight, so nothing pushes sideways.
    EXPECT_NEAR(raises[0].normal.x, 0, 1e-3f);

    // Resting on the floor, then lifted clear of it.
    Play(0.5f);
    EXPECT_EQ(raises.back().trigger, "stay");
    // Moves the ball out of contact without a bounce. In 0.2 seconds it falls far less than the
    // 9.5 units back to the floor, so the exit stays the last raise.
    Get("Ball")->SetPosition({0, 10, 0});
    Play(0.2f);
    EXPECT_THAT(Names({raises.back()}), ElementsAre("exit:Ball"));
}

TEST_F(TriggerComponents, FlatContactsAndVolumesReportEachPhase) {
    LoadScene(R"(
        - name: Ground
          at: [0, -0.5, 0]
          BoxCollider2D: {size: [20, 1]}
          TriggerOnCollision: {onEnter: signals/enter, onStay: signals/stay, onExit: signals/exit}
        - name: Sensor
          at: [5, 0.5, 0]
          BoxCollider2D: {size: [2, 1], isTrigger: true}
          TriggerOnCollision: {onEnter: signals/inside, onStay: signals/still, onExit: signals/outside}
        - name: Ball
          at: [0, 2, 0]
          Rigidbody2D: {}
          CircleCollider2D: {radius: 0.5}
        - name: Ears
          Recorder: {heard: [signals/enter, signals/stay, signals/exit, signals/inside, signals/still, signals/outside]}
    )");
    const auto& raises = Get<Recorder>("Ears")->raises;
    // Ball falls at x 0 while Sensor covers x 4 to 6, so the first raise can come only from
    // Ground.
    ASSERT_TRUE(PlayUntil([&] { return !raises.empty(); }, 3));
    EXPECT_EQ(Get<TriggerOnCollision>("Ground")->Type(), TriggerOnCollision::PhysicsType::Collision2D);
    EXPECT_EQ(Get<TriggerOnCollision>("Sensor")->Type(), TriggerOnCollision::PhysicsType::Trigger2D);
    EXPECT_THAT(Names({raises[0]}), ElementsAre("enter:Ball"));
    // The first contact's push along its normal, in the plane.
    EXPECT_GT(std::fabs(raises[0].normal.y), 0.01f);
    EXPECT_NEAR(raises[0].normal.x, 0, 1e-3f);
    // Compared exactly: a flat contact has no depth component to round.
    EXPECT_EQ(raises[0].normal.z, 0);
    Play(0.5f);
    EXPECT_EQ(raises.back().trigger, "stay");

    // Carried off the ground into the sensor, and then out of it.
    Get<Rigidbody2D>("Ball")->SetGravityScale(0);
    // At y 0.7 with radius 0.5 the ball's lowest point is 0.2, clear of the ground's top at 0 but
    // well inside the sensor.
    Get("Ball")->SetPosition({5, 0.7f, 0});
    Play(0.5f);
    std::vector<std::string> seen;
    for (const auto& raise : raises) {
        // Drops the ground's stays and folds repeats, so a run such as enter, stay, stay, exit,
        // inside, still, still becomes enter, exit, inside, still.
        if (raise.trigger != "stay" && (seen.empty() || seen.back() != raise.trigger)) seen.push_back(raise.trigger);
    }
    EXPECT_THAT(seen, ElementsAre("enter", "exit", "inside", "still"));
    const auto entered = std::ranges::find(raises, std::string("inside"), &Recorder::Raise::trigger);
    // Must stop the test here, because the iterator is dereferenced next.
    ASSERT_NE(entered, raises.end());
    EXPECT_NEAR(entered->normal.x, 0, 1e-3f) << "a volume reports the offset to the other object";
    // The ball's centre at 0.7 less the sensor's at 0.5.
    EXPECT_NEAR(entered->normal.y, 0.2f, 1e-3f);
    // Off to the side and high above the ground, where it hovers and touches neither collider, so
    // the sensor's exit is the last thing noted.
    Get("Ball")->SetPosition({-5, 5, 0});
    Play(0.2f);
    EXPECT_THAT(Names({raises.back()}), ElementsAre("outside:Ball"));
}

TEST_F(TriggerComponents, FanOutAndFanIn) {
    LoadScene(R"(
        - {name: Out, TriggerToTriggers: {input: signals/a, output: [signals/out, signals/other]}}
        - {name: In, TriggersToTrigger: {input: [signals/a, signals/b], output: signals/out}}
        - {name: Outs, Counter: {of: [signals/out]}}
        - {name: Others, Counter: {of: [signals/other]}}
    )");
    Step();
    // Raising a reaches both actors: Out raises out and other, In raises out, which makes 2 and 1.
    // Raising b reaches In alone and brings out to 3.
    LoadAsset<SimpleTrigger>("signals/a")->Raise(nullptr);
    LoadAsset<SimpleTrigger>("signals/b")->Raise(nullptr);
    EXPECT_EQ(Get<Counter>("Outs")->count, 3) << "once from the fan-out, and once for each input of the fan-in";
    EXPECT_EQ(Get<Counter>("Others")->count, 1);

    Get<TriggerToTriggers>("Out")->SetEnabled(false);
    // In is still enabled, so out rises to 4 while other stays at 1.
    LoadAsset<SimpleTrigger>("signals/a")->Raise(nullptr);
    EXPECT_EQ(Get<Counter>("Others")->count, 1) << "a disabled actor neither hears nor raises";
    EXPECT_EQ(Get<Counter>("Outs")->count, 4);
}

TEST_F(TriggerComponents, PauseRestoresTheScaleItFound) {
    LoadScene("- {name: Pause, TriggerToPause: {trigger: signals/a}}\n");
    Step();
    // A scale other than 1, set after the actor has started, shows that the value is taken when
    // the pause begins and is not a fixed 1 or one noted at the start.
    Time::SetScale(0.5f);
    Step();
    const Ref<SimpleTrigger> trigger = LoadAsset<SimpleTrigger>("signals/a");
    trigger->Raise(nullptr);
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    // The same trigger toggles: a second raise ends the pause. Steps must go on at scale 0, or the
    // resume could not take effect.
    trigger->Raise(nullptr);
    Step();
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TriggerComponents, APushLeavesTheMiddleOfTheView) {
    LoadScene(R"(
        - {name: MainCamera, Camera: {}}
        - name: Crate
          SphereCollider: {}
          Rigidbody: {useGravity: false}
          TriggerToPushRigidbody: {targetBody: ., pushTrigger: signals/point}
    )");
    Step();
    const Ref<Vector2Trigger> point = LoadAsset<Vector2Trigger>("signals/point");
    const Ref<Rigidbody> body = Get<Rigidbody>("Crate");
    // Points are measured in widths of the view, so y is divided by the aspect: at an aspect of 2
    // the middle is (0.5, 0.25).
    const Vec2 middle(0.5f, 0.5f / Camera::Main()->Aspect());
    // A point exactly in the middle has no direction to push in, and the body must stay at rest.
    point->Raise(nullptr, middle);
    Step();
    EXPECT_THAT(body->Velocity(), IsNear({0, 0, 0}));
    // Lengthened to the least push of 3, times the power of 5; a unit mass takes it as velocity.
    point->Raise(nullptr, middle + Vec2(1, 0));
    Step();
    EXPECT_THAT(body->Velocity(), IsNear({15, 0, 0}, 0.05f));
}

TEST_F(TriggerComponents, AShooterFiresPooledBulletsOncePerReload) {
    // The bullet is written as a template before the scene that names it is loaded. Its pool name
    // is also the name of the object that holds the stored copies.
    Write("templates/dart.yaml", R"(
        name: Dart
        CacheMe: {pool: Projectiles}
    )");
    LoadScene(R"(
        - {name: Pools, SingletonPools: {}, SingletonTimer: {}}
        - name: Gun
          at: [1, 1, 0]
          TriggerToShoot:
            bullet: {template: dart}
            shootTrigger: signals/point
            simpleTrigger: signals/a
            triggerOnShoot: signals/shot
            reloadCD: {time: 0.5}
        - {name: Shots, Counter: {of: [signals/shot]}}
    )");
    Step();
    EXPECT_EQ(FindObject("Projectiles")->GetTransform().ChildCount(), 1000) << "preloaded";
    const Ref<TriggerToShoot> gun = Get<TriggerToShoot>("Gun");
    // From the gun at (1, 1) the point (1, 3) lies straight up, so the dart is turned by 90
    // degrees about z. This shot also starts the reload and makes the first count.
    const Ref<SceneObject> first = gun->Shoot({1, 3});
    ASSERT_TRUE(first);
    EXPECT_THAT(first->GetTransform().Position(), IsNear({1, 1, 0}));
    EXPECT_NEAR(first->GetTransform().EulerAngles().z, 90, 1e-3f);
    // The raise is heard, but the 0.5 second reload has not run out, so neither a dart nor a raise
    // of shot follows.
    LoadAsset<Vector2Trigger>("signals/point")->Raise(nullptr, {5, 1});
    EXPECT_EQ(Get<Counter>("Shots")->count, 1) << "still reloading";
    Play(0.6f);
    // The simple trigger carries no point, yet it fires as well once 0.6 seconds have passed.
    LoadAsset<SimpleTrigger>("signals/a")->Raise(nullptr);
    EXPECT_EQ(Get<Counter>("Shots")->count, 2);
}

TEST_F(TriggerComponents, KeysAndAnimationEventsRaise) {
    // The three lists run in parallel: entry 0 raises a on a press of Space, entry 1 raises b in
    // each frame in which Space is not held.
    LoadScene(R"(
        - name: Keys
          TriggerOnButton: {buttons: [Space, Space], pTypes: [OnPress, OnNotHold], triggers: [signals/a, signals/b]}
          TriggerOnAnimationEvent: {triggers: [signals/out, signals/other]}
        - {name: Pressed, Counter: {of: [signals/a]}}
        - {name: Loose, Counter: {of: [signals/b]}}
        - {name: Events, Counter: {of: [signals/other]}}
    )");
    Use<Input>();
    Step(2);
    EXPECT_EQ(Get<Counter>("Loose")->count, 2) << "not held in either frame";
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_SPACE;
    SDL_PushEvent(&event);
    // No key-up event is sent, so Space stays held. The press counts in one frame out of the two,
    // and Loose gains nothing in either.
    Step(2);
    EXPECT_EQ(Get<Counter>("Pressed")->count, 1);
    EXPECT_EQ(Get<Counter>("Loose")->count, 2);

    // Called by method name, as an animation event would do it. The index starts at 0, so 1 picks
    // signals/other.
    EXPECT_TRUE(Named("Keys").Send("Activate", 1));
    EXPECT_EQ(Get<Counter>("Events")->count, 1);
    EXPECT_THROW(Get<TriggerOnAnimationEvent>("Keys")->Activate(2), std::out_of_range)
        << "an event beyond the list is a fault in content";
}

TEST_F(TriggerComponents, ARestartLoadsTheActiveSceneAgainWithItsCompanion) {
    Write("scenes/extra.yaml", "- name: Extra\n");
    LoadScene(R"(
        - {name: Restarter, TriggerToRestartScene: {trigger: signals/a, additive: true, additional: extra}}
    )");
    Step();
    // Kept to tell the old object from the new one, which has the same name.
    const Ref<SceneObject> before = FindObject("Restarter");
    LoadAsset<SimpleTrigger>("signals/a")->Raise(nullptr);
    // The raise only asks for the load; the scenes change when requests are applied. The old
    // reference must then be unset, while both the reloaded scene and its companion are present.
    engine->ApplySceneRequests();
    EXPECT_FALSE(before);
    EXPECT_TRUE(FindObject("Restarter"));
    EXPECT_TRUE(FindObject("Extra"));
}

} // namespace
} // namespace topfloor
