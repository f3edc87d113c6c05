/*
 * Opens the boss reward screen inside a really started level and measures where its parts lie,
 * rather than how its rules work. Open does the whole setup for one screen size: it sets the size
 * and the gold, starts the level, lets the reveal finish and refreshes the layout. After that the
 * tests compare world corners and coin positions with the screen's bounds in pixels. Pictures are
 * a by-product that depends on an environment variable, and the checks run the same without it.
 */
#include <cstdlib>

#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Capture.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/rewards/UIBossRewardScreenA1.h"
#include "ui/rewards/UICurrencyAdder2D.h"
#include "ui/shop/UIProposalCardReward.h"

namespace topfloor {
namespace {

/// The boss reward screen of the game's own canvas over a level, with the shipped price list, once its reveal is
/// over. With TOPFLOOR_PICTURES set it saves a picture of each screen size there.
class BossRewardLook : public EngineTest {
protected:
    void Open(glm::ivec2 size) {
        // A hidden window is installed just when pictures are wanted, and before the level starts.
        if (pictures) Services::Install<Window>(Window::Options{.size = size, .visible = false});
        Screen::SetSize(size.x, size.y);
        // This is the starting balance that the advert test adds to.
        Prefs::SetInt("G_Money", 320);
        ASSERT_TRUE(StartGameAt("levels/range"));
        Play(1);
        screen = UIConnector::GetBossRewardScreen().As<UIBossRewardScreenA1>();
        ASSERT_TRUE(screen);
        screen->Appear();
        Play(5.5f);
        // Positions are read straight after this, so the layout is brought up to date first.
        Use<Canvases>().UpdateLayouts();
        Picture(fmt::format("boss-reward-{}x{}.png", size.x, size.y));
    }

    void Picture(const std::string& name) const {
        if (pictures) CaptureScreen(std::filesystem::path(pictures) / name);
    }

    // Corners 0 and 2 lie opposite each other, so they give the lowest and the highest point of
    // the box.
    static std::pair<Vec2, Vec2> Box(const SceneObject& object) {
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        return {Vec2(corners[0]), Vec2(corners[2])};
    }

    // The pointer is null when the variable is unset, and both uses test it before building a path
    // or a window.
    const char* pictures = std::getenv("TOPFLOOR_PICTURES");
    Ref<UIBossRewardScreenA1> screen;
};

TEST_F(BossRewardLook, TheShippedOfferShowsTwoCardsAndEveryPartStaysOnTheScreenAndClearOfTheOthers) {
    for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(720, 960)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        Open(size);
        ASSERT_TRUE(screen->CardLeft() && screen->CardRight()) << "the shipped list offers two items at the start";
        EXPECT_EQ(screen->LeftItem()->id, "weaponPistol");
        const SceneObject* parts[] = {&screen->CardLeft()->GetObject(),
                                      &screen->CardRight()->GetObject(),
                                      &screen->WatchAdButton()->GetObject(),
                                      &screen->ContinueButton()->GetObject(),
                                      screen->GetObject().FindChild("Choose").operator->(),
                                      screen->GetObject().FindChild("Balance/Panel").operator->()};
        for (const SceneObject* part : parts) {
            const auto [low, high] = Box(*part);
            EXPECT_GE(low.x, 0) << part->Name();
            EXPECT_GE(low.y, 0) << part->Name();
            EXPECT_LE(high.x, size.x) << part->Name();
            EXPECT_LE(high.y, size.y) << part->Name();
            for (const SceneObject* other : parts) {
                // Ordering by address visits each pair of parts once and keeps a part from being
                // compared with itself.
                if (other <= part) continue;
                const auto [otherLow, otherHigh] = Box(*other);
                // Two boxes are apart if a gap separates them on either axis; edges that just
                // touch count as apart.
                const bool apart =
                    high.x <= otherLow.x || otherHigh.x <= low.x || high.y <= otherLow.y || otherHigh.y <= low.y;
                EXPECT_TRUE(apart) << part->Name() << " and " << other->Name();
            }
        }
        // The level is started anew for each size, so the next Open begins after a restart.
        Restart();
    }
}

TEST_F(BossRewardLook, AWatchedAdvertBurstsItsCoinsOverTheScreenAndIntoItsOwnCounter) {
    Open({540, 960});
    Sdk::Script().rewardedWatched = true;
    const Ref<UICurrencyNode2> balance =
        screen->GetObject().FindChild("Balance/Panel")->GetComponent<UICurrencyNode2>();
    const Ref<UICurrencyAdder2D> coins = screen->GetObject().FindChild("Coins")->GetComponent<UICurrencyAdder2D>();
    screen->OnClickMoneyForAd();
    Step(2);
    // 320 from Open plus 150 makes 470, although the coins are still in the air.
    EXPECT_EQ(balance->GetCurrency(), 470) << "the advert's 150 at once";
    Play(0.35f);
    Use<Canvases>().UpdateLayouts();
    Picture("boss-reward-coins.png");
    for (const Ref<SceneObject>& coin : coins->CurrencyPool()) {
        ASSERT_TRUE(coin->IsActive());
        const Vec3 at = coin->GetTransform().Position();
        EXPECT_TRUE(at.x >= 0 && at.x <= 540 && at.y >= 0 && at.y <= 960) << "on the screen";
    }
    Play(1);
    for (const Ref<SceneObject>& coin : coins->CurrencyPool()) EXPECT_FALSE(coin->IsActive()) << "all in";
    // The drawn number must have caught up with the balance once the last coin is in.
    EXPECT_EQ(balance->AmountVisual(), 470);
}

} // namespace
} // namespace topfloor
