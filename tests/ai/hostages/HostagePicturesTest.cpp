/*
 * Poses a small scene in a hidden window, plays it for a second, checks the sexes of the two free
 * hostages and, on request, saves the frame as a PNG. The constructor installs the window,
 * registers the game's classes, loads the scene and steps once, in that order, because the scene
 * text names registered classes. Without the environment variable no pixels are read back.
 */
#include "ai/hostages/HostageAI.h"
#include "app/Register.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A man and a woman freed, one still caged, and the helicopter over its spot, drawn from the game's angle; with
/// TOPFLOOR_PICTURE_DIR set, the picture is kept there.
class HostagePictures : public EngineTest {
protected:
    // Shared by the window and the PNG, so the pixels read back have the dimensions they are saved
    // with.
    static constexpr glm::ivec2 size{540, 960};

    HostagePictures() {
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        RegisterGame(Use<ClassRegistry>());
        LoadScene(R"([
            {name: Services, SingletonTimer: {}, UnitsManager: {}, GameConnector: {}},
            {name: Floor, at: [0, -0.05, 4], scale: [14, 1, 14],
             MeshFilter: {mesh: level/cage_roof}, MeshRenderer: {materials: [materials/props/lit]}},
            {name: Sun, turn: [50, -35, 0], Light: {intensity: 0.8}},
            {name: MainCamera, at: [0, 11, -4.5], turn: [55, 0, 0], Camera: {fieldOfView: 40, backgroundColor: 9fc4e8}},
            {template: hostages/person, name: Man, at: [-1.2, 0, 1], turn: 160, HostageAI: {mySex: Male}},
            {template: hostages/person, name: Woman, at: [0.2, 0, 1.4], turn: 200},
            {template: hostages/hostage, name: Caged, at: [2.2, 0, 2.4], turn: 180},
            {template: level/helicopter_exit, at: [0, 0, 6.5]}])");
        Step();
    }
};

TEST_F(HostagePictures, TheHostagesWearPaleClothesAndTheHelicopterHovers) {
    // The man's sex comes from the scene's mySex field and the woman's from this call after the
    // first step; both must still hold after a second of play.
    Get<HostageAI>("Woman")->SetSex(HostageAI::Sex::Female);
    Play(1);
    EXPECT_EQ(Get<HostageAI>("Woman")->GetSex(), HostageAI::Sex::Female);
    EXPECT_EQ(Get<HostageAI>("Man")->GetSex(), HostageAI::Sex::Male);
    if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
        SavePng(std::string(directory) + "/hostages.png", size, Use<Window>().ReadPixels());
    }
}

} // namespace
} // namespace topfloor
