/*
 * Tests SingletonPools from the objects it sets up to the copies it hands out, puts to sleep and
 * reuses. The fixture writes four templates that differ in their CacheMe settings, and a Holder in
 * the scene keeps references to them so that tests can pass them to Create. Listener counts the
 * spawn and despawn calls that reach a copy's child. Component types have to be registered before
 * the scene that names them is loaded.
 */
#include "engine/scene/Objects.h"
#include "framework/Register.h"
#include "framework/SingletonPools.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;

/// Counts what the pools tell it.
struct Listener : Behaviour, IPoolable {
    void OnSpawn() override { ++spawns; }
    void OnDespawn() override { ++despawns; }
    int spawns = 0;
    int despawns = 0;
};

// Registers the types and writes the templates but loads no scene, so that a test can add objects
// of its own first.
class Pools : public EngineTest {
protected:
    Pools() {
        RegisterFramework(Use<ClassRegistry>());
        Register<Listener>();
        // The Listener sits on a child, so its counts also show that the pools look below the
        // copy's root. Rock has no CacheMe at all, loose names no pool, and idle names one but is
        // disabled.
        Write("templates/bullet.yaml", R"(
            name: Bullet
            CacheMe: {pool: Projectiles}
            children:
              - {name: Tip, Listener: {}}
        )");
        Write("templates/rock.yaml", "name: Rock\n");
        Write("templates/loose.yaml", R"(
            name: Loose
            CacheMe: {pool: None}
        )");
        Write("templates/idle.yaml", R"(
            name: Idle
            CacheMe: {pool: Decals, enabled: false}
        )");
    }

    // The extra text is joined to the same YAML list, so its items must be indented like the one
    // here. Holder has to be registered by then.
    void Load(const std::string& more = "") {
        LoadScene(R"(
            - name: Pools
              SingletonPools: {}
              Holder:
                bullet: {template: bullet}
                rock: {template: rock}
                loose: {template: loose}
                idle: {template: idle}
        )" + more);
    }

    // Defined further down, since it reads the fields of Holder, which is declared after this
    // class.
    static Ref<SceneObject> Template(const char* name);
    // Expects the object to have a parent; one at the top of the scene would be dereferenced as
    // null.
    static std::string ParentName(const Ref<SceneObject>& object) {
        return object->GetTransform().Parent()->GetObject().Name();
    }
};

/// Holds the templates for the tests.
struct Holder : Behaviour {
    // These names are the keys used under Holder in the scene text and must match them.
    static void Describe(Fields<Holder>& fields) {
        fields.Add("bullet", &Holder::bullet);
        fields.Add("rock", &Holder::rock);
        fields.Add("loose", &Holder::loose);
        fields.Add("idle", &Holder::idle);
    }
    Ref<SceneObject> bullet, rock, loose, idle;
};

Ref<SceneObject> Pools::Template(const char* name) {
    const Ref<Holder> holder = Get<Holder>("Pools");
    const std::string wanted = name;
    if (wanted == "bullet") return holder->bullet;
    if (wanted == "rock") return holder->rock;
    if (wanted == "loose") return holder->loose;
    // Any name not matched above ends up here, so a misspelt one yields the idle template.
    return holder->idle;
}

class PoolsWithHolder : public Pools {
protected:
    PoolsWithHolder() {
        Register<Holder>();
        Load();
    }
};

TEST_F(PoolsWithHolder, EnablingMakesTheGeneratedObjectsWithAWatcherEach) {
    const Ref<SceneObject> root = FindObject("[GENERATED]");
    ASSERT_TRUE(root);
    std::vector<std::string> children;
    for (const Ref<Transform>& child : root->GetTransform().Children()) {
        children.push_back(child->GetObject().Name());
        EXPECT_EQ(child->GetObject().GetComponents<PoolWatcher>().size(), 1u);
    }
    EXPECT_THAT(children, ElementsAre("Projectiles", "Entities", "Decals", "Sounds"));
    // The object's name need not be that of the enum value: Audio lives under "Sounds".
    EXPECT_EQ(SingletonPools::instance->WatcherOf(Pool::Audio)->GetTransform().GetObject().Name(), "Sounds");

    const Ref<SceneObject> made = SingletonPools::CreateNew("Marker");
    EXPECT_EQ(made->GetTransform().Parent(), &root->GetTransform()) << "a new empty object goes under the root too";
}

// Sleeping copies form a stack. With a put away before b, the next Create returns b and the one
// after it a, each moved to its new place.
TEST_F(PoolsWithHolder, SleepingCopiesComeBackLastInFirstOut) {
    const Ref<SceneObject> owner = SceneObject::Create("Gun");
    const Ref<SceneObject> a = SingletonPools::Create(Template("bullet"), owner, {1, 0, 0}, Quat());
    const Ref<SceneObject> b = SingletonPools::Create(Template("bullet"), {2, 0, 0}, Quat());
    EXPECT_EQ(ParentName(a), "Projectiles");
    EXPECT_EQ(a->GetComponent<CacheMe>()->owner, owner.Get());
    EXPECT_EQ(a->GetComponent<CacheMe>()->prototype, Template("bullet").Get());

    SingletonPools::Delete(a);
    SingletonPools::Delete(b);
    EXPECT_FALSE(a->IsActive());
    // The copy is inactive now, so the search has to include inactive objects to reach its
    // Listener.
    EXPECT_EQ(b->GetComponentInChildren<Listener>(Search::All)->despawns, 1);

    const Quat turned = Euler({0, 90, 0});
    EXPECT_EQ(SingletonPools::Create(Template("bullet"), {5, 0, 0}, turned), b.Get());
    EXPECT_EQ(SingletonPools::Create(Template("bullet"), {6, 0, 0}, Quat()), a.Get());
    EXPECT_TRUE(b->IsActive());
    EXPECT_THAT(b->GetTransform().Position(), IsNear({5, 0, 0}));
    EXPECT_NEAR(b->GetTransform().EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(b->GetComponentInChildren<Listener>()->spawns, 2) << "once when made, once when reused";
    // a was first made for Gun; the second Create named no owner, so the old one must be cleared.
    EXPECT_FALSE(a->GetComponent<CacheMe>()->owner.IsSet()) << "the owner is that of the latest Create";
}

TEST_F(PoolsWithHolder, ADestroyedSleeperIsSkipped) {
    const Ref<SceneObject> a = SingletonPools::Create(Template("bullet"), {}, Quat());
    SingletonPools::Delete(a);
    Destroy(a);
    // The destruction is carried through by the step, after which the pool still has an entry for
    // an object that is gone. Create must pass over it and make a new copy.
    Step();
    const Ref<SceneObject> next = SingletonPools::Create(Template("bullet"), {}, Quat());
    EXPECT_TRUE(next);
    EXPECT_NE(next, a.Get());
}

TEST_F(PoolsWithHolder, PreloadMakesSleepingCopiesUnderTheKindsObject) {
    SingletonPools::Preload(Template("bullet"), 3);
    // Rock is not pooled, so asking for three adds nothing here, and a null template is ignored:
    // the count below stays at the three bullets.
    SingletonPools::Preload(Template("rock"), 3);
    SingletonPools::Preload(nullptr, 3);
    const Ref<SceneObject> host = FindObject("Projectiles");
    ASSERT_EQ(host->GetTransform().ChildCount(), 3);
    for (const Ref<Transform>& copy : host->GetTransform().Children()) {
        EXPECT_FALSE(copy->GetObject().IsActiveSelf());
        // Preloaded copies are told of their despawn once, just like those put away by Delete.
        EXPECT_EQ(copy->GetObject().GetComponentInChildren<Listener>(Search::All)->despawns, 1);
    }
    const Ref<SceneObject> reused = SingletonPools::Create(Template("bullet"), {}, Quat());
    EXPECT_EQ(reused->GetTransform().Parent(), &host->GetTransform());
    // Reuse takes a copy where it lies, neither adding a child nor moving one out.
    EXPECT_EQ(host->GetTransform().ChildCount(), 3);
}

TEST_F(PoolsWithHolder, WhatIsNotPooledIsCopiedAndDestroyedPlainly) {
    const Ref<SceneObject> rock = SingletonPools::Create(Template("rock"), {1, 2, 3}, Quat());
    EXPECT_EQ(ParentName(rock), "[GENERATED]");
    EXPECT_THAT(rock->GetTransform().Position(), IsNear({1, 2, 3}));
    const Ref<SceneObject> loose = SingletonPools::Create(Template("loose"), {}, Quat());
    EXPECT_EQ(ParentName(loose), "[GENERATED]");
    // A disabled CacheMe still decides the parent, Decals, but Delete destroys the copy like the
    // other two.
    const Ref<SceneObject> idle = SingletonPools::Create(Template("idle"), {}, Quat());
    EXPECT_EQ(ParentName(idle), "Decals");
    EXPECT_FALSE(SingletonPools::Create(nullptr, {}, Quat()).IsSet());

    for (const Ref<SceneObject>& copy : {rock, loose, idle}) SingletonPools::Delete(copy);
    // Delete leaves the destruction to the next step, so the references are checked after it.
    Step();
    EXPECT_FALSE(rock);
    EXPECT_FALSE(loose);
    EXPECT_FALSE(idle);
}

// Uses the plain fixture because the scene must already hold a Decals object when the pools are
// enabled. It is moved from Props to the generated root, keeps its world position and gets a
// watcher.
TEST_F(Pools, AnObjectOfAKindsNameElsewhereIsAdopted) {
    Register<Holder>();
    Load(R"(
            - name: Props
              children:
                - name: Decals
                  at: [1, 2, 3]
    )");
    const Ref<SceneObject> decals = FindObject("Decals");
    EXPECT_EQ(ParentName(decals), "[GENERATED]");
    EXPECT_THAT(decals->GetTransform().Position(), IsNear({1, 2, 3}));
    EXPECT_TRUE(decals->GetComponent<PoolWatcher>());
}

} // namespace
} // namespace topfloor
