/*
 * Puts five agents and a guard in one scene and drives the agents' animators directly, with no
 * weapon or finger behind the moves. The fixture loads its own scene and does not call LoadAgent,
 * so the inherited agent, stats, unit and body are not set here; the tests find each agent by its
 * name in the table. With TOPFLOOR_PICTURE_DIR set, each test also saves a picture midway.
 */
#include <fmt/format.h>

#include "AgentFixture.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"

namespace topfloor {
namespace {

/// A row of agents, each caught in one of its moves, with a guard beside them for comparison.
class AgentPoses : public AgentFixture {
protected:
    static constexpr glm::ivec2 size{960, 540};
    // The name is both the object's name in the scene and the key for finding it again; the state
    // is the one that the hit style must lead to on the animator's layer 2.
    struct Pose {
        const char* name;
        int hitStyle;
        const char* state;
    };
    static constexpr Pose poses[] = {{"Pistol", 0, "Pistol"},
                                     {"Swing", 1, "Swing"},
                                     {"Stab", 2, "Stab"},
                                     {"Throw", 3, "Throw"},
                                     {"Rifle", 4, "Rifle"}};

    AgentPoses() {
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        std::string scene =
            "[{name: Floor, layer: Walls, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]},"
            " children: [{at: [0, 0.45, 0], scale: [40, 0.1, 12], MeshFilter: {mesh: rooms/floor_tile},"
            " MeshRenderer: {materials: [materials/sample/lit]}}]},"
            "{name: Services, SingletonTimer: {}},";
        // The five stand 1.5 apart from x = -3 to 3, clear of the guard at 4.6. Doubled braces are
        // how fmt writes a single one.
        for (int i = 0; i < std::ssize(poses); ++i) {
            scene += fmt::format("{{template: player/agent, name: {0}, at: [{1}, 0, 0], turn: 200}},", poses[i].name,
                                 (i - 2) * 1.5f);
        }
        scene +=
            "{template: people/humanoid, name: Guard, at: [4.6, 0, 0.3], turn: 200, Animator: {controller: "
            "people/guard}, overrides: {Body: {SkinnedMeshRenderer: {mesh: people/guard}}}},"
            "{name: Sun, turn: [52, -35, 0], Light: {}},"
            "{name: Camera, at: [0.6, 7.5, 6.5], turn: [48, 180, 0], Camera: {fieldOfView: 45, backgroundColor: "
            "9fc4e8}}]";
        LoadScene(scene);
        Step();
    }
};

TEST_F(AgentPoses, EveryHitStyleLeadsToItsOwnStrike) {
    for (const Pose& pose : poses) {
        const Ref<Animator> animator = Get<Animator>(pose.name);
        if (pose.hitStyle == 4) animator->SetBool("Two Handed", true);
        animator->SetInteger("Hit Style", pose.hitStyle);
        animator->SetTrigger("Hit");
    }
    // At 0.15 s the strikes must be under way, and 0.6 s later, 0.75 s after the trigger, they
    // must all be over.
    Play(0.15f);
    for (const Pose& pose : poses) {
        EXPECT_TRUE(Get<Animator>(pose.name)->IsInState(pose.state, 2)) << pose.name;
    }
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
        SavePng(std::string(directory) + "/agent-strikes.png", size, Use<Window>().ReadPixels());
    }
    Play(0.6f);
    for (const Pose& pose : poses) {
        EXPECT_TRUE(Get<Animator>(pose.name)->IsInState("Ready", 2)) << pose.name << " ends in the ready pose";
    }
}

// The clips' step events must find the body's handler: an event that nothing takes is an error.
TEST_F(AgentPoses, TheRunAndTheCrawlCallTheBodysSteps) {
    for (const Pose& pose : poses) {
        Get<Character>(pose.name)->SetAnimationRunSpeed(1);
    }
    // One agent crawls while the rest run, so a single stretch of play covers the events of both
    // clips.
    Get<Character>("Pistol")->Crawl(true);
    Play(1.3f);
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
        SavePng(std::string(directory) + "/agent-run.png", size, Use<Window>().ReadPixels());
    }
    EXPECT_TRUE(Get<Animator>("Pistol")->IsInState("Crawl"));
    EXPECT_TRUE(Get<Animator>("Swing")->IsInState("Run"));
}

} // namespace
} // namespace topfloor
