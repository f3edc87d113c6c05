/*
 * Applies colour schemes to small scenes written as text and checks what reaches the lights, the
 * camera, the materials and finally the drawn pixels. The assets are written first, because the
 * scene and the schemes name them by path, and a frame runs before a test calls SetScheme. A
 * scheme writes into shared variable and material assets, and the swapper's own settings name
 * those same variables, so a brightness goes from scheme to variable to light. One fixture reads
 * the values directly; the other draws into a hidden window and compares the colours of two
 * pixels.
 */
#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "framework/Register.h"
#include "framework/SchemeSwapper.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

// Two lights stand in the scene so that a test can tell which one the swapper drives, and one wall
// material is painted by both schemes so that the order of writing shows.
class SchemeSwap : public EngineTest {
protected:
    SchemeSwap() {
        RegisterFramework(Use<ClassRegistry>());
        // Starts at 0.2, so a light at 0.9 can have got its value only after the scheme wrote the
        // variable.
        Write("assets/vars/sunPower.yaml", "FloatVariable: {value: 0.2, _defaultValue: 0.2}");
        Write("assets/vars/sky.yaml", "ColorVariable: {}");
        Write("assets/materials/wall.yaml", "shader: Lit");
        // A pattern says what type is written and how many elements there are; the scheme that
        // uses it supplies the targets and data. Here each pattern has one element, and so does
        // each matching entry in the scheme.
        Write("assets/schemes/patterns/power.yaml", "{targetType: FloatVariable, elements: [{}]}");
        Write("assets/schemes/patterns/sky.yaml", "{targetType: ColorVariable, elements: [{}]}");
        Write("assets/schemes/patterns/paint.yaml",
              "{targetType: Material, elements: [{materialDataType: ColorData, shaderPropertyName: _Color}]}");
        Write("assets/schemes/office.yaml", R"(
            elements:
              - pattern: schemes/patterns/power
                elements: [{tarFloat: vars/sunPower, floatData: [0.9]}]
              - pattern: schemes/patterns/sky
                elements: [{tarCol: vars/sky, colorData: [ff0000]}]
              - pattern: schemes/patterns/paint
                elements: [{tarMat: materials/wall, colorData: [00ff00]}]
        )");
        // The second scheme format turns this round: the scheme names the target and the pattern
        // names the shader property. Both formats end at _Color of the same wall, so whichever is
        // applied last decides the colour.
        Write("assets/schemes/patterns/game_paint.yaml", R"(
            targetTypeRestriction: Material
            currentType: MaterialChange
            elements: [{matChangeSerialization: {shaderPropertyName: _Color}}]
        )");
        Write("assets/schemes/office_blue.yaml", R"(
            elements:
              - target: {type: Material, targetMaterial: materials/wall}
                patterns: [{pattern: schemes/patterns/game_paint, data: [{type: Color, colorData: 0000ff}]}]
        )");
        // Sun comes before Lamp, which the first test relies on when it expects the first light to
        // be picked. The angles are given both as plain numbers and as a constantValue map; the
        // test reads them back alike as (50, 30, 0).
        LoadScene(R"([
            {name: Sun, Light: {}},
            {name: Lamp, Light: {}},
            {name: MainCamera, Camera: {}},
            {name: Location, SchemeSwapper: {
                angX: 50, angY: {constantValue: 30}, angZ: 0,
                intensity: {useMode: useVariable, variable: vars/sunPower},
                camColor: {useMode: monitorVariable, variable: vars/sky}}}])");
        Step();
        swapper = Get<SchemeSwapper>("Location");
    }

    Ref<SchemeSwapper> swapper;
};

TEST_F(SchemeSwap, TheSunAndCameraFollowWhatTheSchemesJustWrote) {
    ASSERT_EQ(SchemeSwapper::instance, swapper);
    // No frame runs between this call and the checks, so the light and the camera must be updated
    // inside SetScheme, after the variables were written.
    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), nullptr);
    const Ref<Light> sun = Get<Light>("Sun");
    EXPECT_EQ(swapper->light, sun) << "the first light, remembered";
    EXPECT_FLOAT_EQ(sun->Intensity(), 0.9f);
    EXPECT_THAT(sun->GetTransform().EulerAngles(), IsNear(Vec3(50, 30, 0)));
    // The scheme's ff0000 has no alpha digits and arrives as opaque red.
    EXPECT_EQ(Get<Camera>("MainCamera")->BackgroundColor(), Color(1, 0, 0, 1));
    // Compared with a newly made Light, so the check holds whatever the default intensity is.
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), Light().Intensity()) << "only the sun";
}

TEST_F(SchemeSwap, TheAdditionalSchemeGoesOnTopAndEveryCallAppliesAgain) {
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    // A light that is already set is kept, so here Lamp gets the intensity instead of the first
    // light found.
    swapper->light = Get<Light>("Lamp");
    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), LoadAsset<ColorScheme>("schemes/office_blue"));
    // The first scheme paints the wall 00ff00 and the additional one 0000ff; blue shows that the
    // additional one is written last.
    EXPECT_EQ(wall->MainColor(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), 0.9f) << "the light set in content";

    // Both results are spoilt by hand. If a call without arguments skipped schemes that are
    // already current, the wall would stay white and the variable at 0.1.
    wall->SetMainColor(colors::white);
    LoadAsset<FloatVariable>("vars/sunPower")->SetValue(0.1f);
    swapper->SetScheme();
    EXPECT_EQ(wall->MainColor(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), 0.9f);

    // Passing null drops the additional scheme rather than keeping the earlier one, so the green
    // of the first scheme shows again.
    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), nullptr);
    EXPECT_EQ(wall->MainColor(), Color(0, 1, 0, 1)) << "without an additional scheme";
}

/// A desk on a floor, seen from above as a level is, under two looks of one location.
class SchemeSwapPicture : public EngineTest {
protected:
    // Sets the window size and is also the row width for finding pixels in Show, so the two must
    // stay the same.
    static constexpr glm::ivec2 size{270, 480};

    SchemeSwapPicture() {
        RegisterFramework(Use<ClassRegistry>());
        Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Write("assets/materials/wall.yaml", "shader: Lit");
        Write("assets/vars/sunPower.yaml", "FloatVariable: {_defaultValue: 1}");
        Write("assets/vars/sky.yaml", "ColorVariable: {}");
        Write("assets/schemes/patterns/look.yaml", R"(
            targetType: Material
            elements: [{materialDataType: ColorData, shaderPropertyName: _Color}]
        )");
        Write("assets/schemes/patterns/power.yaml", "{targetType: FloatVariable, elements: [{}]}");
        Write("assets/schemes/patterns/sky.yaml", "{targetType: ColorVariable, elements: [{}]}");
        Write("assets/schemes/patterns/air.yaml", R"(
            targetType: RenderSettings
            elements: [{renderSettingsType: SkyColor}, {renderSettingsType: GroundColor}]
        )");
        // The first entry spells out std::tuple to give the list its element type; the second is
        // converted to it.
        for (const auto& [name, paint, power, sky, ambient] :
             {std::tuple{"day", "e8d8b0", 1.2f, "9fc4e8", "d0dce8"}, {"night", "4050a0", 0.25f, "101830", "303858"}}) {
            // Doubled braces come out of fmt as single ones, which the YAML needs. Argument 3 is
            // used twice, so the sky and the ground get the same ambient colour.
            Write(fmt::format("assets/schemes/{}.yaml", name), fmt::format(R"(
                elements:
                  - pattern: schemes/patterns/look
                    elements: [{{tarMat: materials/wall, colorData: [{0}]}}]
                  - pattern: schemes/patterns/power
                    elements: [{{tarFloat: vars/sunPower, floatData: [{1}]}}]
                  - pattern: schemes/patterns/sky
                    elements: [{{tarCol: vars/sky, colorData: [{2}]}}]
                  - pattern: schemes/patterns/air
                    elements: [{{colorData: [{3}, {3}]}}]
            )",
                                                                           paint, power, sky, ambient));
        }
        // Floor and desk share one material, so a single colour in the scheme paints both. The
        // sun's strength and the camera's background come from the two variables that the looks
        // write.
        LoadScene(R"([
            {name: Floor, MeshFilter: {mesh: rooms/floor_tile}, MeshRenderer: {materials: [materials/wall]}, scale: 3},
            {name: Desk, at: [0, 0, 0.5], MeshFilter: {mesh: rooms/desk}, MeshRenderer: {materials: [materials/wall]}},
            {name: Sun, Light: {}},
            {name: MainCamera, at: [0, 6, -3.5], turn: [55, 0, 0], Camera: {fieldOfView: 40}},
            {name: Location, SchemeSwapper: {angX: 52, angY: -35, angZ: 0,
                intensity: {useMode: useVariable, variable: vars/sunPower},
                camColor: {useMode: useVariable, variable: vars/sky}}}])");
        // Asked for before the frames that Show draws, since Show reads the last picture back.
        Use<Graphics>().KeepPictures(true);
        Step();
    }

    /// Applies a look, draws it, and answers the colour at the top corner and on the desk.
    std::pair<Color, Color> Show(const std::string& scheme) {
        Get<SchemeSwapper>("Location")->SetScheme(LoadAsset<ColorSchemeSO>("schemes/" + scheme), nullptr);
        // The frame is drawn after the scheme was applied, so the picture shows the new look.
        Step();
        const std::vector<std::uint8_t> picture = Use<Graphics>().LastPicture();
        // With the environment variable set, the picture is also saved for viewing; without it
        // nothing is written and the checks are the same.
        if (const char* directory = std::getenv("TOPFLOOR_PICTURE_DIR")) {
            SavePng(std::string(directory) + "/scheme-" + scheme + ".png", size, picture);
        }
        const auto at = [&](glm::ivec2 pixel) {
            // Pixels lie row by row with four bytes each: at a width of 270, pixel (4, 4) begins
            // at byte (4 * 270 + 4) * 4 = 4336. The fourth byte is not read.
            const std::size_t i = (static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * 4;
            return Color(picture[i] / 255.f, picture[i + 1] / 255.f, picture[i + 2] / 255.f);
        };
        return {at({4, 4}), at({size.x / 2, size.y / 2})};
    }
};

TEST_F(SchemeSwapPicture, NightIsDarkerAndBluerThanDay) {
    const auto [daySky, dayDesk] = Show("day");
    const auto [nightSky, nightDesk] = Show("night");
    // The day sky is 9fc4e8, so its blue is 232 / 255, about 0.91; the night's 30 gives about
    // 0.19. The tolerance of 0.02 allows about five steps of a byte.
    EXPECT_NEAR(daySky.b, 0xe8 / 255.f, 0.02f);
    EXPECT_NEAR(nightSky.b, 0x30 / 255.f, 0.02f);
    const auto brightness = [](Color c) { return c.r + c.g + c.b; };
    // The desk is lit, so its exact colour depends on paint, sun and ambient together. The checks
    // therefore compare the two looks, and red with blue within each, instead of fixed values.
    EXPECT_LT(brightness(nightDesk), brightness(dayDesk) * 0.6f);
    EXPECT_GT(nightDesk.b, nightDesk.r);
    EXPECT_GT(dayDesk.r, dayDesk.b);
}

} // namespace
} // namespace topfloor
