#include <set>

#include "app/Register.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scenes.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Selectable.h"
#include "framework/CacheMe.h"
#include "framework/SchemeSwapper.h"
#include "framework/Trigger.h"
#include "framework/TriggerActors.h"
#include "framework/ValueVariables.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

Color Hex(std::string_view text) {
    return *Color::FromHex(text);
}

/// The workshop scene as the game's content has it, played on the real frame loop.
class Workshop : public EngineTest {
protected:
    Workshop() {
        RegisterGame(Use<ClassRegistry>());
        Scenes::Load("scenes/workshop");
        engine->ApplySceneRequests();
    }

    /// The chips that the chute has taken from the pool and not given back.
    static int ChipsOut() {
        int out = 0;
        for (const Ref<CacheMe>& chip : Named("Projectiles").GetComponentsInChildren<CacheMe>(Search::All)) {
            if (chip->GetObject().IsActiveSelf()) ++out;
        }
        return out;
    }

    /// The chips that wait in the pool.
    static int ChipsAsleep() {
        return static_cast<int>(Named("Projectiles").GetComponentsInChildren<CacheMe>(Search::All).size()) - ChipsOut();
    }

    static std::string Readout(std::string_view owner) {
        return Named(owner).FindChild("Readout")->GetComponent<TextMesh>()->GetText();
    }
};

TEST_F(Workshop, TheEveningSchemeRepaintsTheRoomItsAirAndItsSun) {
    const struct {
        std::string material;
        Color day, evening;
    } cases[] = {
        {"materials/workshop/floor", Hex("e4e9f0"), Hex("f1e2d3")},
        {"materials/workshop/bench", Hex("e3bf96"), Hex("efc7a4")},
        {"materials/workshop/wall", Hex("8194c4"), Hex("a2708a")},
        {"materials/workshop/accent", Hex("ff8a3d"), Hex("ff5d5d")},
    };
    Step();
    for (const auto& c : cases) EXPECT_EQ(LoadAsset<Material>(c.material)->MainColor(), c.day) << c.material;

    // The button under the title applies the schemes, as the level flow does when a level wakes.
    Get<Button>("Evening")->Click();
    for (const auto& c : cases) EXPECT_EQ(LoadAsset<Material>(c.material)->MainColor(), c.evening) << c.material;
    // The pad draws the very material that the scheme painted, not a copy of it.
    EXPECT_EQ(Get<MeshRenderer>("Pad")->SharedMaterial(), LoadAsset<Material>("materials/workshop/accent"));
    EXPECT_EQ(RenderSettings::AmbientSkyColor(), Hex("b7a3c4"));
    EXPECT_EQ(RenderSettings::FogColor(), Hex("e8c9c0"));
    EXPECT_EQ(Get<Camera>("MainCamera")->BackgroundColor(), Hex("e8c9c0"));
    EXPECT_NEAR(Get<Light>("Sun")->Intensity(), 0.8f, 1e-6f);
    EXPECT_THAT(Named("Sun").GetTransform().EulerAngles(), IsNear({38, 300, 0}, 0.01f));
    Play(1); // and the repainted room goes on playing without an error
}

TEST_F(Workshop, EachStrikeOfThePressIsAnsweredByAChipFromThePool) {
    const Ref<SimpleTrigger> press = LoadAsset<CollisionTrigger>("workshop/signals/Press");
    const Ref<SimpleTrigger> drop = LoadAsset<SimpleTrigger>("workshop/signals/Drop");
    Step();
    const int preloaded = ChipsAsleep();
    EXPECT_GT(preloaded, 0) << "the chute fills the pool before the first strike";
    EXPECT_EQ(ChipsOut(), 0);

    ASSERT_TRUE(PlayUntil([] { return ChipsOut() == 1; }, 2));
    EXPECT_EQ(press->AuthorGO().Get(), &Named("Head")) << "the press head raised the strike";
    EXPECT_EQ(drop->AuthorMono(), Get<TriggerToTriggers>("Pad")) << "the pad answered it";
    EXPECT_EQ(ChipsAsleep(), preloaded - 1) << "the chip came out of the pool, not from a new copy";

    // One strike a cycle, one chip a strike; each lands in the tray, and goes back to sleep a few seconds later.
    ASSERT_TRUE(PlayUntil([] { return ChipsOut() == 3; }, 4));
    EXPECT_EQ(ChipsAsleep(), preloaded - 3);
    ASSERT_TRUE(PlayUntil([] { return ChipsOut() == 2; }, 2)) << "the first chip went back to its pool";
    EXPECT_EQ(ChipsAsleep(), preloaded - 2);
    for (const Ref<CacheMe>& chip : Named("Projectiles").GetComponentsInChildren<CacheMe>()) {
        EXPECT_NEAR(chip->GetObject().GetTransform().Position().x, Named("Tray").GetTransform().Position().x, 0.7f);
        EXPECT_LT(chip->GetObject().GetTransform().Position().y, 0.8f);
    }
}

TEST_F(Workshop, TheLiftReadoutChangesWithThePlatformThatItIsBoundTo) {
    const Ref<Vector3Variable> height = LoadAsset<Vector3Variable>("workshop/values/LiftHeight");
    std::set<std::string> shown;
    for (int i = 0; i < 8; ++i) {
        Play(0.25f);
        const Vec3 platform = Named("Platform").GetTransform().LocalPosition();
        EXPECT_THAT(height->Value(), IsNear(platform, 0.05f));
        EXPECT_EQ(Readout("Platform").substr(0, 3), "at ");
        shown.insert(Readout("Platform"));
    }
    EXPECT_GE(shown.size(), 6u) << "the number goes up and down with the lift";
}

TEST_F(Workshop, OnlyTheTwinWithItsOwnCopyOfTheSizeBeats) {
    const Ref<Vector3Variable> shared = LoadAsset<Vector3Variable>("workshop/values/_Size");
    const Transform& keeperGem = Named("Keeper").FindChild("Gem")->GetTransform();
    const Transform& clonerGem = Named("Cloner").FindChild("Gem")->GetTransform();
    std::set<float> clonerSizes;
    std::set<std::string> clonerReadouts;
    for (int i = 0; i < 8; ++i) {
        Play(0.15f);
        EXPECT_THAT(keeperGem.LocalScale(), IsNear(Vec3(0.5f)));
        EXPECT_EQ(Readout("Keeper"), "(0.5, 0.5, 0.5)");
        clonerSizes.insert(clonerGem.LocalScale().x);
        clonerReadouts.insert(Readout("Cloner"));
    }
    EXPECT_THAT(shared->Value(), IsNear(Vec3(0.5f))) << "the shared asset is left as it was";
    EXPECT_GE(clonerSizes.size(), 5u);
    EXPECT_GE(clonerReadouts.size(), 3u) << "the cloner's readout follows its own copy";
}

TEST_F(Workshop, TheRingIsAMeshBuiltInCodeToSevenTenthsOfATurn) {
    Step(2);
    const Ref<Mesh> ring = Get<MeshFilter>("Ring")->SharedMesh();
    ASSERT_TRUE(ring);
    // 64 quads from -252 degrees to 0, the first of them without width.
    EXPECT_EQ(ring->Vertices().size(), 256u);
    EXPECT_EQ(ring->TriangleCount(), 128);
    // Seen from its front, the gap runs from 0 to 108 degrees.
    float gapEnd = 360;
    for (const Vec3& vertex : ring->Vertices()) {
        const float radius = glm::length(vertex);
        EXPECT_TRUE(std::abs(radius - 0.38f) < 1e-3f || std::abs(radius - 0.7f) < 1e-3f) << radius;
        const float angle = glm::degrees(std::atan2(vertex.y, vertex.x));
        if (angle > 0.01f) gapEnd = std::min(gapEnd, angle);
    }
    EXPECT_NEAR(gapEnd, 108, 0.1f);
}

} // namespace
} // namespace topfloor
