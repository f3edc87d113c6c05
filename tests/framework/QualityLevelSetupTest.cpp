/*
 * Checks what QualityLevelSetup::SetQuality does to a list of objects, each paired with an
 * identifier, at the lowest quality level and at the next one up. SetQuality is given just the
 * list and takes the level from QualitySettings, so the level has to be set first. The outcome is
 * read back from each object's renderer and active flag.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/QualitySettings.h"
#include "framework/QualityLevelSetup.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class QualityTrims : public EngineTest {
protected:
    QualityTrims() {
        LoadScene(R"([
            {name: Rug, MeshFilter: {}, MeshRenderer: {},
             children: [{name: Tufts, active: false, MeshFilter: {}, MeshRenderer: {}}]},
            {name: Coat, MeshFilter: {}, MeshRenderer: {}},
            {name: Street, MeshFilter: {}, MeshRenderer: {}},
            {name: OtherStreet, MeshFilter: {}, MeshRenderer: {}},
            {name: FurryStreet, MeshFilter: {}, MeshRenderer: {}}])");
        Step();
        // The identifiers cover fur as the whole name, as a part of it, the exact street name, the
        // same name in other case, and fur and street combined. The entry without an object must
        // be passed over.
        changes = {{Named("Rug"), "fur"},
                   {Named("Coat"), "fur_coat"},
                   {Named("Street"), "street_background"},
                   {Named("OtherStreet"), "Street_Background"},
                   {Named("FurryStreet"), "fur_street_background"},
                   {nullptr, "street_background"}};
    }

    static bool Shadows(std::string_view name) { return Get<MeshRenderer>(name)->CastsShadows(); }
    static bool Shown(std::string_view name) { return Named(name).IsActiveSelf(); }

    std::vector<LocationChangeInfo> changes;
};

TEST_F(QualityTrims, TheCheapestLevelDropsFurShadowsAndTheStreet) {
    QualitySettings::SetQualityLevel(0);
    QualityLevelSetup::SetQuality(changes);
    EXPECT_FALSE(Shadows("Rug"));
    EXPECT_FALSE(Shadows("Tufts")) << "inactive ones too";
    EXPECT_FALSE(Shadows("Coat"));
    EXPECT_FALSE(Shadows("FurryStreet"));
    EXPECT_TRUE(Shown("FurryStreet")) << "fur is never hidden";
    EXPECT_FALSE(Shown("Street"));
    // Street is hidden by its active flag alone; its renderer keeps its shadow setting.
    EXPECT_TRUE(Shadows("Street"));
    EXPECT_TRUE(Shown("OtherStreet")) << "the identifier is matched with its case";
    EXPECT_TRUE(Shadows("OtherStreet"));
}

TEST_F(QualityTrims, HigherLevelsKeepEverything) {
    QualitySettings::SetQualityLevel(1);
    QualityLevelSetup::SetQuality(changes);
    // Tufts stays inactive as loaded, so its shadow setting is what is compared, not whether it is
    // shown.
    for (const char* name : {"Rug", "Tufts", "Coat", "Street", "OtherStreet", "FurryStreet"}) {
        EXPECT_TRUE(Shadows(name)) << name;
    }
    EXPECT_TRUE(Shown("Street"));
}

} // namespace
} // namespace topfloor
