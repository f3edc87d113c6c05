/*
 * Plays the perks inside the small campaign's level, from the save through to their effect on the
 * agent. OpenWith writes the perk ids to the preferences and then opens the level, so the
 * inventory finds them as owned. The tests raise input events, kill guards or the agent, and wait
 * for the perks to answer. What has to outlast a level, such as a spent extra life, is also read
 * from the preferences.
 */
#include "combat/Units.h"
#include "combat/perks/DisguisePerk.h"
#include "combat/perks/ExtraLifePerk.h"
#include "combat/perks/StealthPerk.h"
#include "combat/player/Character.h"
#include "combat/player/GameInputProvider.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/player/PlayerStatsHandler.h"
#include "combat/player/PlayerTargetUnit.h"
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/outfits/BodySkin.h"
#include "economy/outfits/CharacterCustomization.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/core/Time.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "flow/levels/GameConnector.h"
#include "flow/levels/LevelEndFunctions.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIConnector.h"
#include "ui/menus/UIDeathScreen.h"

namespace topfloor {
namespace {

/// The small campaign's room, opened with perks taken from the save as a player who bought them would have.
class PerksInLevel : public SmallCampaign {
protected:
    // Numbers the save keys from 0, so two perks land in slots 0 and 1. The ids have to be written
    // before Open, because the perks are taken from the save as the level starts; the two frames
    // after it let that start finish.
    void OpenWith(std::initializer_list<std::string_view> perkIds, int pack = 1, int level = 0) {
        int slot = 0;
        for (const std::string_view id : perkIds) {
            Prefs::SetString(std::string(PlayerInventory::PREF_PERKS) + std::to_string(slot++), std::string(id));
        }
        TakeTheOffer();
        Open(pack, level);
        Step(2);
    }

    static void Die() { GameConnector::PlayerStats()->Death(Vec3(0, 0, 1), false); }

    static bool DeathScreenShown() { return UIConnector::GetDeathScreen()->GetObject().IsActive(); }
};

TEST_F(PerksInLevel, TheExtraLifeRevivesTheAgentOnceAtTheStartThenASecondDeathLosesTheLevel) {
    OpenWith({"perkExtraLife"});
    const Ref<PlayerStatsHandler> stats = GameConnector::PlayerStats();
    const Ref<Character> agent = GameConnector::Player();
    ASSERT_TRUE(stats->WillRevive());
    const Vec3 start = agent->GetTransform().Position();
    // Moved away from the start, so that being back there later can only come from the revive.
    agent->GetTransform().SetPosition(start + Vec3(1.5f, 0, 1));
    // The fallback of -1 keeps the later comparison meaningful even when no level has been saved.
    const int savedLevel = Prefs::GetInt(LevelManager::currentLevelKey, -1);

    Die();
    ASSERT_TRUE(PlayUntil([&] { return stats->Dead(); }, 1));
    Step(2);
    EXPECT_FALSE(stats->WillRevive()) << "spent as the death is heard";
    // The spent life goes into the preferences, so it is remembered beyond this level.
    EXPECT_EQ(Prefs::GetInt(PlayerInventory::PREF_REVIVE_USED), 1);
    ASSERT_TRUE(PlayUntil([&] { return !stats->Dead(); }, 4));
    // Half a second more gives a late death screen or a late loss the chance to show up.
    Play(0.5f);
    EXPECT_FALSE(DeathScreenShown());
    EXPECT_FALSE(LevelEndFunctions::instance->LevelLost());
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey, 0), 0);
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey, -1), savedLevel);
    EXPECT_NEAR(agent->GetTransform().Position().x, start.x, 0.05f) << "back where the level began";
    EXPECT_NEAR(agent->GetTransform().Position().z, start.z, 0.05f);
    EXPECT_FLOAT_EQ(stats->Health(), stats->HealthMax());

    Die();
    ASSERT_TRUE(PlayUntil([&] { return DeathScreenShown(); }, 4));
    // The lost level changes this key from 0 to 1; the revived death had left it alone.
    EXPECT_EQ(Prefs::GetInt(LevelStart::runnerKey, 0), 1);
}

TEST_F(PerksInLevel, AStillAgentBecomesAPlantUntilItMovesAndAfterARevivedDeathItHidesAgain) {
    OpenWith({"perkStealth", "perkExtraLife"});
    const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
    ASSERT_TRUE(stealth);
    const Ref<GameInputProvider> input = GameInputProvider::Instance();
    const Ref<PlayerTargetUnit> unit = GameConnector::PlayerUnit();
    // Raises the event for the end of movement input and runs one frame, within which the perk has
    // to react.
    const auto stop = [&] {
        input->EventInputMoveEnd();
        Step();
    };
    const auto move = [&] {
        input->EventInputMoveBegin();
        Step();
    };

    stop();
    EXPECT_FALSE(stealth->Detectable());
    // The role follows the visibility: None while hidden, and Player again as soon as the agent
    // moves.
    EXPECT_EQ(unit->Role(), UnitRole::None);
    ASSERT_TRUE(stealth->currModel) << "the plant stands in for the agent";
    EXPECT_TRUE(stealth->currModel->IsActive());
    EXPECT_NEAR(glm::distance(stealth->currModel->GetTransform().Position(),
                              GameConnector::Player()->GetTransform().Position()),
                0, 0.01f);
    // Setup may be called at any moment and has to keep the present state, hidden here and shown
    // further down. With false as its last argument the look is a separate object; the character
    // test below passes true.
    stealth->Setup(stealth->hideEffectTemplate, stealth->stealthTemplate, false);
    EXPECT_FALSE(stealth->Detectable()) << "a new look keeps a hidden agent hidden";
    EXPECT_TRUE(stealth->currModel);
    move();
    EXPECT_TRUE(stealth->Detectable());
    EXPECT_EQ(unit->Role(), UnitRole::Player);
    EXPECT_FALSE(stealth->currModel);
    stealth->Setup(stealth->hideEffectTemplate, stealth->stealthTemplate, false);
    EXPECT_TRUE(stealth->Detectable()) << "and a shown agent shown";
    EXPECT_FALSE(stealth->currModel);

    stop();
    Die();
    Step(2);
    EXPECT_TRUE(stealth->Detectable()) << "death reveals the agent";
    stop();
    EXPECT_TRUE(stealth->Detectable()) << "a dead agent does not hide";
    ASSERT_TRUE(PlayUntil([&] { return !GameConnector::PlayerStats()->Dead(); }, 4));
    // The stop is sent anew after the revive, so the result does not rest on whether the one sent
    // while dead is remembered.
    stop();
    EXPECT_FALSE(stealth->Detectable()) << "the revive brought the perk back";
}

TEST_F(PerksInLevel, AsACharacterAStillAgentWearsTheLookAndGetsItsOwnBackAWhileAfterItMoves) {
    OpenWith({"perkStealth"});
    const Ref<StealthPerk> stealth = PlayerInventory::instance->GetPerk<StealthPerk>();
    ASSERT_TRUE(stealth);
    const Ref<SkinnedMeshRenderer> body = GameConnector::PlayerCustomization()->CharRenderer();
    const Ref<Mesh> own = body->SharedMesh();
    // Another outfit's body serves as the look.
    Ref<SceneObject> look;
    // Keeps the last outfit whose mesh differs from the agent's own. If there were none, the look
    // would stay null and the assertion below would end the test, since a swap could not be seen.
    for (const Ref<PlayerSkin>& outfit : OutfitsManager::instance->GetSkins()) {
        const Ref<SkinnedMeshRenderer> wear =
            outfit->bodySkin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
        if (wear->SharedMesh() != own) look = &outfit->bodySkin->GetObject();
    }
    ASSERT_TRUE(look);
    const Ref<Mesh> worn = look->GetComponentInChildren<SkinnedMeshRenderer>(Search::All)->SharedMesh();
    stealth->Setup(stealth->hideEffectTemplate, look, true);
    // Longer than the 2.2 s after which the own look returns, so a change begun by Setup would be
    // over before the hiding starts.
    Play(2.5f);
    ASSERT_EQ(body->SharedMesh(), own) << "a visible agent wears its own look";

    GameInputProvider::Instance()->EventInputMoveEnd();
    Step();
    EXPECT_FALSE(stealth->Detectable());
    EXPECT_EQ(body->SharedMesh(), worn);
    // The body itself wears the look, so it stays enabled, unlike a body replaced by a separate
    // model.
    EXPECT_TRUE(body->IsEnabled());
    GameInputProvider::Instance()->EventInputMoveBegin();
    Step();
    EXPECT_TRUE(stealth->Detectable());
    // 2.2 s of game time, which runs at 1.1.
    Play(1.9f);
    // Playing 1.9 s makes 1.9 * 1.1 = 2.09 s of game time, just short of 2.2; the 0.4 s below
    // brings it to 2.53.
    EXPECT_EQ(body->SharedMesh(), worn) << "the own look comes back 2.2 s after the agent shows";
    Play(0.4f);
    EXPECT_EQ(body->SharedMesh(), own);
}

TEST_F(PerksInLevel, ASpentExtraLifeStaysSpentInTheNextLevelUntilItIsBoughtAgain) {
    // Written before the level opens, as if the life had been used in an earlier one.
    Prefs::SetInt(PlayerInventory::PREF_REVIVE_USED, 1);
    OpenWith({"perkExtraLife"});
    EXPECT_FALSE(GameConnector::PlayerStats()->WillRevive());

    const Ref<PlayerPerk> life = PlayerInventory::instance->itemsCollection->GetPerkById("perkExtraLife");
    ASSERT_TRUE(life);
    PlayerInventory::instance->ApplyItem(life);
    // Applying the item removes the key altogether instead of setting it to 0.
    EXPECT_FALSE(Prefs::HasKey(PlayerInventory::PREF_REVIVE_USED));
    // The bought life is checked in a freshly opened level, which reads the save again.
    Reopen();
    Step(2);
    EXPECT_TRUE(GameConnector::PlayerStats()->WillRevive());
}

TEST_F(PerksInLevel, SpeedAndKeyPerksActAsTheLevelStarts) {
    OpenWith({});
    // Only this number is kept across the two openings; the agent is fetched again from the
    // connector each time.
    const float plainSpeed = GameConnector::Player()->BaseForwardSpeed();
    EXPECT_FALSE(GameConnector::PlayerKeyOnChar()->hasKey);

    OpenWith({"perkSpeed", "perkHack"});
    EXPECT_FLOAT_EQ(GameConnector::Player()->BaseForwardSpeed(), plainSpeed * 1.25f);
    EXPECT_TRUE(GameConnector::PlayerKeyOnChar()->hasKey);
}

TEST_F(PerksInLevel, AKillDressesTheAgentAfterTheDelayTheCountdownUndressesItAndAHitEndsItAtOnce) {
    OpenWith({"perkDisguise"});
    const Ref<DisguisePerk> disguise = PlayerInventory::instance->GetPerk<DisguisePerk>();
    ASSERT_TRUE(disguise);
    // Fixed here so that the times below do not depend on content: dressed after 1 s, undressed 3
    // s later, own outfit back after another 0.25 s.
    disguise->redressDelay = 1;
    disguise->disguiseLifeTime = 3;

    const Ref<SkinnedMeshRenderer> body = CharacterCustomization::instance->CharRenderer();
    const Ref<Mesh> ownLook = body->SharedMesh();
    // Noted before the kill, because the guard no longer wears it once the agent has dressed.
    const Ref<Mesh> uniform = Get("GuardA")->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh();
    // Kills may slow the game down, so the clock is the game's own.
    const float killedAt = Time::Now();
    Kill("GuardA");
    ASSERT_TRUE(PlayUntil([&] { return disguise->Disguised(); }, 3));
    EXPECT_NEAR(Time::Now() - killedAt, 1, 0.05f);
    EXPECT_EQ(body->SharedMesh(), uniform) << "the agent wears the guard's uniform";
    EXPECT_NE(Get("GuardA")->GetComponentInChildren<SkinnedMeshRenderer>()->SharedMesh(), uniform)
        << "and leaves the guard undressed";
    const float dressedAt = Time::Now();
    Play(1);
    // The countdown starts at the dressing and not at the kill, so about 2 of the 3 s are left
    // here.
    EXPECT_NEAR(disguise->SecondsLeft(), 3 - (Time::Now() - dressedAt), 0.05f);
    ASSERT_TRUE(PlayUntil([&] { return !disguise->Disguised(); }, 5));
    EXPECT_NEAR(Time::Now() - dressedAt, 3, 0.05f) << "the time ran out";
    // A quarter of the 1 s delay is 0.25 s, so 0.3 s is just past it.
    Play(0.3f);
    EXPECT_EQ(body->SharedMesh(), ownLook) << "the own outfit returns a quarter of the delay later";

    Kill("GuardB");
    Kill("GuardB");
    // Just over the redress delay of 1 s, so the second disguise is already on.
    Play(1.1f);
    ASSERT_TRUE(disguise->Disguised());
    // Most of the 3 s are still left and no frame runs before the check, so only the hit can have
    // ended the disguise, and within this call.
    GameConnector::PlayerStats()->GetHitIndirect(1);
    EXPECT_FALSE(disguise->Disguised()) << "any hit gives the agent away";
}

} // namespace
} // namespace topfloor
