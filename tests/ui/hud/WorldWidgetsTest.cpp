/*
 * Checks the health and armour bars, the text over the agent, the countdown and the hold hint in
 * one hand-written scene, without starting the game. The fixture loads the scene and steps once,
 * so tests begin after the widgets' first frame. Most of the checks read a value partway through
 * an animation, and their bounds follow from the fade times and rates set in the scene or passed
 * in the call. The tests of the hint also compare the hand's place with the static function that
 * computes its path.
 */
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "framework/SingletonTimer.h"
#include "support/EngineTest.h"
#include "ui/hud/HealthBarUI.h"
#include "ui/hud/OverheadText.h"
#include "ui/hud/Register.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UITimer.h"

namespace topfloor {
namespace {

/// The agent's bars, a text over it, and the canvas's countdowns.
class WorldWidgets : public EngineTest {
protected:
    // Classes, material and countdown template come before LoadScene, as the scene refers to them
    // by name. The hint's label starts with an alpha of 0 and its loop with 80 hex, about 0.5, and
    // the test of the hint relies on both.
    WorldWidgets() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        Write("assets/test/bar.yaml", "Material: {shader: Unlit, colors: {_Color: 44dd66}}");
        Write("templates/test/countdown.yaml", R"(
            name: Countdown
            RectTransform: {sizeDelta: [90, 90]}
            UITimer: {backImage: Back, fillImage: Fill}
            children:
              - {name: Back, RectTransform: {}, Image: {}}
              - {name: Fill, RectTransform: {}, Image: {type: Filled, fillMethod: Radial360}}
        )");
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Bars, at: [0, 2, 0],
             HealthBarUI: {barBack: Back, bars: [{mat: test/bar, bar: Health}, {mat: test/bar, bar: HealthTrail},
                                                  {mat: test/bar, bar: Armor}, {mat: test/bar, bar: ArmorTrail}]},
             children: [{name: Back, scale: [1, 0.1, 1], SpriteRenderer: {}},
                        {name: Health, SpriteRenderer: {}}, {name: HealthTrail, SpriteRenderer: {}},
                        {name: Armor, SpriteRenderer: {}}, {name: ArmorTrail, SpriteRenderer: {}}]},
            {name: Over, OverheadText: {textMesh: Text, icon: Icon, fadeTime: 0.5, upShiftHeight: 1},
             children: [{name: Rise, at: [0, 2, 0], children: [{name: Text, TextMesh: {}}]},
                        {name: Icon, SpriteRenderer: {}}]},
            {name: Canvas, RectTransform: {}, Canvas: {},
             UITimerManager: {canvasRect: Canvas, timerPrefab: {template: test/countdown}},
             children: [{name: Menu, RectTransform: {},
                         UIGameMenu: {tutorGroup: Hint, holdLabel: Label, hand: Hand, loop: Loop, fadeAmpl: 0,
                                     holdColorDark: ffffff},
                         children: [{name: Hint, RectTransform: {}, CanvasGroup: {}, children: [
                             {name: Label, RectTransform: {}, Text: {color: ffffff00}},
                             {name: Hand, RectTransform: {anchoredPosition: [10, 20]}, Image: {}},
                             {name: Loop, RectTransform: {}, Image: {color: ffffff80}}]}]}]}])");
        Step();
        bars = Get<HealthBarUI>("Bars");
        text = Get<OverheadText>("Over");
    }

    // The index is one of HealthBarUI's constants and picks from the list the scene gives in the
    // order Health, HealthTrail, Armor, ArmorTrail.
    float Fill(int index) const { return bars->Bars()[index].fill; }
    static float TextAlpha() { return Get<TextMesh>("Text")->Alpha(); }

    Ref<HealthBarUI> bars;
    Ref<OverheadText> text;
};

TEST_F(WorldWidgets, TheTrailFollowsTheHealthBarDownAndJumpsUpWithIt) {
    // The health bar takes its new value within the call, before a frame runs. Its trail is left
    // at 1 and closes the gap over the following frames.
    bars->UpdateHealth(0.5f, 0);
    EXPECT_FLOAT_EQ(Fill(HealthBarUI::health), 0.5f);
    Step();
    const float early = Fill(HealthBarUI::healthTrail);
    EXPECT_LT(early, 1);
    EXPECT_GT(early, 0.5f) << "the trail shrinks over several frames";
    // Exact equality afterwards means the trail must land on the bar's value and not merely come
    // close to it.
    Play(1);
    EXPECT_FLOAT_EQ(Fill(HealthBarUI::healthTrail), 0.5f) << "and rests exactly on the bar";
    EXPECT_NEAR(Get<Transform>("Health")->LocalScale().x, 0.5f, 1e-4f);
    EXPECT_LT(Get<Transform>("Health")->Position().x, Get<Transform>("Back")->Position().x)
        << "a shorter bar slides towards -x";

    // A rise has no trailing phase. Health goes from 0.5 to 0.8 and armour from 0 to 0.3, and both
    // trails match their bars after one frame.
    bars->UpdateHealth(0.8f, 0.3f);
    Step();
    EXPECT_FLOAT_EQ(Fill(HealthBarUI::healthTrail), 0.8f) << "it jumps up with the bar in the same frame";
    EXPECT_FLOAT_EQ(Fill(HealthBarUI::armorTrail), 0.3f);
}

TEST_F(WorldWidgets, TheBarsFadeOnceAndAppearAtOnce) {
    // Reads the armour bar as a sample of the four; the back is a separate sprite and gets its own
    // check.
    const auto alpha = [] { return Get<SpriteRenderer>("Armor")->GetColor().a; };
    bars->AppearHealth();
    EXPECT_FALSE(bars->Faded()) << "appearing while shown does nothing";
    bars->FadeHealth();
    Play(0.15f);
    // Called halfway through the fade of 0.3 s. At 0.35 s the first fade is over, while one
    // restarted here would have run for just 0.2 s and still be visible.
    bars->FadeHealth();
    const float midway = alpha();
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 1);
    Play(0.2f);
    EXPECT_FLOAT_EQ(alpha(), 0) << "one fade of 0.3 s, not restarted by the second call";
    EXPECT_FLOAT_EQ(Get<SpriteRenderer>("Back")->GetColor().a, 0);

    bars->AppearHealth();
    // Checked without a frame in between, so appearing has no fade of its own.
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_FALSE(bars->Faded());
}

TEST_F(WorldWidgets, AnOverheadTextOfLowerPriorityWaitsUntilTheCurrentOneIsOver) {
    EXPECT_EQ(text->Priority(), -1) << "with no text to show, it has cleared itself";
    text->SetText(5, "+10", {1, 1, 1, 1}, 1);
    // Priority 1 is below the 5 on show, so the text is refused. It isn't queued either: once
    // "+10" ends, the text object is switched off and the priority is back at -1.
    text->SetText(1, "+2", {1, 1, 1, 1}, 1);
    EXPECT_EQ(Get<TextMesh>("Text")->GetText(), "+10");
    // Of a life of 1 s, 0.3 s is left, and 0.3 / 0.5 gives an alpha of 0.6. The rise uses the same
    // share: 0.4 of the shift of 1 on top of the resting height of 2.
    Play(0.7f);
    EXPECT_NEAR(TextAlpha(), 0.3f / 0.5f, 0.05f) << "it fades during its last 0.5 s";
    EXPECT_NEAR(Get<Transform>("Rise")->LocalPosition().y, 2 + (1 - 0.6f), 0.05f) << "and rises";
    Play(0.5f);
    EXPECT_EQ(text->Priority(), -1);
    EXPECT_FALSE(Named("Text").IsActiveSelf());
    // Even the lowest priority is accepted now, as -1 is equal to the idle value and not below it.
    // With 0.25 s of life against a fade of 0.5 s, the alpha begins at no more than about a half.
    text->SetText(-1, "any", {1, 1, 1, 1}, 0.25f);
    EXPECT_EQ(Get<TextMesh>("Text")->GetText(), "any");
    Step();
    EXPECT_LT(TextAlpha(), 1) << "a life shorter than the fade is faint from the start";
}

TEST_F(WorldWidgets, ABlinkingCountdownBlinksInItsLastSecondAndAHalf) {
    auto timer = SingletonTimer::AddTimer(3, {&*text, [] {}});
    Ref<UITimer> countdown = UITimerManager::AddTimer(Vec3(0), timer);
    countdown->SetupVisual(true, false, true, {1, 0, 0, 1});
    const Image& fill = *Named("Countdown").FindChild("Fill")->GetComponent<Image>();
    Step();
    EXPECT_GT(fill.FillAmount(), 0.95f) << "a reversed countdown starts full";
    // Stops just before the 1.5 s mark of a timer of 3 s, where the fill must still be steadily
    // shown.
    Play(1.4f);
    EXPECT_TRUE(fill.IsEnabled());
    std::vector<bool> shown;
    // Eight samples 0.17 s apart run from about 1.57 s to 2.76 s, inside the blinking part and
    // short of the end. The phase isn't fixed, so the test asks just that both shown and hidden
    // occur.
    for (int i = 0; i < 8; ++i) {
        Play(0.17f);
        shown.push_back(fill.IsEnabled());
    }
    EXPECT_NE(std::count(shown.begin(), shown.end(), true), 0);
    EXPECT_NE(std::count(shown.begin(), shown.end(), false), 0);
    Play(0.5f);
    // The reference turns false once its object is destroyed, which happens as the timer passes 3
    // s.
    EXPECT_FALSE(countdown) << "gone once its timer has finished";
}

TEST_F(WorldWidgets, TheHintShowsWithTheDisplayAndFadesOnceThePlayerHolds) {
    UIGameMenu& menu = *Get<UIGameMenu>("Menu");
    const auto alpha = [] { return Get<Text>("Label")->GetColor().a; };
    Play(0.5f);
    EXPECT_EQ(alpha(), 0) << "nothing shows before play begins";
    menu.Appear();
    // At 4.5 a second, 0.1 s gives about 0.45. Full opacity takes about 0.22 s, so after 0.4 s the
    // value must have been held at 1 instead of running past it.
    Play(0.1f);
    EXPECT_GT(alpha(), 0.3f);
    EXPECT_LT(alpha(), 0.6f) << "4.5 a second";
    Play(0.3f);
    EXPECT_EQ(alpha(), 1) << "it lands on 1 exactly";
    EXPECT_NEAR(Get<Image>("Loop")->Alpha(), 0.5f, 0.01f) << "the track keeps its own opacity";
    // Subtracts the anchored position given in the scene, which leaves the offset that the path
    // function yields for the time since the scene was loaded.
    const Vec2 hand = Get<RectTransform>("Hand")->AnchoredPosition() - Vec2(10, 20);
    EXPECT_THAT(hand,
                IsNear2(UIGameMenu::FromTimeToLoopPos(Time::SinceSceneLoad(), 1.7f, 61.952385f, 68.36605f), 1e-2f))
        << "the hand circles the figure eight about where it stood";

    menu.hideTutor = true;
    Play(0.3f);
    EXPECT_EQ(alpha(), 0);
    // Called twice on purpose: the second call, made while the first is still taking effect, must
    // do no harm.
    menu.DisableTutor(false);
    menu.DisableTutor(false);
    Play(0.3f);
    EXPECT_FALSE(Named("Hand").IsActiveSelf()) << "switched off for good";
    EXPECT_TRUE(menu.TutorHidden());
}

TEST_F(WorldWidgets, TheHandsFigureEightSwingsOnceAcrossForTwiceUpAndDown) {
    // A quarter of the full swing: 1.7 times this time is half of pi. The checked points fit x = 2
    // * 61.95 * cos(a) and y = -68.37 * sin(2a) with a = 1.7 * time. The hand starts far right at
    // 123.9, crosses the centre at a quarter, and is at its lowest halfway there.
    const float quarter = 3.14159265f / 2 / 1.7f;
    EXPECT_THAT(UIGameMenu::FromTimeToLoopPos(0, 1.7f, 61.952385f, 68.36605f), IsNear2({123.90477f, 0}));
    EXPECT_THAT(UIGameMenu::FromTimeToLoopPos(quarter, 1.7f, 61.952385f, 68.36605f), IsNear2({0, 0}, 1e-2f));
    EXPECT_THAT(UIGameMenu::FromTimeToLoopPos(quarter / 2, 1.7f, 61.952385f, 68.36605f).y,
                testing::FloatNear(-68.36605f, 1e-2f));
}

} // namespace
} // namespace topfloor
