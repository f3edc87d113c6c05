/*
 * Checks what tints the agent (low health, a freeze, a direct hit) and how a carried key opens
 * doors. Both fixtures load the agent through AgentFixture, let frames pass with Step or Play and
 * then read the result back. The tint is read from the material asset and not from the agent, so a
 * test sees what the last change left there. The key tests look at the doors one frame after the
 * key is taken.
 */
#include "AgentFixture.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerColorChanger.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/storage/Prefs.h"
#include "flow/props/DoorScript.h"

namespace topfloor {
namespace {

using Kind = PlayerColorChanger::PlayerSideColorType;

class AgentTint : public AgentFixture {
protected:
    // Health is stored before the agent loads, so that the new agent starts from it. A test may
    // call this several times; each call loads the agent anew, which is why both references are
    // fetched again.
    void Begin(float health) {
        Prefs::SetFloat("G_Health", health);
        LoadAgent();
        tint = Get<PlayerColorChanger>("Agent");
        material = LoadAsset<Material>("player/tint");
    }

    Color Shown() const { return material->GetColor("_TintColor"); }

    Ref<PlayerColorChanger> tint;
    Ref<Material> material;
};

// The tolerance of 0.002 is about half of one 8-bit colour step, since 1 / 255 is roughly 0.0039.
MATCHER_P(IsColor, expected, "") {
    return std::abs(arg.r - expected.r) < 2e-3f && std::abs(arg.g - expected.g) < 2e-3f &&
           std::abs(arg.b - expected.b) < 2e-3f && std::abs(arg.a - expected.a) < 2e-3f;
}

TEST_F(AgentTint, WarnsMoreAsHealthRunsLow) {
    Begin(8);
    Step();
    EXPECT_FLOAT_EQ(Shown().a, 0) << "a healthy agent wears no tint";

    Begin(5);
    Step();
    EXPECT_THAT(Shown(), IsColor(tint->GetPlayerColor(0)));
    EXPECT_THAT(tint->GetPlayerColor(0), IsColor(tint->GetPlayerColor(1))) << "a wounded agent does not pulse";

    Begin(2);
    const Color top = tint->GetPlayerColor(0), bottom = tint->GetPlayerColor(1);
    EXPECT_THAT(top, testing::Not(IsColor(bottom)));
    std::vector<float> alphas;
    for (int i = 0; i < 60; ++i) {
        Step();
        alphas.push_back(Shown().a);
    }
    const auto [low, high] = std::ranges::minmax(alphas);
    // No frame has to land exactly on an end of the pulse, so the bounds are the 30% and 70%
    // points between the two colours.
    EXPECT_LT(low, Lerp(top, bottom, 0.3f).a + 1e-3f) << "the pulse swings between the two ends";
    EXPECT_GT(high, Lerp(top, bottom, 0.7f).a - 1e-3f);
}

TEST_F(AgentTint, AFreezeShowsItsColourByItsStrengthAndStopsThePulse) {
    Begin(2);
    tint->ChangeSideColor(Kind::Freezed, 0.5f);
    const Color frozen = Shown();
    // 0xb0 is 176, so the expected alpha is 176 / 255 * 0.5, about 0.345.
    EXPECT_NEAR(frozen.a, 0xb0 / 255.f * 0.5f, 1e-3f) << "the frozen colour at half its alpha";
    EXPECT_GT(frozen.b, frozen.r);
    Step(20);
    EXPECT_THAT(Shown(), IsColor(frozen));
    EXPECT_FALSE(tint->ShouldPulse());
    tint->ChangeSideColor(Kind::Default, 0);
    EXPECT_TRUE(tint->ShouldPulse());
}

TEST_F(AgentTint, ADirectHitFlashesWhiteAndAPoisonTickDoesNot) {
    Begin(8);
    Play(1);
    stats->GetHitIndirect(0.5f);
    EXPECT_FLOAT_EQ(Shown().a, 0);

    stats->GetHit(0.5f, {});
    EXPECT_THAT(Shown(), IsColor(Color(1, 1, 1, 1)));
    EXPECT_TRUE(tint->PulsatingBlocked());
    Play(0.05f);
    EXPECT_GT(Shown().a, 0.9f) << "held for a moment";
    // By now 0.3 s have passed since the hit, and both the flash and its block on the pulse must
    // be over.
    Play(0.25f);
    EXPECT_FLOAT_EQ(Shown().a, 0);
    EXPECT_FALSE(tint->PulsatingBlocked());
}

/// The agent with a key, one door in open view and one behind a wall, both within reach.
class AgentKey : public AgentFixture {
protected:
    AgentKey() {
        // Both doors stand 2 m off with an open distance of 3 m. The wall fills x from -1.1 to
        // -0.9, so it cuts only the line to the door at x = -2.
        LoadAgent(R"(,
            {name: OpenDoor, at: [2, 0, 0], DoorScript: {doorTransform: ., openDistance: 3}},
            {name: WalledDoor, at: [-2, 0, 0], DoorScript: {doorTransform: ., openDistance: 3}},
            {name: Wall, layer: Walls, at: [-1, 1, 0], BoxCollider: {size: [0.2, 2, 2]}},
            {name: Key, at: [0, 0, 5], BoxCollider: {isTrigger: true}})");
        key = Get<KeyOnCharacter>("Agent");
    }

    Ref<KeyOnCharacter> key;
};

TEST_F(AgentKey, ACarriedKeyOpensTheDoorInViewAndIsUsedUp) {
    key->TakeKey(&Named("Key"));
    EXPECT_EQ(&Named("Key").GetTransform().Parent()->GetObject(), &key->GetObject());
    EXPECT_FALSE(Get<Collider>("Key")->IsEnabled());
    Step();
    EXPECT_TRUE(Get<DoorScript>("OpenDoor")->Opened());
    EXPECT_FALSE(Get<DoorScript>("WalledDoor")->Opened()) << "the wall is in the way";
    EXPECT_FALSE(key->hasKey);
    EXPECT_FALSE(Named("Key").IsActiveSelf());
}

TEST_F(AgentKey, ASilentKeyOpensEveryDoorItReachesAndStays) {
    // With the wall gone both doors are in view, so a single key has to open the two in the same
    // frame without being used up.
    Named("Wall").SetActive(false);
    key->TakeKeySilent();
    Step();
    EXPECT_TRUE(Get<DoorScript>("OpenDoor")->Opened());
    EXPECT_TRUE(Get<DoorScript>("WalledDoor")->Opened());
    EXPECT_TRUE(key->hasKey);
}

} // namespace
} // namespace topfloor
