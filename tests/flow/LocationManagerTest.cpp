/*
 * Writes a small campaign of materials, schemes, templates and packs to disk, then loads levels in
 * which a location manager dresses the marked objects. The dressing is done while the manager
 * wakes, so its results can be checked straight after the load, but replaced objects are gone only
 * after a step. Which location and colour variant apply follows from the pack number in the
 * preferences. Materials are shared assets that keep their colours from one load to the next, so
 * tests that check colours reset them first.
 */
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/StaticBatching.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "flow/locations/LocationManager.h"
#include "flow/locations/LocationSettings.h"
#include "flow/locations/LocationSpecific.h"
#include "framework/Register.h"
#include "framework/SchemeSwapper.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// A campaign of one tutorial contract with no location of its own, then one dressed location with four contracts. The
/// dressed location paints the wall through its main scheme and again through one of three variants, replaces the lamp
/// by a plant, removes the bin, and reshapes the sign; the crate's id is in both lists.
class Locations : public EngineTest {
protected:
    Locations() {
        RegisterFramework(Use<ClassRegistry>());
        Register<LevelManager, LevelsFlow, LevelPack, LocationSettings, LocationSpecific, LocationManager>();
        // Plain materials that differ only by name, which is enough because the tests compare them
        // by identity.
        for (const char* name : {"wall", "red", "blue", "trim"})
            Write(fmt::format("assets/materials/{}.yaml", name), "shader: Lit");
        // This pattern paints _Color and the next one _RimColor, so the main scheme and the
        // variant can be read separately from the same material.
        Write("assets/schemes/patterns/paint.yaml",
              "{targetType: Material, elements: [{materialDataType: ColorData, shaderPropertyName: _Color}]}");
        Write("assets/schemes/patterns/tint.yaml", R"(
            targetTypeRestriction: Material
            currentType: MaterialChange
            elements: [{matChangeSerialization: {shaderPropertyName: _RimColor}}]
        )");
        Write("assets/schemes/main.yaml", R"(
            elements: [{pattern: schemes/patterns/paint, elements: [{tarMat: materials/wall, colorData: [00ff00]}]}]
        )");
        // The colour is both the file's name and its value. Braces meant for the YAML are doubled
        // because the text goes through fmt::format.
        for (const char* colour : {"ff0000", "00ff00", "0000ff"}) {
            Write(fmt::format("assets/schemes/variant_{}.yaml", colour), fmt::format(R"(
                elements:
                  - target: {{type: Material, targetMaterial: materials/wall}}
                    patterns: [{{pattern: schemes/patterns/tint, data: [{{type: Color, colorData: {}}}]}}]
            )",
                                                                                     colour));
        }
        // The templates carry nothing but an id. Meshes, renderers and the kind of change are
        // added by the markers in the scene.
        for (const char* id : {"lamp", "bin", "sign", "crate", "pair"})
            Write(fmt::format("templates/loc/{}.yaml", id), fmt::format("LocationSpecific: {{uniqueString: {}}}", id));
        // Marked static, unlike the chair, because the batching test needs a replacement that may
        // join a batch.
        Write("templates/loc/plant.yaml",
              "{name: Plant, static: true, MeshFilter: {mesh: rooms/plant}, "
              "MeshRenderer: {materials: [materials/wall]}}");
        Write("templates/loc/chair.yaml", "{name: Chair, MeshFilter: {mesh: rooms/chair}, MeshRenderer: {}}");
        // The entries overlap on purpose: the lamp is listed twice, the bin has no newPrefab, and
        // the crate appears under both prefabChange and meshMatChange. Their order matters, since
        // the first match for an id is the one used.
        Write("assets/places.yaml", R"(
            Dressed:
              LocationSettings:
                colorScheme: schemes/main
                additionalColorSchemes: [schemes/variant_ff0000, schemes/variant_00ff00, schemes/variant_0000ff]
                prefabChange:
                  - {original: {template: loc/lamp}, newPrefab: {template: loc/plant}}
                  - {original: {template: loc/bin}}
                  - {original: {template: loc/crate}, newPrefab: {template: loc/chair}}
                  - {original: {template: loc/lamp}, newPrefab: {template: loc/chair}}
                meshMatChange:
                  - {original: {template: loc/sign}, newMat: materials/red, matForAdditional: materials/trim,
                     newMesh: rooms/desk, alternativeMeshes: [rooms/chair, rooms/wall]}
                  - {original: {template: loc/pair}, newMat: materials/red, newMesh: rooms/desk}
                  - {original: {template: loc/crate}, newMat: materials/blue}
        )");
        std::string packs;
        // P0 is the tutorial's pack and P1 to P4 belong to the dressed location. The scene they
        // name is not loaded here, as Wake brings its own.
        for (int n = 0; n < 5; ++n)
            packs += fmt::format("P{}: {{LevelPack: {{levelsQueue: [{{scene: levels/range}}]}}}}\n", n);
        Write("assets/campaign.yaml", packs + R"(
Flow:
  LevelsFlow:
    tutorLocationPack: {levels: [campaign/P0]}
    cycleLocationPacks:
      - {location: places/Dressed, levels: [campaign/P1, campaign/P2, campaign/P3, campaign/P4]}
)");
    }

    /// Wakes a level of the given contract: the managers, then the marked objects, then the location's manager.
    void Wake(int pack, const std::string& markers) {
        // Must come before the load, during which the level manager wakes and the dressing is
        // done.
        Prefs::SetInt(LevelManager::currentPackKey, pack);
        LoadScene(R"(
            - {name: Levels, LevelManager: {levelsFlows: [campaign/Flow]}}
            - {name: Swapper, SchemeSwapper: {}}
            - {name: Room, children: [)" +
                  markers + R"(]}
            - {name: Dresser, LocationManager: {levelManager: Levels}})");
    }

    // The body of a list without its brackets, which Wake puts round it. An empty string therefore
    // gives a room without markers.
    static const std::string& AllMarkers() {
        static const std::string markers = R"(
            {template: loc/lamp, name: Lamp, at: [2, 0, 3], turn: 90, scale: 2},
            {template: loc/bin, name: Bin},
            {template: loc/crate, name: Crate, MeshFilter: {mesh: rooms/plant}, MeshRenderer: {materials: [materials/wall]},
             LocationSpecific: {changeType: CanBeBoth, matRenderer: Crate, meshFilter: Crate}},
            {template: loc/sign, name: Sign, MeshFilter: {mesh: rooms/plant}, MeshRenderer: {materials: [materials/wall]},
             LocationSpecific: {changeType: MeshMat, matRenderer: Sign, meshFilter: Sign, additionalMatRenderer: [Trim]},
             children: [{name: Trim, MeshFilter: {mesh: rooms/plant}, MeshRenderer: {materials: [materials/wall]}}]},
            {template: loc/pair, name: Pair, MeshFilter: {mesh: rooms/plant},
             MeshRenderer: {materials: [materials/wall, materials/wall]},
             LocationSpecific: {changeType: MeshMat, matRenderer: Pair, meshFilter: Pair}},
            {template: loc/lamp, name: Unmatched, LocationSpecific: {uniqueString: chandelier}},
            {template: loc/sign, name: Bare, LocationSpecific: {changeType: MeshMat}})";
        return markers;
    }

    static Ref<LocationManager> Dresser() { return Get<LocationManager>("Dresser"); }
    // Reads the shared asset itself, which is what the schemes paint, so no object in the scene
    // has to wear the material.
    static Color Wall() { return LoadAsset<Material>("materials/wall")->GetColor("_Color"); }
    static Color Rim() { return LoadAsset<Material>("materials/wall")->GetColor("_RimColor"); }
};

TEST_F(Locations, MarkedObjectsAreReplacedRemovedOrReshapedAndTheReplacementsRecorded) {
    Wake(1, AllMarkers());
    const Ref<LocationManager> dresser = Dresser();
    // Counts the markers found, not those changed: Unmatched and Bare are among the seven.
    EXPECT_EQ(dresser->allLocObjs.size(), 7u);

    // The lamp's first entry wins: a plant, where the lamp stood, at its own scale, under the same parent.
    ASSERT_EQ(dresser->changedObjects.size(), 2u);
    const LocationChangeInfo& plant = dresser->changedObjects[0];
    EXPECT_EQ(plant.id, "lamp");
    // The new object keeps its template's name and does not take over the marker's.
    EXPECT_EQ(plant.obj->Name(), "Plant");
    EXPECT_EQ(plant.obj->GetTransform().Parent(), &Named("Room").GetTransform());
    EXPECT_THAT(plant.obj->GetTransform().Position(), IsNear(Vec3(2, 0, 3)));
    EXPECT_THAT(plant.obj->GetTransform().EulerAngles(), IsNear(Vec3(0, 90, 0)));
    EXPECT_THAT(plant.obj->GetTransform().LocalScale(), IsNear(Vec3(2)));
    // Switched off at once, although the object still exists until the step further down.
    EXPECT_FALSE(Named("Lamp").IsActiveSelf());
    EXPECT_FALSE(Named("Bin").IsActiveSelf()) << "an entry with nothing to place removes the object";

    // The crate is in both lists; a replacement is found, so its mesh entry is left unused.
    EXPECT_EQ(dresser->changedObjects[1].id, "crate");
    EXPECT_EQ(dresser->changedObjects[1].obj->Name(), "Chair");
    // The unused entry would have made it blue.
    EXPECT_EQ(Get<MeshRenderer>("Crate")->SharedMaterial(), LoadAsset<Material>("materials/wall").Get());
    EXPECT_FALSE(Named("Crate").IsActiveSelf());

    // A set mesh wins over the alternatives; the extra renderers take their own material.
    EXPECT_EQ(Get<MeshFilter>("Sign")->SharedMesh(), LoadAsset<Mesh>("rooms/desk").Get());
    EXPECT_EQ(Get<MeshRenderer>("Sign")->SharedMaterial(), LoadAsset<Material>("materials/red").Get());
    EXPECT_EQ(Get<MeshRenderer>("Trim")->SharedMaterial(), LoadAsset<Material>("materials/trim").Get());
    // Two materials are kept, since one could not say which part it is for; the mesh changes all the same.
    EXPECT_EQ(Get<MeshRenderer>("Pair")->SharedMaterial(), LoadAsset<Material>("materials/wall").Get());
    EXPECT_EQ(Get<MeshFilter>("Pair")->SharedMesh(), LoadAsset<Mesh>("rooms/desk").Get());
    EXPECT_TRUE(Named("Unmatched").IsActiveSelf()) << "an id without an entry keeps its object";
    // A mesh-and-material marker with nothing to change is left as it is, and the others go on.
    EXPECT_TRUE(Named("Bare").IsActiveSelf());

    // Destruction is completed by the frame, so the old objects can be looked up until then and
    // must be missing afterwards.
    Step();
    EXPECT_FALSE(FindObject("Room/Lamp"));
    EXPECT_FALSE(FindObject("Room/Bin"));
    EXPECT_TRUE(FindObject("Room/Plant"));
}

TEST_F(Locations, TheReplacementThatStandsStillIsBatchedWithTheLevel) {
    Wake(1, AllMarkers());
    const Ref<SceneObject> plant = Dresser()->changedObjects[0].obj;
    // Combining again finds nothing left to join, so 0 shows that the plant was batched during the
    // dressing. A replacement left out of it would be counted here.
    EXPECT_EQ(StaticBatching::Combine(*plant), 0) << "its renderer had already joined a batch";
}

TEST_F(Locations, TheContractsOfALocationTakeItsColourVariantsInTurn) {
    // The variant is the contract's number within the location modulo the three schemes, so the
    // fourth contract, 3 % 3 = 0, is red again.
    const Color variants[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 0, 0, 1}};
    for (int contract = 0; contract < 4; ++contract) {
        SCOPED_TRACE(contract);
        // Without the reset, the green left by the previous round would satisfy the check of the
        // main scheme. The rim needs no reset, because neighbouring contracts expect different
        // colours and a stale one would fail.
        LoadAsset<Material>("materials/wall")->SetColor("_Color", colors::white);
        Wake(1 + contract, "");
        // The saved pack number counts the tutorial, while GetPackNumber counts within the
        // location: saved pack 3 is number 2 here.
        EXPECT_EQ(Get<LevelManager>("Levels")->GetPackNumber(), contract);
        EXPECT_EQ(Wall(), Color(0, 1, 0, 1)) << "the main scheme";
        EXPECT_EQ(Rim(), variants[contract]);
    }

    // Painted over, as the outfit screen's preview would, and put back.
    LoadAsset<Material>("materials/wall")->SetColor("_RimColor", colors::white);
    Dresser()->SetLevelScheme();
    // Still the fourth contract's variant, because the loop's last level is the one loaded.
    EXPECT_EQ(Rim(), variants[3]);
}

TEST_F(Locations, AContractWithoutADressLeavesTheLevelAsBuilt) {
    // White is a colour that no scheme here sets, so finding it afterwards proves that nothing was
    // painted.
    LoadAsset<Material>("materials/wall")->SetColor("_Color", colors::white);
    // Pack 0 is the tutorial, which has no location. The markers are the same as in the dressed
    // level, so the missing location alone makes the difference.
    Wake(0, AllMarkers());
    EXPECT_TRUE(Dresser()->changedObjects.empty());
    EXPECT_TRUE(Named("Lamp").IsActiveSelf());
    EXPECT_TRUE(Named("Bin").IsActiveSelf());
    EXPECT_EQ(Get<MeshFilter>("Sign")->SharedMesh(), LoadAsset<Mesh>("rooms/plant").Get());
    EXPECT_EQ(Wall(), colors::white);
}

TEST_F(Locations, AMarkerOfAnUnknownKindStopsTheDressing) {
    // A contract of the dressed location, so that there are entries to apply and the marker's kind
    // is really looked at.
    Prefs::SetInt(LevelManager::currentPackKey, 1);
    // The scene leaves out the location manager, which would otherwise dress the room during the
    // load, before the kind can be changed. The bin stands before the lamp, so the fault is met
    // first.
    LoadScene(R"(
        - {name: Levels, LevelManager: {levelsFlows: [campaign/Flow]}}
        - {template: loc/bin, name: Bin}
        - {template: loc/lamp, name: Lamp})");
    // Content cannot spell such a kind, so it is set here, before the manager wakes.
    Get<LocationSpecific>("Bin")->changeType = static_cast<LocationSpecific::ChangeType>(7);
    // Spawning wakes the manager, and the dressing has run by the time this returns.
    const Ref<LocationManager> dresser = Spawn<LocationManager>();
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("change type"));
    // The lamp has a valid entry and would have been replaced if the work had gone on past the
    // bin.
    EXPECT_TRUE(Named("Lamp").IsActiveSelf()) << "the markers after it are left as built";
    EXPECT_TRUE(dresser->changedObjects.empty());
}

} // namespace
} // namespace topfloor
