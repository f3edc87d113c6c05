/*
 * Checks a melee strike and the visible side of weapons: tracers, swing choice, hiding, and
 * growing back in the hand. The strike is observed through event handlers that write into local
 * variables, while the views are read back from renderers and transforms after some time has been
 * played. Several results depend on time, so the lengths passed to Play are chosen to fall just
 * before or well after a change.
 */
#include "WeaponsFixture.h"
#include "ai/NoiseTransmitter.h"
#include "combat/weapons/FirearmSkin.h"
#include "combat/weapons/MeleeSkin.h"
#include "combat/weapons/MeleeWeaponGameplay.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace topfloor {
namespace {

class Melee : public WeaponsFixture {};

TEST_F(Melee, AStrikeHitsThroughWallsAndThrowsTheBodyUpAndBack) {
    // The wall stands at 1, between the sword at the origin and the guard at 2, so a strike that
    // respected walls would do nothing.
    LoadLevel({Guard("Guard", 0, 2), Wall("Wall", 0, 1), "{name: Sword, MeleeWeaponGameplay: {hitImpulse: 10}}"});
    std::vector<Vec3> impulses;
    Target("Guard")->EventDamage += {unbound, [&](float, Vec3 impulse) { impulses.push_back(impulse); }};
    int noises = 0;
    NoiseTransmitter::AddListener({unbound, [&](Vec3, Ref<ITargetable> source) {
                                       if (source == Target("Guard")) ++noises;
                                   }});
    const Ref<MeleeWeaponGameplay> sword = Get<MeleeWeaponGameplay>("Sword");
    // Two strikes take a point each from the guard's 3, and each has to make its own noise with
    // the guard as its source.
    for (int i = 0; i < 2; ++i)
        sword->Attack(Target("Guard"), Mask("Character"), Mask("Walls"), Mask("GlassShards2"), terrorists);
    EXPECT_EQ(Health("Guard"), 1);
    EXPECT_EQ(noises, 2);
    // The throw is random within a range, so only bounds are checked: z lies between 14 and 14.35,
    // and y between 0.75 and 0.785 of z. The small extra at the upper ends is for float rounding.
    for (const Vec3& impulse : impulses) {
        // (0, 0.75..0.785, 1) scaled by 10 x 1.4..1.435.
        const float scale = impulse.z / 10;
        EXPECT_GE(scale, 1.4f);
        EXPECT_LE(scale, 1.435f + 1e-4f);
        EXPECT_GE(impulse.y / impulse.z, 0.75f);
        EXPECT_LE(impulse.y / impulse.z, 0.785f + 1e-4f);
        EXPECT_FLOAT_EQ(impulse.x, 0);
    }
    EXPECT_FLOAT_EQ(sword->GetAttackTime(), 0);
    EXPECT_FALSE(sword->Upgraded());
    sword->AttackDistanceK = 1.5f;
    EXPECT_FLOAT_EQ(sword->AttackDistance(), 3);
}

class Views : public WeaponsFixture {};

TEST_F(Views, ATracerStretchesToTheShotWhateverItsParentsScaleAndFadesAgainEachShot) {
    LoadLevel({R"({name: Gun, scale: [1, 2, 1], FirearmSkin: {trail: Trail, trailSR1: Glow, trailSR2: Core,
                   trailLifetime: 0.25}, children: [
                   {name: Trail, children: [{name: Glow, SpriteRenderer: {color: [1, 0.9, 0.4, 0.8]}},
                                            {name: Core, SpriteRenderer: {}}]}]})"});
    const Ref<FirearmSkin> gun = Get<FirearmSkin>("Gun");
    const Ref<SpriteRenderer> glow = Get<SpriteRenderer>("Glow");
    const Ref<SpriteRenderer> core = Get<SpriteRenderer>("Core");
    // The 0.8 in the level is the alpha at the moment of a shot, not at rest: the skin remembers
    // it and starts transparent.
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0) << "hidden until a shot";
    EXPECT_FLOAT_EQ(core->GetColor().r, 1);
    EXPECT_FLOAT_EQ(core->GetColor().b, 0.4f) << "the core takes the glow's colour";

    // The trail inherits the gun's y scale of 2, so a shot 6 long needs a local scale of 6 / 2 =
    // 3, and the later one, 2 long, needs 1.
    gun->DrawTrail({0, 1, 0}, {0, 1, 6});
    EXPECT_FLOAT_EQ(Get<Transform>("Trail")->LocalScale().y, 3);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.8f);
    Play(0.15f);
    EXPECT_LT(glow->GetColor().a, 0.8f);
    gun->DrawTrail({0, 1, 0}, {0, 1, 2});
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0.8f) << "a second shot starts the fade again";
    EXPECT_FLOAT_EQ(Get<Transform>("Trail")->LocalScale().y, 1);
    // This outlasts the lifetime of 0.25 counted from the second shot, so both sprites must have
    // faded out completely.
    Play(0.3f);
    EXPECT_FLOAT_EQ(glow->GetColor().a, 0);
    EXPECT_FLOAT_EQ(core->GetColor().a, 0);
}

TEST_F(Views, ABladePicksItsSwingsByWeightAndAViewHidesAndShowsItsModel) {
    LoadLevel(
        {"{name: Sword, MeshRenderer: {}, MeleeSkin: {animationStyles: [{style: 1, chance: 1}, {style: 2, chance: "
         "3}]}}"});
    const Ref<MeleeSkin> sword = Get<MeleeSkin>("Sword");
    int twos = 0;
    // Weights 1 and 3 give style 2 a share of 3/4. Over 2000 draws the standard deviation is about
    // 0.01, so the tolerance of 0.04 leaves random failures very rare.
    for (int i = 0; i < 2000; ++i) twos += sword->GetAnimationNumber() == 2 ? 1 : 0;
    EXPECT_NEAR(twos / 2000.f, 0.75f, 0.04f);
    sword->Hide(true);
    EXPECT_FALSE(Get<MeshRenderer>("Sword")->IsEnabled());
    sword->Hide(false);
    EXPECT_TRUE(Get<MeshRenderer>("Sword")->IsEnabled());
}

TEST_F(Views, AThrownWeaponGrowsBackInTheHandAfterItsDelay) {
    LoadLevel({"{name: Knife, ThrowableSkin: {localScale: [2, 2, 2]}}"});
    const Ref<WeaponSkinX> knife = Get<WeaponSkinX>("Knife");
    // A delay of 0.3 and then 0.3 of growing: at 0.28 the scale is still zero, and at 0.68 it is
    // back to the 2 set in the level.
    knife->GrowScale(0.3f, 0.3f);
    EXPECT_THAT(knife->GetTransform().LocalScale(), IsNear(Vec3(0)));
    Play(0.28f);
    EXPECT_THAT(knife->GetTransform().LocalScale(), IsNear(Vec3(0)));
    Play(0.4f);
    EXPECT_THAT(knife->GetTransform().LocalScale(), IsNear(Vec3(2)));
}

} // namespace
} // namespace topfloor
