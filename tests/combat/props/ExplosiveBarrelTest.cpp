/*
 * Checks the blast of a barrel: how it sets off its neighbours, breaks a wall, hurts guards by
 * distance and is heard by others. One scene serves all the tests, laid out so that each distance
 * falls on a chosen side of a radius. A test shoots the first barrel with Hit and reads the direct
 * effects at once; only the chain reaction needs frames to pass.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/guards/JohnnyFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "combat/props/BreakableWall.h"
#include "combat/props/ExplosiveBarrel.h"
#include "economy/Register.h"
#include "engine/physics/Rigidbody.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A guard's eyes that never find anyone, so that only its ears decide what it does.
class BlindTargeting : public TargetingModFSM {
public:
    static void Describe(Fields<BlindTargeting>&) {}
    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    float GetDistance() override { return 0; }
};

/// Three barrels in a row, 2 m apart, each within the blast of its neighbours only; a thin wall behind the first;
/// guards at the edge of the first barrel's blast.
class Barrels : public EngineTest {
protected:
    // This has to equal explosionChainDelay in the barrel template below, because the chain test
    // computes its expected times from it.
    static constexpr float delay = 0.3f;

    Barrels() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, DiaryHearing, DiaryShooting, BlindTargeting>();
        // The break radius of 2.5 m reaches a barrel 2 m away but not one 4 m away, so the last
        // barrel can only be set off by the middle one. The damage radius is smaller, 2 m, and it
        // is the one the guards' positions are measured against.
        Write("templates/test/barrel.yaml", R"(
            name: Barrel
            Rigidbody: {mass: 20}
            ExplosiveBarrel: {brokenParent: Pieces, clear: Whole, explosionBreakRadius: 2.5, explosionDmgRadius: 2,
                              explosionChainDelay: 0.3, explosionPushImpulse: 1, explosionImpulse: 10,
                              myPiecesFlySpeed: 2}
            children:
              - {name: Whole, at: [0, 0.5, 0], CapsuleCollider: {radius: 0.35, height: 1}}
              - name: Pieces
                active: false
                children: [{name: Piece, at: [0, 0.5, 0.2], Rigidbody: {}, BoxCollider: {size: 0.3}}]
        )");
        Write("templates/test/guard.yaml", R"(
            name: Guard
            CountingEnemy: {id: dummy}
            DiaryMovement: {}
            Damageable: {health: 3}
        )");
        // Seen from the first barrel, AtTheEdge stands exactly 2 m away, JustInside 1.99 m,
        // FarAway 10 m, Listener 8 m and OutOfEarshot 13 m. The id dummy on the guards matches the
        // entries in the data arrays, so it must be changed in both places together.
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Registry, EnemyCollection: {}},
            {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]},
                                         shootingSO: {dataArray: [{ShootingModData: {id: dummy}}]},
                                         hearingSO: {dataArray: [{HearAlertModData: {id: dummy}}]},
                                         targetingSO: {dataArray: [{TargetingModData: {id: dummy}}]}}},
            {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},
            {template: test/barrel, name: B0, at: [0, 0, 0]},
            {template: test/barrel, name: B1, at: [2, 0, 0]},
            {template: test/barrel, name: B2, at: [4, 0, 0]},
            {name: Wall, at: [0, 0, -2], children: [
                {name: Brick, at: [0, 1, 0], BoxCollider: {size: [3, 2, 0.2]}, MeshRenderer: {},
                 BreakableWall: {brokenParent: Rubble, clear: Brick}},
                {name: Rubble, active: false}]},
            {template: test/guard, name: AtTheEdge, at: [0, 0, 2]},
            {template: test/guard, name: JustInside, at: [-1.99, 0, 0]},
            {template: test/guard, name: FarAway, at: [0, 0, 10]},
            {name: Listener, at: [0, 0, -8], JohnnyFSM: {id: dummy}, DiaryMovement: {}, DiaryHearing: {},
             DiaryShooting: {}, BlindTargeting: {}, Damageable: {health: 3}},
            {name: OutOfEarshot, at: [0, 0, -13], JohnnyFSM: {id: dummy}, DiaryMovement: {}, DiaryHearing: {},
             DiaryShooting: {}, BlindTargeting: {}, Damageable: {health: 3}}])");
        Step();
        for (const char* name : {"B0", "B1", "B2"}) barrels.push_back(Get<ExplosiveBarrel>(name));
    }

    std::vector<Ref<ExplosiveBarrel>> barrels;
};

TEST_F(Barrels, AShotBarrelSetsOffItsNeighboursOneDelayApart) {
    barrels[0]->Hit(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(barrels[0]->Broken()) << "a shot sets it off at once";
    EXPECT_FALSE(barrels[1]->Broken());
    EXPECT_TRUE(Get<BreakableWall>("Brick")->Broken()) << "the blast blows the wall open";

    // Broken at the frame in which each chained delay has run out.
    std::vector<float> explodedAt(3, -1);
    explodedAt[0] = 0;
    Step();
    EXPECT_GT(Get<Rigidbody>("B1")->Velocity().x, 0.5f) << "the blast pushes the next barrel before it goes off";
    // One frame has already run for the velocity check, so the clock starts at one frame and not
    // at zero. The loop looks at the barrels before it steps, which keeps elapsed in line with the
    // frame being examined.
    float elapsed = frameTime;
    while (elapsed < 1.5f) {
        for (int i = 1; i < 3; ++i) {
            if (explodedAt[i] < 0 && barrels[i]->Broken()) explodedAt[i] = elapsed;
        }
        Step();
        elapsed += frameTime;
    }
    EXPECT_NEAR(explodedAt[1], delay, 2 * frameTime);
    // Each link can lose a little time to frame rounding, so the second one, due at 0.6 s, gets
    // one more frame of tolerance than the first.
    EXPECT_NEAR(explodedAt[2], 2 * delay, 3 * frameTime);
    EXPECT_GT(Named("B0").GetTransform().Position().y, -0.1f) << "a burst barrel stays where it burst";
}

TEST_F(Barrels, TheBlastHurtsEnemiesStrictlyInsideItsDamageRadius) {
    barrels[0]->Hit(1, {1, 0, 0}, {1, 0, 0});
    // No frame has run since the hit, so the damage must be dealt within Hit itself, and no other
    // barrel can have added to it.
    EXPECT_EQ(Get<Damageable>("JustInside")->Health(), 2);
    EXPECT_EQ(Get<Damageable>("AtTheEdge")->Health(), 3);
    EXPECT_EQ(Get<Damageable>("FarAway")->Health(), 3);

    // All three barrels have a child called Pieces, so the piece is looked up by its path below
    // B0.
    const Vec3 piece = Named("B0").FindChild("Pieces/Piece")->GetComponent<Rigidbody>()->Velocity();
    EXPECT_GT(Length(piece), 0.5f) << "the barrel's own pieces fly";

    barrels[0]->Hit(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Get<Damageable>("JustInside")->Health(), 2) << "a broken barrel does nothing when shot again";
}

TEST_F(Barrels, StandardGuardsWithinEarshotComeToLookAndNoOneFurtherOff) {
    barrels[0]->Hit(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_EQ(Get<Damageable>("Listener")->Health(), 3) << "heard, not hurt";
    EXPECT_THAT(Get<DiaryHearing>("Listener")->diary, testing::Contains("hear"));
    // Hearing must also have become the guard's current module; a note in its diary alone would
    // not show that the guard acts on the noise.
    EXPECT_EQ(Get<JohnnyFSM>("Listener")->Current(), Ref<ModuleFSM>(Get<DiaryHearing>("Listener")));
    EXPECT_THAT(Get<DiaryHearing>("OutOfEarshot")->diary, testing::Not(testing::Contains("hear")));
}

} // namespace
} // namespace topfloor
