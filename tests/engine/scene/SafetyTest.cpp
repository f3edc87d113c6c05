/*
 * Destroys objects while events, routines, tweens and callbacks still refer to them, and checks
 * that nothing runs on behalf of the dead and that their memory is given back. Bullet does the
 * bookkeeping: its constructor and destructor count the instances in memory, and `hits` records
 * the calls that got through. Being destroyed and being freed are separate moments here, so the
 * tests play on or load another scene before they look at the count.
 */
#include "engine/scene/Asset.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

struct Paint : Asset {
    void OnEnable() override {
        // Scenes outlives the assets, so a listener left behind would show in its listener count,
        // which the last test expects to be 0.
        Use<Scenes>().EventActiveSceneChanged += {this, [this] { ++coats; }};
    }
    int coats = 0;
};

/// Refers to itself in every way that the graveyard can see through.
struct Bullet : Behaviour {
    static void Describe(Fields<Bullet>& fields) { fields.Add("parts", &Bullet::parts); }

    Bullet() { ++inMemory; }
    ~Bullet() override { --inMemory; }

    void Awake() override {
        body = GetTransform();
        // Both entries lead back to the bullet's own object, which makes a cycle that counting
        // references alone would not free.
        parts = {GetObject().AddChild("Tip").GetTransform(), body};
        paint = CreateAsset<Paint>();
        // Each bullet listens to itself, so raising its event adds one name to its own `hits`.
        EventHit += {this, &Bullet::Count};
    }
    void Count() { hits.push_back(Name()); }
    // Goes on using its object and members after Destroy, so they must stay usable at least until
    // the call returns.
    void Explode() {
        Destroy(GetObject());
        GetObject().SetActive(false);
        Count();
    }
    Routine ExplodeSoon() {
        // Too long for the string's inner buffer, so its text lies on the heap and is owned by the
        // routine's frame. Reading it after Explode shows that the frame was not freed while it
        // was still running.
        const std::string kept = "a text too long to live inside the string";
        co_await NextFrame();
        Explode();
        hits.push_back(kept);
        co_await NextFrame();
        ADD_FAILURE() << "the routine outlived its object";
    }
    Routine CountForEver() {
        // The wait stands in the loop's step, so the first count comes before any waiting. The
        // routine has no end of its own and must be stopped from outside.
        for (;; co_await NextFrame()) Count();
    }

    static inline int inMemory = 0;
    Event<> EventHit;
    Ref<Transform> body;
    std::vector<Ref<Transform>> parts;
    Ref<Paint> paint;
    Ref<Bullet> next;
    std::vector<std::string> hits;
};

class Safety : public EngineTest {
protected:
    /// Long enough for the graveyard to be cleared of whatever it can be.
    void LetItRest() { Play(1.1f); }
};

TEST_F(Safety, AnObjectCanBeDestroyedFromInsideItsOwnEventRoutineOrTween) {
    const std::function<void(Bullet&)> ways[] = {
        [](Bullet& bullet) {
            bullet.EventHit += {&bullet, &Bullet::Explode};
            // Clears the list of listeners while the event is still walking through it, after the
            // bullet has already been destroyed.
            bullet.EventHit += {&bullet, [&bullet] { bullet.EventHit.Clear(); }};
            bullet.EventHit += {&bullet, &Bullet::Count};
            bullet.EventHit();
        },
        [](Bullet& bullet) { bullet.StartRoutine(bullet.ExplodeSoon()); },
        [](Bullet& bullet) {
            // Lasting 9 s, the tween cannot complete during the rest; it is killed from inside its
            // own update.
            bullet.body->TweenScale(2, 9).OnComplete({&bullet, &Bullet::Count}).OnUpdate({&bullet, [&bullet] {
                                                                                              bullet.Explode();
                                                                                              KillTweens(*bullet.body);
                                                                                          }});
        },
        [](Bullet& bullet) {
            Sequence(bullet).AppendCallback({&bullet, &Bullet::Explode}).Append(bullet.body->TweenScale(2, 9));
        },
    };
    for (const auto& way : ways) {
        way(*Spawn<Bullet>());
        LetItRest();
        EXPECT_EQ(Bullet::inMemory, 0);
    }
}

TEST_F(Safety, ASceneCanUnloadWithEventsRoutinesAndTweensPending) {
    const Ref<Bullet> survivor = Spawn<Bullet>();
    KeepAcrossLoads(survivor->GetObject());
    const Ref<Bullet> bullet = Spawn<Bullet>();
    const Callback<> timer{bullet, &Bullet::Count};

    survivor->EventHit += {bullet, &Bullet::Count};
    bullet->StartRoutine(bullet->CountForEver());
    // The survivor runs this routine, but its body belongs to the bullet, so it has to stop when
    // the bullet goes.
    const RoutineHandle borrowed = survivor->StartRoutine(bullet->CountForEver());
    const Tween own = bullet->body->TweenScale(2, 0.5f).OnComplete({survivor, &Bullet::Count});
    survivor->body->TweenScale(2, 0.5f).OnComplete({bullet, &Bullet::Count});
    Sequence(*survivor).Append(bullet->body->TweenScale(3, 0.5f)).AppendCallback({bullet, &Bullet::Count});
    Step();

    LoadScene("");
    LetItRest();
    timer();
    survivor->EventHit();
    // The one hit comes from the survivor's own listener. A second would mean that the dead
    // bullet's tween had still completed.
    EXPECT_EQ(survivor->hits.size(), 1u);
    EXPECT_EQ(survivor->EventHit.ListenerCount(), 1u);
    EXPECT_FALSE(borrowed.IsRunning() || own.IsPlaying() || bullet);
    EXPECT_THROW(bullet->Count(), BadReference);
    EXPECT_EQ(Bullet::inMemory, 1);
}

TEST_F(Safety, ADestroyedComponentStaysCallableUntilItsSceneUnloads) {
    const Ref<SceneObject> gun = SceneObject::Create("Gun");
    gun->GetTransform().SetPosition({1, 2, 3});
    Callback<> timer;
    {
        const Ref<Bullet> bullet = gun->AddChild("First").AddComponent<Bullet>();
        bullet->next = SceneObject::Create("Second")->AddComponent<Bullet>();
        // Takes the plain pointer, since the test wants to reach the component after its
        // destruction. The inner block ends before the rest, which leaves the timer as the test's
        // last hold on it.
        timer = {bullet, [bullet = bullet.Get()] {
                     bullet->next->EventHit();
                     EXPECT_THAT(bullet->next->hits, ElementsAre("Second"));
                     EXPECT_THAT(bullet->parts[0]->Position(), IsNear({1, 2, 3}));
                     EXPECT_EQ(bullet->paint->coats, 0);
                     bullet->GetObject().SetActive(true);
                     // Switching the object on again does not revive it: nothing runs, and a new
                     // component is refused with an empty Ref.
                     EXPECT_FALSE(bullet->IsRunning() || bullet->GetObject().AddComponent<Bullet>());
                 }};
        Destroy(bullet->GetObject());
        // A lone component first, and the object that it was on later.
        Destroy(bullet->next);
        Destroy(bullet->next->GetObject(), 0.1f);
    }
    LetItRest();
    EXPECT_EQ(gun->GetTransform().ChildCount(), 0);
    timer();

    LoadScene("");
    EXPECT_FALSE(timer);
    EXPECT_EQ(Bullet::inMemory, 0);
}

TEST_F(Safety, MemoryStaysFlatThroughAFirefightAndAcrossLoads) {
    for (int load = 0; load < 3; ++load) {
        Ref<Bullet> last;
        for (int frame = 0; frame < 300; ++frame) {
            // From every second frame on, two bullets point at each other: 1 with 0, 3 with 2.
            // Neither could go first if memory were freed by counting references.
            const Ref<Bullet> bullet = Spawn<Bullet>();
            // Pairs that point at each other.
            if (frame % 2 == 1) (bullet->next = last)->next = bullet;
            last = bullet;
            bullet->StartRoutine(bullet->CountForEver());
            bullet->body->TweenPosition(axis::forward, 99).OnComplete({bullet, &Bullet::Count});
            Destroy(bullet->GetObject(), 0.1f);
            Step();
            // Of the 300 bullets fewer than 50 may exist at once, so they must be freed during
            // play and not just at the load.
            ASSERT_LT(Bullet::inMemory, 50);
        }
        LoadScene("");
    }
    LetItRest();
    EXPECT_EQ(Use<Graveyard>().Size(), 0u);
    EXPECT_EQ(Use<Scenes>().EventActiveSceneChanged.ListenerCount(), 0u);
}

} // namespace
} // namespace topfloor
