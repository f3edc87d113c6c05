/*
 * Puts freeze and poison on the real agent and watches them wear off. Begin loads the scene and
 * takes both effects from holder objects, so a test handles the very objects that the agent's
 * module lists. Apply fills the stacks and later frames tick them away; the outcome shows in the
 * speed multiplier, the tint, the damage events and the effect's particles. Since the ticks run on
 * game time, the Play lengths are chosen to fall between them.
 */
#include <memory>

#include "../player/AgentFixture.h"
#include "ai/tuning/SharedRecord.h"
#include "combat/modifiers/CharacterModifiersModule.h"
#include "combat/modifiers/FreezeCharacterModifier.h"
#include "combat/modifiers/ToxicCharacterModifier.h"
#include "combat/modifiers/ToxicZone.h"
#include "combat/player/PlayerColorChanger.h"
#include "engine/particles/ParticleSystem.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"

namespace topfloor {
namespace {

using Side = PlayerColorChanger::PlayerSideColorType;

/// Holds a status effect as an enemy weapon does: made from content, with its effect template.
class ModifierHolder : public Behaviour {
public:
    // Lets scene text fill the field; the key inside it, such as FreezeCharacterModifier, picks
    // the concrete class.
    static void Describe(Fields<ModifierHolder>& fields) { fields.Add("modifier", &ModifierHolder::modifier); }
    // Shared, because the module lists the same object that the holder and the test keep.
    std::shared_ptr<CharacterModifier> modifier;
};

class CharacterModifiers : public AgentFixture {
protected:
    CharacterModifiers() { Register<ModifierHolder>(); }

    /// The real agent with a connector and a level end, and the two effects as the enemies hand them out.
    void Begin(const std::string& more = "") {
        LoadAgent(R"(, {name: Connector, GameConnector: {}}, {name: End, LevelEndFunctions: {}},
            {name: Frost, ModifierHolder: {modifier: {FreezeCharacterModifier:
                {vfxTemplate: {template: effects/enemies/frost}}}}},
            {name: Poison, ModifierHolder: {modifier: {ToxicCharacterModifier:
                {damage: 0.2, vfxTemplate: {template: effects/enemies/poison_cloud}}}}})" +
                  more);
        modifiers = Get<CharacterModifiersModule>("Agent");
        tint = Get<PlayerColorChanger>("Agent");
        // The holder stores the base type, so the cast brings back the concrete class with its
        // stacks and effect instance.
        freeze = std::dynamic_pointer_cast<FreezeCharacterModifier>(Get<ModifierHolder>("Frost")->modifier);
        poison = std::dynamic_pointer_cast<ToxicCharacterModifier>(Get<ModifierHolder>("Poison")->modifier);
        // Direct damage counts as a blow and the rest as a tick, which lets a test show that
        // poison raises only the second counter.
        stats->EventDamage += {unbound, [this](bool direct) { direct ? ++blows : ++ticks; }};
    }

    float Multiplier() const { return agent->ForwardSpeedMultiplier(); }
    // Compares pointers, so it finds this very object and not another effect of the same class;
    // ContainsSameType answers that other question.
    bool Listed(const std::shared_ptr<CharacterModifier>& modifier) const {
        return std::ranges::find(modifiers->Modifiers(), modifier) != modifiers->Modifiers().end();
    }

    Ref<CharacterModifiersModule> modifiers;
    Ref<PlayerColorChanger> tint;
    std::shared_ptr<FreezeCharacterModifier> freeze;
    std::shared_ptr<ToxicCharacterModifier> poison;
    int ticks = 0;
    int blows = 0;
};

TEST_F(CharacterModifiers, FiveQuickFreezeHitsHoldTheAgentFrozenThreeSecondsThenItThawsInOneTick) {
    Begin();
    ASSERT_TRUE(modifiers);
    EXPECT_EQ(GameConnector::PlayerModifiers(), modifiers);
    // Five frames are far shorter than the 0.5 s between ticks, so no stack melts in between and
    // all five add up.
    for (int hit = 0; hit < 5; ++hit) {
        modifiers->Apply(freeze);
        Step();
    }
    EXPECT_EQ(modifiers->Modifiers().size(), 1u) << "the same object is listed once, however often applied";
    EXPECT_FLOAT_EQ(Multiplier(), 0) << "frozen in place at the last stack";
    EXPECT_EQ(tint->ColorType(), Side::Freezed);
    ASSERT_TRUE(freeze->VfxInstance());
    EXPECT_TRUE(freeze->VfxInstance()->IsPlaying()) << "frost round the agent";
    EXPECT_TRUE(freeze->VfxInstance()->GetTransform().IsChildOf(agent->GetTransform()));

    // Re-applications while frozen do not lengthen the freeze.
    Play(1);
    // The freeze runs 3 s from the fifth hit: 1 + 1.9 s is still inside it and 0.2 s more is past
    // it. Had this hit restarted the time, the agent would still stand frozen at 3.1 s.
    modifiers->Apply(freeze);
    Play(1.9f);
    EXPECT_FLOAT_EQ(Multiplier(), 0);
    Play(0.2f);
    EXPECT_FLOAT_EQ(Multiplier(), 0.8f) << "one stack left after the thaw";
    // The last stack melts on the next half-second tick, which takes the multiplier from 0.8 to 1.
    Play(0.5f);
    EXPECT_FLOAT_EQ(Multiplier(), 1);
    EXPECT_FALSE(Listed(freeze)) << "worn off and forgotten";
    EXPECT_EQ(tint->ColorType(), Side::Default);
    EXPECT_FALSE(freeze->VfxInstance()->IsPlaying());
}

TEST_F(CharacterModifiers, EachFreezeStackSlowsTheAgentAndTheStacksMeltOneATick) {
    Begin();
    for (int hit = 0; hit < 3; ++hit) modifiers->Apply(freeze);
    // Each stack takes 0.2 off: 1 - 3 * 0.2 = 0.4.
    EXPECT_FLOAT_EQ(Multiplier(), 0.4f);
    // (3 - 1) / 5 is also 0.4, but only by coincidence; the tint leaves out the last stack and the
    // speed does not.
    EXPECT_FLOAT_EQ(tint->GetPower(Side::Freezed), 2.f / 5) << "the tint shows the stacks before the last hit";
    // The ticks come at 0.5 s intervals after the last hit.
    const float expected[] = {0.6f, 0.8f, 1.0f};
    for (const float speed : expected) {
        Play(0.45f);
        EXPECT_NE(Multiplier(), speed) << "not yet";
        Play(0.05f);
        // One more frame makes sure that a tick due at exactly 0.5 s has run despite rounding.
        Step();
        EXPECT_FLOAT_EQ(Multiplier(), speed);
    }
    EXPECT_FALSE(Listed(freeze));

    // A modifier that ended can be applied again, and starts from one stack.
    modifiers->Apply(freeze);
    EXPECT_FLOAT_EQ(Multiplier(), 0.8f);
    EXPECT_TRUE(Listed(freeze));
}

TEST_F(CharacterModifiers, PoisonTicksFiveTimesFromOneApplicationAndRefillsWithoutResettingTheTick) {
    Begin();
    const float health = stats->Health();
    modifiers->Apply(poison);
    EXPECT_EQ(tint->ColorType(), Side::Poisoned);
    Step();
    EXPECT_EQ(ticks, 1) << "the first tick on the next frame";
    // With ticks 0.5 s apart, one second adds two to the first.
    Play(1.0f);
    EXPECT_EQ(ticks, 3);
    // A refill in between the ticks: the countdown goes on, the stacks are full again.
    Play(0.25f);
    modifiers->Apply(poison);
    EXPECT_EQ(poison->Stack(), 5);
    // The refill came about 1.25 s in. The fourth tick is due at 1.5 s and has run by 1.55 s.
    Play(0.3f);
    EXPECT_EQ(ticks, 4) << "the next tick came on its old time";
    Play(2.5f);
    // Three ticks before the refill and five after it. The fourth was the first of those five, and
    // the others fall at about 2, 2.5, 3 and 3.5 s.
    EXPECT_EQ(ticks, 8) << "five ticks from the refill";
    EXPECT_EQ(blows, 0) << "poison hurts without a blow";
    EXPECT_NEAR(stats->Health(), health - 8 * 0.2f, 1e-4f);
    EXPECT_FALSE(Listed(poison));
    EXPECT_EQ(tint->ColorType(), Side::Default);
    ASSERT_TRUE(poison->VfxInstance());
    EXPECT_FALSE(poison->VfxInstance()->IsPlaying());
}

TEST_F(CharacterModifiers, APoisonPuddleKeepsTheStacksFullWhileTheAgentStandsInItAndFiveTicksFollow) {
    Begin(
        R"(, {name: Puddle, at: [0, 0, 0], BoxCollider: {size: [2, 1, 2], isTrigger: true}, ToxicZone: {lifetime: 8}})");
    const Ref<ToxicZone> puddle = Get<ToxicZone>("Puddle");
    // The zone is given the test's own poison object, so the stacks it refills can be read
    // directly.
    puddle->SetAppliedModifier(poison);
    ASSERT_TRUE(PlayUntil([&] { return puddle->PlayerInside(); }, 1)) << "the agent stands in the puddle";
    Play(2);
    // Two seconds hold four or five ticks, depending on where the moment of entry falls between
    // frames.
    EXPECT_GE(ticks, 4);
    EXPECT_LE(ticks, 5);
    EXPECT_EQ(poison->Stack(), 5) << "kept full while inside";
    const int inside = ticks;
    // The puddle reaches 1 m from the origin, so x = 6 is well outside.
    agent->GetTransform().SetPosition({6, 0.02f, 0});
    ASSERT_TRUE(PlayUntil([&] { return !puddle->PlayerInside(); }, 1));
    Play(3);
    // The stacks were full on leaving, so five ticks remain, and they fit into the 3 s played.
    EXPECT_EQ(ticks - inside, 5) << "the stacks run out after leaving";
    EXPECT_FALSE(Listed(poison));
    // At least 2 + 3 + 4 = 9 s have now passed, more than the lifetime of 8.
    Play(4);
    EXPECT_FALSE(puddle) << "the puddle dries up after its lifetime";
}

TEST_F(CharacterModifiers, TheEndOfTheGameplayRemovesEveryModifierAndStopsItsEffect) {
    Begin();
    modifiers->Apply(freeze);
    modifiers->Apply(freeze);
    modifiers->Apply(poison);
    // A fresh object is enough here, because the check goes by class and not by identity.
    EXPECT_TRUE(modifiers->ContainsSameType(ToxicCharacterModifier()));
    Step();
    // No frame runs before the checks below, so the list and both effects have to be cleared
    // within this call.
    LevelEndFunctions::instance->EventGameplayFinished();
    EXPECT_TRUE(modifiers->Modifiers().empty());
    EXPECT_FALSE(freeze->Active());
    EXPECT_FALSE(poison->Active());
    EXPECT_FALSE(freeze->VfxInstance()->IsPlaying());
    EXPECT_FALSE(poison->VfxInstance()->IsPlaying());
    // Two stacks gave 1 - 2 * 0.2 = 0.6. Melting would bring it back to 1; clearing does not.
    EXPECT_FLOAT_EQ(Multiplier(), 0.6f) << "a cleared freeze leaves the speed as it was";
    EXPECT_FALSE(modifiers->ContainsSameType(ToxicCharacterModifier()));
    const int before = ticks;
    Play(1);
    EXPECT_EQ(ticks, before);
}

} // namespace
} // namespace topfloor
