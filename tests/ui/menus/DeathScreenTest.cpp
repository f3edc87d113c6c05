/*
 * Puts the death screen through its timed reveal, the rewarded advert, and the two ways of
 * starting the contract again. DieOn prepares the SDK and the contract, loads the screen, notes
 * the active scene and then calls Appear, so the times played in a test count from the reveal's
 * start. Results are read from the active scene's path, the stored level and the analytics lines.
 * A probe component records what the buttons say in a frame that ends with a scene load.
 */
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelManager.h"
#include "sdk/Sdk.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UILevelProgessLevelIcon.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UIDeathScreen.h"

namespace topfloor {
namespace {

using IconState = UILevelProgessLevelIcon::State;

/// Runs a check late in every frame, so that a test sees what a frame did before its scene load ends the level.
class FrameProbe : public Behaviour {
public:
    // Empty by default, so a probe without a check does nothing. Whatever the function captures by
    // reference must outlive the probe.
    std::function<void()> each;

private:
    void LateUpdate() override {
        if (each) each();
    }
};

/// A death in a five-floor contract after the tutorial's: the level's manager and end, and the screen on the canvas.
class DeathScreen : public MenuFixture {
protected:
    DeathScreen() { Register<FrameProbe>(); }

    /// Dies on that floor of contract 1.
    void DieOn(int floor) {
        // The SDK is set up before the screen loads, since the tests script its adverts and read
        // its analytics. The scene's path is noted before Appear, so a test can later tell that no
        // load has taken place.
        Sdk::Initialize("");
        Step();
        WriteContract(floor);
        LoadScreens("{template: ui/menus/death_screen}", levelObjects);
        scene = ActiveScene();
        screen = Get<UIDeathScreen>("DeathScreen");
        screen->Appear();
    }

    static Ref<UIButton> ButtonAt(std::string_view path) { return GetAt<UIButton>(path); }
    static std::string ActiveScene() { return Scenes::Active()->Path(); }

    int Offers() const {
        int offers = 0;
        // The comparison yields true or false and adds 1 or 0, so other events leave the count as
        // it is.
        for (const auto& line : Analytics()) offers += line["event"] == "reward_offer";
        return offers;
    }

    // Takes a path because two strips exist: one on the death screen itself and one in the popup,
    // under Body/Progress.
    static std::vector<IconState> Strip(std::string_view path) {
        std::vector<IconState> states;
        for (const auto& icon : GetAt<UILevelProgessNode>(path)->Icons()) states.push_back(icon->GetState());
        return states;
    }

    Ref<UIDeathScreen> screen;
    std::string scene;
};

TEST_F(DeathScreen, TheRevealEndsWithTheButtonsAndThenTheWayToStartAgain) {
    DieOn(2);
    // The checks sit on both sides of each delay: 0.5 s and 0.62 s around the strip's 0.55 s, then
    // 0.62 s and 0.72 s around the buttons' 0.65 s. The label follows by 1.72 s.
    Play(0.5f);
    EXPECT_FALSE(Active("DeathScreen/Strip"));
    Play(0.12f);
    EXPECT_FALSE(Active("DeathScreen/Buttons"));
    EXPECT_TRUE(Active("DeathScreen/Strip")) << "the strip comes 0.55 s in";
    // The contract has five floors and the strip four icons. Death on floor 2 means floors 0 and 1
    // are won; the floor of the death itself stays clear.
    EXPECT_THAT(Strip("DeathScreen/Strip"), testing::ElementsAre(IconState::RedBlinking, IconState::RedBlinking,
                                                                 IconState::Clear, IconState::Clear))
        << "the floors already won blink red";
    Play(0.1f);
    EXPECT_TRUE(Active("DeathScreen/Buttons")) << "after 0.65 s";
    EXPECT_FALSE(Active("Buttons/StartAgain/Label"));
    Play(1);
    EXPECT_TRUE(Active("Buttons/StartAgain/Label")) << "a second later";
    EXPECT_EQ(Offers(), 1);
}

TEST_F(DeathScreen, OutsideTheCampaignTheScreenComesWithoutAContractStrip) {
    // Loads the screen directly instead of through DieOn, so no contract is written and there is
    // no strip to fill.
    LoadScreens("{template: ui/menus/death_screen}", R"(
        {name: Levels, LevelManager: {}}, {name: Connector, GameConnector: {}}, {name: End, LevelEndFunctions: {}})");
    Get<UIDeathScreen>("DeathScreen")->Appear();
    Play(2);
    EXPECT_FALSE(Active("DeathScreen/Strip"));
    EXPECT_TRUE(Active("DeathScreen/Buttons"));
    // A scene played on its own is on its first floor, and plays itself again.
    TapOn("Buttons/StartAgain");
    Step(2);
}

TEST_F(DeathScreen, AnAdvertClosedEarlyGrantsNothingAndAWatchedOnePlaysTheFloorAgain) {
    DieOn(2);
    Play(2);
    // Scripts the advert as closed early. The button stays usable, and the same appearance of the
    // screen then serves the second, watched attempt.
    Sdk::Script().rewardedWatched = false;
    TapOn("Buttons/Continue");
    Step(2);
    EXPECT_TRUE(ButtonAt("Buttons/Continue")->Interactable()) << "the offer stays open";
    EXPECT_EQ(ActiveScene(), scene);

    // What the buttons said in the last frame before the floor was loaded again.
    std::vector<bool> usable;
    Spawn<FrameProbe>([&usable](FrameProbe& probe) {
        probe.each = [&usable] {
            // Emptied in each frame, so the list ends up with just the four values of the last
            // frame in which the probe ran.
            usable.clear();
            for (const char* button : {"Buttons/Continue", "Buttons/StartAgain", "Body/Revive", "Body/Lose"}) {
                usable.push_back(ButtonAt(button)->Interactable());
            }
        };
    });
    Sdk::Script().rewardedWatched = true;
    TapOn("Buttons/Continue");
    Step(3);
    EXPECT_THAT(usable, testing::ElementsAre(false, false, false, false))
        << "every button of both screens is spent before the load";
    EXPECT_EQ(Offers(), 1) << "reported once per appearance, not per press";
    EXPECT_EQ(ActiveScene(), "levels/floor_2") << "the same floor again";
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey), 2) << "with the contract's progress kept";
}

TEST_F(DeathScreen, StartingAgainOnTheContractsFirstFloorRestartsAtOnce) {
    DieOn(0);
    Play(2);
    // Calls the handler directly. On floor 0 there is no progress to lose, so the popup that asks
    // once more is skipped.
    screen->OnLoseProgress();
    EXPECT_FALSE(Active("LastChance")) << "no popup";
    Step(2);
    EXPECT_EQ(ActiveScene(), "levels/floor_0");
}

TEST_F(DeathScreen, StartingAgainLaterAsksOnceMoreAndGivingUpWipesTheStripBeforeTheRestart) {
    DieOn(3);
    Play(2);
    TapOn("Buttons/StartAgain");
    EXPECT_TRUE(Active("LastChance"));
    EXPECT_FALSE(ButtonAt("Buttons/StartAgain")->Interactable());
    // Floors 0 to 2 are won when death comes on floor 3, so the popup's strip shows three red
    // icons and one clear.
    EXPECT_THAT(Strip("Body/Progress"), testing::ElementsAre(IconState::RedBlinking, IconState::RedBlinking,
                                                             IconState::RedBlinking, IconState::Clear));
    Play(0.12f);
    EXPECT_FALSE(Active("Buttons/Continue")) << "the continue button shrank away in 0.1 s";
    EXPECT_FLOAT_EQ(GetAt<Text>("Buttons/StartAgain/Label")->Alpha(), 0);
    Play(0.3f);
    EXPECT_TRUE(Active("Body/Arrow"));
    // Compared in x alone, with a tolerance of 1, so the arrow may stand at another height than
    // the strip.
    EXPECT_NEAR(GetAt<RectTransform>("Body/Arrow")->Position().x,
                GetAt<UILevelProgessNode>("Body/Progress")->GetElementPosition(0).x, 1)
        << "the arrow points at the contract's first floor";

    TapOn("Body/Lose");
    EXPECT_FALSE(ButtonAt("Body/Revive")->Interactable());
    // Giving up changes the three won icons within the tap; the clear fourth one is not touched.
    EXPECT_THAT(Strip("Body/Progress"), testing::ElementsAre(IconState::KOSTYL_STATE, IconState::KOSTYL_STATE,
                                                             IconState::KOSTYL_STATE, IconState::Clear));
    Play(0.4f);
    EXPECT_EQ(ActiveScene(), scene);
    // Brings the wait to 0.6 s. The load falls between 0.4 s and 0.6 s, which leaves time for the
    // wiped strip to be seen.
    Play(0.2f);
    EXPECT_EQ(ActiveScene(), "levels/floor_0") << "the contract starts over half a second later";
    // The default of -1 separates a stored 0 from a key that was not written.
    EXPECT_EQ(Prefs::GetInt(LevelManager::currentLevelKey, -1), 0);
}

TEST_F(DeathScreen, TheLastChancePopupOffersTheSameAdvert) {
    DieOn(3);
    Play(2);
    TapOn("Buttons/StartAgain");
    Play(0.5f);
    Sdk::Script().rewardedWatched = true;
    TapOn("Body/Revive");
    // The popup's advert leads back to floor 3, where giving up in the popup would lead to floor
    // 0.
    Step(3);
    EXPECT_EQ(ActiveScene(), "levels/floor_3");
}

} // namespace
} // namespace topfloor
