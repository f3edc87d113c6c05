/*
 * Checks which units the registry holds and which of them a query by role and distance returns.
 * Scenes are written as text, and one frame is run so that the registry can collect its units
 * before a test looks at it. Membership then changes through AddUnit, RemoveUnit and the units'
 * own death events. Lists are compared by object name and in order, so the order of registration
 * is tested as well.
 */
#include "ai/TestEnemy.h"
#include "combat/Register.h"
#include "combat/Units.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Units : public EngineTest {
protected:
    Units() {
        RegisterCombat(Use<ClassRegistry>());
        Register<PlainUnit>();
    }

    // IUnit is an interface, so the name is reached through the component behind it. The order of
    // the input is kept.
    static std::vector<std::string> Names(const std::vector<Ref<IUnit>>& units) {
        std::vector<std::string> names;
        for (const Ref<IUnit>& unit : units) names.push_back(unit.As<Component>()->GetObject().Name());
        return names;
    }
    static std::vector<std::string> Registered() { return Names(UnitsManager::instance->units); }
    static IUnit& Unit(std::string_view name) { return *Get<PlainUnit>(name); }
};

TEST_F(Units, TheRegistryFollowsDeathsAndTakesEachUnitOnce) {
    LoadScene(R"([
        {name: Registry, UnitsManager: {}},
        {name: Agent, PlainUnit: {}},
        {name: Guard, PlainUnit: {role: Terrorist}},
        {name: Off, PlainUnit: {enabled: false}},
        {name: Asleep, active: false, PlainUnit: {}}])");
    // Off has a disabled component and Asleep an inactive object; either is enough to be left out.
    Step();
    EXPECT_THAT(Registered(), ElementsAre("Agent", "Guard")) << "only units that are on, in the order found";

    UnitsManager& registry = *UnitsManager::instance;
    registry.AddUnit(Unit("Agent"));
    EXPECT_THAT(Registered(), ElementsAre("Agent", "Guard"));
    EXPECT_EQ(Unit("Agent").EventDeath().ListenerCount(), 1u) << "no second subscription";
    registry.RemoveUnit(Unit("Off"));
    EXPECT_THAT(Registered(), ElementsAre("Agent", "Guard")) << "removing a stranger changes nothing";

    // The death event removes the unit and also drops the registry's subscription, so adding the
    // agent again below starts from a clean count.
    Unit("Agent").GetHit(1, {});
    EXPECT_THAT(Registered(), ElementsAre("Guard"));
    EXPECT_FALSE(registry.Contains(Unit("Agent")));
    EXPECT_EQ(Unit("Agent").EventDeath().ListenerCount(), 0u);

    registry.AddUnit(Unit("Agent"));
    EXPECT_THAT(Registered(), ElementsAre("Guard", "Agent")) << "a revived agent comes back at the end";
    registry.AddUnit(Unit("Off"));
    Unit("Off").GetHit(1, {});
    EXPECT_THAT(Registered(), ElementsAre("Guard", "Agent")) << "a unit added later is followed too";
}

// The factor applies to the radius before squaring: 0.85 * 10 is 8.5, so the hostage at 8 is in
// and the one at 9 is out. Scaling the squared radius instead would give 85 and let 9 in, since 81
// is less.
TEST_F(Units, TheQueryFiltersByRoleAndScalesTheRadiusByEachUnitsFactor) {
    // The point is the origin and the radius 10.
    LoadScene(R"([
        {name: Registry, UnitsManager: {}},
        {name: FarHostage, at: [9, 0, 0], PlainUnit: {role: Hostage, factor: 0.85}},
        {name: NearHostage, at: [0, 0, 8], PlainUnit: {role: Hostage, factor: 0.85}},
        {name: Agent, at: [0, 10, 0], PlainUnit: {role: Player}},
        {name: Hidden, at: [1, 0, 0], PlainUnit: {role: None}},
        {name: Guard, at: [0, 0, -3], PlainUnit: {role: Terrorist}},
        {name: FarGuard, at: [0, 0, -10.01], PlainUnit: {role: Terrorist}}])");
    Step();
    const UnitsManager& registry = *UnitsManager::instance;
    // Hostage answers to bit 1, Terrorist to 2 and Player to 4. The agent at exactly 10 is found,
    // so the limit is inclusive, while 10.01 is outside. Results follow registry order, not
    // distance: the agent at 10 comes before the guard at 3.
    const struct {
        std::int32_t mask;
        std::vector<std::string> found;
    } cases[] = {
        {1, {"NearHostage"}},
        {4, {"Agent"}},
        {2 | 4, {"Agent", "Guard"}},
        {~0, {"NearHostage", "Agent", "Guard"}},
        {0, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Names(registry.GetUnitsByRoleAndSqrDistance(c.mask, Vec3(0), 100)), c.found) << "mask " << c.mask;
    }

    // None matches no mask, not even the one with all bits set, which is why Hidden is missing
    // from the results above although it stands closest.
    for (const std::int32_t mask : {0, 1, 2, 4, 7, ~0}) EXPECT_FALSE(UnitsManager::HasRoleInMask(UnitRole::None, mask));
    EXPECT_TRUE(UnitsManager::HasRoleInMask(UnitRole::Player, 4 | 1));
    EXPECT_FALSE(UnitsManager::HasRoleInMask(UnitRole::Hostage, 2 | 4));
}

TEST_F(Units, AnEmptyRegistryAnswersAnEmptyList) {
    LoadScene("[{name: Registry, UnitsManager: {}}]");
    Step();
    // With all bits set and a huge radius, neither filter can be the reason for the empty answer.
    EXPECT_THAT(UnitsManager::instance->GetUnitsByRoleAndSqrDistance(~0, Vec3(0), 1e9f), IsEmpty());
}

} // namespace
} // namespace topfloor
