/*
 * Renders a whole furnished office with two people and checks a few pixels, the skeleton binding
 * and the number of draw calls. The constructor writes the scene as one YAML string, loads it,
 * puts the pistol in the agent's hand, sets the fog and combines the static room before a first
 * step. The test then draws a frame with pictures kept and stores it in the fixture, where At
 * looks up the pixel for a world point.
 */
#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A small office drawn as the game shows a level: from above at 55 degrees, in a portrait frame.
class SampleRoomTest : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    SampleRoomTest() {
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Write("assets/materials/rooms/plain.yaml", "shader: Lit");
        std::string scene = "[{name: Room, static: true, children: [";
        // Each entry ends in a comma, the last one included, which a YAML flow list accepts.
        const auto add = [&](const std::string& object) { scene += object + ",\n"; };
        // Doubled braces are literal ones to fmt. The model's name is used twice, as the object's
        // name and as its mesh under rooms.
        const auto prop = [&](const std::string& model, Vec3 at, float turn) {
            add(fmt::format(
                "{{name: {0}, at: [{1}, {2}, {3}], turn: {4}, static: true, MeshFilter: {{mesh: rooms/{0}}},"
                " MeshRenderer: {{materials: [materials/rooms/plain]}}}}",
                model, at.x, at.y, at.z, turn));
        };
        // Seven columns by twelve rows, 84 tiles.
        for (int x = -3; x <= 3; ++x) {
            for (int z = -2; z <= 9; ++z) prop("floor_tile", {x, 0, z}, 0);
        }
        for (int x = -3; x <= 3; ++x) prop("wall", {x, 0, 9.6f}, 0);
        for (int z = -2; z <= 9; ++z) {
            prop("wall", {-3.6f, 0, z}, 90);
            prop("wall", {3.6f, 0, z}, 90);
        }
        prop("desk", {-1.6f, 0, 6.5f}, 180);
        prop("desk", {1.6f, 0, 6.5f}, 180);
        prop("desk", {1.6f, 0, 3.2f}, 0);
        prop("chair", {-1.5f, 0, 7.2f}, 170);
        prop("chair", {1.7f, 0, 7.15f}, 195);
        prop("chair", {1.4f, 0, 2.5f}, 10);
        prop("plant", {-2.9f, 0, 8.9f}, 0);
        prop("plant", {2.9f, 0, 0.2f}, 40);
        // Closes the room's list of children. What follows stands beside the room and not in it,
        // so combining the room leaves the people, the pistol and the street alone.
        scene += "]},";
        // The street lies 40 units below the floor.
        add("{name: City, at: [0, -40, 8], static: true, MeshFilter: {mesh: rooms/street},"
            " MeshRenderer: {materials: [materials/rooms/plain], castShadows: false}}");
        add("{name: Pistol, MeshFilter: {mesh: props/pistol}, MeshRenderer: {materials: [materials/rooms/plain]}}");
        add("{template: people/humanoid, name: Agent, at: [-0.4, 0, 2.4], turn: 160}");
        add("{template: people/humanoid, name: Guard, at: [1.2, 0, 8.4], turn: 200,"
            " overrides: {Body: {SkinnedMeshRenderer: {mesh: people/guard}}}}");
        add("{name: Sun, turn: [52, -35, 0], Light: {}}");
        add("{name: MainCamera, at: [0, 11.8, -4.4], turn: [55, 0, 0], Camera: {fieldOfView: 40,"
            " backgroundColor: 9fc4e8}}");
        scene += "]";
        LoadScene(scene);
        // Keep::Local leaves the pistol's local position and turn as they were, so it moves with
        // the socket instead of staying where it was in the world.
        Named("Pistol").GetTransform().SetParent(
            &Named("Agent")
                 .FindChild("Hips/Spine/Chest/Shoulder.R/UpperArm.R/LowerArm.R/Hand.R/WeaponSocket")
                 ->GetTransform(),
            Keep::Local);
        RenderSettings::SetFog(true);
        RenderSettings::SetFogColor({0.72f, 0.82f, 0.92f});
        RenderSettings::SetFogStartDistance(20);
        RenderSettings::SetFogEndDistance(90);
        // This has to come after loading, when the room's children exist.
        StaticBatching::Combine(Named("Room"));
        Step();
    }

    // Needs a picture taken beforehand and a point that lies in the frame, as nothing is clamped
    // here. Screen points count up from the bottom and picture rows down from the top, so a screen
    // y of 0 reads row 959. Each pixel takes four bytes, of which alpha is left out.
    Color At(Vec3 world) const {
        const Vec3 screen = Get<Camera>("MainCamera")->WorldToScreenPoint(world);
        const int x = static_cast<int>(screen.x), y = size.y - 1 - static_cast<int>(screen.y);
        const std::size_t at = (static_cast<std::size_t>(y) * size.x + x) * 4;
        return {picture[at] / 255.f, picture[at + 1] / 255.f, picture[at + 2] / 255.f};
    }

    std::vector<std::uint8_t> picture;
};

TEST_F(SampleRoomTest, PeopleStandLitAmongFurnitureThatCastsShadows) {
    // Must be set before the step whose picture is read.
    Use<Graphics>().KeepPictures(true);
    Step();
    picture = Use<Graphics>().LastPicture();
    // The picture is written to disk only when this environment variable names a directory.
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
        SavePng(std::string(directory) + "/render-sample.png", size, picture);

    const Ref<SkinnedMeshRenderer> body = Named("Agent").FindChild("Body")->GetComponent<SkinnedMeshRenderer>();
    ASSERT_TRUE(body);
    EXPECT_EQ(body->Bones().size(), body->SharedMesh()->BoneNames().size());
    for (const Ref<Transform>& bone : body->Bones()) EXPECT_TRUE(bone) << "every bone is found by name";

    // The hair on top of the head is dark brown; the floor around is light.
    const Color hair =
        At(Named("Agent").FindChild("Hips/Spine/Chest/Neck/Head")->GetTransform().Position() + Vec3(0, 0.27f, 0));
    // More red than blue makes it brown rather than grey, and the low sum below makes it dark.
    EXPECT_GT(hair.r, hair.b);
    EXPECT_LT(hair.r + hair.g + hair.b, 1.2f);
    const Color openFloor = At({0.5f, 0, 0.5f});
    EXPECT_GT(openFloor.r + openFloor.g + openFloor.b, 1.8f) << "bright, not grey";
    for (const Color& pixel : {hair, openFloor}) EXPECT_GT(pixel.r + pixel.g + pixel.b, 0.15f) << "nothing is black";
    // The room holds 84 tiles, 31 walls and 8 pieces of furniture, 123 objects in all, well above
    // this limit.
    EXPECT_LT(Use<Graphics>().LastFrame().drawCalls, 30) << "the room's static parts draw in a few batches";
}

} // namespace
} // namespace topfloor
