/*
 * Covers three small pieces of interface, each in a scene of its own: the logo's drop, the pause
 * screen's hold on time, and the "coming soon" tag of a button.
 */
#include "engine/ui/RectTransform.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UIPauseScreen.h"
#include "ui/menus/UISoonInitter.h"

namespace topfloor {
namespace {

class SmallScreens : public MenuFixture {};

TEST_F(SmallScreens, TheLogoDropsFromAboveAndSettlesWhereItWasPlaced) {
    LoadScreens("{template: ui/menus/logo}");
    const Ref<RectTransform> logo = Get<RectTransform>("Logo");
    // Only the one step of LoadScreens has run, so the drop has barely begun.
    EXPECT_GT(logo->AnchoredPosition().y, 1000) << "it starts above the screen";
    EXPECT_THAT(logo->LocalScale(), IsNear({0.7f, 1.3f, 1}, 0.05f));
    Play(0.3f);
    EXPECT_NEAR(logo->AnchoredPosition().y, 360, 1) << "down in 0.3 s";
    Play(1.1f);
    EXPECT_THAT(logo->LocalScale(), IsNear(Vec3(1), 1e-3f)) << "its shape back a second later";
}

TEST_F(SmallScreens, ReturningFromThePauseLeavesTimeAtItsNormalRate) {
    LoadScreens("{template: ui/menus/pause}");
    // A rate other than 1 beforehand, so that restoring the old value would show up as 0.5.
    Time::SetScale(0.5f);
    Get<UIPauseScreen>("Pause")->Appear();
    EXPECT_EQ(Time::Scale(), 0);
    // Frames go on while time stands still, and the tap on Resume depends on that.
    Step();
    TapOn("Resume");
    EXPECT_EQ(Time::Scale(), 1) << "not the slow motion that ran before";
    EXPECT_FALSE(Active("Pause"));
}

TEST_F(SmallScreens, TheComingSoonTagShowsAtTheButtonAndGoesByItself) {
    LoadScreens(
        R"({name: Soon, RectTransform: {sizeDelta: [176, 176]}, Image: {}, UIButton: {onClick: ComingSoonUpdate},
                   UISoonInitter: {animationComingSoon: {template: ui/menus/coming_soon}, soonShift: [0, -40, 0]}})");
    TapOn("Soon");
    ASSERT_EQ(Get("Soon")->ChildCount(), 1);
    // Kept from here on, because the reference turns false once the tag is destroyed.
    const Ref<Transform> tag = &Get("Soon")->Child(0);
    Step();
    EXPECT_THAT(tag->Position(), IsNear(Get("Soon")->Position() + Vec3(0, -40, 0), 1));
    // With the step above this stays just under 3 s, and the next 0.2 s goes past it.
    Play(2.9f);
    EXPECT_TRUE(tag);
    Play(0.2f);
    EXPECT_FALSE(tag) << "gone after 3 s";
}

} // namespace
} // namespace topfloor
