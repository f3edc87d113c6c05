#include "ai/EnemyCollection.h"
#include "ai/NoiseTransmitter.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A guard's ear on the noise bus: it ignores the noise of the hit that lands on itself.
class Ear : public Behaviour {
public:
    void Start() override { NoiseTransmitter::AddListener({this, &Ear::Hear}); }
    void Hear(Vec3 position, Ref<ITargetable> source) {
        if (source.IsSet() && source == GetComponent<Damageable>()) return;
        heard.push_back(position);
    }

    std::vector<Vec3> heard;
};

/// Seen from the origin, a wall stands across the way to Behind. A second wall at the same depth has a doorway at x =
/// -10: from (-10, 0, 0) Doorway shows through it, while the nearer Beside is hidden. Open stands far off in plain
/// view, and Crate is a target that is not an enemy.
constexpr const char* level = R"([
    {name: Registry, EnemyCollection: {blockedMask: [Walls]}},
    {name: Bus, NoiseTransmitter: {}},
    {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]}}},
    {name: Wall, layer: Walls, at: [0, 0, 3], BoxCollider: {size: [2, 2, 0.2]}},
    {name: WallLeft, layer: Walls, at: [-11.25, 0, 3], BoxCollider: {size: [1.5, 2, 0.2]}},
    {name: WallRight, layer: Walls, at: [-8.75, 0, 3], BoxCollider: {size: [1.5, 2, 0.2]}},
    {name: Behind, at: [0, 0, 5], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 2}, Ear: {}},
    {name: Doorway, at: [-10, 0, 6], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 2}, Ear: {}},
    {name: Beside, at: [-11, 0, 5], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 2}, Ear: {}},
    {name: Open, at: [12, 0, 12], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 2}, Ear: {}},
    {name: Crate, at: [0, 0, -2], Damageable: {health: 1}}])";

class Enemies : public EngineTest {
protected:
    Enemies() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, Ear>();
        LoadScene(level);
        Step();
    }

    static EnemyCollection& Registry() { return *EnemyCollection::instance; }
    static Ref<EnemyFSM> Enemy(std::string_view name) { return Get<CountingEnemy>(name); }
    static std::string NameOf(const Ref<EnemyFSM>& enemy) { return enemy ? enemy->GetObject().Name() : "none"; }
    template <class T>
    static std::vector<std::string> Names(const std::vector<Ref<T>>& found) {
        std::vector<std::string> names;
        for (const Ref<T>& each : found) names.push_back(each.template As<Component>()->GetObject().Name());
        return names;
    }
    static void Kill(std::string_view name) { Enemy(name)->GetHit(5, {}); }
};

TEST_F(Enemies, TheNearestIsTheNearestInClearViewThroughGapsButNotWalls) {
    const struct {
        Vec3 from;
        std::string nearest;
    } cases[] = {
        {{0, 0, 0}, "Doorway"},     // Behind is nearer, but behind the wall
        {{0, 0, 4}, "Behind"},      // past the wall
        {{-10, 0, 0}, "Doorway"},   // through the doorway; Beside is nearer, behind its edge
        {{-11, 0, 4.5f}, "Beside"}, // inside, on its side of the wall
        {{2000, 0, 0}, "none"},     // all are farther than the limit
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameOf(Registry().GetNearest(c.from)), c.nearest) << c.from.x << " " << c.from.z;
        EXPECT_EQ(NameOf(Registry().nearest), c.nearest);
    }
}

TEST_F(Enemies, TheNearestLeavesOutTheAlmostKilledAndTheDeadAndTiesGoToTheFirst) {
    // From beyond the walls, in view of Doorway and Open at the same distance.
    Kill("Behind");
    const Vec3 middle{-1, 0, 7};
    Get("Open")->SetPosition({-1 + 9, 0, 7 - 1});
    Get("Doorway")->SetPosition({-1 - 9, 0, 7 - 1});
    EXPECT_EQ(NameOf(Registry().GetNearest(middle)), "Doorway");

    Registry().AddToAlmostKilled(Enemy("Doorway"));
    Registry().AddToAlmostKilled(Enemy("Doorway"));
    EXPECT_EQ(Registry().almostKilled.size(), 1u);
    EXPECT_EQ(NameOf(Registry().GetNearest(middle)), "Open");
    Registry().DeleteFromAlmostKilled(Enemy("Doorway"));
    Registry().DeleteFromAlmostKilled(nullptr);
    EXPECT_EQ(NameOf(Registry().GetNearest(middle)), "Doorway");

    Kill("Doorway");
    EXPECT_EQ(NameOf(Registry().GetNearest(middle)), "Open");
    Registry().AddToAlmostKilled(Enemy("Open"));
    Registry().AddToAlmostKilled(Enemy("Beside"));
    EXPECT_EQ(NameOf(Registry().GetNearest(middle)), "none") << "the living ones in view are almost killed";
}

TEST_F(Enemies, AreaQueriesUseAStrictRadiusAndKeepCorpsesUnlessAskedForTheLiving) {
    EXPECT_THAT(Names(EnemyCollection::AllEnemies()), ElementsAre("Behind", "Doorway", "Beside", "Open"));
    EXPECT_THAT(Names(Registry().GetEnemies({0, 0, 0}, 5, false, true)), IsEmpty()) << "Behind at exactly 5";
    EXPECT_THAT(Names(Registry().GetEnemies({0, 0, 0}, 5.01f, false, true)), ElementsAre("Behind"));
    EXPECT_THAT(Names(Registry().GetEnemies({0, 0, 0}, 5.01f, true, true)), IsEmpty()) << "behind the wall";
    EXPECT_THAT(Names(Registry().GetEnemies({-10, 0, 0}, 7, true, false)), ElementsAre("Doorway"));

    Kill("Behind");
    EXPECT_THAT(Names(Registry().GetEnemies({0, 0, 0}, 6, false, false)), ElementsAre("Behind"));
    EXPECT_THAT(Names(Registry().GetEnemies({0, 0, 0}, 6, false, true)), IsEmpty());
    EXPECT_EQ(Registry().GetEnemiesLeft(), 3);

    // Only the enemy's own object is asked: one under a switched-off parent still counts as living.
    const Ref<SceneObject> shelf = SceneObject::Create("Shelf");
    Get("Open")->SetParent(&shelf->GetTransform());
    shelf->SetActive(false);
    EXPECT_THAT(Names(Registry().GetEnemies({12, 0, 12}, 1, false, true)), ElementsAre("Open"));
    Named("Open").SetActive(false);
    EXPECT_THAT(Names(Registry().GetEnemies({12, 0, 12}, 1, false, true)), IsEmpty());

    EXPECT_THAT(Names(EnemyCollection::AllTargetables()), ElementsAre("Behind", "Doorway", "Beside", "Open", "Crate"));
    EXPECT_THAT(Names(Registry().GetTargetables({0, 0, 0}, 5.5f, false, false)), ElementsAre("Behind", "Crate"));
    EXPECT_THAT(Names(Registry().GetTargetables({0, 0, 0}, 5.5f, true, false)), ElementsAre("Crate"));
}

TEST_F(Enemies, TheBodySeenListKeepsDuplicates) {
    EXPECT_FALSE(Registry().IsBodySeen(Enemy("Open")));
    Registry().AddToBodySeen(Enemy("Open"));
    Registry().AddToBodySeen(Enemy("Open"));
    EXPECT_EQ(Registry().bodySeen.size(), 2u);
    EXPECT_TRUE(Registry().IsBodySeen(Enemy("Open")));
}

TEST_F(Enemies, TheRegistryRelaysPreHits) {
    std::vector<std::string> heard;
    Registry().EventPreHit += {unbound, [&heard](EnemyFSM& enemy) { heard.push_back(enemy.GetObject().Name()); }};
    Registry().RaisePrehitEvent(*Enemy("Open"));
    EXPECT_THAT(heard, ElementsAre("Open"));
}

TEST_F(Enemies, ANoiseReachesEveryEarButTheOneWhoseBodyMadeIt) {
    const Ref<ITargetable> hitOnBehind = Get<Damageable>("Behind");
    NoiseTransmitter::RaiseNoise({1, 0, 5}, hitOnBehind);
    NoiseTransmitter::RaiseNoise({2, 0, 2}, nullptr);
    EXPECT_THAT(Get<Ear>("Behind")->heard, ElementsAre(IsNear({2, 0, 2})));
    for (const char* guard : {"Doorway", "Beside", "Open"}) {
        EXPECT_THAT(Get<Ear>(guard)->heard, ElementsAre(IsNear({1, 0, 5}), IsNear({2, 0, 2}))) << guard;
    }
}

} // namespace
} // namespace topfloor
