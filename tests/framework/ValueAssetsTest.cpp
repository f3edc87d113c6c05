/*
 * Checks variables kept as assets, the references that hold either a constant or such a variable,
 * and the approximators that blend two ends by a driver. A write sets the value, stores it in
 * Prefs if autoSave is on, and then raises onChange; autoLoad makes reads come from the store.
 * References pass writes on to their variable or raise their own event, and approximators listen
 * to their driver through a reference. The fixtures build on one another, each adding the assets
 * its tests need.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/storage/Prefs.h"
#include "framework/Approximators.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

/// Notes what a listener read at each raise of an event. The notes outlive the listener, which an event keeps.
template <class Read>
struct Heard {
    using Value = decltype(std::declval<Read>()());
    // The type of the notes is whatever the given function returns, so a test can record a pair, a
    // colour or a plain number.
    Heard(Event<>& event, Read read) : notes(std::make_shared<std::vector<Value>>()) {
        // The event keeps both the shared notes and read, with no owner to end the subscription.
        // Whatever read captures by reference must therefore live until the last raise.
        event += Callback<>(unbound, [notes = notes, read] { notes->push_back(read()); });
    }
    const std::vector<Value>& seen() const { return *notes; }
    std::shared_ptr<std::vector<Value>> notes;
};

class ValueAssets : public EngineTest {
protected:
    ValueAssets() {
        RegisterFramework(Use<ClassRegistry>());
        // The flags differ on purpose: Coins and Plain save but do not load, the next three load
        // but do not save, and _Speed has a value that differs from its default.
        Write("assets/values.yaml", R"(
            Coins: {IntegerVariable: {autoSave: true}}
            Flag: {BooleanVariable: {_defaultValue: true, autoLoad: true}}
            Tint: {ColorVariable: {_defaultValue: [0.1, 0.2, 0.3, 0.4], autoLoad: true}}
            Loaded: {IntegerVariable: {_defaultValue: 1, autoLoad: true}}
            Plain: {FloatVariable: {_defaultValue: 2, autoSave: true}}
            _Speed: {FloatVariable: {value: 4, _defaultValue: 2, autoSave: true}}
        )");
        LoadScene("[]");
    }
};

TEST_F(ValueAssets, AWriteStoresTheValueAndThenTellsEveryListener) {
    const Ref<IntegerVariable> coins = LoadAsset<IntegerVariable>("values/Coins");
    // Reads the store during the raise. Were the value stored after the listeners are told, the
    // first pair would be (5, -1).
    Heard heard(coins->onChange, [&] { return std::pair(coins->Value(), Prefs::GetInt("Coins_intPrefs", -1)); });
    coins->SetValue(5);
    // Writing an equal value still raises, so there are two notes.
    coins->SetValue(5);
    EXPECT_THAT(heard.seen(), testing::ElementsAre(std::pair(5, 5), std::pair(5, 5)));
}

TEST_F(ValueAssets, StoredEntriesAreReadComponentByComponentOverTheDefault) {
    const Ref<BooleanVariable> flag = LoadAsset<BooleanVariable>("values/Flag");
    EXPECT_TRUE(flag->Value());
    // Only a stored 1 reads as true here; 2 reads as false and does not fall back to the default
    // of true.
    Prefs::SetInt("Flag_boolPrefs", 2);
    EXPECT_FALSE(flag->Value());
    Prefs::SetInt("Flag_boolPrefs", 1);
    EXPECT_TRUE(flag->Value());

    // With red alone in the store, the other three components come from the default.
    Prefs::SetFloat("Tint_R_colorPrefs", 0.9f);
    EXPECT_EQ(LoadAsset<ColorVariable>("values/Tint")->Value(), Color(0.9f, 0.2f, 0.3f, 0.4f));
}

// A key is built from the asset's name, the component if there is more than one, and a suffix for
// the kind: the y of V2 goes under V2_Y_v2Prefs.
TEST_F(ValueAssets, EachKindKeepsItsComponentsUnderItsOwnKeys) {
    Write("assets/kinds.yaml", R"(
        B: {BooleanVariable: {autoSave: true}}
        I: {IntegerVariable: {autoSave: true}}
        F: {FloatVariable: {autoSave: true}}
        S: {StringVariable: {autoSave: true}}
        C: {ColorVariable: {autoSave: true}}
        V2: {Vector2Variable: {autoSave: true}}
        V3: {Vector3Variable: {autoSave: true}}
        Q: {QuaternionVariable: {autoSave: true, autoLoad: true}}
    )");
    LoadAsset<BooleanVariable>("kinds/B")->SetValue(true);
    LoadAsset<IntegerVariable>("kinds/I")->SetValue(-3);
    LoadAsset<FloatVariable>("kinds/F")->SetValue(0.5f);
    LoadAsset<StringVariable>("kinds/S")->SetValue("go");
    LoadAsset<ColorVariable>("kinds/C")->SetValue({0.1f, 0.2f, 0.3f, 0.4f});
    LoadAsset<Vector2Variable>("kinds/V2")->SetValue({1, 2});
    LoadAsset<Vector3Variable>("kinds/V3")->SetValue({3, 4, 5});
    const Ref<QuaternionVariable> turn = LoadAsset<QuaternionVariable>("kinds/Q");
    // Quat takes w first, so 0.5 is stored under Q_W and 0.1 under Q_X.
    turn->SetValue(Quat(0.5f, 0.1f, 0.2f, 0.3f));

    EXPECT_EQ(Prefs::GetInt("B_boolPrefs", -1), 1);
    EXPECT_EQ(Prefs::GetInt("I_intPrefs"), -3);
    EXPECT_EQ(Prefs::GetFloat("F_floatPrefs"), 0.5f);
    EXPECT_EQ(Prefs::GetString("S_stringPrefs"), "go");
    const std::pair<const char*, float> components[] = {
        {"C_R_colorPrefs", 0.1f}, {"C_G_colorPrefs", 0.2f}, {"C_B_colorPrefs", 0.3f}, {"C_A_colorPrefs", 0.4f},
        {"V2_X_v2Prefs", 1},      {"V2_Y_v2Prefs", 2},      {"V3_X_v3Prefs", 3},      {"V3_Y_v3Prefs", 4},
        {"V3_Z_v3Prefs", 5},      {"Q_X_quatPrefs", 0.1f},  {"Q_Y_quatPrefs", 0.2f},  {"Q_Z_quatPrefs", 0.3f},
        {"Q_W_quatPrefs", 0.5f},
    };
    // The fallback of -1 equals none of the expected values, so a missing key cannot pass.
    for (const auto& [key, stored] : components) EXPECT_EQ(Prefs::GetFloat(key, -1), stored) << key;

    // Q also loads, so a read picks up the changed w and keeps the x it stored itself.
    Prefs::SetFloat("Q_W_quatPrefs", 0.9f);
    const Quat read = turn->Value();
    EXPECT_EQ(read.w, 0.9f);
    EXPECT_EQ(read.x, 0.1f);
}

TEST_F(ValueAssets, TheFlagsDecideWhatReadsAndSceneChangesSee) {
    const Ref<IntegerVariable> loaded = LoadAsset<IntegerVariable>("values/Loaded");
    // Without autoSave the 7 never reaches the store, and the next read replaces it with the
    // default of 1.
    loaded->SetValue(7);
    EXPECT_EQ(loaded->Value(), 1) << "a read reloads the store, which holds nothing yet";
    Prefs::SetInt("Loaded_intPrefs", 9);
    EXPECT_EQ(loaded->Value(), 9);

    const Ref<FloatVariable> plain = LoadAsset<FloatVariable>("values/Plain");
    plain->SetValue(6);
    EXPECT_EQ(Prefs::GetFloat("Plain_floatPrefs"), 6);
    LoadScene("[]");
    EXPECT_EQ(plain->Value(), 2) << "saved, but it does not load, so it goes back to its default";
    // Looks at the field itself, since Value() would fetch the stored 9 whatever the scene change
    // had done.
    EXPECT_EQ(loaded->value, 9) << "it loads, so it goes back to what is stored";
}

TEST_F(ValueAssets, ResetStoresTheDefaultQuietly) {
    const Ref<FloatVariable> plain = LoadAsset<FloatVariable>("values/Plain");
    plain->SetValue(6);
    // Attached after the write of 6, so that a raise by Reset would be the only note.
    Heard heard(plain->onChange, [&] { return plain->value; });
    plain->Reset();
    EXPECT_EQ(Prefs::GetFloat("Plain_floatPrefs"), 2);
    EXPECT_EQ(plain->value, 2);
    EXPECT_TRUE(heard.seen().empty());
}

TEST_F(ValueAssets, ACopyForAnOwnerHasItsOwnNameKeysAndListeners) {
    const Ref<FloatVariable> shared = LoadAsset<FloatVariable>("values/_Speed");
    Heard heard(shared->onChange, [] { return 0; });
    // The owner's name becomes part of the copy's name and, through it, of its keys. That keeps
    // copies for different owners apart in the store.
    const Ref<FloatVariable> copy = shared->GetClone("Enemy (2)").As<FloatVariable>();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Name(), "_Speed [Enemy (2)]");
    // The clone takes the current value of 4, not the default of 2.
    EXPECT_EQ(copy->value, 4);
    copy->SetValue(8);
    EXPECT_EQ(Prefs::GetFloat("_Speed [Enemy (2)]_floatPrefs"), 8);
    EXPECT_FALSE(Prefs::HasKey("_Speed_floatPrefs"));
    EXPECT_TRUE(heard.seen().empty());
    LoadScene("[]");
    EXPECT_EQ(copy->Value(), 2) << "the copy follows scene changes too";
}

/// Holds references as content sets them.
struct RefHolder : Behaviour {
    // The names given here are the keys that scene text uses to set the fields.
    static void Describe(Fields<RefHolder>& fields) {
        fields.Add("speed", &RefHolder::speed);
        fields.Add("stick", &RefHolder::stick);
        fields.Add("offset", &RefHolder::offset);
    }
    FloatReference speed;
    Vector2Reference stick;
    Vector3Reference offset;
};

class References : public ValueAssets {
protected:
    References() {
        Register<RefHolder>();
        // The base fixture has already registered the framework, so these variable kinds are known
        // when the file is read.
        Write("assets/refs.yaml", R"(
            Hp: {FloatVariable: {}}
            Stick: {Vector2Variable: {}}
            Count: {IntegerVariable: {}}
        )");
        hp = LoadAsset<FloatVariable>("refs/Hp");
    }
    Ref<FloatVariable> hp;
};

TEST_F(References, ContentSetsAConstantOrAVariable) {
    LoadScene(R"([
        {name: A, RefHolder: {speed: 3, stick: [1, 2]}},
        {name: B, RefHolder: {speed: {useMode: monitorVariable, variable: refs/Hp}, offset: {constantValue: [1, 2, 3]}}}
    ])");
    const Ref<RefHolder> a = Get<RefHolder>("A"), b = Get<RefHolder>("B");
    EXPECT_EQ(a->speed.Value(), 3);
    EXPECT_EQ(a->stick.Value(), Vec2(1, 2));
    EXPECT_FALSE(a->speed.UsesRef());
    EXPECT_TRUE(b->speed.UsesRef());
    // Written after the scene was loaded: the reference reads the variable at each call and keeps
    // no copy of its value.
    hp->SetValue(5);
    EXPECT_EQ(b->speed.Value(), 5);
    EXPECT_EQ(b->offset.Value(), Vec3(1, 2, 3));
}

TEST_F(References, AConstantWriteRaisesTheReferenceAndAVariableWriteTheVariable) {
    FloatReference constant;
    Heard own(constant.onChange, [&] { return constant.Value(); });
    constant.SetValue(3);
    constant.SetValue(3);
    EXPECT_THAT(own.seen(), testing::ElementsAre(3, 3));

    // The two modes must treat a write alike: it goes to the variable, whose event is raised, and
    // the reference's own event stays silent.
    for (const auto mode : {VariableReference::UseMode::useVariable, VariableReference::UseMode::monitorVariable}) {
        FloatReference shared;
        shared.useMode = mode;
        shared.variable = hp;
        Heard reference(shared.onChange, [] { return 0; });
        // A new recorder for each mode. The one from the first turn stays on the event but writes
        // to its own notes, so one 4 is expected each time.
        Heard variable(hp->onChange, [&] { return hp->value; });
        shared.SetValue(4);
        EXPECT_TRUE(reference.seen().empty());
        EXPECT_THAT(variable.seen(), testing::ElementsAre(4));
        EXPECT_EQ(shared, 4.f);
    }
}

TEST_F(References, SlotsAnswerTheirVariableAndTakeOnlyTheirKind) {
    FloatReference constant(1);
    // The variable is put into the slot while the reference still works as a constant, and GetRef
    // answers it all the same.
    constant.variable = hp;
    EXPECT_EQ(constant.GetRef().Target(), hp.Target());
    // A variable of another kind empties the slot; the earlier one does not stay behind.
    constant.SetRef(LoadAsset<IntegerVariable>("refs/Count"));
    EXPECT_FALSE(constant.variable.IsSet());

    Vector2Reference stick(Vec2{1, 2});
    const Ref<Vector2Variable> bound = LoadAsset<Vector2Variable>("refs/Stick");
    Heard heard(bound->onChange, [&] { return bound->value; });
    // Binding writes the reference's constant into the variable, which raises the variable's
    // event.
    stick.SetRef(bound);
    EXPECT_THAT(heard.seen(), testing::ElementsAre(Vec2(1, 2)));

    Vector2Reference local(Vec2{1, 2});
    Heard own(local.onChange, [&] { return local.Value(); });
    // Changes x, keeps y at 2 and raises once for the whole vector.
    local.SetX(5);
    EXPECT_THAT(own.seen(), testing::ElementsAre(Vec2(5, 2)));

    FloatReference other(9);
    constant.SetData(other);
    EXPECT_EQ(constant.constantValue, 9);
}

TEST_F(References, StoreOperationsGoThroughTheVariable) {
    FloatReference empty;
    // With no variable in the slot these calls do nothing, and a read from the store gives 0. The
    // key checked below is the suffix alone, so it would show a save made without a name.
    empty.Save();
    empty.Load();
    EXPECT_EQ(empty.GetFromPrefs(), 0);
    EXPECT_FALSE(Prefs::HasKey("_floatPrefs"));

    FloatReference shared;
    shared.variable = hp;
    Prefs::SetFloat("Hp_floatPrefs", 6);
    Heard heard(hp->onChange, [&] { return hp->value; });
    // Loading through the reference raises the variable's event, unlike Reset above.
    shared.Load();
    EXPECT_THAT(heard.seen(), testing::ElementsAre(6));
    // Set directly on the field, which neither stores nor raises, so the 7 found in the store can
    // come only from Save.
    hp->value = 7;
    shared.Save();
    EXPECT_EQ(Prefs::GetFloat("Hp_floatPrefs"), 7);
}

/// Can be enabled again, as a reloaded asset would be.
struct Reenabled : ApproximatorFloat {
    using ApproximatorFloat::Enabling;
};

class Approximators : public ValueAssets {
protected:
    // Mix runs from 10 to 20 along a straight curve, so its blend follows the driver directly.
    // Over has a curve that leaves the range from 0 to 1 at both ends.
    Approximators() {
        Write("assets/blend.yaml", R"(
            Drive: {FloatVariable: {}}
            Low: {FloatVariable: {value: 10}}
            Mix: {ApproximatorFloat: {a: {useMode: useVariable, variable: blend/Low}, b: 20,
                                      t: {useMode: useVariable, variable: blend/Drive}, ac: [[0, 0], [1, 1]]}}
            Over: {ApproximatorColor: {a: [0, 0, 0, 1], b: [1, 1, 1, 1], t: 0, ac: [[0, -0.3], [1, 1.7]]}}
        )");
    }
};

TEST_F(Approximators, AWriteOfTheDriverBlendsOnceAndTellsListeners) {
    const Ref<ApproximatorFloat> mix = LoadAsset<ApproximatorFloat>("blend/Mix");
    Heard heard(mix->onChange, [&] { return mix->value; });
    LoadAsset<FloatVariable>("blend/Drive")->SetValue(0.25f);
    // A quarter of the way from 10 to 20 is 12.5, noted once for one write.
    EXPECT_THAT(heard.seen(), testing::ElementsAre(12.5f));

    LoadAsset<FloatVariable>("blend/Low")->SetValue(0);
    EXPECT_EQ(mix->value, 12.5f) << "a change of an end shows only at the next change of the driver";
}

TEST_F(Approximators, TheCurveIsClampedToTheEnds) {
    const Ref<ApproximatorColor> over = LoadAsset<ApproximatorColor>("blend/Over");
    // The driver is 0 already, but an equal write raises too, and that is what sets off the blend.
    over->t.SetValue(0);
    EXPECT_EQ(over->value, Color(0, 0, 0, 1));
    over->t.SetValue(1);
    EXPECT_EQ(over->value, Color(1, 1, 1, 1));
    // Halfway between -0.3 and 1.7 the curve gives 0.7, which needs no clamping. At the two ends
    // it is held to 0 and 1.
    over->t.SetValue(0.5f);
    EXPECT_EQ(over->value, Color(0.7f, 0.7f, 0.7f, 1));
}

TEST_F(Approximators, EnablingAgainStillBlendsOncePerChange) {
    const Ref<FloatVariable> drive = LoadAsset<FloatVariable>("blend/Drive");
    Reenabled twice;
    twice.a = FloatReference(0);
    twice.b = FloatReference(1);
    twice.ac = Curve{{0, 0}, {1, 1}};
    twice.t.useMode = VariableReference::UseMode::useVariable;
    twice.t.variable = drive;
    twice.Enabling();
    // The second call must not add a second subscription, or each change below would be noted
    // twice.
    twice.Enabling();
    Heard heard(twice.onChange, [&] { return twice.value; });
    drive->SetValue(0.5f);
    // Switching to a constant moves the raise from the variable's event to the reference's own.
    // The approximator has to hear both, and once each.
    twice.t.useMode = VariableReference::UseMode::useConstant;
    twice.t.SetValue(0.25f);
    EXPECT_THAT(heard.seen(), testing::ElementsAre(0.5f, 0.25f));
}

} // namespace
} // namespace topfloor
