/*
 * Checks colour schemes, which write lists of values to materials, render settings, value assets
 * and the parts of a prop, and can read them back. A pattern says which properties are meant and
 * in what order, and a scheme pairs each pattern with targets and values. SetSchemeToGame() writes
 * the values out and GetSchemeFromGame() replaces them with what the targets hold now. Many tests
 * spoil a target between two calls, so that a value left over from before cannot pass for a fresh
 * one.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Image.h"
#include "framework/ColorSchemeSO.h"
#include "framework/RefConnector.h"
#include "framework/Register.h"
#include "framework/ValueVariables.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

// Compares all four channels, alpha included, and allows each a difference below 0.0001. With the
// empty description gMock builds the failure text from the matcher's name.
MATCHER_P(ColorIs, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-4f && std::abs(arg.g - expected.g) < 1e-4f &&
           std::abs(arg.b - expected.b) < 1e-4f && std::abs(arg.a - expected.a) < 1e-4f;
}

// The same colours that the YAML writes as ff0000, 00ff00 and 0000ff. Six digits carry no alpha,
// and the tests expect it to be 1.
const Color red{1, 0, 0, 1};
const Color green{0, 1, 0, 1};
const Color blue{0, 0, 1, 1};

class FrameworkColorSchemes : public EngineTest {
protected:
    FrameworkColorSchemes() {
        RegisterFramework(Use<ClassRegistry>());
        // The wall starts with a shader and no properties, so a property found on it later was put
        // there by a test or a scheme.
        Write("assets/materials/wall.yaml", "shader: Lit");
        // Differs from the wall in shader, keyword, colour and float, so that a copy of the whole
        // material can be told from a copy of some of it.
        Write("assets/materials/neon.yaml", R"(
            shader: Additive
            keywords: [GLOW]
            colors: {_Color: 00ff00}
            floats: {_Pulse: 3}
        )");
        Write("assets/materials/trim.yaml", "shader: Lit");
        // Each kind of value counts through its own list. The colours at positions 0 and 2 take
        // colorData[0] and colorData[1], while _Gloss takes floatData[0] and _Steps takes
        // intData[0].
        Write("assets/schemes/patterns/wall.yaml", R"(
            targetType: Material
            elements:
              - {materialDataType: ColorData, shaderPropertyName: _Color}
              - {materialDataType: FloatData, shaderPropertyName: _Gloss}
              - {materialDataType: ColorData, shaderPropertyName: _Rim}
              - {materialDataType: IntegerData, shaderPropertyName: _Steps}
        )");
        Write("assets/schemes/patterns/fog.yaml", R"(
            targetType: RenderSettings
            elements:
              - {renderSettingsType: FogDensity}
              - {renderSettingsType: FogColor}
        )");
        Write("assets/schemes/patterns/copy.yaml", R"(
            targetType: Material
            elements: [{materialDataType: MaterialData}]
        )");
        // applyToElement is an index into the target's RefConnector: into its materials for
        // MaterialData, and into its sceneObjs for ComponentData and MaterialChange.
        Write("assets/schemes/patterns/prop.yaml", R"(
            targetType: Object_RefConnector
            elements:
              - {elementType: MaterialData, applyToElement: 1, materialDataType: ColorData, shaderPropertyName: _Color}
              - {elementType: ComponentData, applyToElement: 0, particleSystemDataType: PS_StartColor}
              - {elementType: MaterialChange, applyToElement: 2, materialChangeType: ChangeMaterial}
              - {elementType: MaterialChange, applyToElement: 2, materialChangeType: ChangeSprite}
              - {elementType: ComponentData, applyToElement: 2, particleSystemDataType: PS_StartColor}
              - {elementType: ComponentData, applyToElement: 3, particleSystemDataType: TR_ColorGradient}
        )");
        // The tests reach the wall part as elements[0] and the fog part as elements[1]. The fog
        // part names no target because render settings are global.
        Write("assets/schemes/night.yaml", R"(
            elements:
              - pattern: schemes/patterns/wall
                elements:
                  - {tarMat: materials/wall, colorData: [ff0000, 0000ff], floatData: [0.25], intData: [4]}
              - pattern: schemes/patterns/fog
                elements: [{floatData: [0.05], colorData: [00ff00]}]
        )");
    }

    static Ref<ColorSchemeSO> Scheme(std::string_view name) { return LoadAsset<ColorSchemeSO>(name); }
};

TEST_F(FrameworkColorSchemes, EachKindTakesItsOwnValuesInElementOrder) {
    const Ref<ColorSchemeSO> night = Scheme("schemes/night");
    // The scheme writes to this same loaded asset, so its changes can be read through this
    // reference.
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    for (int round = 0; round < 2; ++round) {
        night->SetSchemeToGame();
        EXPECT_THAT(wall->GetColor("_Color"), ColorIs(red)) << "round " << round;
        EXPECT_FLOAT_EQ(wall->GetFloat("_Gloss"), 0.25f);
        EXPECT_THAT(wall->GetColor("_Rim"), ColorIs(blue));
        EXPECT_EQ(wall->GetInt("_Steps"), 4);
        EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.05f);
        EXPECT_THAT(RenderSettings::FogColor(), ColorIs(green));
        // Spoils the colour and the fog density after the checks, so the second round passes only
        // if applying writes them again.
        wall->SetColor("_Color", colors::white);
        RenderSettings::SetFogDensity(1);
    }
}

TEST_F(FrameworkColorSchemes, CapturingReadsTheTargetsBackForTheNextApply) {
    const Ref<ColorSchemeSO> night = Scheme("schemes/night");
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    wall->SetColor("_Color", blue);
    wall->SetFloat("_Gloss", 0.75f);
    wall->SetColor("_Rim", green);
    wall->SetInt("_Steps", 9);
    RenderSettings::SetFogDensity(0.5f);
    RenderSettings::SetFogColor(red);

    // Reads in the pattern's order, so colorData becomes the blue of _Color followed by the green
    // of _Rim, and the values from the YAML are gone.
    night->GetSchemeFromGame();
    const auto& element = night->elements[0].elements[0];
    EXPECT_THAT(element.colorData, testing::ElementsAre(ColorIs(blue), ColorIs(green)));
    EXPECT_THAT(element.floatData, testing::ElementsAre(0.75f));
    EXPECT_THAT(element.intData, testing::ElementsAre(9));
    EXPECT_THAT(night->elements[1].elements[0].floatData, testing::ElementsAre(0.5f));

    // Blackens the targets first, so blue and red can come back only from the captured values.
    wall->SetColor("_Color", colors::black);
    RenderSettings::SetFogColor(colors::black);
    night->SetSchemeToGame();
    EXPECT_THAT(wall->GetColor("_Color"), ColorIs(blue));
    EXPECT_THAT(RenderSettings::FogColor(), ColorIs(red));
}

TEST_F(FrameworkColorSchemes, AWholeMaterialValueMakesTheTargetACopy) {
    Write("assets/schemes/copy.yaml", R"(
        elements:
          - pattern: schemes/patterns/copy
            elements: [{tarMat: materials/wall, materialData: [materials/neon]}]
    )");
    // The wall takes over the neon's shader, keywords, colours and floats but remains its own
    // asset, so whatever refers to the wall shows the change.
    Scheme("schemes/copy")->SetSchemeToGame();
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    EXPECT_EQ(wall->ShaderName(), "Additive");
    EXPECT_TRUE(wall->IsKeywordEnabled("GLOW"));
    EXPECT_THAT(wall->MainColor(), ColorIs(green));
    EXPECT_FLOAT_EQ(wall->GetFloat("_Pulse"), 3);
}

TEST_F(FrameworkColorSchemes, AConnectorLetsOneSchemeReachTheObjectsOfAProp) {
    Write("assets/schemes/lobby.yaml", R"(
        elements:
          - pattern: schemes/patterns/prop
            elements:
              - tarGO: {template: props/kiosk}
                colorData: [ff0000, 0000ff, 00ff00]
                materialData: [materials/neon]
                gradientData: [[[0, ff0000], [1, 0000ff]]]
    )");
    // Sparks is listed twice, so indices 0 and 1 are the same object, Sign is 2 and Trail is 3.
    // Sign has several kinds of renderer but no ParticleSystem, although the pattern asks for a
    // start colour on it.
    Write("templates/props/kiosk.yaml", R"(
        name: Kiosk
        RefConnector: {sceneObjs: [Sparks, Sparks, Sign, Trail], materials: [materials/wall, materials/trim]}
        children:
          - {name: Sparks, ParticleSystem: {playOnAwake: false}}
          - {name: Sign, MeshFilter: {}, MeshRenderer: {materials: [materials/wall]}, SpriteRenderer: {}, Image: {}}
          - {name: Trail, TrailRenderer: {}}
    )");
    // The scheme names the template as its target, so the changes are looked for on the loaded
    // template and not on an instance of it.
    const Ref<SceneObject> kiosk = LoadTemplate("props/kiosk");
    const Ref<ColorSchemeSO> lobby = Scheme("schemes/lobby");
    const Ref<Sprite> poster = CreateAsset<Sprite>();
    // The sprite is created in code and has no path for the YAML to name, so it is put into the
    // list by hand before the scheme is applied.
    lobby->elements[0].elements[0].spriteData = {poster};

    lobby->SetSchemeToGame();
    EXPECT_THAT(LoadAsset<Material>("materials/trim")->MainColor(), ColorIs(red)) << "materials[1]";
    const auto& parts = kiosk->GetComponent<RefConnector>()->sceneObjs;
    // The second colour in the list, because the material colour earlier in the pattern has
    // already taken the first.
    EXPECT_THAT(parts[0]->GetComponent<ParticleSystem>()->startColor, ColorIs(blue));
    EXPECT_EQ(parts[2]->GetComponent<MeshRenderer>()->SharedMaterial(), LoadAsset<Material>("materials/neon"));
    EXPECT_EQ(parts[2]->GetComponent<SpriteRenderer>()->SharedMaterial(), LoadAsset<Material>("materials/neon"))
        << "every renderer of the object";
    // One sprite value goes to both components on the object that can show a sprite.
    EXPECT_EQ(parts[2]->GetComponent<Image>()->GetSprite(), poster);
    EXPECT_EQ(parts[2]->GetComponent<SpriteRenderer>()->GetSprite(), poster);
    // Position 1 is the end of the gradient, where the scheme has blue.
    EXPECT_THAT(parts[3]->GetComponent<TrailRenderer>()->ColorGradient().Evaluate(1), ColorIs(blue));

    lobby->GetSchemeFromGame();
    const auto& captured = lobby->elements[0].elements[0];
    // The three entries are the trim's colour, the start colour of Sparks and the one asked of
    // Sign. The last has no particle system to read from, so its green is replaced by the default
    // colour.
    EXPECT_THAT(captured.colorData, testing::ElementsAre(ColorIs(red), ColorIs(blue), ColorIs(Color{})))
        << "what cannot be read is stored as the default";
    EXPECT_EQ(captured.spriteData, std::vector<Ref<Sprite>>{poster});
    EXPECT_EQ(captured.gradientData.size(), 1u);
}

TEST_F(FrameworkColorSchemes, ValuesMissingFromAListLeaveTheirPropertiesAlone) {
    Write("assets/schemes/short.yaml", R"(
        elements:
          - pattern: schemes/patterns/wall
            elements: [{tarMat: materials/wall, colorData: [ff0000]}]
          - pattern: schemes/patterns/prop
            elements: [{tarGO: null}]
    )");
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    // Gives _Rim a value of its own, so that being left alone can be told from being reset.
    wall->SetColor("_Rim", green);
    // The pattern wants two colours, a float and an integer, but the scheme has just one colour.
    // Only _Color is written, and _Gloss is not even created. The second part has a null target
    // and is passed over.
    Scheme("schemes/short")->SetSchemeToGame();
    EXPECT_THAT(wall->MainColor(), ColorIs(red));
    EXPECT_THAT(wall->GetColor("_Rim"), ColorIs(green));
    EXPECT_FALSE(wall->HasProperty("_Gloss"));
}

TEST_F(FrameworkColorSchemes, TheEditorResizesListsThatNoLongerFitTheirPattern) {
    const Ref<ColorSchemeSO> night = Scheme("schemes/night");
    auto& configuration = night->elements[0];
    EXPECT_TRUE(configuration.elements[0].CheckValidity());
    // Leaves one colour where the pattern needs two. The check on the whole configuration then
    // brings the list back to two entries, but it also turns the float from 0.25 into 0, so values
    // that still fitted are lost as well.
    configuration.elements[0].colorData.pop_back();
    configuration.CheckValidity();
    EXPECT_EQ(configuration.elements[0].colorData.size(), 2u);
    EXPECT_EQ(configuration.elements[0].floatData, std::vector<float>{0}) << "every list is reset";
}

TEST_F(FrameworkColorSchemes, SchemesBlendOnlyWithTheSamePatternsOnTheSameTargets) {
    // Has the patterns and the target of the night scheme but no values, so a match here shows
    // that values are not compared.
    Write("assets/schemes/day.yaml", R"(
        elements:
          - pattern: schemes/patterns/wall
            elements: [{tarMat: materials/wall}]
          - pattern: schemes/patterns/fog
            elements: [{}]
    )");
    // Differs from the day scheme only in its target material, which is enough to make the
    // comparison fail.
    Write("assets/schemes/odd.yaml", R"(
        elements:
          - pattern: schemes/patterns/wall
            elements: [{tarMat: materials/trim}]
          - pattern: schemes/patterns/fog
            elements: [{}]
    )");
    Write("assets/schemes/single.yaml", R"(
        elements: [{pattern: schemes/patterns/fog, elements: [{}]}]
    )");
    const Ref<ColorSchemeSO> night = Scheme("schemes/night");
    EXPECT_TRUE(night->isSame(*Scheme("schemes/day")));
    EXPECT_FALSE(night->isSame(*Scheme("schemes/odd")));
    EXPECT_FALSE(night->isSame(*Scheme("schemes/single")));
    // Here the shorter scheme is the one asked, so a difference in length counts from either side.
    EXPECT_FALSE(Scheme("schemes/single")->isSame(*Scheme("schemes/day")));

    // Blending is not offered: stepping two matching schemes side by side writes nothing, and leaves the next apply
    // as it was.
    night->SetSchemeToGame();
    const Ref<Material> wall = LoadAsset<Material>("materials/wall");
    // Pairs the parts by index, which works because both schemes have the same number of them.
    for (std::size_t i = 0; i < night->elements.size(); ++i) {
        night->elements[i].InterpolateToGO(Scheme("schemes/day")->elements[i], 0.5f);
    }
    EXPECT_THAT(wall->MainColor(), ColorIs(red));
    // Changes the colour so that the red checked below has to come from the second apply.
    wall->SetColor("_Color", green);
    night->SetSchemeToGame();
    EXPECT_THAT(wall->MainColor(), ColorIs(red));
    EXPECT_FLOAT_EQ(wall->GetFloat("_Gloss"), 0.25f);
}

TEST_F(FrameworkColorSchemes, ValueAssetsTakeTheirValuesAndTellTheirListeners) {
    Write("assets/vars/tint.yaml", "ColorVariable: {}");
    Write("assets/vars/haze.yaml", "FloatVariable: {}");
    // These patterns have a single element without settings; the target type alone decides which
    // list is used, colorData for the one and floatData for the other.
    Write("assets/schemes/patterns/tint.yaml", "{targetType: ColorVariable, elements: [{}]}");
    Write("assets/schemes/patterns/haze.yaml", "{targetType: FloatVariable, elements: [{}]}");
    // The second tint entry has no target. It must neither stop the scheme nor let its red reach
    // the variable.
    Write("assets/schemes/vars.yaml", R"(
        elements:
          - pattern: schemes/patterns/tint
            elements: [{tarCol: vars/tint, colorData: [0000ff]}, {tarCol: null, colorData: [ff0000]}]
          - pattern: schemes/patterns/haze
            elements: [{tarFloat: vars/haze, floatData: [0.4]}]
    )");
    const Ref<ColorVariable> tint = LoadAsset<ColorVariable>("vars/tint");
    const Ref<FloatVariable> haze = LoadAsset<FloatVariable>("vars/haze");
    struct Listener : Behaviour {};
    int heard = 0;
    // A subscription is made with a behaviour as well as a function, so an empty one is spawned
    // for it. It has to be in place before the scheme is applied, or the change would go unheard.
    tint->onChange += {&*Spawn<Listener>(), [&heard] { ++heard; }};

    const Ref<ColorSchemeSO> vars = Scheme("schemes/vars");
    vars->SetSchemeToGame();
    EXPECT_THAT(tint->Value(), ColorIs(blue));
    EXPECT_FLOAT_EQ(haze->Value(), 0.4f);
    // One apply gives one notification, and the entry without a target adds none.
    EXPECT_EQ(heard, 1);

    // Set directly on the variable, so the capture has to find 0.9 there and not the scheme's own
    // 0.4.
    haze->SetValue(0.9f);
    vars->GetSchemeFromGame();
    EXPECT_THAT(vars->elements[1].elements[0].floatData, testing::ElementsAre(0.9f));
}

} // namespace
} // namespace topfloor
