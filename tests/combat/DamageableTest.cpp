/*
 * Drives damage through a guard that has an enemy, a veto and a segmented health bar, and through
 * a bare crate. A test loads both with LoadGuardAndCrate, which has to run first because it fills
 * the guard, enemy and crate references and hooks the guard's events into a shared log. Hits enter
 * either at the Damageable or at the enemy's GetHit. The tests then compare the log, the remaining
 * health, the sprites' alpha and the registry's almost-killed list, letting time play where an
 * animation has to run out.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A veto that the test opens and shuts, and that remembers the directions it was asked about.
class Shield : public Behaviour, public ICheckDamageImmunity {
public:
    // Records the direction before answering, so refused hits leave a trace too.
    bool CanBeHit(Vec3 direction) override {
        asked.push_back(direction);
        return open;
    }

    // True lets hits through, so tests that ignore the shield see ordinary damage.
    bool open = true;
    std::vector<Vec3> asked;
};

class HitPoints : public EngineTest {
protected:
    // The scene text names components by class, so the classes, including the ones that exist only
    // for tests, are registered before any scene is loaded.
    HitPoints() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, Shield>();
    }

    /// A guard with three hit points and a bar of three segments, and a crate with one and no bar.
    void LoadGuardAndCrate() {
        // The guard's id, dummy, matches the one movement row in Tuning. The order of healthPoints
        // gives the segments their indices, 0 to 2.
        LoadScene(R"([
            {name: Registry, EnemyCollection: {}},
            {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]}}},
            {name: Guard, CountingEnemy: {id: dummy}, DiaryMovement: {}, Shield: {},
             Damageable: {health: 3, healthPoints: [
                {bar: Bar0, barBack: Back0, barOutline: Line0},
                {bar: Bar1, barBack: Back1, barOutline: Line1},
                {bar: Bar2, barBack: Back2, barOutline: Line2}]},
             children: [
                {name: Bar0, SpriteRenderer: {}}, {name: Back0, SpriteRenderer: {}}, {name: Line0, SpriteRenderer: {}},
                {name: Bar1, SpriteRenderer: {}}, {name: Back1, SpriteRenderer: {}}, {name: Line1, SpriteRenderer: {}},
                {name: Bar2, SpriteRenderer: {}}, {name: Back2, SpriteRenderer: {}}, {name: Line2, SpriteRenderer: {}}]},
            {name: Crate, Damageable: {health: 1}}])");
        // The listeners are added after this frame, so the log holds nothing from the scene's
        // start.
        Step();
        guard = Get<Damageable>("Guard");
        enemy = Get<CountingEnemy>("Guard");
        crate = Get<Damageable>("Crate");
        guard->EventDamage += {unbound, [this](float damage, Vec3 impulse) {
                                   heard.push_back({"damage", damage, impulse});
                               }};
        guard->EventDeath += {unbound, [this](float damage, Vec3 impulse) {
                                  heard.push_back({"death", damage, impulse});
                              }};
    }

    static float Alpha(std::string_view sprite) { return Get<SpriteRenderer>(sprite)->GetColor().a; }

    // One event as the guard raised it. Equality is exact, floats included, which works because
    // the tests use values such as 2.5 that binary floats hold exactly.
    struct Heard {
        std::string what;
        float damage;
        Vec3 impulse;
        bool operator==(const Heard&) const = default;
    };

    Ref<Damageable> guard;
    Ref<CountingEnemy> enemy;
    Ref<Damageable> crate;
    // Both kinds of event go into one list, so a test can check their order and that a killing hit
    // logs a death without a damage entry.
    std::vector<Heard> heard;
};

TEST_F(HitPoints, ASmallHitPopsItsSegmentAndTheKillingHitClearsTheBar) {
    LoadGuardAndCrate();
    EnemyCollection& registry = *EnemyCollection::instance;
    // Put on the list by hand, so that the hit has something to take off.
    registry.AddToAlmostKilled(enemy);

    guard->DoDamage(2.5f, {0, 0, -1}, {0, 0, 1});
    EXPECT_FLOAT_EQ(guard->Health(), 0.5f);
    EXPECT_THAT(heard, ElementsAre(Heard{"damage", 2.5f, {0, 0, 1}}));
    EXPECT_FALSE(registry.IsAlmostKilled(enemy)) << "a hit that does not kill makes the enemy choosable again";
    // Long enough for the pop to finish: the bar ends transparent at 1.4 times its size.
    Play(0.45f);
    EXPECT_FLOAT_EQ(Alpha("Bar0"), 0) << "health 0.5 pops segment 0";
    EXPECT_THAT(Get("Bar0")->LocalScale(), IsNear(Vec3(1.4f)));
    EXPECT_FLOAT_EQ(Alpha("Back0"), 1);
    EXPECT_FLOAT_EQ(Alpha("Bar1"), 1);

    // Listed again because the first hit removed it. This hit takes health from 0.5 to -0.5, and a
    // kill must leave the entry in place.
    registry.AddToAlmostKilled(enemy);
    guard->DoDamage(1, {0, 0, -1}, {0, 0, 6});
    EXPECT_TRUE(guard->Died());
    EXPECT_THAT(heard, ElementsAre(Heard{"damage", 2.5f, {0, 0, 1}}, Heard{"death", 1, {0, 0, 6}}));
    EXPECT_TRUE(registry.IsAlmostKilled(enemy)) << "the corpse stays off the choosable targets";
    Play(0.35f);
    for (const char* sprite : {"Bar0", "Back0", "Line0", "Bar1", "Back1", "Line1", "Bar2", "Back2", "Line2"}) {
        EXPECT_FLOAT_EQ(Alpha(sprite), 0) << sprite;
    }
    EXPECT_THAT(Get("Bar0")->LocalScale(), IsNear(Vec3(1.4f))) << "segment 0 popped only once";

    // Both ways in are tried on the corpse, the Damageable itself and the enemy's GetHit. Health
    // stays at -0.5, so the overkill is kept and not added to.
    guard->DoDamage(1, {}, {});
    enemy->GetHit(1, {});
    EXPECT_EQ(heard.size(), 2u) << "a dead target takes no more hits";
    EXPECT_FLOAT_EQ(guard->Health(), -0.5f);
}

TEST_F(HitPoints, OnePointHitsPopTheSegmentJustLost) {
    LoadGuardAndCrate();
    // Health goes from 3 to 2 and segment 2 pops, while 0.5 left pops segment 0: the index agrees
    // with the whole part of the health that remains.
    guard->DoDamage(1, {}, {});
    Play(0.45f);
    EXPECT_FLOAT_EQ(Alpha("Bar2"), 0);
    EXPECT_FLOAT_EQ(Alpha("Bar1"), 1);
    EXPECT_FLOAT_EQ(Alpha("Bar0"), 1);
    EXPECT_FLOAT_EQ(Alpha("Back2"), 1) << "a pop leaves the back and the outline";
}

TEST_F(HitPoints, AVetoedHitChangesNothingButTheAlmostKilledList) {
    LoadGuardAndCrate();
    EnemyCollection& registry = *EnemyCollection::instance;
    registry.AddToAlmostKilled(enemy);
    const Ref<Shield> shield = Get<Shield>("Guard");
    shield->open = false;

    // Five points would kill a guard with three, so a veto that failed would show up in the
    // health, the log and the bar alike.
    enemy->GetHit(5, {1, 0, 0});
    EXPECT_FLOAT_EQ(guard->Health(), 3);
    EXPECT_FALSE(guard->Died());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(registry.IsAlmostKilled(enemy));
    // Checked before the direct CanBeHit call below, which asks the shield again and would add a
    // second direction.
    EXPECT_THAT(shield->asked, ElementsAre(IsNear({-1, 0, 0}))) << "a unit's hit comes from against its impulse";
    EXPECT_FALSE(guard->CanBeHit({}));
    // Longer than the 0.45 seconds in which other tests see a pop finish, so one started by
    // mistake would be visible.
    Play(0.5f);
    EXPECT_FLOAT_EQ(Alpha("Bar2"), 1) << "no segment touched";

    shield->open = true;
    EXPECT_TRUE(guard->CanBeHit({}));
    enemy->GetHit(5, {1, 0, 0});
    EXPECT_TRUE(guard->Died());
    EXPECT_THAT(heard, ElementsAre(Heard{"death", 5, {1, 0, 0}}));
}

TEST_F(HitPoints, ATargetWithoutAnEnemyCountsHitsAndDiesOnce) {
    LoadGuardAndCrate();
    // The guard is listed only as a bystander: hitting a crate that has no enemy must not disturb
    // its entry.
    EnemyCollection::instance->AddToAlmostKilled(enemy);
    int deaths = 0, damages = 0;
    crate->EventDeath += {unbound, [&deaths](float, Vec3) { ++deaths; }};
    crate->EventDamage += {unbound, [&damages](float, Vec3) { ++damages; }};
    EXPECT_FALSE(crate->GetEnemyFSM().IsSet());

    // The first hit brings health from 1 to 0 and kills; the second finds the crate dead and
    // raises nothing.
    crate->Hit(1, {}, {});
    crate->Hit(1, {}, {});
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(damages, 0);
    EXPECT_FLOAT_EQ(crate->HealthMax(), 1);
    EXPECT_TRUE(EnemyCollection::instance->IsAlmostKilled(enemy)) << "removing no enemy touched nobody else";
}

TEST_F(HitPoints, AnEnemyIsOffBeforeTheRegistryHearsOfItsDeath) {
    LoadGuardAndCrate();
    EnemyCollection& registry = *EnemyCollection::instance;
    const Ref<DiaryMovement> movement = Get<DiaryMovement>("Guard");
    EXPECT_TRUE(movement->Active()) << "an enemy begins in its movement module";
    EXPECT_EQ(enemy->Current(), movement.Get());

    std::vector<std::string> order;
    registry.EventEnemyDamage += {unbound, [&order](EnemyFSM&) { order.push_back("damage"); }};
    // The checks run inside the listener because the state at the moment of the call matters:
    // enemy and movement module are already off by then.
    registry.EventEnemyKill += {unbound, [&](EnemyFSM& dying) {
                                    order.push_back("kill");
                                    EXPECT_FALSE(dying.IsEnabled());
                                    EXPECT_FALSE(movement->IsEnabled());
                                    EXPECT_THAT(movement->diary, ElementsAre("disable"));
                                }};
    enemy->EventDeath() += {unbound, [&order](IUnit&) { order.push_back("unit death"); }};

    enemy->GetHit(1, {});
    EXPECT_THAT(order, ElementsAre("damage"));
    Step();
    // Read while the enemy still lives, as the count that three more frames after its death must
    // not raise.
    const int cycles = enemy->cycles;
    EXPECT_GT(cycles, 0);
    // Takes health from 2 to exactly 0, which already counts as death.
    enemy->GetHit(2, {});
    EXPECT_THAT(order, ElementsAre("damage", "kill", "unit death")) << "a lethal hit raises no damage event";
    Step(3);
    EXPECT_EQ(enemy->cycles, cycles) << "a dead enemy's table no longer runs";
    EXPECT_EQ(registry.GetEnemiesLeft(), 0);
}

} // namespace
} // namespace topfloor
