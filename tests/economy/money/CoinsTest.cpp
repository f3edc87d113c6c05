/*
 * Follows coins from a guard's body, a pile or a spline to the saved balance G_Money. A test
 * stores its assets and balance first, calls Load for the common scene plus its own objects, then
 * kills guards or calls MoneyAdder directly and reads the outcome from Prefs, the labels and the
 * analytics file. A coin counts as loose once it has no parent. Where no step runs between two
 * actions, the loose coins add up from one to the next.
 */
#include <fstream>

#include <nlohmann/json.hpp>

#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/props/LootOnDeath.h"
#include "economy/Register.h"
#include "economy/money/CoinDrop.h"
#include "economy/money/MoneyAdder.h"
#include "economy/money/MoneyLine.h"
#include "economy/money/MoneyPile.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Text.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"

namespace topfloor {
namespace {

/// The agent with the money over its head, the gold's door and the counter, and guards to loot.
class Coins : public EngineTest {
protected:
    // Scene text names components by class, so the registrations come before any Load.
    // CountingEnemy and DiaryMovement are added because Guard puts them on its guards. The coin
    // template sets the numbers the tests reckon with: worth 2, dropTime 0.5.
    Coins() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement>();
        Write("templates/test/coin.yaml", R"(
            name: Coin
            layer: Props
            Rigidbody: {}
            SphereCollider: {radius: 0.1}
            CoinDrop: {moneyAmount: 2, dropTime: 0.5, acc: 0.05, airFriction: 0.9, fakeSpeed: 3, pickRange: 0.4}
        )");
        Write("templates/test/burst.yaml", R"(
            name: Burst
            ParticleSystem: {looping: false, playOnAwake: false, duration: 0.5}
        )");
        Write("assets/test/plain.yaml", "Material: {}");
    }

    /// `guards` is a list of scene objects with their loot.
    void Load(const std::string& guards) {
        // The text in guards is spliced in last and ends with a comma, which YAML allows before a
        // closing bracket. The agent has no position of its own here, so it stands at the origin
        // and a guard's x is its distance.
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Registry, EnemyCollection: {}},
            {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]}}},
            {name: Connector, GameConnector: {}},
            {name: Adder, MoneyAdder: {currencyNode: Panel}},
            {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [40, 1, 40]}},
            {name: Agent, layer: Character, Character: {}, KeyOnCharacter: {}, Rigidbody: {useGravity: false},
             CapsuleCollider: {center: [0, 0.9, 0], radius: 0.3, height: 1.8},
             children: [{name: Over, at: [0, 2.2, 0], MoneyFeedback: {textRender: Over, forgetTime: 1},
                         OverheadText: {textMesh: Label, icon: Icon},
                         children: [{name: Rise, children: [{name: Label, TextMesh: {}}]},
                                    {name: Icon, SpriteRenderer: {}}]}]},
            {name: Canvas, RectTransform: {}, Canvas: {}, children: [
                {name: Panel, RectTransform: {}, UICurrencyNode2: {destination: Panel, currencyCountText: Number},
                 children: [{name: Number, RectTransform: {}, Text: {}}]}]},
            )" + guards +
                  "]");
        Step();
    }

    /// A guard `x` metres from the agent, carrying `loot` (fields of its LootOnDeath).
    static std::string Guard(const std::string& name, float x, const std::string& loot, const std::string& more = "") {
        // The tests rely on a health of 2: a hit of 1 leaves the guard alive and a second one
        // kills it. The loot fields land inside LootOnDeath, while more goes beside it as further
        // components and so must start with its own comma.
        return "{name: " + name + ", at: [" + std::to_string(x) +
               ", 0, 0], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 2}, " +
               "LootOnDeath: {lootTemplate: {template: test/coin}, lootDropSpread: 2, " + loot + "}" + more + "},\n";
    }

    static void Kill(std::string_view guard) { Get<Damageable>(guard)->DoDamage(5, {1, 0, 0}, {1, 0, 0}); }

    /// The coins lying loose in the scene, thrown or not yet collected.
    static std::vector<Ref<CoinDrop>> LooseCoins() {
        std::vector<Ref<CoinDrop>> loose;
        for (const Ref<CoinDrop>& coin : FindComponents<CoinDrop>()) {
            if (!coin->GetTransform().Parent().IsSet()) loose.push_back(coin);
        }
        return loose;
    }

    // PreparedCoins hands out rigidbodies, so the worth is read from the CoinDrop on the same
    // object. The order is kept, since it matters which positions carry value.
    static std::vector<int> Worths(const LootOnDeath& loot) {
        std::vector<int> worths;
        for (const Ref<Rigidbody>& coin : loot.PreparedCoins())
            worths.push_back(coin->GetComponent<CoinDrop>()->moneyAmount);
        return worths;
    }

    // The file is read afresh on each call, one JSON object per line. If it does not exist, the
    // loop never runs and the result is empty, which the tests take as nothing reported. A
    // malformed line makes parse throw.
    std::vector<nlohmann::json> Analytics() const {
        std::ifstream stream(DataDirectory() / "analytics.jsonl");
        std::vector<nlohmann::json> lines;
        for (std::string line; std::getline(stream, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(Coins, CoinsOfAFallenGuardFlyToTheAgentAndRaiseTheSavedBalance) {
    Prefs::SetInt("G_Money", 40);
    Load(Guard("Guard", 3, "lootAmount: 5"));
    Kill("Guard");
    EXPECT_EQ(LooseCoins().size(), 5u);
    // 0.3 is shorter than the coin's dropTime of 0.5, so no coin has been collected yet.
    Play(0.3f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), 40) << "they fall freely first";

    // Five coins of 2 make 10, and 40 + 10 = 50. The wait is an ASSERT because the sums below mean
    // nothing while a coin is still on its way.
    ASSERT_TRUE(PlayUntil([] { return LooseCoins().empty(); }, 5));
    EXPECT_EQ(Prefs::GetInt("G_Money"), 50);
    EXPECT_EQ(Get<Text>("Number")->GetText(), "50");
    EXPECT_EQ(Get<TextMesh>("Label")->GetText(), "+10") << "the running sum over the agent";
    EXPECT_EQ(MoneyAdder::instance->AnalyticsGoldTotal(), 10);
    EXPECT_TRUE(Analytics().empty()) << "the coins of a level are reported once, at its end";

    // The level's event carries the balance from before its coins: 50 - 10 = 40. The boss reward
    // is reported at once with a total of 50 and then brings the balance to 57.
    MoneyAdder::SendGoldAnalyticsEvent();
    MoneyAdder::AddGold(7, "boss_reward");
    const auto lines = Analytics();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["amount"], 10);
    EXPECT_EQ(lines[0]["total"], 40);
    EXPECT_EQ(lines[0]["place"], "inlevel_money");
    EXPECT_EQ(lines[1]["amount"], 7);
    EXPECT_EQ(lines[1]["total"], 50) << "other gold is reported with the balance before it";
    EXPECT_EQ(Prefs::GetInt("G_Money"), 57);
}

TEST_F(Coins, ABodyThrowsTheCoinsItWasPreparedWith) {
    Load(Guard("Sevens", 3, "lootAmount: 7, lootValueEveryN: 3") +
         Guard("Doubled", 6, "lootAmount: 5, CoinsMultiplier: 2") + Guard("Shedding", 9, "lootAmount: 5") +
         Guard("Generous", 12, "lootAmount: 5"));
    // With a value on every third coin, positions 0, 3 and 6 are worth 2 and the others nothing,
    // so these seven coins pay 6.
    EXPECT_THAT(Worths(*Get<LootOnDeath>("Sevens")), testing::ElementsAre(2, 0, 0, 2, 0, 0, 2));
    EXPECT_EQ(Get<LootOnDeath>("Doubled")->PreparedCoins().size(), 10u);

    Kill("Doubled");
    EXPECT_EQ(LooseCoins().size(), 10u);

    LootOnDeath& shedding = *Get<LootOnDeath>("Shedding");
    // No step runs between the throws, so nothing is collected meanwhile: 10 + 2 = 12, and 5 more
    // on death make 17. The two extra coins are not taken off the death's loot.
    shedding.AdditionalMoneyDrop(2);
    EXPECT_EQ(LooseCoins().size(), 12u) << "an extra drop throws just its own coins";
    Kill("Shedding");
    EXPECT_EQ(LooseCoins().size(), 17u) << "and the death throws the whole loot afresh";

    // Eight coins are asked of a body prepared with five, so three more have to be made: 17 + 8 =
    // 25.
    Get<LootOnDeath>("Generous")->AdditionalMoneyDrop(8);
    EXPECT_EQ(LooseCoins().size(), 25u) << "a drop larger than the loot makes the coins it lacks";
}

TEST_F(Coins, AGuardsReactionsAnswerItsHitAndItsDeath) {
    Load(Guard(
        "Guard", 3, "lootAmount: 1, key: Key",
        R"(, EffectsOnDamage: {damageEffect: Splash}, EffectsOnDeath: {deathEffectTemplate: {template: test/burst},
                  effectShift: [0, 1, 0]},
                  DisableObjectsOnDeath: {disabledObjects: [Cone, Marker]},
                  DisableSilhouetteOnDeath: {charGunRenderer: Gun},
                  children: [{name: Splash, at: [0, 1, 0], ParticleSystem: {looping: false, playOnAwake: false}},
                             {name: Cone}, {name: Marker},
                             {name: Gun, MeshRenderer: {materials: [test/plain, test/plain, test/plain]}},
                             {name: Key}])"));
    Damageable& guard = *Get<Damageable>("Guard");
    // Takes 1 of the 2 health, so the damage effect must answer while the death reactions stay
    // quiet.
    guard.DoDamage(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_TRUE(Get<ParticleSystem>("Splash")->IsPlaying());
    EXPECT_TRUE(Named("Cone").IsActive()) << "a hit that leaves it alive switches nothing off";

    // The registry hears of the kill before the body's own reactions answer its death.
    std::vector<std::size_t> coinsAtKill;
    // Notes how many coins are loose at the moment of the kill event. A zero shows that the loot
    // is thrown after it, so a listener cannot count on finding the coins.
    EnemyCollection::instance->EventEnemyKill +=
        {unbound, [&](EnemyFSM&) { coinsAtKill.push_back(LooseCoins().size()); }};
    // No step follows this hit, so the reactions checked below have to be complete when DoDamage
    // returns.
    guard.DoDamage(1, {1, 0, 0}, {1, 0, 0});
    EXPECT_THAT(coinsAtKill, testing::ElementsAre(0u));
    EXPECT_FALSE(Named("Cone").IsActive());
    EXPECT_FALSE(Named("Marker").IsActive());
    EXPECT_EQ(Get<MeshRenderer>("Gun")->SharedMaterials().size(), 2u);
    EXPECT_FALSE(Get<Transform>("Splash")->Parent().IsSet()) << "the splash stays where the body fell";
    EXPECT_THAT(Get<Transform>("Burst")->Position(), IsNear({3, 1, 0}));
    EXPECT_TRUE(Get<KeyOnCharacter>("Agent")->hasKey);
    // The loot's key field names this child of the guard, which moves from the body to the agent
    // on death.
    EXPECT_TRUE(Get<Transform>("Key")->IsChildOf(*Get<Transform>("Agent")));
    EXPECT_EQ(LooseCoins().size(), 1u);
}

TEST_F(Coins, InAGemRushTheLevelsCoinsAreOnlyCounted) {
    Write("assets/test/rush.yaml", "LevelPack: {levelsQueue: [{scene: levels/office_1, overrideLevelType: GemRush}]}");
    Write("assets/test/campaign.yaml", "LevelsFlow: {tutorLocationPack: {levels: [test/rush]}}");
    Prefs::SetInt("G_Money", 30);
    Load("{name: Levels, LevelManager: {levelsFlows: [test/campaign]}},");
    int heard = 0;
    // The event still fires in a rush: 4 + 3 = 7 are heard although the balance stays at 30.
    MoneyAdder::instance->EventMoneyFlyIn += {unbound, [&](int amount) { heard += amount; }};
    MoneyAdder::AddGold(4, "inlevel_money");
    MoneyAdder::AddGold(3, "inlevel_money");
    EXPECT_EQ(Prefs::GetInt("G_Money"), 30) << "the result screen pays them";
    EXPECT_EQ(heard, 7);
    EXPECT_EQ(MoneyAdder::instance->AnalyticsGoldTotal(), 7);
    // Three seconds is well beyond the feedback's forgetTime of 1, so a sum that could expire
    // would be gone by now.
    Play(3);
    EXPECT_EQ(Get<TextMesh>("Label")->GetText(), "+7") << "the sum stays up through the rush";
    MoneyAdder::SendGoldAnalyticsEvent();
    ASSERT_EQ(Analytics().size(), 1u);
    EXPECT_EQ(Analytics()[0]["amount"], 7);
}

TEST_F(Coins, GeneratorsValueEveryNthCoin) {
    // The template holds seven coins while count is 6, which leaves the heap one coin to hide.
    Write("templates/test/pile.yaml", R"(
        name: Pile
        MoneyPile: {moneyInfo: {count: 6, valueOfEach: 10, valueInterval: 3}}
        children: [{template: test/coin, name: C0}, {template: test/coin, name: C1}, {template: test/coin, name: C2},
                   {template: test/coin, name: C3}, {template: test/coin, name: C4}, {template: test/coin, name: C5},
                   {template: test/coin, name: C6}]
    )");
    // Small asks for 9 coins of a heap of 7 with an interval of 0, and the Line gives no interval
    // at all. The spline's points are relative to its object, so it runs from x = -5 to x = -2.
    Load(R"({template: test/pile, at: [5, 0, 5], CoinDrop: {collectType: collectable}},
            {template: test/pile, name: Small, at: [5, 0, -5], MoneyPile: {moneyInfo: {count: 9, valueOfEach: 4, valueInterval: 0}}},
            {name: Line, at: [-5, 0, 5], BezierSpline: {points: [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]},
             MoneyLine: {coinTemplate: {template: test/coin}, moneyInfo: {count: 4, valueOfEach: 3}}},)");
    std::vector<int> pile;
    std::vector<bool> shown;
    for (const Ref<CoinDrop>& coin : Get<MoneyPile>("Pile")->Coins()) {
        pile.push_back(coin->moneyAmount);
        shown.push_back(coin->GetObject().IsActiveSelf());
    }
    // An interval of 3 puts 10 on coins 0, 3 and 6. The seventh coin gets its value too, yet it is
    // hidden because it lies beyond the count of 6.
    EXPECT_THAT(pile, testing::ElementsAre(10, 0, 0, 10, 0, 0, 10));
    EXPECT_THAT(shown, testing::ElementsAre(true, true, true, true, true, true, false));
    for (const Ref<CoinDrop>& coin : Get<MoneyPile>("Small")->Coins()) {
        EXPECT_TRUE(coin->GetObject().IsActiveSelf()) << "a count above the heap shows all of it";
        EXPECT_EQ(coin->moneyAmount, 4);
    }
    const std::vector<Ref<CoinDrop>>& line = Get<MoneyLine>("Line")->Coins();
    ASSERT_EQ(line.size(), 4u);
    for (const Ref<CoinDrop>& coin : line) EXPECT_EQ(coin->moneyAmount, 3);
    EXPECT_NEAR(line[0]->GetTransform().Position().z, 5, 0.31f);
    EXPECT_LT(line[3]->GetTransform().Position().x, -5 + 3) << "the line never reaches the spline's end";
}

} // namespace
} // namespace topfloor
