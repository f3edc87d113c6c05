/*
 * Follows the black cover and the iris that open a scene and close it again, by playing short
 * spans around each expected moment. The opening starts by itself when the scene loads, while In
 * and Out are called by the tests. SetUp counts the end of each direction.
 */
#include "engine/ui/Image.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UITransition.h"

namespace topfloor {
namespace {

class Transition : public MenuFixture {
protected:
    void SetUp() override {
        LoadScreens("{template: ui/menus/transition}");
        transition = Get<UITransition>("Transition");
        // Added after the scene's first step, which is in time because the opening takes over half
        // a second.
        transition->EventOutEnd += {unbound, [this] { ++opened; }};
        transition->EventInEnd += {unbound, [this] { ++covered; }};
    }

    static bool IrisShown() {
        for (const char* part : {"Hole", "Top", "Bottom", "Left", "Right"}) {
            if (!Active(part)) return false;
        }
        return true;
    }

    Ref<UITransition> transition;
    int opened = 0;
    int covered = 0;
};

TEST_F(Transition, ASceneStartsBlackAndTheIrisOpensAThirdOfASecondLater) {
    EXPECT_TRUE(Active("Black"));
    EXPECT_TRUE(IrisShown());
    Play(0.3f);
    EXPECT_TRUE(Active("Black")) << "still waiting to open";
    Play(0.1f);
    EXPECT_FALSE(Active("Black")) << "the iris is opening";
    EXPECT_TRUE(IrisShown());
    EXPECT_EQ(opened, 0);
    // 0.3 + 0.1 + 0.25 = 0.65 s, just past the 0.63 s at which the iris is fully open.
    Play(0.25f);
    EXPECT_EQ(opened, 1) << "0.33 s of black and 0.3 s of iris";
    EXPECT_FALSE(IrisShown()) << "an open view draws nothing of the transition";
    EXPECT_FLOAT_EQ(Get("Transition")->LocalScale().x, 33);
    Play(1);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(covered, 0);
}

TEST_F(Transition, ClosingSignalsHalfASecondLaterAlsoToAHandlerAddedMeanwhile) {
    // Lets the scene's own opening finish, which is why `opened` is 2 at the end.
    Play(1);
    transition->In();
    EXPECT_TRUE(IrisShown());
    Play(0.4f);
    int late = 0;
    // Joins 0.4 s after In, before the signal at 0.5 s, and has to be called with the others.
    transition->EventInEnd += {unbound, [&late] { ++late; }};
    EXPECT_TRUE(Active("Black")) << "the iris closed after 0.3 s and the view went black";
    EXPECT_FLOAT_EQ(Get("Transition")->LocalScale().x, 0.2f);
    EXPECT_EQ(covered, 0);
    Play(0.12f);
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(late, 1);

    // Opening again covers nothing twice.
    transition->Out();
    // Out goes straight to the 0.3 s of iris, without the black wait of a scene's start.
    Play(0.35f);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(covered, 1);
}

} // namespace
} // namespace topfloor
