#include "engine/content/AssetLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelManager.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class CampaignLook : public EngineTest {};

/// The floors and walls, and the sky's light, as the location's variant for the contract paints them as a floor
/// wakes.
TEST_F(CampaignLook, EachContractWakesInItsLocationsOwnLight) {
    struct Case {
        int pack;
        const char* tint;
        const char* sky;
        /// The contract's second floor.
        const char* scene = "levels/tower_2";
    };
    // The tutorial, then the tower's contracts in the morning, at noon and at dusk, the hotel's in the evening, at
    // night (its rescue, on floors of its own) and in the evening again, and the laboratory's in its clean wing, its
    // containment wing and its clean wing again; then the tower's come round again in the same light.
    const Case cases[] = {
        {0, "fff3e3", "b8a898", "levels/tutorial_2"},
        {1, "fff3e3", "b8a898"},
        {2, "f4f8ff", "a0b2cc"},
        {3, "f6e0e4", "b09ab4", "levels/office_atrium"},
        {4, "f6d2c0", "8a5a5e"},
        {5, "d8e4e2", "3f6466", "levels/rescue_pool"},
        {6, "f6d2c0", "8a5a5e", "levels/hotel_kitchen"},
        {7, "e6fff4", "8fb8ac"},
        {8, "f2f6c8", "7fa65a"},
        {9, "e6fff4", "8fb8ac"},
        {10, "fff3e3", "b8a898"},
        {11, "f4f8ff", "a0b2cc"},
        {12, "f6e0e4", "b09ab4", "levels/office_atrium"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        if (c.pack > 0) Restart();
        Prefs::SetInt(LevelManager::currentPackKey, c.pack);
        Prefs::SetInt(LevelManager::currentLevelKey, 1);
        ASSERT_TRUE(StartGameAt(c.scene));
        Step();
        const auto near = [](Color a, Color b) { return Length(Vec4(a.r - b.r, a.g - b.g, a.b - b.b, 0)) < 0.01f; };
        const Color tint = LoadAsset<Material>("materials/level/office_plan")->GetColor("_Color");
        EXPECT_TRUE(near(tint, *Color::FromHex(c.tint))) << tint.r << " " << tint.g << " " << tint.b;
        EXPECT_TRUE(near(RenderSettings::AmbientSkyColor(), *Color::FromHex(c.sky)));
    }
}

} // namespace
} // namespace topfloor
