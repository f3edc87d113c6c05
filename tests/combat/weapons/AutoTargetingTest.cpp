/*
 * Places guards and walls around the origin and checks whom automatic aiming picks: the closest in
 * angle for a side shot, the closest in distance for a bounce. Each test writes its level as text,
 * loads it and compares names. Marks left in EnemyCollection change later answers within the same
 * test, so the order of the checks matters.
 */
#include "WeaponsFixture.h"
#include "ai/bosses/BossBaseFSM.h"
#include "combat/weapons/AutoTargeting.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A boss that does nothing but stand there.
class StandingBoss : public BossBaseFSM {
protected:
    void Cycle(float) override {}
};

class AutoAim : public WeaponsFixture {
protected:
    AutoAim() { Register<StandingBoss>(); }

    // Angles are measured from straight ahead (+z) and grow to the left: 90 degrees at distance 2
    // gives (-2, 0, 0).
    static Vec3 At(float degrees, float distance) {
        return Vec3(-std::sin(Radians(degrees)), 0, std::cos(Radians(degrees))) * distance;
    }
    static std::string GuardAt(const std::string& name, float degrees, float distance) {
        const Vec3 p = At(degrees, distance);
        return Guard(name, p.x, p.z);
    }
    static std::string Find(float maxError = 10, float maxDistance = 20, const Ref<ITargetable>& anti = nullptr) {
        return NameOf(
            AutoTargeting::TryFindTarget({0, 0, 1}, maxError, {0, 0, 0}, Mask("Walls"), anti, terrorists, maxDistance));
    }
};

TEST_F(AutoAim, PicksTheVisibleTargetClosestInAngleWithinTheTolerance) {
    LoadLevel({GuardAt("Eight", 8, 6), GuardAt("Five", 5, 6), GuardAt("Twelve", 12, 3)});
    EXPECT_EQ(Find(), "Five");
    // Skipped as the shot's own main target, the next closest in angle is taken.
    EXPECT_EQ(Find(10, 20, Target("Five")), "Eight");
    // Shot dead already: left out.
    EnemyCollection::instance->AddToAlmostKilled(Enemy("Five"));
    EXPECT_EQ(Find(), "Eight");
    EnemyCollection::instance->AddToAlmostKilled(Enemy("Eight"));
    EXPECT_EQ(Find(), "none") << "12 degrees is beyond the tolerance";
    EXPECT_EQ(Find(15), "Twelve");
}

TEST_F(AutoAim, NeverTurnsASideShotTowardABoss) {
    std::string boss = GuardAt("Boss", 2, 6);
    // The guard's text names its enemy component, so swapping that name turns it into a boss. The
    // loader knows the type because the constructor registered it.
    boss.replace(boss.find("CountingEnemy"), std::string("CountingEnemy").size(), "StandingBoss");
    LoadLevel({boss, GuardAt("Guard", 8, 6)});
    EXPECT_EQ(Find(), "Guard") << "the boss is closer in angle, but left out";
}

TEST_F(AutoAim, LeavesOutTargetsAtTheLimitOfReachOrBehindWalls) {
    // Hidden stands at x of about -0.07 and Far at about 1.05, so a wall centred on x = -1 cuts
    // off only Hidden.
    LoadLevel({GuardAt("Far", -6, 10), GuardAt("Hidden", 1, 4), Wall("Wall", -1, 2)});
    EXPECT_EQ(Find(10, 10), "none") << "a target exactly at the distance limit is too far";
    EXPECT_EQ(Find(10, 10.5f), "Far") << "the hidden one is closer in angle, but behind the wall";
}

TEST_F(AutoAim, BouncesHopToTheNearestUnvisitedTargetEachTime) {
    // Near is 2 from First, Next is 2.24 from Near, and Out is 16 from Next. With a reach of 5 the
    // chain ends after two hops, though three are allowed.
    LoadLevel({Guard("First", 0, 5), Guard("Near", 2, 5), Guard("Next", 4, 6), Guard("Out", 20, 5)});
    EnemyCollection::instance->AddToAlmostKilled(Enemy("First"));
    std::vector<std::string> chain;
    for (const Ref<ITargetable>& hop : AutoTargeting::TryFindBounces(Target("First"), 3, 5, terrorists))
        chain.push_back(NameOf(hop));
    EXPECT_THAT(chain, ElementsAre("Near", "Next")) << "Out lies beyond each hop's reach";
    EXPECT_THAT(AutoTargeting::TryFindBounces(Target("First"), 0, 5, terrorists), IsEmpty());
    EXPECT_THAT(AutoTargeting::TryFindBounces(Target("First"), 3, 5, static_cast<int>(UnitRole::Hostage)), IsEmpty());
}

} // namespace
} // namespace topfloor
