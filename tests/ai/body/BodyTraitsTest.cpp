/*
 * Tests the parts attached to an enemy's body: its marker, its refusals of hits and the flash on
 * its corpse, along with the JSON form of the boss balance. The body tests share one scene, whose
 * two enemies, Boss and Quick, differ in their extra immune time and are linked through their
 * markers. Stub modules stand in for movement and hit reactions, so a test decides itself which
 * one is current. The balance test needs no scene.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "ai/body/BodyPing.h"
#include "ai/body/EnemyArrow.h"
#include "ai/body/NoHitBetweenPhases.h"
#include "ai/body/NoHitToShield.h"
#include "ai/tuning/BossBalanceData.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "engine/render/Renderer.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A hit reaction that lasts until told otherwise.
class DiaryPhases : public BossPhasesModFSM {
public:
    void Act(float) override {}
    void Interrupt() override {}
    bool isFinished() override { return false; }
    void Disable() override {}
    void Hit(Vec3) override {}
};

class BodyTraits : public EngineTest {
protected:
    // The test's own classes are registered before the load because the scene text names them as
    // components. Both enemies use the id `dummy`, for which the tuning tables hold a movement and
    // a phases record without further values.
    BodyTraits() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, DiaryPhases>();
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Registry, EnemyCollection: {}},
            {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]},
                                         bossPhasesSO: {dataArray: [{BossPhasesModData: {id: dummy}}]}}},
            {name: Boss, CountingEnemy: {id: dummy}, DiaryMovement: {}, DiaryPhases: {}, Damageable: {health: 5},
             NoHitBetweenPhases: {additionalImmuneTime: 0.5}},
            {name: Quick, CountingEnemy: {id: dummy}, DiaryMovement: {}, DiaryPhases: {}, Damageable: {health: 5},
             NoHitBetweenPhases: {additionalImmuneTime: 0}},
            {name: Shielded, turn: 90, NoHitToShield: {immunityAngleSpan: 90}},
            {name: Corpse, MeshRenderer: {materials: [materials/sample/lit]},
             BodyPing: {charRenderer: ., pingMat: materials/sample/lit}},
            {name: MarkBoss, EnemyArrow: {deactivateOnDeath: Boss, activateOnDeath: MarkQuick, enemyCircle: Circle,
                                          enemyArrow: Arrow, enemyArrowMesh: Mesh, arrowAmpl: 0.2},
             children: [{name: Circle}, {name: Arrow, children: [{name: Mesh, at: [0, 2.5, 0], MeshRenderer: {}}]}]},
            {name: MarkQuick, active: false,
             EnemyArrow: {deactivateOnDeath: Quick, enemyCircle: Circle, enemyArrow: Arrow, enemyArrowMesh: Mesh},
             children: [{name: Circle}, {name: Arrow, children: [{name: Mesh, MeshRenderer: {}}]}]}])");
        Step();
    }
};

TEST_F(BodyTraits, AMarkerFollowsItsEnemyAndHandsOverToTheNextWhenItDies) {
    Get("Boss")->SetPosition({2, 0, 3});
    // Both start outside any height the arrow can reach, so the first frame replaces them. The
    // mesh hangs at 2.5 with an amplitude of 0.2, hence the extremes 2.3 and 2.7 expected below.
    float low = 10, high = -10;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        const float height = Named("MarkBoss").FindChild("Arrow/Mesh")->GetTransform().Position().y;
        low = std::min(low, height);
        high = std::max(high, height);
    }
    EXPECT_THAT(Named("MarkBoss").FindChild("Arrow")->GetTransform().Position(), IsNear({2, 0, 3}));
    EXPECT_NEAR(low, 2.3f, 0.02f);
    EXPECT_NEAR(high, 2.7f, 0.02f);
    EXPECT_FALSE(Named("MarkQuick").IsActiveSelf());

    // 10 points against a health of 5 kill at once; no reaction has begun, so NoHitBetweenPhases
    // lets the hit through.
    Get<CountingEnemy>("Boss")->GetHit(10, {0, 0, 1});
    Step();
    EXPECT_FALSE(Named("MarkBoss").IsActiveSelf());
    EXPECT_TRUE(Named("MarkQuick").IsActiveSelf());
}

TEST_F(BodyTraits, AShieldRefusesHitsFromWithinHalfItsSpanOfItsFacing) {
    // It faces +x; a hit's direction points back toward where the hit came from.
    const struct {
        float degrees;
        bool hits;
    } cases[] = {{0, false}, {44, false}, {-44, false}, {46, true}, {-46, true}, {90, true}, {180, true}};
    for (const auto& c : cases) {
        const float radians = glm::radians(c.degrees);
        // The rise of 0.7 shows that only the direction along the ground counts. At 44 degrees the
        // full angle in space would be about 54, outside the half span of 45, yet the hit must
        // still be refused.
        const Vec3 direction{std::cos(radians), 0.7f, std::sin(radians)};
        EXPECT_EQ(Get<NoHitToShield>("Shielded")->CanBeHit(direction), c.hits) << c.degrees;
    }
}

TEST_F(BodyTraits, AReactingEnemyIsImmuneUntilItsExtraTimeHasPassed) {
    for (const char* name : {"Boss", "Quick"}) {
        // DiaryPhases never finishes and CountingEnemy's Cycle switches nothing, so the reaction
        // lasts until the test makes the movement current again.
        Get<CountingEnemy>(name)->SwitchCurrent(*Get<DiaryPhases>(name));
    }
    Step();
    EXPECT_FALSE(Get<NoHitBetweenPhases>("Boss")->CanBeHit({}));
    EXPECT_FALSE(Get<NoHitBetweenPhases>("Quick")->CanBeHit({}));
    Get<CountingEnemy>("Boss")->GetHit(1, {0, 0, 1});
    EXPECT_FLOAT_EQ(Get<Damageable>("Boss")->Health(), 5) << "the hit is refused";

    for (const char* name : {"Boss", "Quick"}) {
        Get<CountingEnemy>(name)->SwitchCurrent(*Get<DiaryMovement>(name));
    }
    Step();
    EXPECT_TRUE(Get<NoHitBetweenPhases>("Quick")->CanBeHit({})) << "without extra time, as soon as it ends";
    EXPECT_FALSE(Get<NoHitBetweenPhases>("Boss")->CanBeHit({}));
    // With the single frame before it, this comes to about 0.47 s after the reaction, just short
    // of the extra 0.5; the next 0.1 s passes it.
    Play(0.45f);
    EXPECT_FALSE(Get<NoHitBetweenPhases>("Boss")->CanBeHit({}));
    Play(0.1f);
    EXPECT_TRUE(Get<NoHitBetweenPhases>("Boss")->CanBeHit({}));
}

TEST_F(BodyTraits, ASecondPingBeforeTheFlashReplacesTheFirst) {
    const Ref<Renderer> body = Get<Renderer>("Corpse");
    Get<BodyPing>("Corpse")->PingBody();
    Play(0.3f);
    Get<BodyPing>("Corpse")->PingBody();
    // It is now 0.7 s since the first ping and 0.4 s since the second. The layer appears within
    // the next 0.2 s, so a flash comes between 0.4 and 0.6 s after its ping, and the first would
    // already have shown by now if it were still pending.
    Play(0.4f);
    EXPECT_EQ(body->SharedMaterials().size(), 1u) << "the first flash was cancelled";
    Play(0.2f);
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    // Held across the next second, so that the fade is read from this same material. The size is
    // asserted first because index 1 exists only once the layer has been added.
    const Ref<Material> flash = body->SharedMaterials()[1];
    EXPECT_NE(flash, body->SharedMaterials()[0]) << "a copy, not the shared material";
    EXPECT_GT(flash->MainColor().a, 0.5f);
    Play(1);
    EXPECT_FLOAT_EQ(flash->MainColor().a, 0);
    EXPECT_EQ(body->SharedMaterials().size(), 2u) << "the faded layer stays";
}

TEST(BossBalance, TheJsonFormRoundTripsAndMissingMembersKeepTheirDefaults) {
    BossesBalanceData data;
    // The values fill the members by position: the first is read back as damage, the last as
    // walkSpeedBase.
    data.bossBalanceData.push_back({1.5f, 7, 60, 1, 2, 1.25f});
    const BossesBalanceData back = BossesBalanceData::FromJson(data.ToJson());
    ASSERT_EQ(back.bossBalanceData.size(), 1u);
    EXPECT_FLOAT_EQ(back.GetData(0).damage, 1.5f);
    EXPECT_FLOAT_EQ(back.GetData(0).walkSpeedBase, 1.25f);
    EXPECT_THROW(back.GetData(1), std::out_of_range);

    const BossesBalanceData partial = BossesBalanceData::FromJson(R"({"bossBalanceData": [{"damage": 3}]})");
    EXPECT_FLOAT_EQ(partial.GetData(0).damage, 3);
    EXPECT_FLOAT_EQ(partial.GetData(0).visionAngle, 0);
    // A missing member is tolerated, but a wrong type is not, at any of the three levels: the
    // root, the list or a single value.
    for (const char* bad : {"[]", R"({"bossBalanceData": 3})", R"({"bossBalanceData": [{"damage": "x"}]})"}) {
        EXPECT_THROW(BossesBalanceData::FromJson(bad), std::invalid_argument) << bad;
    }
}

} // namespace
} // namespace topfloor
