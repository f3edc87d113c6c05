/*
 * Builds small scenes, templates and assets from YAML text and checks what the loader makes of
 * them: values, references, copies, shared assets and error messages. The structs are sample
 * classes whose Describe methods tell the loader which keys they take; the fixture registers them
 * and writes a sentry template that several tests reuse. Tests write the files they need before
 * loading, and faults in a scene are collected as messages, not thrown.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentFiles.h"
#include "engine/fields/Handlers.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Angry = 3 };

// A plain value inside a list. coins has to be given, and dropAt shows that a reference is
// resolved this deep down too.
struct Loot {
    static void Describe(Fields<Loot>& fields) {
        fields.Require("coins", &Loot::coins);
        fields.Add("dropAt", &Loot::dropAt);
    }
    int coins = 0;
    Ref<Transform> dropAt;
};

// The base of a list whose entries name their own class in the YAML, so the list holds pointers
// and can mix kinds.
struct Order : Described {};

struct Guarding : Order {
    static void Describe(Fields<Guarding>& fields) { fields.Add("post", &Guarding::post); }
    Ref<SceneObject> post;
};

struct Resting : Order {};

struct Tuning : Asset {
    static void Describe(Fields<Tuning>& fields) {
        fields.Add("speed", &Tuning::speed);
        fields.Add("next", &Tuning::next);
        fields.Add("spawns", &Tuning::spawns);
    }
    // Notes the speed at each enabling: a single entry shows that the asset was enabled once, and
    // its value that the fields were read beforehand.
    void OnEnable() override { speedsSeenOnEnable.push_back(speed); }

    float speed = 1;
    Ref<Tuning> next;
    Ref<SceneObject> spawns;
    // Left out of Describe, so CopyAsset does not carry it over and a copy begins with an empty
    // list.
    std::vector<float> speedsSeenOnEnable;
};

struct Person : Behaviour {
    static void Describe(Fields<Person>& fields) {
        fields.Add("health", &Person::health);
        fields.Add("hand", &Person::hand);
        fields.AddHandler("Heal", &Person::Heal);
    }
    void Heal(int amount) { health += amount; }

    int health = 1;
    Ref<Transform> hand;
};

struct Sentry : Person {
    static void Describe(Fields<Sentry>& fields) {
        // Brings in health, hand and the Heal handler, which the sentry template below relies on.
        fields.Inherit<Person>();
        fields.Add("mood", &Sentry::mood);
        fields.Add("tint", &Sentry::tint);
        fields.Add("sees", &Sentry::sees);
        fields.Add("fear", &Sentry::fear);
        fields.Add("flags", &Sentry::flags);
        fields.Add("loot", &Sentry::loot);
        fields.Add("orders", &Sentry::orders);
        fields.Add("tuning", &Sentry::tuning);
        fields.Add("chief", &Sentry::chief);
        fields.Add("home", &Sentry::home);
    }
    Mood mood = Mood::Calm;
    Color tint;
    LayerMask sees;
    Curve fear;
    std::vector<bool> flags;
    std::vector<Loot> loot;
    std::vector<std::unique_ptr<Order>> orders;
    Ref<Tuning> tuning;
    Ref<Person> chief;
    ScenePath home;
};

struct Lever : Behaviour {
    static void Describe(Fields<Lever>& fields) { fields.Require("onPull", &Lever::onPull); }
    Handlers onPull;
};

class Loading : public EngineTest {
protected:
    Loading() {
        Register<Person, Sentry, Lever, Tuning, Guarding, Resting>();
        // Hand and Arm refer to objects within this template, and Hand is found by its name alone
        // although it sits below Arm.
        Write("templates/test/sentry.yaml", R"(
            Sentry:
              health: 3
              hand: Hand
              loot: [{coins: 5, dropAt: Hand}]
              orders: [Resting, {Guarding: {post: Arm}}]
            children:
              - name: Arm
                children: [{name: Hand, at: [0, 0, 1], Lever: {onPull: Heal(2)}}]
        )");
    }
};

TEST_F(Loading, ReadsEveryKindOfValue) {
    // The scene has to exist before home can name it; the short name barracks is then turned into
    // the full path.
    Write("levels/test/barracks.yaml", "");
    LoadScene(R"(
        - name: A
          at: [1, 2, 3]
          turn: 90
          scale: 2
          Sentry:
            enabled: false
            mood: Angry
            tint: ff000080
            sees: {except: [Walls]}
            fear: [[0, 0], [2, 1]]
            flags: [true, false]
            home: barracks
    )");
    const Ref<Sentry> sentry = Get<Sentry>("A");
    // Checks place, turn and scale at once: forward (0, 0, 1) doubles to (0, 0, 2), turns to (2,
    // 0, 0) and lands at (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
    EXPECT_THAT(sentry->GetTransform().TransformPoint(axis::forward), IsNear({3, 2, 3}));
    EXPECT_FALSE(sentry->IsEnabled());
    EXPECT_EQ(sentry->mood, Mood::Angry);
    EXPECT_EQ(sentry->tint, (Color{1, 0, 0, 128.f / 255}));
    EXPECT_EQ(sentry->sees, ~LayerMask::Only("Walls"));
    EXPECT_EQ(sentry->fear.Evaluate(0.5f), 0.25f);
    EXPECT_THAT(sentry->flags, ElementsAre(true, false));
    EXPECT_EQ(sentry->home.path, "levels/test/barracks");
}

TEST_F(Loading, TemplatesNestAndTakeOverrides) {
    Write("templates/test/captain.yaml", R"(
        template: test/sentry
        layer: Character
        Sentry: {mood: Angry}
        overrides:
          Hand: {children: [{name: Sword}]}
    )");
    // An object without a name takes the last part of its template's path, here captain. Private
    // refers to it although it comes later in the list, so references have to be resolved after
    // the objects are made.
    LoadScene(R"(
        - {template: test/sentry, name: Private, Sentry: {chief: captain}}
        - template: test/captain
          Sentry: {health: 9}
          overrides:
            Hand/Sword: {active: false, layer: Default}
    )");
    const Ref<Sentry> soldier = Get<Sentry>("Private");
    const Ref<Sentry> captain = Get<Sentry>("captain");
    EXPECT_EQ(soldier->chief, captain);
    EXPECT_EQ(soldier->health, 3);
    // Three sources meet in one component: the hand comes from sentry, Angry from captain, and the
    // scene's 9 wins over sentry's 3. Naming the class again changes the existing Sentry instead
    // of adding a second.
    EXPECT_EQ(captain->health, 9);
    EXPECT_EQ(captain->mood, Mood::Angry);
    EXPECT_EQ(captain->GetComponents<Sentry>().size(), 1u);
    EXPECT_TRUE(soldier->hand->IsChildOf(soldier->GetTransform()));
    EXPECT_TRUE(captain->hand->IsChildOf(captain->GetTransform()));
    // The layer set on captain reaches down to the hand, while Sword's own override puts it back
    // to Default, index 0.
    EXPECT_EQ(captain->hand->GetObject().Layer(), Layers::Index("Character"));
    EXPECT_EQ(Named("Sword").Layer(), 0);
    EXPECT_FALSE(Named("Sword").IsActive());
}

TEST_F(Loading, ACopiedHierarchyPointsIntoItself) {
    LoadScene("[{name: Chief, Person: }, {template: test/sentry, Sentry: {chief: Chief, tuning: {speed: 4}}}]");
    const Ref<Sentry> original = Get<Sentry>("sentry");
    const Ref<Sentry> copy = Instantiate(original, {.position = Vec3{5, 0, 0}});

    const Ref<SceneObject> hand = copy->GetObject().FindChild("Arm/Hand");
    EXPECT_THAT(copy->hand->Position(), IsNear({5, 0, 1}));
    EXPECT_EQ(copy->loot.at(0).dropAt, copy->hand);
    EXPECT_EQ(dynamic_cast<Guarding&>(*copy->orders.at(1)).post, copy->GetObject().FindChild("Arm"));
    hand->GetComponent<Lever>()->onPull();
    // 3 + 2: the copied lever heals the copy, not the sentry it was copied from.
    EXPECT_EQ(copy->health, 5);
    EXPECT_EQ(original->health, 3);

    // What lies outside the hierarchy stays shared.
    EXPECT_EQ(copy->chief, original->chief);
    EXPECT_EQ(copy->tuning, original->tuning);
}

TEST_F(Loading, AssetsAreSharedEnabledOnceAndMayReferInARing) {
    Write("assets/test/tunings.yaml", R"(
        Slow: {speed: 2, next: test/Fast}
    )");
    Write("assets/test/Fast.yaml", "Tuning: {speed: 8, next: test/tunings/Slow, spawns: {template: test/sentry}}");
    // Slow refers to Fast, which refers back. The second visit has to find the Slow already begun,
    // or the loading would never end.
    const Ref<Tuning> slow = LoadAsset<Tuning>("test/tunings/Slow");
    EXPECT_EQ(slow->Name(), "Slow");
    EXPECT_EQ(slow->next->next, slow);
    EXPECT_THAT(slow->speedsSeenOnEnable, ElementsAre(2));
    EXPECT_THAT(CopyAsset(*slow->next)->speedsSeenOnEnable, ElementsAre(8));

    // A template sleeps, and what is written to it reaches later copies.
    const Ref<SceneObject> mould = slow->next->spawns;
    EXPECT_EQ(mould, LoadTemplate("test/sentry"));
    EXPECT_FALSE(mould->GetComponent<Sentry>()->IsRunning());
    mould->GetComponent<Sentry>()->health = 7;
    // Emptying the scene leaves the template alone, so the 7 written to it is still there to be
    // copied.
    LoadScene("");
    EXPECT_EQ(Instantiate(mould->GetComponent<Sentry>())->health, 7);
    EXPECT_THROW(Destroy(mould), std::invalid_argument);
}

TEST_F(Loading, ReferencesReachASceneThatIsLoadedAlongside) {
    Write("scenes/Shared.yaml", "[{name: General, Person: }]");
    // The second scene is loaded from within the event, so the reference to General can be
    // resolved only after the event has run.
    Use<Scenes>().EventActiveSceneChanged += [] { Scenes::Load("Shared", LoadMode::Additive); };
    LoadScene("[{name: A, Sentry: {chief: {scene: Shared, object: General}}}]");
    EXPECT_EQ(Get<Sentry>("A")->chief, Get<Person>("General"));
    EXPECT_TRUE(Get<Sentry>("A")->chief);
}

TEST_F(Loading, AFaultNamesItsFileLineAndKey) {
    Write("templates/test/loop.yaml", "children: [{template: test/loop}]");
    Write("assets/test/Bad.yaml", "speed: 1\nsped: 2");
    // Exists but is never loaded, so the message says "not loaded" and not "there is no scene".
    Write("scenes/Absent.yaml", "");
    const struct {
        const char* secondLine;
        const char* expected;
    } cases[] = {
        {"Sentri: {}", ".yaml:2: Sentri: unknown class"},
        {"Tuning: {}", ".yaml:2: Tuning: Tuning is not a kind of Component"},
        {"nmae: B", ".yaml:2: nmae: an object has no such key"},
        {"name: B", ".yaml:2: name: this key is given twice"},
        {"at: [1, 2]", ".yaml:2: at: expected a list of 3 numbers"},
        {"at: [1, 2", "end of sequence flow not found"},
        {"layer: Roof", ".yaml:2: layer: unknown layer 'Roof'"},
        {"Sentry: {helth: 1}", ".yaml:2: helth: Sentry has no such field"},
        {"Sentry: {health: 1.5}", ".yaml:2: health: '1.5' is not a whole number"},
        {"Sentry: {mood: Sad}", ".yaml:2: mood: 'Sad' is not one of Calm, Angry"},
        {"Sentry: {hand: Foot}", ".yaml:2: hand: there is no object 'Foot'"},
        {"Sentry: {hand: X}\n  children: [{name: X}, {name: X}]", ".yaml:2: hand: 'X' could be"},
        {"Sentry: {loot: [{}]}", ".yaml:2: loot: the field 'coins' is required"},
        {"Sentry: {orders: [Person]}", ".yaml:2: orders: Person is not a kind of Order"},
        {"Sentry: {tuning: ../game}", ".yaml:2: tuning: there is no '../game' in assets/"},
        {"Sentry: {tuning: test/Bad}", "assets/test/Bad.yaml:2: sped: Tuning has no such field"},
        {"Sentry: {home: Nowhere}", ".yaml:2: home: there is no scene 'Nowhere'"},
        {"Sentry: {chief: {scene: Absent, object: X}}", ".yaml:2: chief: the scene 'Absent' is not loaded"},
        {"Lever: {}", ".yaml:2: Lever: the field 'onPull' is required"},
        {"Lever: {onPull: Hael}", ".yaml:2: onPull: there is no component with the handler 'Hael'"},
        {"template: test/none", ".yaml:2: template: there is no template 'test/none'"},
        {"template: test/loop", "templates/test/loop.yaml:1: template: the template 'test/loop' contains itself"},
        {"overrides: {Leg: {}}", ".yaml:2: Leg: there is no object 'Leg' below A"},
        {"children: &a [*a]", ".yaml:2: children: an alias inside its own anchor"},
    };
    for (const auto& [secondLine, expected] : cases) {
        LoadScene(fmt::format("- name: A\n  {}\n", secondLine));
        Step();
        // Exactly one message for each case, and the object with the fault is not left behind half
        // built.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(expected))) << secondLine;
        EXPECT_FALSE(FindObject("A")) << secondLine;
    }
}

TEST_F(Loading, TheOldSceneRunsOnWhenTheNewOneCannotBeBuilt) {
    LoadScene("[{name: Old}]");
    LoadScene("[{name: New, Sentry: {health: many}}]");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_TRUE(FindObject("Old"));
}

TEST_F(Loading, TextResourcesComeOnlyFromTheTablesFolder) {
    Write("tables/Test_0.csv", "a,b");
    // This file exists, so the empty answer to "../secret" comes from the folder rule and not from
    // a missing file.
    Write("secret.csv", "x");
    EXPECT_EQ(LoadText("Test_0"), "a,b");
    EXPECT_FALSE(LoadText("Test_1"));
    EXPECT_FALSE(LoadText("../secret"));
}

} // namespace
} // namespace topfloor
