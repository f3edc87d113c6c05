/*
 * Dresses five figures in the shipped outfits and fires two guns, checking weapons, sockets and
 * glow, and can save a picture of either scene. Figure builds one figure as scene text with names
 * made from its index, by which the test later finds the dresser and the socket. The window exists
 * before a scene loads, and its size is also that of the saved picture.
 */
#include <cstdlib>

#include "combat/Register.h"
#include "combat/weapons/FirearmSkin.h"
#include "combat/weapons/RangedGameplayModifiable.h"
#include "combat/weapons/WeaponSkinX.h"
#include "economy/PlayerItem.h"
#include "economy/Register.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"

namespace topfloor {
namespace {

/// The shipped outfits side by side, each dressed by a customisation of its own, under the game's sun.
class OutfitsOnShow : public EngineTest {
protected:
    static constexpr glm::ivec2 size{540, 960};

    OutfitsOnShow() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        // The window stays hidden, yet its pixels can still be read for the pictures.
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
    }

    // The template's Body and WeaponSocket are renamed per figure, so that five copies in one
    // scene can be told apart by name: figure 2 gets Body2 and Socket2.
    static std::string Figure(int i, float x, float z) {
        const std::string n = std::to_string(i);
        return "{name: Figure" + n + ", at: [" + std::to_string(x) + ", 0, " + std::to_string(z) +
               "], turn: [0, 200, 0], CharacterCustomization: {charRenderer: Body" + n +
               ", places: [{bodyPart: HandR, root: Socket" + n +
               "}]}, children: [{template: people/humanoid, overrides: {Body: {name: Body" + n +
               "}, WeaponSocket: {name: Socket" + n + "}}}]}";
    }

    // Without the environment variable no picture is written, and the checks of the tests run just
    // the same.
    void Save(const std::string& name) {
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR"))
            SavePng(std::string(directory) + "/" + name + ".png", size, Use<Window>().ReadPixels());
    }
};

TEST_F(OutfitsOnShow, EveryOutfitHoldsItsOwnWeapon) {
    std::string scene = R"([{name: Timers, SingletonTimer: {}}, {name: Wardrobe, template: outfits/wardrobe},
        {name: FloorTile, at: [0, -0.05, 2], scale: [12, 0.1, 14], MeshFilter: {mesh: rooms/floor_tile},
         MeshRenderer: {materials: [materials/sample/lit]}},
        {name: Sun, turn: [52, -35, 0], Light: {}},
        {name: Camera, at: [0, 5.2, -2.6], turn: [42, 0, 0], Camera: {fieldOfView: 45, backgroundColor: 9fc4e8}})";
    // Three figures stand in front at z = 2.2 and two behind at 3.6, placed in the gaps at x =
    // -0.65 and 0.65.
    const float spots[5][2] = {{-1.3f, 2.2f}, {0, 2.2f}, {1.3f, 2.2f}, {-0.65f, 3.6f}, {0.65f, 3.6f}};
    for (int i = 0; i < 5; ++i) scene += ", " + Figure(i, spots[i][0], spots[i][1]);
    LoadScene(scene + "]");
    Step();
    const auto& skins = OutfitsManager::instance->GetSkins();
    // An ASSERT, because the loop below indexes the list up to 4.
    ASSERT_EQ(skins.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Ref<CharacterCustomization> dresser = Get<CharacterCustomization>("Figure" + std::to_string(i));
        dresser->SetSkin(skins[i]);
        dresser->Apply(skins[i]->defaultWeapon, true);
        EXPECT_EQ(dresser->WeaponItem()->id, skins[i]->defaultWeapon->id);
        // Guards against a weapon ending up in a neighbour's hand.
        EXPECT_EQ(dresser->WeaponSkin()->GetTransform().Parent(), Get<Transform>("Socket" + std::to_string(i)));
    }
    Play(0.5f);
    Save("outfits");
}

TEST_F(OutfitsOnShow, AShotLeavesAGlowingTracerAndAFlash) {
    LoadScene(R"([{name: Timers, SingletonTimer: {}}, 
        {name: FloorTile, at: [0, -0.05, 2], scale: [12, 0.1, 14], MeshFilter: {mesh: rooms/floor_tile},
         MeshRenderer: {materials: [materials/sample/lit]}},
        {name: Sun, turn: [52, -35, 0], Light: {}},
        {name: Camera, at: [0, 3.2, -0.8], turn: [40, 0, 0], Camera: {fieldOfView: 45, backgroundColor: 9fc4e8}},
        {template: weapons/rifle, name: Gun, at: [0, 1.2, 1]},
        {template: weapons/revolver, name: Second, at: [-0.8, 1.2, 1], turn: [0, -10, 0]}])");
    Step();
    Get<FirearmSkin>("Gun")->SetAttackVisual(Vec3(0, 0, 1));
    Get<FirearmSkin>("Gun")->DrawTrail({0, 1.235f, 1.58f}, {0, 1.235f, 6});
    Get<FirearmSkin>("Second")->DrawTrail({-0.8f, 1.235f, 1.3f}, {-1.5f, 1.235f, 5});
    // The glow is judged two steps after the shot and must still be more than half opaque, so a
    // quicker fade would fail here.
    Step(2);
    EXPECT_GT(Get<SpriteRenderer>("Glow")->GetColor().a, 0.5f);
    Save("shot");
}

} // namespace
} // namespace topfloor
