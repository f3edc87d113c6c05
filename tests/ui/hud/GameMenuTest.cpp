/*
 * Builds the game_menu and boss_bar templates in a small scene and samples their effects at chosen
 * moments: count bumps, kill words, the screen flash, messages and the boss bar. Calls go to
 * `menu` or to a part found by object name, and the outcome is read from the scene's images, texts
 * and transforms. Many checks depend on the time since the scene was built or since the last call,
 * so the order and length of the Play calls matter.
 */
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/AmmoCounterNode.h"
#include "ui/hud/Register.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIGameMenu.h"
#include "ui/hud/UIGoalCounter.h"
#include "ui/hud/UIWeaponButtonNode.h"

namespace topfloor {
namespace {

/// The game's own heads-up display on a canvas of its own.
class GameMenu : public EngineTest {
protected:
    GameMenu() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Canvas, RectTransform: {}, Canvas: {referenceResolution: [1080, 1920]},
             children: [{template: hud/game_menu, active: true}, {template: hud/boss_bar, active: true}]}])");
        Step();
        menu = Get<UIGameMenu>("GameMenu");
    }

    // Goes by label order, not by the order of the calls, and skips a label whose Text is
    // disabled, whatever text it still holds.
    static std::vector<std::string> WordsShown() {
        std::vector<std::string> shown;
        for (const char* label : {"Word1", "Word2", "Word3"}) {
            if (Get<Text>(label)->IsEnabled()) shown.push_back(Get<Text>(label)->GetText());
        }
        return shown;
    }

    Ref<UIGameMenu> menu;
};

TEST_F(GameMenu, TheGoalCounterBumpsTicksAndKeepsTheSkullOnceShown) {
    Named("GoalCounter").SetActive(true);
    UIGoalCounter& counter = *Get<UIGoalCounter>("GoalCounter");
    const Transform& count = *Get<Transform>("Count");
    int ended = 0;
    for (const char* left : {"3", "2"}) {
        counter.SetCounterText(left);
        // The scale jumps to 1.3 within the call, is still above 1 after 0.3 s, and is back at 1
        // by 0.65 s.
        counter.StartTextAnim({unbound, [&ended] { ++ended; }});
        EXPECT_NEAR(count.LocalScale().x, 1.3f, 1e-4f);
        Play(0.3f);
        EXPECT_GT(count.LocalScale().x, 1);
        Play(0.35f);
        EXPECT_NEAR(count.LocalScale().x, 1, 1e-4f);
    }
    EXPECT_EQ(Get<Text>("Count")->GetText(), "2");
    EXPECT_EQ(ended, 2) << "each bump tells its end";
    counter.StartTextAnim();
    Play(0.7f);

    // Blinking: two blinks stop together, and the count gets its own colour back.
    const Color own = Get<Text>("Count")->GetColor();
    counter.StartBlinking();
    counter.StartBlinking();
    EXPECT_NE(Get<Text>("Count")->GetColor(), own);
    // One stop answers two starts; the wait gives a blink left running time to change the colour
    // again.
    counter.StopBlinking();
    Play(1);
    EXPECT_EQ(Get<Text>("Count")->GetColor(), own);

    // Keeps the tick's picture, because SkullAppears puts another sprite on the same Image;
    // TickAppears must not bring this one back.
    const Ref<Sprite> tick = Get<Image>("Tick")->GetSprite();
    counter.SkullAppears();
    Play(0.6f);
    EXPECT_TRUE(Named("Tick").IsActiveSelf());
    EXPECT_FLOAT_EQ(Get<Image>("Tick")->Alpha(), 1);
    EXPECT_NEAR(Get<Transform>("Tick")->LocalScale().x, 1, 1e-4f);
    EXPECT_FLOAT_EQ(Get<Text>("Count")->Alpha(), 0) << "the count gives way";
    counter.TickAppears();
    EXPECT_NE(Get<Image>("Tick")->GetSprite(), tick) << "the skull stays";
}

TEST_F(GameMenu, KillWordsTakeTurnsOnTheirLabelsAndAreDroppedWhenAllAreBusy) {
    menu->ShowComboKillWord("EARLY", {1, 0, 0, 1}, false);
    EXPECT_TRUE(WordsShown().empty()) << "in the first 2 s every label counts as just used";

    Play(2.1f);
    const Vec2 rest = Get<RectTransform>("Word1")->AnchoredPosition();
    for (const char* word : {"DOUBLE", "TRIPLE", "QUADRA", "PENTA"}) {
        // One word per frame fills Word1 to Word3 in turn, and PENTA finds none free. The last
        // argument is true for TRIPLE alone, which is why Word2 has the larger font.
        menu->ShowComboKillWord(word, {1, 0.8f, 0, 1}, std::string_view(word) == "TRIPLE");
        Step();
    }
    EXPECT_THAT(WordsShown(), testing::ElementsAre("DOUBLE", "TRIPLE", "QUADRA")) << "three labels, the fourth dropped";
    EXPECT_EQ(Get<Text>("Word2")->FontSize(), 136);
    EXPECT_EQ(Get<Text>("Word1")->FontSize(), 96);
    Play(1);
    EXPECT_GT(Get<RectTransform>("Word1")->AnchoredPosition().y, rest.y + 200) << "rising";
    Play(0.6f);
    EXPECT_TRUE(WordsShown().empty()) << "faded out by 1.5 s";
    // More than 2 s have passed since DOUBLE took Word1 once this wait ends, so the label is free
    // again.
    Play(0.5f);
    EXPECT_THAT(Get<RectTransform>("Word1")->AnchoredPosition(), IsNear2(rest)) << "and back in place for the next";
    menu->ShowComboKillWord("AGAIN", {1, 1, 1, 1}, false);
    EXPECT_THAT(WordsShown(), testing::ElementsAre("AGAIN"));
}

TEST_F(GameMenu, AKillWordBeforeTheDisplayFirstShowsWaitsForAFreeLabel) {
    LoadScene(R"([{name: Canvas, RectTransform: {}, Canvas: {referenceResolution: [1080, 1920]},
                   children: [{template: hud/game_menu, active: false}]}])");
    // The new display is looked up by name, as `menu` was taken from the earlier scene. It is
    // still inactive here, so the call must cope with a display that has not yet been switched on.
    Get<UIGameMenu>("GameMenu")->ShowComboKillWord("EARLY", {1, 0, 0, 1}, true);
    Named("GameMenu").SetActive(true);
    Play(2.1f);
    Get<UIGameMenu>("GameMenu")->ShowComboKillWord("LATER", {1, 0, 0, 1}, true);
    EXPECT_THAT(WordsShown(), testing::ElementsAre("LATER"));
}

TEST_F(GameMenu, AKillFlashesTheScreenUnlessTheLastFlashIsStillFading) {
    const Ref<Image> flash = Get<Image>("Flash");
    menu->FlashScreen();
    EXPECT_TRUE(flash->IsEnabled());
    EXPECT_FLOAT_EQ(flash->Alpha(), 0.2f);
    Play(0.2f);
    // At 0.2 s the first flash is still fading, so this call ends it and starts no new one. The
    // later flash shows that a fade is over within 0.4 s.
    menu->FlashScreen();
    EXPECT_FALSE(flash->IsEnabled()) << "ending the fading flash switches the picture off again";
    Play(0.4f);
    EXPECT_FALSE(flash->IsEnabled());
    menu->FlashScreen();
    EXPECT_TRUE(flash->IsEnabled());
    Play(0.4f);
    EXPECT_FALSE(flash->IsEnabled());
    EXPECT_FLOAT_EQ(flash->Alpha(), 0);
}

TEST_F(GameMenu, AFlyingMessageShowsItsTextAndIsGoneAfterThreeSeconds) {
    menu->SetFlyingMessage(Vec3(0), "KILL THEM ALL FIRST");
    Step();
    // The reference tests false once the object is destroyed, which is how the message's end is
    // seen: still there at about 2.9 s, gone by 3.1 s.
    const Ref<SceneObject> message(&Named("Messages").GetTransform().Child(0).GetObject());
    EXPECT_EQ(message->GetComponentInChildren<Text>()->GetText(), "KILL THEM ALL FIRST");
    EXPECT_THAT(Vec2(message->GetTransform().LocalPosition()), IsNear2({0, 320}));
    Play(2.9f);
    EXPECT_TRUE(message);
    Play(0.2f);
    EXPECT_FALSE(message);
}

TEST_F(GameMenu, HidingTheWeaponButtonTakesTheShotsAwayToo) {
    // Both are switched on first, so the checks below can pass only through HideButton.
    Named("WeaponButton").SetActive(true);
    Named("AmmoCounter").SetActive(true);
    menu->HideButton(true);
    EXPECT_FALSE(Named("WeaponButton").IsActiveSelf());
    EXPECT_FALSE(Named("AmmoCounter").IsActiveSelf());
}

TEST_F(GameMenu, TheBossBarJumpsAtAHitWhileItsTrailSlidesAfterAndOverlappingPulsesSettle) {
    UIBossHPBar& bar = *Get<UIBossHPBar>("BossBar");
    bar.SetHealth(10, 10, false);
    Play(1);
    bar.SetHealth(5, 10, true);
    EXPECT_FLOAT_EQ(Get<Image>("Fill")->FillAmount(), 0.5f);
    // The trail starts at 1 with a gap of 0.5 to close; four frames are enough to halve it, which
    // puts the trail below 0.75.
    Step(4);
    const float trail = Get<Image>("Trail")->FillAmount();
    EXPECT_GT(trail, 0.5f);
    EXPECT_LT(trail, 0.75f) << "the gap halves in three or four frames";
    EXPECT_GT(Get<Transform>("BossBar")->LocalScale().x, 1) << "the hit swells the bar";
    // Comes four frames after the first hit, while its pulse still swells the bar.
    bar.SetHealth(4, 10, true);
    Play(1);
    EXPECT_NEAR(Get<Image>("Trail")->FillAmount(), 0.4f, 1e-3f);
    EXPECT_NEAR(Get<Transform>("BossBar")->LocalScale().x, 1, 1e-4f) << "both pulses end at rest";
}

} // namespace
} // namespace topfloor
