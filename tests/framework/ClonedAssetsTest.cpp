/*
 * Checks how GenerateMe gives each spawned object private copies of the assets whose names start
 * with an underscore, while other assets stay shared. Spawned() instantiates the guard template,
 * and the tests compare its references by identity with the originals from the asset library.
 * Wired only holds references for the generator to replace. The later tests join a separate object
 * to a generator and pass values between slots that use the same asset.
 */
#include "engine/content/AssetLibrary.h"
#include "framework/GenerateMe.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Wired to shared values in every way that content can wire a component.
struct Wired : Behaviour {
    // The names given here are the keys that the YAML below uses under Wired.
    static void Describe(Fields<Wired>& fields) {
        fields.Add("hp", &Wired::hp);
        fields.Add("speed", &Wired::speed);
        fields.Add("hpRef", &Wired::hpRef);
        fields.Add("fixedRef", &Wired::fixedRef);
        fields.Add("list", &Wired::list);
    }
    Ref<FloatVariable> hp;
    Ref<FloatVariable> speed;
    FloatReference hpRef;
    // In the template this names _Hp as its variable without setting a useMode, so it stays in
    // constant mode.
    FloatReference fixedRef;
    std::vector<Ref<FloatVariable>> list;
};

class ClonedAssets : public EngineTest {
protected:
    ClonedAssets() {
        RegisterFramework(Use<ClassRegistry>());
        Register<Wired>();
        Write("assets/wires.yaml", R"(
            _Hp: {FloatVariable: {value: 3}}
            _Ammo: {FloatVariable: {}}
            Speed: {FloatVariable: {}}
        )");
        // Only the root has a GenerateMe. The arm has none of its own and is reached through its
        // parent.
        Write("templates/test/guard.yaml", R"(
            GenerateMe:
            Wired: {hp: wires/_Hp, speed: wires/Speed, list: [wires/_Hp, wires/Speed, wires/_Ammo]}
            children:
              - name: Arm
                Wired:
                  hpRef: {useMode: useVariable, variable: wires/_Hp}
                  fixedRef: {constantValue: 1, variable: wires/_Hp}
        )");
        LoadScene("[]");
        // The original asset, which no copy may be equal to and whose value has to stay at 3.
        shared = LoadAsset<FloatVariable>("wires/_Hp");
    }

    static Ref<Wired> Spawned() { return Instantiate(LoadTemplate("test/guard"))->GetComponent<Wired>(); }

    Ref<FloatVariable> shared;
};

TEST_F(ClonedAssets, EachCopyOfATemplateGetsItsOwnUnderscoredAssets) {
    const Ref<Wired> first = Spawned();
    const Ref<Wired> arm = first->GetTransform().Child(0).GetComponent<Wired>();
    ASSERT_TRUE(first->hp);
    EXPECT_NE(first->hp, shared);
    // A copy is named after its asset, with the name of the object it was made for in brackets.
    EXPECT_EQ(first->hp->Name(), "_Hp [guard]");
    EXPECT_EQ(first->hp->value, 3);
    EXPECT_EQ(arm->hpRef.variable, first->hp) << "one copy for every field of the object that named the asset";
    EXPECT_EQ(arm->fixedRef.variable, shared) << "a reference in constant mode keeps its variable";
    // Speed has no underscore, so the copy keeps pointing at the library's own asset.
    EXPECT_EQ(first->speed, LoadAsset<FloatVariable>("wires/Speed"));

    // Stops the test here if the size is wrong, since the next lines index up to 2.
    ASSERT_EQ(first->list.size(), 3u);
    EXPECT_EQ(first->list[0], first->hp);
    EXPECT_EQ(first->list[1], first->speed);
    EXPECT_EQ(first->list[2]->Name(), "_Ammo [guard]");

    const Ref<Wired> second = Spawned();
    EXPECT_NE(second->hp, first->hp);
    // Writing 9 to one copy must reach neither the other copy nor the original.
    first->hp->SetValue(9);
    EXPECT_EQ(second->hp->Value(), 3);
    EXPECT_EQ(shared->Value(), 3);

    const Ref<GenerateMe> generator = first->GetComponent<GenerateMe>();
    EXPECT_EQ(generator->GetClone(shared), first->hp);
    // Asking for the copy of an asset that was not copied answers an unset reference.
    EXPECT_FALSE(generator->GetClone(LoadAsset<FloatVariable>("wires/Speed")).IsSet());
}

TEST_F(ClonedAssets, AConnectedHierarchySharesTheCopies) {
    LoadScene("[{name: Loose, GenerateMe: {external: true}, Wired: {hp: wires/_Hp}}]");
    const Ref<Wired> first = Spawned();
    EXPECT_EQ(Get<Wired>("Loose")->hp, shared) << "an external part waits for the walk that takes it in";
    const Ref<GenerateMe> generator = first->GetComponent<GenerateMe>();
    // The loose object takes over the copies the guard already has instead of getting new ones,
    // and its own generator then answers with them as well.
    generator->AddAsExternalConnection(Get<GenerateMe>("Loose"));
    EXPECT_EQ(Get<Wired>("Loose")->hp, first->hp);
    EXPECT_EQ(Get<GenerateMe>("Loose")->GetClone(shared), first->hp);
}

TEST_F(ClonedAssets, SlotsOnTheSameAssetFindAndFeedEachOther) {
    LoadScene(R"(
        - name: Root
          GenerateMe:
          Wired: {hpRef: {useMode: useVariable, variable: wires/Speed}}
          children:
            - {name: A, Wired: {hpRef: {useMode: useVariable, constantValue: 5, variable: wires/Speed}}}
            - {name: Other, Wired: {hpRef: {useMode: useVariable, variable: wires/_Ammo}}}
            - {name: B, Wired: {hpRef: {useMode: monitorVariable, variable: wires/Speed}}}
    )");
    const Ref<GenerateMe> generator = Get<GenerateMe>("Root");
    // The search passes over A, which uses the same asset but not in monitor mode, and answers the
    // address of B's own slot. For the slot on _Ammo nothing monitors the asset, so the answer is
    // null.
    EXPECT_EQ(generator->FindTrend(Get<Wired>("Root")->hpRef), &Get<Wired>("B")->hpRef);
    EXPECT_EQ(generator->FindTrend(Get<Wired>("Other")->hpRef), nullptr);

    // A's constant 5 is written to the other slots on Speed, whatever their mode. The slot on
    // another asset keeps its 0.
    generator->PropagateData(Get<Wired>("A")->hpRef);
    EXPECT_EQ(Get<Wired>("Root")->hpRef.constantValue, 5);
    EXPECT_EQ(Get<Wired>("B")->hpRef.constantValue, 5);
    EXPECT_EQ(Get<Wired>("Other")->hpRef.constantValue, 0);
}

} // namespace
} // namespace topfloor
