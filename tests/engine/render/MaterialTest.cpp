/*
 * Checks how a material reads from content, how renderers share or copy it, and how its properties
 * are copied and tweened. The fixture writes one glass material and loads two objects whose
 * renderers name it. Tests then load the same asset by name or reach it through those renderers,
 * so what they compare is mostly identity: the same material or another one.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class MaterialTest : public EngineTest {
protected:
    MaterialTest() {
        Write("assets/materials/glass.yaml", R"(
            shader: Transparent
            keywords: [FOG_OFF]
            colors: {_Color: 80c0ff80}
            floats: {_Fill: 0.5}
            vectors: {_Position: [1, 2, 3, 4]}
        )");
        // Left names the material in two slots, so a test can tell a copy of the first slot from a
        // copy of both.
        LoadScene(R"([
            {name: Left, MeshFilter: {}, MeshRenderer: {materials: [materials/glass, materials/glass]}},
            {name: Right, MeshFilter: {}, MeshRenderer: {materials: [materials/glass]}}])");
    }
};

TEST_F(MaterialTest, ContentSetsShaderKeywordsAndProperties) {
    const Ref<Material> glass = LoadAsset<Material>("materials/glass");
    EXPECT_EQ(glass->ShaderName(), "Transparent");
    EXPECT_TRUE(glass->IsKeywordEnabled("FOG_OFF"));
    EXPECT_NEAR(glass->GetColor("_Color").b, 1, 1e-6);
    // The last byte of 80c0ff80 is the alpha: hex 80 is 128, so about 0.502 and not exactly one
    // half.
    EXPECT_NEAR(glass->GetColor("_Color").a, 128 / 255.f, 1e-6);
    EXPECT_EQ(glass->GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(glass->GetVector("_Position"), Vec4(1, 2, 3, 4));
    EXPECT_EQ(glass->GetColor("_Position"), (Color{1, 2, 3, 4})) << "a vector reads as a colour too";
    EXPECT_EQ(glass->GetFloat("_Missing"), 0);
    EXPECT_GE(glass->RenderQueue(), 3000) << "see-through surfaces draw after opaque ones";
}

TEST_F(MaterialTest, UnknownShaderIsAnErrorAtLoad) {
    Write("assets/materials/bad.yaml", "shader: Shiny");
    EXPECT_THROW(LoadAsset<Material>("materials/bad"), std::exception);
    EXPECT_THROW(Material("Shiny"), std::invalid_argument);
}

TEST_F(MaterialTest, ReadingARenderersMaterialGivesItACopyOfItsOwn) {
    const Ref<MeshRenderer> left = Get<MeshRenderer>("Left");
    const Ref<MeshRenderer> right = Get<MeshRenderer>("Right");
    const Ref<Material> shared = right->SharedMaterial();
    ASSERT_TRUE(shared);
    // This has to be compared before GetMaterial runs, because that call gives Left a material of
    // its own.
    EXPECT_EQ(left->SharedMaterial(), shared);

    const Ref<Material> own = left->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(left->GetMaterial(), own) << "the copy is kept";
    own->SetFloat("_Fill", 1);
    EXPECT_EQ(shared->GetFloat("_Fill"), 0.5f);
    EXPECT_EQ(own->ShaderName(), "Transparent");
    EXPECT_TRUE(own->IsKeywordEnabled("FOG_OFF"));
    EXPECT_EQ(left->SharedMaterials()[1], shared) << "only the first was copied";

    // Asking for the whole list copies the slots that were still shared, but keeps the first copy
    // instead of making another.
    const std::vector<Ref<Material>>& all = left->GetMaterials();
    EXPECT_NE(all[1], shared);
    EXPECT_EQ(all[0], own);
    EXPECT_EQ(right->SharedMaterial(), shared) << "other renderers keep sharing";
}

TEST_F(MaterialTest, CopyingPropertiesKeepsTheShader) {
    Material target("Lit");
    target.SetColor("_Color", colors::red);
    target.SetFloat("_Flash", 1);
    const Ref<Material> glass = LoadAsset<Material>("materials/glass");
    target.CopyPropertiesFrom(*glass);
    EXPECT_EQ(target.ShaderName(), "Lit");
    EXPECT_EQ(target.GetColor("_Color"), glass->GetColor("_Color"));
    EXPECT_FALSE(target.HasProperty("_Flash")) << "properties are replaced, not merged";
    EXPECT_TRUE(target.IsKeywordEnabled("FOG_OFF"));
}

TEST_F(MaterialTest, TweensAPropertyAndStopsWithItsMaterial) {
    const Ref<Material> glass = LoadAsset<Material>("materials/glass");
    // Linear from 0.5 to 1.5 over one second, so half a second in the value is 0.5 + 0.5 = 1.
    glass->TweenFloat("_Fill", 1.5f, 1).SetEase(Ease::Linear);
    glass->TweenMainColor(colors::red, 0.5f);
    Play(0.5f);
    EXPECT_NEAR(glass->GetFloat("_Fill"), 1, 0.05);
    EXPECT_EQ(glass->MainColor(), colors::red);
    // Without this the second half second would carry the value on to 1.5.
    KillTweens(*glass);
    Play(0.5f);
    EXPECT_NEAR(glass->GetFloat("_Fill"), 1, 0.05) << "killed where it was";
}

} // namespace
} // namespace topfloor
