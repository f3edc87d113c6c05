/*
 * Checks the trigger assets on their own, with listeners spawned in code: who is subscribed, who
 * is called, and what a raise records. Two named listeners, A and B, subscribe to a fresh trigger
 * in each test, and their lists show which calls got through. The later tests cover raises that
 * change the subscriber list, scene changes and clones.
 */
#include "engine/core/NumberText.h"
#include "engine/scene/Scenes.h"
#include "framework/Register.h"
#include "framework/Trigger.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

struct Ear : Behaviour {
    // Notes the name of the listener the method runs on, which may differ from the owner of the
    // entry.
    void Hear() { heard.push_back(Name()); }
    std::vector<std::string> heard;
};

class Triggers : public EngineTest {
protected:
    Ref<SimpleTrigger> simple = CreateAsset<SimpleTrigger>();
    Ref<Ear> a = Spawn<Ear>();
    Ref<Ear> b = Spawn<Ear>();
    Triggers() {
        a->GetObject().SetName("A");
        b->GetObject().SetName("B");
    }
};

TEST_F(Triggers, ACallbackIsSubscribedOnceAndMovesToTheEnd) {
    const Ref<Ear> c = Spawn<Ear>();
    const Callback<> hearA{a, &Ear::Hear};
    simple->AddCallback(a, hearA);
    simple->AddCallback(c, {c, &Ear::Hear});
    // The same callback under another owner replaces the first entry instead of adding one, so the
    // count is 2, not 3.
    simple->AddCallback(b, hearA);
    EXPECT_EQ(simple->SubscriberCount(), 2u);
    // The entry now belongs to B: disabling A leaves it, disabling B silences it.
    a->SetEnabled(false);
    simple->Raise(nullptr);
    EXPECT_THAT(a->heard, ElementsAre("A"));
    b->SetEnabled(false);
    simple->Raise(nullptr);
    EXPECT_THAT(a->heard, ElementsAre("A"));
    EXPECT_EQ(c->heard.size(), 2u);
}

TEST_F(Triggers, ARaiseSkipsListenersThatAreNotRunningButKeepsThem) {
    simple->AddCallback(a, {a, &Ear::Hear});
    simple->AddCallback(b, {b, &Ear::Hear});
    // Two ways of not running: a disabled component, and an inactive object around an enabled one.
    // Neither may cost the listener its subscription.
    a->SetEnabled(false);
    b->GetObject().SetActive(false);
    simple->Raise(nullptr);
    a->SetEnabled(true);
    b->GetObject().SetActive(true);
    simple->Raise(nullptr);
    EXPECT_THAT(a->heard, ElementsAre("A"));
    EXPECT_THAT(b->heard, ElementsAre("B"));
    simple->ClearAllCallbacks();
    simple->Raise(nullptr);
    EXPECT_EQ(a->heard.size(), 1u);
}

TEST_F(Triggers, ASimpleRaiseRespectsItsAuthor) {
    simple->AddCallback(a, {a, &Ear::Hear});
    simple->Raise(b);
    EXPECT_EQ(simple->AuthorMono(), b.Get());
    EXPECT_EQ(simple->AuthorGO(), &b->GetObject());

    const Ref<Ear> quiet = Spawn<Ear>();
    quiet->SetEnabled(false);
    // A refused raise leaves everything as it was: the recorded author is still b, and a is not
    // called.
    simple->Raise(quiet);
    EXPECT_EQ(simple->AuthorMono(), b.Get()) << "a disabled author raises nothing";
    EXPECT_EQ(a->heard.size(), 1u);

    simple->Raise(nullptr);
    EXPECT_FALSE(simple->AuthorMono().IsSet());
    Destroy(b);
    // Lets the destruction take effect before b is used as an author again.
    Step();
    simple->Raise(b);
    // The three calls are from b, from null and from the destroyed b; the disabled author added
    // none.
    EXPECT_EQ(a->heard.size(), 3u) << "a destroyed author raises, and is recorded";
    EXPECT_EQ(simple->AuthorMono().Target(), b.Target());
    EXPECT_FALSE(simple->AuthorGO());
    EXPECT_THAT(simple->StateToString(), testing::EndsWith("   name=null"));
}

TEST_F(Triggers, PayloadsAreStoredAndSeenByListenersWhateverTheAuthor) {
    const Ref<CollisionTrigger> hit = CreateAsset<CollisionTrigger>();
    const Ref<Vector2Trigger> point = CreateAsset<Vector2Trigger>();
    std::vector<std::string> seen;
    hit->AddCallback(a, {a, [&] { seen.push_back(hit->Target()->Name() + " " + ToText(hit->Normal())); }});
    point->AddCallback(a, {a, [&] { seen.push_back(ToText(point->Position())); }});
    // Unlike a simple raise, one with a payload goes ahead although its author is disabled.
    b->SetEnabled(false);
    hit->Raise(b, &a->GetObject(), {1, 2, 3});
    point->Raise(b, {0.5f, -1});
    EXPECT_THAT(seen, ElementsAre("A (1.0, 2.0, 3.0)", "(0.5, -1.0)"));
    EXPECT_EQ(hit->AuthorMono(), b.Get());
    EXPECT_THAT(hit->StateToString(), testing::EndsWith("   B  A  (1.0, 2.0, 3.0)"));
    EXPECT_THAT(point->StateToString(), testing::EndsWith("   B  (0.5, -1.0)"));
}

TEST_F(Triggers, AListenerThatSubscribesDuringARaiseIsCalledInIt) {
    const Ref<Ear> late = Spawn<Ear>();
    simple->AddCallback(a, {a, [&] {
                                a->Hear();
                                // Appends to the list while the raise is walking it. The walk must
                                // reach entries added on the way, so looping over a copy made at
                                // the start would fail here.
                                simple->AddCallback(late, {late, &Ear::Hear});
                            }});
    simple->Raise(nullptr);
    EXPECT_EQ(late->heard.size(), 1u);
}

TEST_F(Triggers, ANewActiveSceneStartsWithoutSubscribers) {
    Register<Ear>();
    LoadScene("- {name: First, Ear: {}}\n");
    simple->AddCallback(Get<Ear>("First"), {Get<Ear>("First"), &Ear::Hear});
    // The trigger outlives the scene, so its entries have to be dropped when a new one loads, or
    // they would point at listeners that are gone.
    LoadScene("- {name: Second, Ear: {}}\n");
    EXPECT_EQ(simple->SubscriberCount(), 0u);
}

TEST_F(Triggers, ACopyForOneOwnerStartsWithoutSubscribers) {
    simple->SetName("Door");
    simple->AddCallback(a, {a, &Ear::Hear});
    // GetClone returns a more general reference, and the cast comes back unset if the kind is
    // wrong; hence the assertion before use.
    const Ref<SimpleTrigger> copy = simple->GetClone("Hall").As<SimpleTrigger>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "Door [Hall]");
    EXPECT_EQ(copy->SubscriberCount(), 0u);
    copy->Raise(nullptr);
    EXPECT_TRUE(a->heard.empty());
}

} // namespace
} // namespace topfloor
