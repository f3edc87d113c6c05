/*
 * Runs the game's own people, with their shipped model, clips and controllers, to see that the
 * assets fit together. Each test loads one person with the controller under test, sets parameters
 * as game code would, plays some time and checks the state reached, on the base layer or on a
 * named one. Listener counts the calls that the clips make. Names of states, parameters and layers
 * are plain strings here, so renaming one in a controller has to be matched in these tests.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/content/AssetLibrary.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A person of the game's own model, with the controller of the test.
constexpr std::string_view person =
    "[{template: people/humanoid, name: Person, Animator: {controller: CONTROLLER}, Listener: {enabled: false}}]";

/// Takes what the people's clips call.
struct Listener : Component {
    // The handler names must equal the function names in the clips, because an event that no
    // component takes is reported as an error.
    static void Describe(Fields<Listener>& fields) {
        fields.AddHandler("Rotated", &Listener::Rotated);
        fields.AddHandler("Throw", &Listener::Throw);
    }
    void Rotated() { ++turns; }
    void Throw() { ++throws; }

    int turns = 0;
    int throws = 0;
};

class PeopleClips : public EngineTest {
protected:
    PeopleClips() { Register<Listener>(); }

    Ref<Animator> Person(const std::string& controller) {
        std::string scene(person);
        // The 10 is the length of the placeholder word, so the two have to change together.
        scene.replace(scene.find("CONTROLLER"), 10, controller);
        LoadScene(scene);
        return Get<Animator>("Person");
    }
};

TEST_F(PeopleClips, EveryClipAnimatesBonesOfThePerson) {
    Person("people/guard");
    std::set<std::string> bones;
    // Collects the names of all objects under the person, as the clips' tracks are checked against
    // plain names.
    Named("Person").ForEachObject(Search::All, [&](SceneObject& bone) { bones.insert(bone.Name()); });
    // A clip is checked when it is listed here, so a new one has to be added by hand.
    const char* clips[] = {"idle", "walk",  "run",        "crawl", "aim",      "hold",     "shoot", "swing",
                           "stab", "throw", "throw_free", "death", "rotate_l", "rotate_r", "dodge", "cower"};
    for (const char* name : clips) {
        const Ref<AnimationClip> clip = LoadAsset<AnimationClip>(std::string("people/") + name);
        for (const AnimationClip::Track& track : clip->Tracks()) {
            // A root track moves the person as a whole and has no bone to match.
            EXPECT_TRUE(track.IsRoot() || bones.contains(track.path)) << name << ": " << track.path;
            for (const auto& key : track.keys) {
                // Entry 0 of a key is its time, so the range check starts with the values after
                // it.
                for (std::size_t i = 1; i < key.size(); ++i)
                    EXPECT_LE(std::abs(key[i]), 180) << name << ": " << track.path;
            }
        }
    }
}

TEST_F(PeopleClips, AGuardWalksTurnsAimsAndFires) {
    const Ref<Animator> animator = Person("people/guard");
    const Ref<Listener> listener = Get<Listener>("Person");
    animator->SetBool("Walking", true);
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Walk"));
    animator->SetBool("Running", true);
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetBool("Walking", false);
    animator->SetBool("Running", false);

    // A turn with root motion: half way round in its two seconds, then told so.
    animator->SetApplyRootMotion(true);
    animator->SetTrigger("Rotate R");
    // The turn takes two seconds, and the extra 0.2 leaves room for the event and for the way back
    // to Idle, which needs no further parameter.
    Play(2.2f);
    EXPECT_EQ(listener->turns, 1);
    EXPECT_NEAR(Get("Person")->EulerAngles().y, 180, 2);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // The arms have a layer of their own, so its index goes into each IsInState call below;
    // without it the earlier checks read the base layer.
    const int arms = animator->LayerIndex("Arms");
    animator->SetTrigger("Aiming");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Aim", arms));
    animator->SetTrigger("Fire");
    // Both triggers are set in the same frame. Fire has to win the next step, and the arms must be
    // back in Aim within half a second.
    animator->SetTrigger("Aiming");
    Step();
    EXPECT_TRUE(animator->IsInState("Fire", arms));
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Aim", arms));
    animator->SetTrigger("NoAiming");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Lowered", arms));
}

TEST_F(PeopleClips, ThePlayerChangesStanceAndStrikesInEachStyle) {
    const Ref<Animator> animator = Person("people/player");
    // Speed is raised first, since a speed of 0 brings the player back to Idle, as the end of this
    // part shows.
    animator->SetFloat("Speed", 1);
    animator->SetTrigger("Run");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetTrigger("Crawl");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Crawl"));
    // The stance's trigger, fired again, is used up and does not turn up later.
    animator->SetTrigger("Crawl");
    Play(0.5f);
    animator->SetTrigger("Run");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Run"));
    animator->SetFloat("Speed", 0);
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Idle"));

    const int attack = animator->LayerIndex("Attack");
    // The position in this list is the value of Hit Style, so the order has to follow the
    // controller's numbering.
    const char* styles[] = {"Shoot", "Swing", "Stab", "Throw"};
    for (int style = 0; style < 4; ++style) {
        animator->SetInteger("Hit Style", style);
        animator->SetTrigger("Hit");
        Play(0.1f);
        EXPECT_TRUE(animator->IsInState(styles[style], attack)) << style;
        // Each strike has 1.3 seconds in all to return to Ready, from where the next pass of the
        // loop starts.
        Play(1.2f);
        EXPECT_TRUE(animator->IsInState("Ready", attack)) << style;
    }
}

TEST_F(PeopleClips, TheGrenadierLetsGoOnceAThrow) {
    const Ref<Animator> animator = Person("people/grenadier");
    animator->SetTrigger("Fire");
    Play(1.5f);
    // Exactly one call: a second would mean that the throw was repeated, and none that the clip
    // was cut off before its event.
    EXPECT_EQ(Get<Listener>("Person")->throws, 1);
}

TEST_F(PeopleClips, AHostageStandsWhenReleasedAndRuns) {
    const Ref<Animator> animator = Person("people/hostage");
    Play(0.5f);
    EXPECT_TRUE(animator->IsInState("Cower"));
    animator->SetTrigger("Release");
    // Running is set along with the release, so the hostage must get up and go on into Run without
    // another trigger.
    animator->SetBool("Running", true);
    Play(1);
    EXPECT_TRUE(animator->IsInState("Run"));
}

} // namespace
} // namespace topfloor
