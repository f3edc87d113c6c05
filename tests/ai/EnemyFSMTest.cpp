/*
 * Drives one enemy through module switches, alarms, hits and death, and checks which module is
 * active and what each was told. The modules write the calls they receive into diaries, so the
 * tests compare whole sequences and notice an extra call as well as a missing one. The fixture
 * registers the classes, loads the scene and runs one step, and the tests start from the state
 * that step leaves: movement current, one cycle done.
 */
#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A guard with a movement, a hearing and a shooting module, and its registry.
constexpr const char* level = R"([
    {name: Registry, EnemyCollection: {}},
    {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]},
                                 shootingSO: {dataArray: [{ShootingModData: {id: dummy}}]},
                                 hearingSO: {dataArray: [{HearAlertModData: {id: dummy}}]}}},
    {name: Guard, CountingEnemy: {id: dummy}, DiaryMovement: {}, DiaryHearing: {}, DiaryShooting: {},
     Damageable: {health: 3}}])";

class StateMachine : public EngineTest {
protected:
    // The order matters: the scene text names components by class, so the classes are registered
    // before it is loaded, and the references can be fetched only once the objects exist.
    StateMachine() {
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement, DiaryHearing, DiaryShooting>();
        LoadScene(level);
        Step();
        guard = Get<CountingEnemy>("Guard");
        movement = Get<DiaryMovement>("Guard");
        hearing = Get<DiaryHearing>("Guard");
        shooting = Get<DiaryShooting>("Guard");
    }

    /// Which modules are active, by their initials.
    std::string Actives() const {
        // The letters come in a fixed order, so movement and shooting together would read "ms".
        // Comparing with a single letter therefore also proves that the other two modules are off.
        return std::string(movement->Active() ? "m" : "") + (hearing->Active() ? "h" : "") +
               (shooting->Active() ? "s" : "");
    }

    Ref<CountingEnemy> guard;
    Ref<DiaryMovement> movement;
    Ref<DiaryHearing> hearing;
    Ref<DiaryShooting> shooting;
};

TEST_F(StateMachine, AnEnemyStartsInItsMovementAndSwitchingInterruptsEvenTheCurrentModule) {
    EXPECT_EQ(guard->Current(), movement.Get());
    EXPECT_EQ(Actives(), "m");
    EXPECT_EQ(guard->GetHearing(), hearing.Get());
    EXPECT_EQ(guard->GetShooting(), shooting.Get());
    EXPECT_THAT(movement->diary, IsEmpty()) << "nothing was current before";
    EXPECT_EQ(guard->cycles, 1);

    // Switching to the module that is already current is not a no-op: it is interrupted once and
    // stays active. Leaving it for shooting below interrupts it again, hence two entries.
    guard->SwitchCurrent(*movement);
    EXPECT_THAT(movement->diary, ElementsAre("interrupt"));
    EXPECT_EQ(Actives(), "m");

    guard->SwitchCurrent(*shooting);
    EXPECT_THAT(movement->diary, ElementsAre("interrupt", "interrupt"));
    EXPECT_EQ(Actives(), "s");
}

TEST_F(StateMachine, AnAlarmSendsTheEnemySearchingUnlessItIsFighting) {
    guard->Alert({1, 0, 2});
    EXPECT_EQ(Actives(), "h");
    EXPECT_THAT(hearing->diary, ElementsAre("alert"));
    EXPECT_THAT(hearing->alertedAt, IsNear({1, 0, 2}));

    guard->Alert({3, 0, 4});
    EXPECT_THAT(hearing->diary, ElementsAre("alert", "alert")) << "already hearing: no switch, yet the news";

    guard->SwitchCurrent(*shooting);
    // Drops the entries of the earlier alarms, so that an empty diary below speaks of the third
    // alarm alone.
    hearing->diary.clear();
    guard->Alert({5, 0, 6});
    EXPECT_EQ(Actives(), "s");
    EXPECT_THAT(hearing->diary, IsEmpty());
    EXPECT_EQ(shooting->interrupts, 0);
}

TEST_F(StateMachine, HitsAndTheDeathReachTheRegistryAfterTheMachineIsOff) {
    std::vector<std::string> heard;
    EnemyCollection& registry = *EnemyCollection::instance;
    registry.EventEnemyDamage += {unbound, [&](EnemyFSM&) { heard.push_back("damage"); }};
    // The handler samples the enabled flags while the event is being raised, so the recorded words
    // prove the order: the machine and its movement are already off when the registry hears of the
    // kill.
    registry.EventEnemyKill += {unbound, [&](EnemyFSM& enemy) {
                                    heard.push_back(enemy.IsEnabled() ? "kill, machine on" : "kill, machine off");
                                    heard.push_back(movement->IsEnabled() ? "movement on" : "movement off");
                                }};
    guard->EventDeath() += {unbound, [&](IUnit& unit) {
                                heard.push_back(&unit == guard.Get() ? "death of the guard" : "death of another");
                            }};

    // Of 3 hit points the first hit leaves 2 and counts as damage. The hit of 5 exceeds those 2
    // and is reported as a kill only, with no second "damage".
    guard->GetHit(1, {0, 0, 1});
    EXPECT_THAT(heard, ElementsAre("damage"));
    guard->GetHit(5, {0, 0, 1});
    EXPECT_THAT(heard, ElementsAre("damage", "kill, machine off", "movement off", "death of the guard"));
    EXPECT_THAT(movement->diary, ElementsAre("disable")) << "death disables without interrupting";
    // Either flag being off is enough here: a disabled module may still be marked as active.
    EXPECT_FALSE(movement->Active() && movement->IsEnabled());
    EXPECT_THAT(hearing->diary, ElementsAre("disable"));

    // Taken after the death, so that any cycle run in the next three steps would show as a
    // difference.
    const int cycles = guard->cycles;
    Step(3);
    EXPECT_EQ(guard->cycles, cycles) << "a dead enemy's table no longer runs";
    guard->GetHit(5, {0, 0, 1});
    EXPECT_EQ(heard.size(), 4u) << "the dead take no more hits";
}

} // namespace
} // namespace topfloor
