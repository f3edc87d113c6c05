#include <cstdlib>

#include "app/Game.h"
#include "app/sample/Patrol.h"
#include "engine/audio/Speakers.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/StateHash.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// The room that the game opens with, as the game itself opens it.
class SampleRoomPlay : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    void Open(bool drawn) {
        if (drawn) Services::Install<Window>(Window::Options{.size = size, .visible = false});
        StartGame();
        // The room is a developer scene, opened by name once the boot scene has handed over to the splash.
        engine->ApplySceneRequests();
        ASSERT_TRUE(PlayUntil([] { return Scenes::Active()->Path() != "scenes/boot"; }, 2));
        Scenes::Load("scenes/sample_room");
        engine->ApplySceneRequests();
    }

    /// The middle of the button, in screen pixels.
    static Vec2 ButtonCentre() {
        const std::array<Vec3, 4> corners = Get<RectTransform>("KnockOver")->WorldCorners();
        return (Vec2(corners[0]) + Vec2(corners[2])) / 2.f;
    }

    void Tap(Vec2 position) {
        Use<Input>().PressFinger(0, position);
        Step(3);
        Use<Input>().ReleaseFinger(0);
        Step();
    }

    /// Keeps what was drawn when the environment names a folder for pictures.
    static void Picture(const std::string& name, const std::vector<std::uint8_t>& rgba) {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
            SavePng(std::string(directory) + "/" + name + ".png", size, rgba);
    }
};

TEST_F(SampleRoomPlay, TheWalkerGoesRoundThePartitionAndAimsWhereItStands) {
    Open(false);
    const Ref<Patrol> walker = Get<Patrol>("Walker");
    const Ref<Transform> body = Get<Transform>("Walker");
    const Vec3 start = body->Position();

    // From the first post to the gap at the partition's end, it has to leave the straight line.
    bool aimed = false;
    float farthestRight = start.x;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        Step();
        aimed = aimed || walker->IsAiming();
        farthestRight = std::max(farthestRight, body->Position().x);
        if (body->Position().z > 6.5f) break;
    }
    EXPECT_GT(body->Position().z, 6.5f) << "it reached the far side of the partition";
    EXPECT_GT(farthestRight, 0.6f) << "round the partition's end, not through it";
    EXPECT_TRUE(aimed);
    EXPECT_TRUE(Get<NavMeshAgent>("Walker")->IsOnNavMesh());
}

TEST_F(SampleRoomPlay, TappingTheButtonDropsTheWalkerWithABurstAndAThud) {
    Services::Install<Speakers>(Speakers::Output::Memory);
    Open(false);
    Play(2);
    const auto loudest = [] {
        float peak = 0;
        for (const Vec2& sample : Use<Speakers>().Render(frameTime)) peak = std::max(peak, std::abs(sample.x));
        return peak;
    };
    EXPECT_LT(loudest(), 1e-4f) << "the room is quiet until the tap";

    Tap(ButtonCentre());
    EXPECT_TRUE(Get<Patrol>("Walker")->HasFallen());
    EXPECT_FALSE(Get<NavMeshAgent>("Walker")->IsEnabled());
    EXPECT_FALSE(Get<ParticleSystem>("Burst")->Particles().empty());
    float heard = 0;
    for (int frame = 0; frame < 10; ++frame, Step()) heard = std::max(heard, loudest());
    EXPECT_GT(heard, 0.05f);

    // Limp, it falls under its own weight and comes to rest on the floor, not through it.
    EXPECT_TRUE(Get<Ragdoll>("Walker")->IsLimp());
    Play(2);
    const Ref<Rigidbody> hips = Get<Ragdoll>("Walker")->RootBody();
    EXPECT_LT(hips->GetTransform().Position().y, 0.4f);
    EXPECT_GT(hips->GetTransform().Position().y, 0);
    EXPECT_LT(Length(hips->Velocity()), 0.2f);
}

TEST_F(SampleRoomPlay, OneSeedAndOneTapPlayTheSameGameTwice) {
    const auto run = [this](int tapFrame) {
        Open(false);
        Step(tapFrame);
        Tap(ButtonCentre());
        EXPECT_TRUE(Get<Patrol>("Walker")->HasFallen());
        Step(396 - tapFrame);
        return StateHash();
    };
    const std::uint64_t first = run(200);
    Restart();
    EXPECT_EQ(run(200), first);
    // The fingerprint sees the fall, so a tap at another moment ends elsewhere.
    Restart();
    EXPECT_NE(run(150), first);
}

TEST_F(SampleRoomPlay, TheRoomIsDrawnLitUnderItsInterfaceAndTheWalkerEndsOnTheFloor) {
    Open(true);
    Play(4);
    std::vector<std::uint8_t> picture = Use<Window>().ReadPixels();
    Picture("sample-room", picture);
    const auto at = [&](Vec2 screen) {
        const std::size_t index =
            (static_cast<std::size_t>(size.y - 1 - RoundToInt(screen.y)) * size.x + RoundToInt(screen.x)) * 4;
        return glm::ivec3(picture[index], picture[index + 1], picture[index + 2]);
    };
    int dark = 0;
    for (std::size_t i = 0; i < picture.size(); i += 4) dark += picture[i] + picture[i + 1] + picture[i + 2] < 60;
    EXPECT_LT(dark, static_cast<int>(picture.size() / 4 / 200)) << "nothing is left black or unlit";
    const glm::ivec3 button = at(ButtonCentre() + Vec2(0, 45));
    EXPECT_GT(button.r, 200) << "the button is drawn over the room";
    EXPECT_GT(button.r, button.b + 80);

    Tap(ButtonCentre());
    Play(2);
    Picture("sample-fallen", Use<Window>().ReadPixels());
    const Vec3 head = Named("Walker").FindChild("Hips/Spine/Chest/Neck/Head")->GetTransform().Position();
    EXPECT_LT(head.y, 0.6f) << "the walker lies on the floor";
}

} // namespace
} // namespace topfloor
