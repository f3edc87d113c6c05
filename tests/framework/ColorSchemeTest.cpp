/*
 * Checks how a colour scheme carries typed values to materials, render settings and value assets,
 * and how it reads them back. The fixture writes small YAML assets that the tests load by name,
 * and loads share state: a change made through one LoadAsset call shows through the next. A scheme
 * element pairs a target with patterns, and a pattern's elements take their values in order from
 * the data list beside it, except for constants, which carry their own. Applying writes the data
 * to the targets, reading fills it from them, and validation rebuilds data that no longer fits its
 * pattern.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/render/RenderSettings.h"
#include "framework/ColorScheme.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

// Compares channel by channel with a tolerance, since a colour parsed from hex may miss a literal
// by a rounding error. The limit of 0.0001 is far below one byte step (1/255, about 0.0039), so
// neighbouring byte colours still count as different.
MATCHER_P(ColorIs, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-4f && std::abs(arg.g - expected.g) < 1e-4f &&
           std::abs(arg.b - expected.b) < 1e-4f && std::abs(arg.a - expected.a) < 1e-4f;
}

const Color red{1, 0, 0, 1};
const Color teal{0, 128 / 255.f, 128 / 255.f, 1};

// GoogleTest builds a new fixture for each test, so the constructor writes these assets before the
// test body runs, and a body may add files of its own before loading them.
class GameColorSchemes : public EngineTest {
protected:
    GameColorSchemes() {
        // Comes before any load, because the files below are read as framework types such as
        // ColorScheme and PatternSO.
        RegisterFramework(Use<ClassRegistry>());
        Write("assets/materials/wall.yaml", "shader: Lit");
        // Differs from the wall in shader, keyword and colour, so a whole-material copy can be
        // checked part by part.
        Write("assets/materials/neon.yaml", R"(
            shader: Additive
            keywords: [GLOW]
            colors: {_Color: 00ff00}
        )");
        // The first element is constant and brings its own colour; the other three draw on the
        // scheme's data in this order: Float, Color, Bool. A keyword set takes a Bool because its
        // value only says on or off.
        Write("assets/schemes/patterns/paint.yaml", R"(
            targetTypeRestriction: Material
            currentType: MaterialChange
            elements:
              - {matChangeSerialization: {shaderPropertyName: _Rim}, isConstant: true,
                 dataConst: {colorData: 008080}}
              - {matChangeSerialization: {materialDataType: FloatData, shaderPropertyName: _Gloss}}
              - {matChangeSerialization: {materialDataType: ColorData, shaderPropertyName: _Color,
                                          schemePropertyName: Paint}}
              - {matChangeSerialization: {materialDataType: KeywordSet, shaderPropertyName: FOG_OFF}}
        )");
        // Render settings belong to no asset, so the target type is None and the setting's name
        // alone says where the value goes.
        Write("assets/schemes/patterns/sky.yaml", R"(
            targetTypeRestriction: None
            currentType: RenderSettings
            elements:
              - {renderSettingsSerialization: {renderSettingsType: FogEnd}}
              - {renderSettingsSerialization: {renderSettingsType: SkyColor}}
        )");
        // One empty element is enough: the kind MaterialCopy already decides that both value and
        // target are materials, with no property to name.
        Write("assets/schemes/patterns/copy.yaml", R"(
            targetTypeRestriction: Material
            currentType: MaterialCopy
            elements: [{}]
        )");
        // The data order must follow the pattern's non-constant elements: 2.5 goes to _Gloss,
        // ff0000 to _Color and true to FOG_OFF. The constant _Rim has no entry; adding one would
        // shift the rest by a place.
        Write("assets/schemes/dusk.yaml", R"(
            elements:
              - target: {type: Material, targetMaterial: materials/wall}
                patterns:
                  - pattern: schemes/patterns/paint
                    data:
                      - {type: Float, floatData: 2.5}
                      - {type: Color, colorData: ff0000}
                      - {type: Bool, boolData: true}
              - target: {type: None}
                patterns:
                  - pattern: schemes/patterns/sky
                    data: [{type: Float, floatData: 90}, {type: Color, colorData: ff0000}]
        )");
    }

    static Ref<ColorScheme> Scheme(std::string_view name) { return LoadAsset<ColorScheme>(name); }
    // The tests change the wall through one call and check it through another, so they depend on
    // each call reaching the same material.
    static Ref<Material> Wall() { return LoadAsset<Material>("materials/wall"); }
};

TEST_F(GameColorSchemes, ConstantsTakeNoValueFromTheDataList) {
    const Ref<PatternSO> paint = LoadAsset<PatternSO>("schemes/patterns/paint");
    // Four elements less one constant leave three entries, so data index 0 belongs to element 1
    // (_Gloss), not element 0.
    const std::vector<DataElement> data = PatternSO::InitData(&*paint);
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0].type, DataElement::Type::Float);
    // The caption comes from schemePropertyName, not from the shader property _Color.
    EXPECT_EQ(data[1].name, "Paint");
    EXPECT_EQ(data[2].type, DataElement::Type::Bool);
    EXPECT_EQ(paint->Elements()[0].dataConst.type, DataElement::Type::Color) << "the pattern types its constants";

    Scheme("schemes/dusk")->ApplyPublic();
    EXPECT_THAT(Wall()->GetColor("_Rim"), ColorIs(teal));
    EXPECT_FLOAT_EQ(Wall()->GetFloat("_Gloss"), 2.5f);
    // MainColor is the check on _Color, the property that the pattern's third element writes.
    EXPECT_THAT(Wall()->MainColor(), ColorIs(red));
    EXPECT_TRUE(Wall()->IsKeywordEnabled("FOG_OFF"));
    EXPECT_FLOAT_EQ(RenderSettings::FogEndDistance(), 90) << "a scheme element without a target";
    EXPECT_THAT(RenderSettings::AmbientSkyColor(), ColorIs(red));
}

TEST_F(GameColorSchemes, AFalseKeywordValueSwitchesTheKeywordOff) {
    const Ref<ColorScheme> dusk = Scheme("schemes/dusk");
    // This first apply turns the keyword on, so the second has to switch it off actively; merely
    // skipping a false value would fail the test.
    dusk->ApplyPublic();
    // Index 2 is the keyword's entry, since the constant at the head of the pattern takes no place
    // in the data list.
    dusk->elements[0].patterns[0].data[2].boolData = false;
    dusk->ApplyPublic();
    EXPECT_FALSE(Wall()->IsKeywordEnabled("FOG_OFF"));
}

TEST_F(GameColorSchemes, OnlyApplyRaisesTheApplyEvent) {
    struct Listener : Behaviour {
        int heard = 0;
    };
    const Ref<Listener> listener = Spawn<Listener>();
    const Ref<ColorScheme> dusk = Scheme("schemes/dusk");
    // The handler is registered together with the listener object whose counter it changes.
    dusk->OnApply += {&*listener, [&] { ++listener->heard; }};
    dusk->ApplyPublic();
    EXPECT_EQ(listener->heard, 0);
    // Apply raises the event once, while the ApplyPublic call above leaves it silent. Code that
    // must hear of a change therefore depends on which of the two is called.
    dusk->Apply();
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(GameColorSchemes, ReadingFillsTheDataListFromTheTargets) {
    const Ref<ColorScheme> dusk = Scheme("schemes/dusk");
    // These values differ from the 2.5, red and 90 stored in the scheme, so data that was not
    // refreshed cannot pass.
    Wall()->SetFloat("_Gloss", 0.5f);
    Wall()->SetColor("_Color", teal);
    RenderSettings::SetFogEndDistance(12);
    dusk->Read();
    const auto& data = dusk->elements[0].patterns[0].data;
    EXPECT_FLOAT_EQ(data[0].floatData, 0.5f);
    EXPECT_THAT(data[1].colorData, ColorIs(teal));
    // The scheme file says true, but nothing has enabled FOG_OFF on the wall, so reading turns the
    // entry to false.
    EXPECT_FALSE(data[2].boolData);
    EXPECT_FLOAT_EQ(dusk->elements[1].patterns[0].data[0].floatData, 12);
}

TEST_F(GameColorSchemes, AWholeMaterialCopiesShaderPropertiesAndKeywords) {
    Write("assets/schemes/copy.yaml", R"(
        elements:
          - target: {type: Material, targetMaterial: materials/wall}
            patterns: [{pattern: schemes/patterns/copy, data: [{type: Material, materialData: materials/neon}]}]
    )");
    const Ref<ColorScheme> copy = Scheme("schemes/copy");
    copy->ApplyPublic();
    EXPECT_EQ(Wall()->ShaderName(), "Additive");
    EXPECT_TRUE(Wall()->IsKeywordEnabled("GLOW"));
    EXPECT_THAT(Wall()->MainColor(), ColorIs(Color{0, 1, 0, 1}));

    // Reading goes the other way: the value material becomes a copy of the target.
    Wall()->SetColor("_Color", teal);
    copy->Read();
    EXPECT_THAT(LoadAsset<Material>("materials/neon")->MainColor(), ColorIs(teal));
}

TEST_F(GameColorSchemes, EachElementKindNamesItsValueAndTarget) {
    using Kind = PatternElementSerializer::PatternElementType;
    using Data = DataElement::Type;
    using Target = TargetElement::Type;
    // Builds one element of the given kind. The set-up must run before Validate, because Validate
    // works out the constant's type and caption from the choices made there.
    const auto element = [](Kind kind, const std::function<void(PatternElementSerializer&)>& setUp = {}) {
        PatternElementSerializer made;
        if (setUp) setUp(made);
        made.Validate(kind);
        return made;
    };
    // Each row gives an element with the caption, value type and target type expected of it. Rows
    // without a set-up show the defaults: render settings start as SkyColor, and a material change
    // starts as a Color.
    const struct {
        PatternElementSerializer element;
        std::string name;
        Data data;
        Target target;
    } cases[] = {
        {element(Kind::MaterialCopy), "Copy of", Data::Material, Target::Material},
        {element(Kind::MaterialChange, [](auto& e) { e.matChangeSerialization.schemePropertyName = "Paint"; }), "Paint",
         Data::Color, Target::Material},
        {element(Kind::MaterialChange,
                 [](auto& e) {
                     // No schemePropertyName is set here, so the caption stays empty; the value
                     // type follows the keyword set and becomes Bool.
                     e.matChangeSerialization.materialDataType =
                         MaterialChangePatternElement::MaterialDataType::KeywordSet;
                 }),
         "", Data::Bool, Target::Material},
        {element(Kind::RenderSettings,
                 [](auto& e) {
                     e.renderSettingsSerialization.renderSettingsType =
                         RenderSettingsPatternElement::RenderSettingsType::FogDensity;
                 }),
         "FogDensity", Data::Float, Target::None},
        {element(Kind::RenderSettings), "SkyColor", Data::Color, Target::None},
        {element(Kind::SetVariables,
                 [](auto& e) {
                     // For variables the choice of type drives both sides: FloatVariable asks for
                     // a Float value and for a FloatVariable target.
                     e.setVariablesSerialization.variableType = SetVariablesPatternElement::VariableType::FloatVariable;
                 }),
         "Value", Data::Float, Target::FloatVariable},
        {element(Kind::SetVariables,
                 [](auto& e) {
                     e.setVariablesSerialization.variableType =
                         SetVariablesPatternElement::VariableType::Vector3Variable;
                 }),
         "Value", Data::Vector3, Target::Vector3Variable},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.element.GetDataName(), c.name);
        EXPECT_EQ(c.element.GetDataType(), c.data) << c.name;
        EXPECT_EQ(c.element.GetTargetType(), c.target) << c.name;
        // The constant takes the kind's type and caption.
        EXPECT_EQ(c.element.dataConst.type, c.data) << c.name;
        EXPECT_EQ(c.element.dataConst.name, c.name);
    }

    // The target type follows the pattern's restriction, and a null pattern falls back to None
    // instead of failing.
    EXPECT_EQ(PatternSO::InitTarget(&*LoadAsset<PatternSO>("schemes/patterns/sky")).type, Target::None);
    EXPECT_EQ(PatternSO::InitTarget(&*LoadAsset<PatternSO>("schemes/patterns/paint")).type, Target::Material);
    EXPECT_EQ(PatternSO::InitTarget(nullptr).type, Target::None);
}

TEST_F(GameColorSchemes, AMissingMaterialIsSkippedAndAWrongTargetStopsTheApply) {
    // The first element names no target material and the second gives no material to copy. Both
    // have the right types and lack only the asset, so applying passes over them without an
    // exception.
    Write("assets/schemes/bare.yaml", R"(
        elements:
          - target: {type: Material}
            patterns:
              - pattern: schemes/patterns/paint
                data: [{type: Float, floatData: 2.5}, {type: Color, colorData: ff0000}, {type: Bool}]
          - target: {type: Material, targetMaterial: materials/wall}
            patterns: [{pattern: schemes/patterns/copy, data: [{type: Material}]}]
    )");
    Scheme("schemes/bare")->ApplyPublic();
    EXPECT_EQ(Wall()->ShaderName(), "Lit");
    // The value 2.5 had no material to go to, and must not land on the wall that the next element
    // names.
    EXPECT_FALSE(Wall()->HasProperty("_Gloss"));

    // Here the type itself is wrong: the pattern copies to a material but the target is None. That
    // throws, unlike a right type with an empty reference.
    Write("assets/schemes/wrong.yaml", R"(
        elements:
          - target: {type: None}
            patterns: [{pattern: schemes/patterns/copy, data: [{type: Material, materialData: materials/neon}]}]
    )");
    EXPECT_THROW(Scheme("schemes/wrong")->ApplyPublic(), std::out_of_range);
}

TEST_F(GameColorSchemes, EditingRebuildsDataThatNoLongerFitsItsPattern) {
    const Ref<ColorScheme> dusk = Scheme("schemes/dusk");
    dusk->autoUpdate = true;
    // Moves the wall away from the scheme's 2.5, so finding 2.5 again proves that validation
    // applied the scheme.
    Wall()->SetFloat("_Gloss", 0.125f);
    dusk->OnValidate();
    EXPECT_TRUE(dusk->autoUpdate) << "everything fits";
    EXPECT_FLOAT_EQ(Wall()->GetFloat("_Gloss"), 2.5f) << "and so the scheme applies again";
    // The label is the last part of the target's asset path, or a fixed text when the element has
    // no target.
    EXPECT_EQ(dusk->elements[0].arrayLabel, "wall");
    EXPECT_EQ(dusk->elements[1].arrayLabel, "Non-target");

    const Ref<PatternSO> paint = LoadAsset<PatternSO>("schemes/patterns/paint");
    // Turns the shared paint pattern from a material pattern into a render settings one, so the
    // scheme's target and data types no longer fit it.
    paint->targetTypeRestriction = TargetElement::Type::None;
    paint->currentType = PatternElementSerializer::PatternElementType::RenderSettings;
    // The pattern validates first, so its elements have their new kind by the time the scheme
    // compares its data with them.
    paint->OnValidate();
    // Set before the scheme validates, because the rebuilt entries are filled by reading the
    // target at that moment.
    RenderSettings::SetAmbientSkyColor(teal);
    dusk->OnValidate();
    // A rebuild switches automatic updating off, whereas the earlier validation, where everything
    // fitted, left it on.
    EXPECT_FALSE(dusk->autoUpdate);
    ColorSchemeElement& element = dusk->elements[0];
    EXPECT_EQ(element.target.type, TargetElement::Type::None);
    EXPECT_EQ(element.arrayLabel, "Non-target");
    auto& rebuilt = element.patterns[0];
    EXPECT_EQ(rebuilt.arrayLabel, "paint");
    // Still three: the first of the four elements is a constant under the new kind too.
    ASSERT_EQ(rebuilt.data.size(), 3u);
    EXPECT_EQ(rebuilt.data[0].name, "SkyColor");
    EXPECT_THAT(rebuilt.data[0].colorData, ColorIs(teal)) << "refilled from the target";
}

TEST_F(GameColorSchemes, DataElementsHoldOneTypedValue) {
    DataElement element;
    element.Set(2.5f, DataElement::Type::Float);
    EXPECT_EQ(std::get<float>(element.Get()), 2.5f);
    // Without a type argument the element stays a Float, so a colour does not match it and is
    // refused.
    EXPECT_THROW(element.Set(red), std::bad_variant_access);
    // The cast forces a type number that Get has no case for; the error appears on reading, not
    // when the type is set.
    element.SetDataType(static_cast<DataElement::Type>(12));
    EXPECT_THROW(element.Get(), std::out_of_range);

    TargetElement target;
    // A target with no type chosen has nothing to return, and Get reports that by throwing rather
    // than by returning null.
    EXPECT_THROW(target.Get(), std::out_of_range);
    target.Set(&*Wall(), TargetElement::Type::Material);
    EXPECT_EQ(target.Get(), Wall().Target());
    EXPECT_THROW(target.Set(nullptr, TargetElement::Type::Vector3Variable), std::out_of_range);
}

TEST_F(GameColorSchemes, ValueAssetsOfThreeKindsTakeTheirValues) {
    Write("assets/vars/tint.yaml", "ColorVariable: {}");
    Write("assets/vars/haze.yaml", "FloatVariable: {}");
    Write("assets/vars/wind.yaml", "Vector3Variable: {}");
    // One template makes all three patterns. In fmt, {0} stands for the kind and doubled braces
    // print as single ones, so Float gives "targetTypeRestriction: FloatVariable" and a matching
    // variableType.
    for (const char* kind : {"Color", "Float", "Vector3"}) {
        Write(std::string("assets/schemes/patterns/") + kind + ".yaml", fmt::format(R"(
                targetTypeRestriction: {0}Variable
                currentType: SetVariables
                elements: [{{setVariablesSerialization: {{variableType: {0}Variable}}}}]
              )",
                                                                                    kind));
    }
    // The last element has the right type but names no asset. It must be skipped, and its 7 must
    // not reach vars/haze, which keeps 0.4.
    Write("assets/schemes/vars.yaml", R"(
        elements:
          - target: {type: ColorVariable, targetColorVariable: vars/tint}
            patterns: [{pattern: schemes/patterns/Color, data: [{type: Color, colorData: ff0000}]}]
          - target: {type: FloatVariable, targetFloatVariable: vars/haze}
            patterns: [{pattern: schemes/patterns/Float, data: [{type: Float, floatData: 0.4}]}]
          - target: {type: Vector3Variable, targetVector3Variable: vars/wind}
            patterns: [{pattern: schemes/patterns/Vector3, data: [{type: Vector3, vectorData: [1, 2, 3]}]}]
          - target: {type: FloatVariable}
            patterns: [{pattern: schemes/patterns/Float, data: [{type: Float, floatData: 7}]}]
    )");
    const Ref<ColorScheme> vars = Scheme("schemes/vars");
    vars->ApplyPublic();
    EXPECT_THAT(LoadAsset<ColorVariable>("vars/tint")->Value(), ColorIs(red));
    EXPECT_FLOAT_EQ(LoadAsset<FloatVariable>("vars/haze")->Value(), 0.4f);
    EXPECT_THAT(LoadAsset<Vector3Variable>("vars/wind")->Value(), IsNear(Vec3(1, 2, 3)));

    LoadAsset<Vector3Variable>("vars/wind")->SetValue(Vec3(4, 5, 6));
    // Reading refreshes the data but not the labels, which change only with the validation below.
    vars->Read();
    EXPECT_THAT(vars->elements[2].patterns[0].data[0].vectorData, IsNear(Vec3(4, 5, 6)));
    EXPECT_EQ(vars->elements[2].arrayLabel, "Patterns") << "not validated yet";
    vars->OnValidate();
    EXPECT_EQ(vars->elements[2].arrayLabel, "wind");
}

} // namespace
} // namespace topfloor
