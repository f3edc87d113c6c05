#include <cstdlib>

#include "app/Game.h"
#include "combat/player/Character.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/trails/ArmorGlowScript.h"
#include "economy/PlayerItem.h"
#include "economy/outfits/CharacterCustomization.h"
#include "engine/content/AssetLibrary.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelStart.h"
#include "flow/props/DoorScript.h"
#include "flow/startup/CoreSceneLoader.h"
#include "support/EngineTest.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// The shooting range, as the game opens it: the boot scene first, then the range with the core scene beside it.
class ShootingRange : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    void Open(bool drawn) {
        Screen::SetSize(size.x, size.y);
        if (drawn) Services::Install<Window>(Window::Options{.size = size, .visible = false});
        ASSERT_TRUE(StartGameAt("levels/range"));
        Step();
    }

    /// Holds a finger down at `from` and drags it by `by` pixels, for `seconds`.
    void Drag(Vec2 from, Vec2 by, float seconds) {
        Use<Input>().PressFinger(0, from);
        Step();
        Use<Input>().MoveFinger(0, from + by);
        Play(seconds);
        Use<Input>().ReleaseFinger(0);
        Step();
    }

    static void Picture(const std::string& name, const std::vector<std::uint8_t>& rgba) {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
            SavePng(std::string(directory) + "/" + name + ".png", size, rgba);
    }
};

TEST_F(ShootingRange, OpensAfterTheBootSceneWithTheCoreSceneBesideItAndPlayRunning) {
    Open(false);
    ASSERT_TRUE(CoreSceneLoader::LoadedCoreScene());
    EXPECT_EQ(Scenes::Loaded().size(), 3u) << "the kept root, the range and one core scene";
    EXPECT_TRUE(LevelStart::instance->GameStarted());
    EXPECT_TRUE(LevelStart::instance->joystick) << "the level's start switched the shared canvas on";
    EXPECT_TRUE(UIConnector::GetGameMenu()->GetObject().IsActive()) << "and showed the heads-up display";
    const Ref<Character> agent = GameConnector::Player();
    ASSERT_TRUE(agent);
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_THAT(CameraController2::instance->target->Position(), IsNear(agent->GetTransform().Position()));
}

TEST_F(ShootingRange, DraggingUpTheScreenWalksTheAgentOnAndTheCameraFollows) {
    Open(false);
    const Ref<Character> agent = GameConnector::Player();
    const Vec3 start = agent->GetTransform().Position();
    Drag({270, 300}, {0, 160}, 1.2f);
    const Vec3 end = agent->GetTransform().Position();
    // Up the screen is along +z; the pull towards the guards in reach may bend the way a little.
    EXPECT_GT(end.z - start.z, 2);
    EXPECT_GT(end.z - start.z, 4 * std::abs(end.x - start.x));
    Play(1);
    // The camera has caught up, and looks a little ahead, along the way that the level goes.
    const float ahead = CameraController2::instance->GetTransform().Position().z - agent->GetTransform().Position().z;
    EXPECT_GT(ahead, 0.2f);
    EXPECT_LT(ahead, 1.9f);
}

TEST_F(ShootingRange, TheKeyInTheLobbyOpensTheLockedSideRoom) {
    Open(false);
    const Ref<KeyOnCharacter> key = GameConnector::PlayerKeyOnChar();
    ASSERT_TRUE(key);
    const Ref<DoorScript> door = DoorScript::instance;
    ASSERT_TRUE(door);
    EXPECT_FALSE(door->Opened());
    // Left along the lobby to the key, which comes along over the agent's head.
    Drag({270, 300}, {-160, 20}, 0.45f);
    Play(0.5f);
    EXPECT_TRUE(key->hasKey);
    // Then towards the door, which opens once the agent is near it in clear view.
    EXPECT_TRUE(PlayUntil(
        [&] {
            if (!door->Opened()) Drag({270, 300}, {-60, 160}, 0.1f);
            return door->Opened();
        },
        4));
    EXPECT_FALSE(key->hasKey) << "the key is used up";
}

TEST_F(ShootingRange, IsDrawnLitFromAboveAroundTheAgent) {
    Open(true);
    Play(2);
    const std::vector<std::uint8_t> picture = Use<Window>().ReadPixels();
    Picture("range", picture);
    int dark = 0;
    for (std::size_t i = 0; i < picture.size(); i += 4) dark += picture[i] + picture[i + 1] + picture[i + 2] < 60;
    EXPECT_LT(dark, static_cast<int>(picture.size() / 4 / 200)) << "nothing is left black or unlit";
}

TEST_F(ShootingRange, PuttingOnArmourSweepsABandOfLightUpTheAgentOnce) {
    Open(false);
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    const Ref<SkinnedMeshRenderer> body = GameConnector::PlayerCustomization()->CharRenderer();
    const std::size_t worn = body->SharedMaterials().size();
    LoadTemplate("items/armor")->GetComponent<PlayerArmorItem>()->Apply(stats);
    EXPECT_EQ(stats->Armor(), stats->ArmorMax());
    ASSERT_EQ(body->SharedMaterials().size(), worn + 1) << "the band is laid over the body";
    const Ref<Material> band = body->SharedMaterials().back();

    Play(0.2f);
    EXPECT_GT(band->GetFloat("_Shift"), 0.2f);
    EXPECT_THAT(Vec3(band->GetVector("_Position")), IsNear(GameConnector::Player()->GetTransform().Position()));
    Play(0.5f);
    EXPECT_TRUE(FindComponents<ArmorGlowScript>().empty()) << "the glow ends itself";
    EXPECT_GT(band->GetVector("_Position").y, 1000) << "and its band is sent away, so that it no longer shows";
}

} // namespace
} // namespace topfloor
