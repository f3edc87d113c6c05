#include "engine/content/AssetLibrary.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "framework/Register.h"
#include "framework/SchemeSwapper.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class SchemeSwap : public EngineTest {
protected:
    SchemeSwap() {
        RegisterFramework(Use<ClassRegistry>());
        Write("assets/vars/sunPower.yaml", "FloatVariable: {value: 0.2, _defaultValue: 0.2}");
        Write("assets/vars/sky.yaml", "ColorVariable: {}");
        Write("assets/materials/wall.yaml", "shader: Lit");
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
    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), nullptr);
    const Ref<Light> sun = Get<Light>("Sun");
    EXPECT_EQ(swapper->light, sun) << "the first light, remembered";
    EXPECT_FLOAT_EQ(sun->Intensity(), 0.9f);
    EXPECT_THAT(sun->GetTransform().EulerAngles(), IsNear(Vec3(50, 30, 0)));
    EXPECT_EQ(Get<Camera>("MainCamera")->BackgroundColor(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), Light().Intensity()) << "only the sun";
}

TEST_F(SchemeSwap, TheAdditionalSchemeGoesOnTopAndEveryCallAppliesAgain) {
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    swapper->light = Get<Light>("Lamp");
    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), LoadAsset<ColorScheme>("schemes/office_blue"));
    EXPECT_EQ(wall->MainColor(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), 0.9f) << "the light set in content";

    wall->SetMainColor(colors::white);
    LoadAsset<FloatVariable>("vars/sunPower")->SetValue(0.1f);
    swapper->SetScheme();
    EXPECT_EQ(wall->MainColor(), Color(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(Get<Light>("Lamp")->Intensity(), 0.9f);

    swapper->SetScheme(LoadAsset<ColorSchemeSO>("schemes/office"), nullptr);
    EXPECT_EQ(wall->MainColor(), Color(0, 1, 0, 1)) << "without an additional scheme";
}

} // namespace
} // namespace topfloor
