/*
 * Opens the main menu over a small level and checks that a tap starts play once, that the prompt
 * pulses, and that the settings gear keeps its tap to itself. SetUp hooks counters to the start
 * and close events before the menu appears, and the tests compare those counters around each tap.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelStart.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UIMainMenu2.h"

namespace topfloor {
namespace {

/// The menu over a bare level: its start, the agent, and the camera that pulls out under the menu.
class MainMenu : public MenuFixture {
protected:
    void SetUp() override {
        LoadScreens("{template: ui/menus/main_menu}", R"(
            {name: Start, LevelStart: {}},
            {name: Rig, CameraController2: {armTransform: Rig/Arm, cameraObj: Rig/Arm/Camera},
             children: [{name: Arm, turn: [55, 0, 0], children: [{name: Camera, Camera: {}}]}]},
            {name: Connector, GameConnector: {}},
            {name: Agent, Rigidbody: {}, CapsuleCollider: {}, Character: {}})");
        LevelStart::instance->EventGameStart += {unbound, [this] { ++starts; }};
        menu = Get<UIMainMenu2>("MainMenu");
        menu->EventClose += {unbound, [this] { ++closes; }};
        menu->GetObject().SetActive(true);
        menu->Appear();
        Step();
    }

    Ref<UIMainMenu2> menu;
    int starts = 0;
    int closes = 0;
};

TEST_F(MainMenu, ATapStartsTheLevelOnceWhileTheMenuFadesAway) {
    // Compared with the count before the tap, not with 0, so starts raised during SetUp don't
    // matter.
    const int before = starts;
    Tap({540, 1000});
    EXPECT_EQ(starts, before + 1) << "the level starts at once";
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(Active("MainMenu")) << "still fading";
    EXPECT_LT(Get<CanvasGroup>("MainMenu")->Alpha(), 1);

    // The menu is still active at this point, so it has to ignore taps while it fades instead of
    // relying on being switched off.
    Tap({540, 1000});
    EXPECT_EQ(starts, before + 1) << "a second tap on the fading menu starts nothing";
    EXPECT_EQ(closes, 1);
    Play(0.2f);
    EXPECT_FALSE(Active("MainMenu")) << "gone when the 0.2 s fade ends";
}

TEST_F(MainMenu, ThePromptPulsesAroundItsRestingOpacity) {
    // The limits start at the far ends of the alpha range, so the first frame replaces both.
    float lowest = 1;
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        const float alpha = GetAt<Text>("Prompt/Label")->Alpha();
        lowest = std::min(lowest, alpha);
        highest = std::max(highest, alpha);
    }
    // The pulse swings 0.25 either way about 0.7, from 0.45 to 0.95. The 120 frames have to cover
    // both ends of it.
    EXPECT_NEAR(lowest, 0.7f - 0.25f, 0.02f);
    EXPECT_NEAR(highest, 0.7f + 0.25f, 0.02f);
}

TEST_F(MainMenu, TheSettingsGearOverTheMenuDoesNotStartTheLevel) {
    const int before = starts;
    TapOn("Settings/Gear");
    EXPECT_EQ(starts, before);
    EXPECT_TRUE(Active("Settings/Vibro")) << "the gear took the tap and opened the panel";
}

} // namespace
} // namespace topfloor
