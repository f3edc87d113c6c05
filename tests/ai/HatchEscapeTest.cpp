/*
 * Checks how a deserter chooses, reaches and enters its hatch once it is alerted. LoadDeserter
 * builds the scene and fetches the two shared references, so each test calls it before using them.
 * One test raises the level's alarm and plays the whole escape through, while the others hand the
 * search module a target directly and read its decision without playing a frame.
 */
#include "ai/GuardFixture.h"
#include "ai/alarm/AlertEnabler.h"
#include "ai/senses/WanderingToHatchModFSM.h"
#include "combat/Damageable.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace topfloor {
namespace {

/// A deserter of the real template at (0, 0, 5), with its hatch, and the agent far away.
class HatchEscape : public GuardFixture {
protected:
    // Only x and z of `hatchAt` go into the scene; the hatch is placed at height 0 whatever y
    // says. The references are fetched anew after each load, so a test may call this repeatedly.
    void LoadDeserter(Vec3 hatchAt) {
        LoadGuards(fmt::format(R"({{template: props/hatch, at: [{}, 0, {}]}},
            {{template: enemies/deserter, name: Deserter, at: [0, 0, 5], turn: 0,
              Damageable: {{health: 1000}}, WanderingToHatchModFSM: {{hatch: Hatch}}}})",
                               hatchAt.x, hatchAt.z));
        // Far off, out of the deserter's sight and the agent's reach.
        agent->GetTransform().SetPosition({25, 0, -25});
        search = Get<WanderingToHatchModFSM>("Deserter");
        hatch = Get("Hatch");
    }

    Ref<WanderingToHatchModFSM> search;
    Ref<Transform> hatch;
};

TEST_F(HatchEscape, OnTheAlarmTheDeserterRunsToItsHatchJumpsInRefusingHitsAndTheHatchClosesBehindIt) {
    LoadDeserter({-5, 0, 9});
    const Ref<Damageable> health = Get<Damageable>("Deserter");
    AlertEnabler::instance->Alert(Vec3(0, 0, 0));
    ASSERT_TRUE(PlayUntil([&] { return search->Near(); }, 20)) << "it never reached its hatch";
    EXPECT_LT(Length(Get("Deserter")->Position() - hatch->Position()), 2.0f);
    EXPECT_TRUE(health->CanBeHit({0, 0, 1})) << "beside the hatch it can still be hit";

    ASSERT_TRUE(PlayUntil([&] { return search->Entered(); }, 2));
    EXPECT_FALSE(health->CanBeHit({0, 0, 1})) << "a hit during the jump is refused";

    Play(0.6f);
    EXPECT_FALSE(Get<JohnnyFSM>("Deserter")->IsEnabled()) << "it no longer acts";
    EXPECT_FALSE(Get("Deserter")->GetComponentInChildren<SkinnedMeshRenderer>(Search::All)->IsEnabled())
        << "and is out of sight";
    EXPECT_FALSE(health->Died()) << "it got away, it did not die";
    EXPECT_TRUE(hatch->GetObject().IsActive());
    // This ends 1.95 s after the entry was seen; the hatch was still there at 0.6 s, so its going
    // is pinned between the two.
    Play(1.35f);
    EXPECT_FALSE(hatch->GetObject().IsActive()) << "the hatch shrank, sank and went";
}

TEST_F(HatchEscape, AChoiceWithinTwoOfTheHatchTurnsToItAndAChoiceFurtherOnWalksOn) {
    struct Case {
        float distance;
        bool near;
    };
    for (const Case c : {Case{1.9f, true}, Case{2.1f, false}}) {
        SCOPED_TRACE(c.distance);
        // Both stand at z 5, so the distance lies purely along x and the limit must fall between
        // 1.9 and 2.1.
        LoadDeserter({-c.distance, 0, 5});
        search->SetNewAlertTarget(Get("Deserter")->Position());
        EXPECT_EQ(search->Near(), c.near);
        EXPECT_FALSE(search->Entered());
    }
}

TEST_F(HatchEscape, AHatchOffTheNavigationMeshLeavesTheDeserterWhereItStandsOrOnItsWayNearby) {
    LoadDeserter({0, -40, 80});
    const Vec3 start = Get("Deserter")->Position();
    int stayed = 0;
    // The hatch lies 75 ahead, so a choice that took it as its target would break the limit of 12.
    // Four in five of 40 choices is 32; asking for more than 20 leaves room for chance.
    for (int choice = 0; choice < 40; ++choice) {
        search->SetNewAlertTarget(start);
        const float way = Length(search->HeardPos() - start);
        stayed += way < 1e-3f;
        EXPECT_LT(way, 12) << "it never makes for a point off the mesh";
    }
    EXPECT_GT(stayed, 20) << "the dashes for the hatch, four choices in five, find nowhere to go";
}

} // namespace
} // namespace topfloor
