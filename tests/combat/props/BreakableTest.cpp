/*
 * Checks which causes break glass, walls, furniture and balloons, and what a break leaves behind:
 * flying pieces, coins, noise and objects that vanish later. The fixture's static helpers write
 * props and runners as YAML fragments, Load wraps them in a common scene, and the tests either
 * call Break directly or send a body into the prop at 4 m/s. Noises heard after loading collect in
 * one vector, which tells loud breaks from quiet ones. Props of one kind share the names of their
 * inner pieces, so scenes with two of them often reach a piece through its parent.
 */
#include <stdexcept>

#include "ai/NoiseTransmitter.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Register.h"
#include "combat/props/Balloon.h"
#include "combat/props/BreakableWall.h"
#include "combat/props/GlassScript.h"
#include "combat/props/PropsScript.h"
#include "combat/props/Register.h"
#include "economy/Register.h"
#include "economy/money/CoinDrop.h"
#include "economy/money/Register.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layers.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"

namespace topfloor {
namespace {

using Source = BreakSource;

/// A floor, the timer service and the noise bus; the props come with each test.
class Breakables : public EngineTest {
protected:
    Breakables() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement>();
        // The coin is written as a template file because Desk refers to it by path in its
        // lootTemplate.
        Write("templates/test/coin.yaml", R"(
            name: Coin
            Rigidbody: {}
            SphereCollider: {radius: 0.1}
            CoinDrop: {moneyAmount: 5}
        )");
    }

    // Fragments may end in a comma, since a YAML flow list allows one before its closing bracket.
    // The listener is added after the first frame, so noises holds only what is sent from then on.
    void Load(const std::string& props) {
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Noise, NoiseTransmitter: {}},
            {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},
            )" + props +
                  "]");
        Step();
        NoiseTransmitter::AddListener(
            {unbound, [this](Vec3 where, const Ref<ITargetable>&) { noises.push_back(where); }});
    }

    /// A pane across the x axis at `x`, with three shards.
    static std::string Window(const std::string& name, float x, bool passable) {
        // Pane has to stay the first child, because tests find it with Child(0) when two windows
        // are loaded. The shards sit beside the pane and not under it, so they can be shown while
        // the pane is switched off.
        return "{name: " + name + ", at: [" + std::to_string(x) + R"(, 0, 0], children: [
                {name: Pane, at: [0, 1, 0], BoxCollider: {size: [0.1, 2, 2]}, MeshRenderer: {},
                 GlassScript: {brokenParent: Shards, clearGlass: Pane, passableWhenBroken: )" +
               (passable ? "true" : "false") + R"(}},
                {name: Shards, active: false, children: [
                    {name: S0, at: [0, 1.5, 0], Rigidbody: {}, BoxCollider: {size: 0.2}},
                    {name: S1, at: [0, 1, 0.5], Rigidbody: {}, BoxCollider: {size: 0.2}},
                    {name: S2, at: [0, 0.5, -0.5], Rigidbody: {}, BoxCollider: {size: 0.2}}]}]},
            )";
    }

    /// A desk at `x` whose intact piece is its collider, holding `coins` coins.
    static std::string Desk(const std::string& name, float x, const std::string& extra, int coins = 0) {
        // The text in extra lands inside the braces of PropsScript, so it must start with a comma,
        // as in ", movable: true". The root is kinematic, so gravity does not move the desk.
        return "{name: " + name + ", at: [" + std::to_string(x) + R"(, 0, 0], Rigidbody: {isKinematic: true},
                 PropsScript: {brokenParent: Pieces, clear: Whole, moneyDrop: {LootAmount: )" +
               std::to_string(coins) + ", lootTemplate: {template: test/coin}}" + extra + R"(},
                 children: [
                    {name: Whole, at: [0, 0.5, 0], BoxCollider: {size: 1}},
                    {name: Pieces, active: false, children: [
                        {name: P0, at: [0, 0.3, 0], Rigidbody: {}, BoxCollider: {size: 0.3}},
                        {name: P1, at: [0, 0.7, 0], Rigidbody: {}, BoxCollider: {size: 0.3}}]}]},
            )";
    }

    /// A body of `layer` at `x` that runs along +x at 4 m/s, carrying `component`.
    static std::string Runner(const std::string& name, float x, const std::string& layer,
                              const std::string& component) {
        // Gravity is off, so the body keeps its height of 1 m on the way to the prop. It stands
        // still until Run gives it its speed.
        return "{name: " + name + ", at: [" + std::to_string(x) + ", 1, 0], layer: " + layer +
               ", Rigidbody: {useGravity: false}, CapsuleCollider: {radius: 0.3, height: 1.6}, " + component + "},\n";
    }

    // At 4 m/s a runner covers 2.4 m in the 0.6 s most tests play. From x = -1.5 its front, 0.3 m
    // ahead, meets a desk face at x = -0.5 after 0.7 m, or about 0.18 s.
    static void Run(std::string_view runner) { Get<Rigidbody>(runner)->SetVelocity({4, 0, 0}); }

    std::vector<Vec3> noises;
};

TEST_F(Breakables, EachKindAcceptsItsOwnReasons) {
    Load(Window("Glass", 0, true) + Desk("Desk", 5, "") + Desk("Fragile", 8, ", breaksByAliveEnemy: true") + R"(
        {name: Wall, children: [{name: Brick, BoxCollider: {}, MeshRenderer: {},
                                 BreakableWall: {brokenParent: Rubble, clear: Brick}},
                                {name: Rubble, active: false}]},
        {name: Balloon, at: [0, 2, 6], Rigidbody: {}, SphereCollider: {}, Balloon: {}},
    )");
    struct Case {
        Source source;
        bool glass, wall, desk, fragile, balloon;
    };
    // The columns are glass, wall, desk, fragile and balloon. Only an explosion opens the wall,
    // and the fragile desk differs from the plain one solely in the row for enemy collisions.
    const Case cases[] = {
        {Source::FromShooting, true, false, true, true, true},
        {Source::FromExplosion, true, true, true, true, true},
        {Source::FromCorpseFalling, true, false, true, true, true},
        {Source::FromCharacterCollision, true, false, true, true, true},
        {Source::FromEnemyCollision, true, false, false, true, false},
        {Source::FromSpeedyObjects, true, false, true, true, true},
    };
    Breakable& glass = *Get<GlassScript>("Pane");
    Breakable& wall = *Get<BreakableWall>("Brick");
    Breakable& desk = *Get<PropsScript>("Desk");
    Breakable& fragile = *Get<PropsScript>("Fragile");
    Breakable& balloon = *Get<Balloon>("Balloon");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.source));
        EXPECT_EQ(glass.ShouldBreak(c.source), c.glass);
        EXPECT_EQ(wall.ShouldBreak(c.source), c.wall);
        EXPECT_EQ(desk.ShouldBreak(c.source), c.desk);
        EXPECT_EQ(fragile.ShouldBreak(c.source), c.fragile);
        EXPECT_EQ(balloon.ShouldBreak(c.source), c.balloon);
    }
    // The fragile desk is left out because it is the same class as the plain one. The cast makes a
    // value that none of the cases above uses, and each kind must refuse it by throwing instead of
    // returning false.
    for (Breakable* prop : {&glass, &wall, &desk, &balloon}) {
        try {
            prop->ShouldBreak(static_cast<Source>(6));
            ADD_FAILURE() << "a reason outside the list was accepted";
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "source");
        }
    }
}

TEST_F(Breakables, ShotGlassShattersOnceAndItsShardsSinkAway) {
    Load(Window("Glass", 0, true) + Window("Solid", 4, false));
    GlassScript& glass = *Get<GlassScript>("Pane");
    // This reference is taken while the shard exists and is tested again at the end, where it must
    // have turned empty because the shard was destroyed.
    const Ref<Rigidbody> shard = Get<Rigidbody>("S0");

    glass.Break({0, 1, 0}, {1, 0, 0});
    Step();
    EXPECT_TRUE(glass.Broken());
    EXPECT_FALSE(Named("Pane").IsActiveSelf());
    EXPECT_TRUE(Named("Shards").IsActive());
    EXPECT_GT(Get<Rigidbody>("S0")->Velocity().x, 0.5f);
    EXPECT_GT(Get<Rigidbody>("S2")->Velocity().y, 0.f) << "the shards are thrown up as well";

    const Vec3 before = Get<Rigidbody>("S1")->Velocity();
    // The second push is fifty times as strong and points the other way, so any effect at all
    // would show in the shard's velocity. No frame runs in between, which keeps gravity out of the
    // comparison.
    glass.Break({0, 1, 0}, {-50, 0, 0});
    EXPECT_THAT(Get<Rigidbody>("S1")->Velocity(), IsNear(before)) << "a second break adds nothing";

    Play(1.1f);
    EXPECT_EQ(Named("S0").Layer(), Layers::Index("GlassShards2"));
    // This makes about 4.1 s since the break, just past the latest moment at which a shard may
    // turn into a trigger.
    Play(3);
    EXPECT_TRUE(Get<Collider>("S1")->IsTrigger()) << "after 3 to 4 s the shards fall through the floor";
    // About 7.6 s have passed now, more than the longest life of a shard, 4 s plus 3 s.
    Play(3.5f);
    EXPECT_FALSE(shard) << "and are gone 3 s later";

    // A pane that is not passable keeps its collider and only loses its glass.
    Ref<GlassScript> solid = Named("Solid").GetTransform().Child(0).GetComponent<GlassScript>();
    solid->Break({4, 1, 0}, {1, 0, 0});
    Step();
    EXPECT_TRUE(solid->GetObject().IsActive());
    EXPECT_TRUE(solid->GetComponent<Collider>()->IsRunning());
    EXPECT_FALSE(solid->GetComponent<MeshRenderer>()->IsEnabled());
}

TEST_F(Breakables, AFallingCorpseBreaksGlassAndALivingEnemyDoesNot) {
    // Both enemies carry the same disabled CountingEnemy, so that setting is not what tells them
    // apart. The corpse strikes with a bone on the CharacterBones layer below it, the guard with
    // the collider on its own object. Each needs about 0.3 s to reach its pane, well within the
    // second played.
    Load(Window("Glass", 0, true) + Window("Other", 6, true) + R"(
        {name: Corpse, CountingEnemy: {enabled: false}, children: [
            {name: Bone, at: [-1.5, 1, 0], layer: CharacterBones, Rigidbody: {useGravity: false},
             BoxCollider: {size: 0.4}}]},
    )" + Runner("Guard", 4.5f, "Character", "CountingEnemy: {enabled: false}"));
    Get<Rigidbody>("Bone")->SetVelocity({4, 0, 0});
    Run("Guard");
    Play(1);
    EXPECT_TRUE(Named("Glass").GetTransform().Child(0).GetComponent<GlassScript>()->Broken());
    EXPECT_FALSE(Named("Other").GetTransform().Child(0).GetComponent<GlassScript>()->Broken())
        << "the guard's own collider is that of somebody alive";
}

TEST_F(Breakables, TheAgentKnocksOverFixedFurnitureNoisilyAndPushesMovableFurniture) {
    Load(Desk("Fixed", 0, "", 5) + Desk("Movable", 0, ", movable: true") +
         Runner("Agent", -1.5f, "Character", "Character: {}"));
    // The movable desk stands in another lane.
    Named("Movable").GetTransform().SetPosition({0, 0, 5});
    // Load has already run one frame with both desks at the origin, so the agent is put back at
    // its start before it runs.
    Named("Agent").GetTransform().SetPosition({-1.5f, 1, 0});
    Step();
    Run("Agent");
    Play(0.6f);

    PropsScript& fixed = *Get<PropsScript>("Fixed");
    ASSERT_TRUE(fixed.Broken());
    // Both desks have a piece called Whole. The check relies on the lookup finding the one of
    // Fixed, which is loaded first; that of Movable would still be active.
    EXPECT_FALSE(Named("Whole").IsActiveSelf());
    // The count is asserted before the element is read, so a silent break fails the test instead
    // of reading past the end of the vector.
    ASSERT_EQ(noises.size(), 1u);
    EXPECT_THAT(noises[0], IsNear({0, 0, 0}));
    const std::vector<Ref<Rigidbody>>& coins = fixed.GetMoneyDrop().lootRBs;
    ASSERT_EQ(coins.size(), 5u) << "the desk throws out the 5 coins it held";
    for (const Ref<Rigidbody>& coin : coins) {
        EXPECT_TRUE(coin->GetObject().IsActive());
        // The coins must no longer hang below the desk, or they would move and vanish with it.
        EXPECT_FALSE(coin->GetTransform().Parent().IsSet());
    }

    // The same run is repeated in the lane at z = 5, so being movable is what makes the
    // difference.
    Named("Agent").GetTransform().SetPosition({-1.5f, 1, 5});
    Run("Agent");
    Play(0.6f);
    EXPECT_FALSE(Get<PropsScript>("Movable")->Broken());
}

TEST_F(Breakables, ALivingEnemyBreaksOnlyFurnitureThatAllowsIt) {
    Load(Desk("Sturdy", 0, "") + Desk("Fragile", 0, ", breaksByAliveEnemy: true") +
         Runner("Guard", -1.5f, "Character", "CountingEnemy: {enabled: false}") +
         Runner("Other", -1.5f, "Character", "CountingEnemy: {enabled: false}"));
    // Both pairs are loaded at the same spot and then parted into lanes 5 m from each other, so
    // each guard can meet only its own desk.
    Named("Fragile").GetTransform().SetPosition({0, 0, 5});
    Named("Other").GetTransform().SetPosition({-1.5f, 1, 5});
    Step();
    Run("Guard");
    Run("Other");
    Play(0.6f);
    EXPECT_FALSE(Get<PropsScript>("Sturdy")->Broken());
    EXPECT_TRUE(Get<PropsScript>("Fragile")->Broken());
    EXPECT_TRUE(noises.empty()) << "only the agent and falling bodies make furniture noisy";
}

TEST_F(Breakables, TheAgentPopsABalloonQuietlyAndAGuardOnlyOneThatAllowsIt) {
    // The lanes lie at z = 0, 5 and 10. As with the desk, extra goes inside the component's braces
    // and has to start with a comma.
    const auto balloon = [](const std::string& name, float z, const std::string& extra) {
        return "{name: " + name + ", at: [0, 1, " + std::to_string(z) +
               "], Rigidbody: {}, SphereCollider: {radius: 0.3}, Balloon: {antiGravity: 15" + extra + "}},\n";
    };
    Load(balloon("ByAgent", 0, "") + balloon("Sturdy", 5, "") + balloon("Fragile", 10, ", breaksByAliveEnemy: true") +
         Runner("Agent", -1.5f, "Character", "Character: {}") +
         Runner("Guard", -1.5f, "Character", "CountingEnemy: {enabled: false}") +
         Runner("Other", -1.5f, "Character", "CountingEnemy: {enabled: false}"));
    Named("Guard").GetTransform().SetPosition({-1.5f, 1, 5});
    Named("Other").GetTransform().SetPosition({-1.5f, 1, 10});
    Step();
    for (const char* runner : {"Agent", "Guard", "Other"}) Run(runner);
    Play(0.6f);
    EXPECT_TRUE(Get<Balloon>("ByAgent")->Broken());
    EXPECT_FALSE(Get<Balloon>("Sturdy")->Broken());
    EXPECT_TRUE(Get<Balloon>("Fragile")->Broken());
    EXPECT_TRUE(noises.empty()) << "a balloon pops without a sound that guards heed";
}

TEST_F(Breakables, ABurstBalloonRisesAndIsGoneAfterFourSeconds) {
    Load(R"({name: Balloon, at: [0, 2, 0], Rigidbody: {}, SphereCollider: {radius: 0.3},
             Balloon: {antiGravity: 15, shiftPower: 1}},)");
    const Ref<Balloon> balloon = Get<Balloon>("Balloon");
    Rigidbody& body = *Get<Rigidbody>("Balloon");
    EXPECT_TRUE(body.IsKinematic()) << "it hangs in place";
    Play(0.5f);
    EXPECT_THAT(body.GetTransform().Position(), IsNear({0, 2, 0}));

    // The hit lands on the side facing -z and pushes towards +z, hence the check below that the
    // balloon has drifted that way as well as risen.
    balloon->Break({0, 2, -0.3f}, {0, 0, 1});
    Play(1);
    EXPECT_FALSE(body.IsKinematic());
    EXPECT_GT(body.GetTransform().Position().y, 2.5f);
    EXPECT_GT(body.GetTransform().Position().z, 0.1f);
    // That makes 4.6 s since the burst. From here on only the Ref may be used, since body is a
    // plain reference to a component that is gone.
    Play(3.6f);
    EXPECT_FALSE(balloon);
}

} // namespace
} // namespace topfloor
