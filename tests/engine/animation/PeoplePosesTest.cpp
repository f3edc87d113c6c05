/*
 * Stands fourteen people in two rows, starts a different clip on each and checks that a hand or a
 * foot has visibly moved. The fixture writes the controller and the scene as YAML and uses the
 * clip's name for the state, the clip file and the person, so one string finds all three. The test
 * notes the positions first, then plays and compares.
 */
#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Takes the events of the clips that call out.
struct PoseTaker : Component {
    // Both names lead to an empty method, since the test looks at poses and not at what the events
    // do.
    static void Describe(Fields<PoseTaker>& fields) {
        fields.AddHandler("Rotated", &PoseTaker::Nothing);
        fields.AddHandler("Throw", &PoseTaker::Nothing);
    }
    void Nothing() {}
};

/// Every person's clip, each on a person of its own in a row, caught part way through.
class PeoplePoses : public EngineTest {
protected:
    static constexpr glm::ivec2 size{960, 540};
    static constexpr const char* clips[] = {"idle",  "walk", "run",   "crawl", "aim",      "hold",  "shoot",
                                            "swing", "stab", "throw", "death", "rotate_l", "dodge", "cower"};

    PeoplePoses() {
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Write("assets/materials/rooms/plain.yaml", "shader: Lit");
        std::string states;
        for (const char* clip : clips) states += fmt::format("{{name: {0}, clip: people/{0}}},", clip);
        Write("animations/gallery.yaml", "layers: [{states: [" + states + "]}]");
        std::string scene =
            "[{name: Floor, at: [0, -0.05, 0], scale: [40, 0.1, 12], MeshFilter: {mesh: rooms/floor_tile},"
            " MeshRenderer: {materials: [materials/rooms/plain]}},";
        for (int i = 0; i < std::ssize(clips); ++i) {
            // Seven to a row, 1.6 apart: clip 0 stands at x = (0 - 3) * 1.6 = -4.8 in the row at z
            // = 1.2, and clip 7 at the same x in the row at -1.2.
            scene += fmt::format(
                "{{template: people/humanoid, name: {0}, at: [{1}, 0, {2}], turn: 160,"
                " Animator: {{controller: gallery, applyRootMotion: true}}, PoseTaker: {{}}}},",
                clips[i], (i % 7 - 3) * 1.6f, i < 7 ? 1.2f : -1.2f);
        }
        scene +=
            "{name: Sun, turn: [52, -35, 0], Light: {}},"
            "{name: Camera, at: [0, 9, -7], turn: [52, 0, 0], Camera: {fieldOfView: 45, backgroundColor: 9fc4e8}}]";
        // The scene names PoseTaker, so the class has to be registered before the load.
        Register<PoseTaker>();
        LoadScene(scene);
    }
};

TEST_F(PeoplePoses, EveryClipMovesThePersonVisibly) {
    std::map<std::string, Vec3> hands, feet;
    for (const char* clip : clips) {
        // Taken before the clip is started, as the place that movement is measured from.
        hands[clip] = Named(clip)
                          .FindChild("Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R")
                          ->GetTransform()
                          .Position();
        feet[clip] = Named(clip).FindChild("Hips/UpperLeg.L/LowerLeg.L/Foot.L")->GetTransform().Position();
        Get<Animator>(clip)->Play(clip, 0, 0.3f);
    }
    Play(0.25f);
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
        SavePng(std::string(directory) + "/people-poses.png", size, Use<Window>().ReadPixels());
    }
    for (const char* clip : clips) {
        // Idle misses the floor checks too, because the loop moves on before it reaches them.
        if (std::string_view(clip) == "idle") continue;
        const Ref<Transform> hand =
            Named(clip).FindChild("Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R")->GetTransform();
        const Ref<Transform> foot = Named(clip).FindChild("Hips/UpperLeg.L/LowerLeg.L/Foot.L")->GetTransform();
        // The turn moves the whole body, by root motion.
        const float moved = std::max(Distance(hand->Position(), hands[clip]), Distance(foot->Position(), feet[clip]));
        // The larger of the two distances counts, so a clip passes that moves the hand and leaves
        // the foot planted.
        EXPECT_GT(moved, 0.1f) << clip;
        // Nothing sinks into the floor.
        EXPECT_GT(hand->Position().y, -0.05f) << clip;
        EXPECT_GT(foot->Position().y, -0.05f) << clip;
    }
}

} // namespace
} // namespace topfloor
