/*
 * Plays presses, drags and lifts at fixed screen points and measures the scale and place of the
 * face objects that the buttons animate. The first test runs one gesture through a table of button
 * kinds and states; the other two time the automatic pulse through BtnPressed and the face's
 * scale. Pulse settings are plain fields, so the tests call UpdateButton after changing them. The
 * time scale is global, so a test that changes it sets it back to 1.
 */
#include "engine/core/Time.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/RectTransform.h"
#include "framework/Register.h"
#include "ui/hud/Register.h"
#include "ui/hud/UIButton.h"

namespace topfloor {
namespace {

/// Two buttons side by side, of each kind, whose faces are what they scale.
class Buttons : public InterfaceTest {
protected:
    // The canvas centre is at (540, 960) on the 1080 by 1920 screen, so the buttons at -300, 0 and
    // 300 are centred on x 240, 540 and 840. They reach 100 up and down, which leaves y 300 clear
    // of them.
    static constexpr Vec2 onButton{240, 960};
    static constexpr Vec2 onShaky{540, 960};
    static constexpr Vec2 onFalling{840, 960};
    static constexpr Vec2 offBoth{540, 300};

    void SetUp() override {
        // The classes are registered before LoadScene, since the scene text asks for UIButton and
        // UIButtonFalling by name.
        RegisterFramework(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        UseScreen(1080, 1920);
        LoadScene(R"(
            - name: Screen
              RectTransform: {}
              Canvas: {}
              children:
                - name: Play
                  RectTransform: {anchoredPosition: [-300, 0], sizeDelta: [260, 200]}
                  Image: {}
                  UIButton: {scaleObjects: [Face]}
                  children:
                    - {name: Face, RectTransform: {anchoredPosition: [0, 10], sizeDelta: [280, 180]},
                       Image: {raycastTarget: false}}
                - name: Shaky
                  RectTransform: {sizeDelta: [260, 200]}
                  Image: {}
                  UIButton: {scaleObjects: [ShakyFace], scaleIfDisabled: true}
                  children:
                    - {name: ShakyFace, RectTransform: {}, Image: {raycastTarget: false}}
                - name: Fall
                  RectTransform: {anchoredPosition: [300, 0], sizeDelta: [260, 200]}
                  Image: {}
                  UIButtonFalling: {scaleObjects: [FallFace]}
                  children:
                    - {name: FallFace, RectTransform: {}, Image: {raycastTarget: false}}
        )");
        Step();
    }

    static float Scale(std::string_view face) { return Get<Transform>(face)->LocalScale().x; }
};

TEST_F(Buttons, AFingerDipsTheFaceAndItSpringsBackAsTheKindOfButtonSays) {
    struct Case {
        const char* what;
        Vec2 at;
        const char* face;
        bool interactable;
        float timeScale;
        // Face scale 0.25 s after the press, 1 s after the finger leaves, and 1 s after it lifts.
        // A draggedOff of 1 also decides that the face is set askew before the lift.
        float pressed, draggedOff, lifted;
    };
    const Case cases[] = {
        {"a button", onButton, "Face", true, 1, 0.9f, 1, 1},
        {"a button in a paused game", onButton, "Face", true, 0, 0.9f, 1, 1},
        {"a falling button, kept down off its face", onFalling, "FallFace", true, 1, 0.9f, 0.9f, 1},
        {"a button that cannot be used", onButton, "Face", false, 1, 1, 1, 1},
        {"a button that cannot be used and shakes", onShaky, "ShakyFace", false, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Shaky is the button with scaleIfDisabled set, and its one case has it disabled, so the
        // place alone tells that a shake is due.
        const bool shakes = c.at == onShaky;
        // All three are set in each case, so no case inherits a disabled button from the one
        // before.
        Get<UIButton>("Play")->SetInteractable(c.interactable);
        Get<UIButton>("Shaky")->SetInteractable(c.interactable);
        Get<UIButtonFalling>("Fall")->SetInteractable(c.interactable);
        // The paused case expects the same sizes as the running one, so press and spring-back must
        // not depend on scaled time.
        Time::SetScale(c.timeScale);
        RectTransform& face = *Get<RectTransform>(c.face);
        const Vec2 rest = face.AnchoredPosition();

        Press(c.at);
        Play(0.25f);
        EXPECT_NEAR(Scale(c.face), c.pressed, 1e-3f);
        if (shakes) {
            EXPECT_GT(glm::distance(face.AnchoredPosition(), rest), 0.5f) << "it shakes where it stands";
        } else {
            EXPECT_THAT(face.AnchoredPosition(), IsNear2(rest));
        }
        MoveTo(offBoth);
        Play(1);
        EXPECT_NEAR(Scale(c.face), c.draggedOff, 1e-3f);
        EXPECT_THAT(face.AnchoredPosition(), IsNear2(rest)) << "a shake ends where it began";
        // A face left askew still springs back when the finger lifts, whether or not the button can be used.
        if (c.draggedOff == 1) face.SetLocalScale(Vec3(0.5f));
        Lift();
        Play(1);
        EXPECT_NEAR(Scale(c.face), c.lifted, 1e-3f);
        Time::SetScale(1);
    }
}

TEST_F(Buttons, ThePulsePressesAnIdleButtonButNeverOneAFingerHolds) {
    const Ref<UIButton> play = Get<UIButton>("Play");
    play->autoScaleOffset = 0;
    play->autoScaleTime = 1;
    play->autoScale = true;
    play->UpdateButton();
    EXPECT_TRUE(play->AutoScaleChecking());
    // The first beat is due after a second: a dip for 0.2 s, then the spring back.
    Play(0.9f);
    EXPECT_NEAR(Scale("Face"), 1, 1e-3f);
    Play(0.25f);
    EXPECT_NEAR(Scale("Face"), 0.9f, 1e-3f);
    EXPECT_TRUE(play->BtnPressed());
    Play(0.7f);
    EXPECT_NEAR(Scale("Face"), 1, 0.02f);
    EXPECT_FALSE(play->BtnPressed());

    // Held through two beats, it stays down: the pulse waits instead of releasing it.
    Press(onButton);
    Play(2.2f);
    EXPECT_NEAR(Scale("Face"), 0.9f, 1e-3f);
    Lift();
    Play(0.8f);

    // Switched off, it rests at once and beats no more.
    play->autoScale = false;
    play->scaleReference = 1.2f;
    play->UpdateButton();
    EXPECT_NEAR(Scale("Face"), 1.2f, 1e-3f);
    EXPECT_FALSE(play->AutoScaleChecking());
    bool beat = false;
    // 180 frames are 3 s, long enough for a beat at the 1 s setting to show if the pulse were
    // still running.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        beat = beat || play->BtnPressed();
    }
    EXPECT_FALSE(beat);
    EXPECT_NEAR(Scale("Face"), 1.2f, 1e-3f);

    // A paused game holds the pulse between beats.
    play->scaleReference = 1;
    play->autoScale = true;
    play->UpdateButton();
    Time::SetScale(0);
    // At normal speed 3 s would hold a beat; the pulse, unlike a finger's press, stops with the
    // scaled time.
    Play(3);
    EXPECT_FALSE(play->BtnPressed());
    EXPECT_NEAR(Scale("Face"), 1, 1e-3f);
    Time::SetScale(1);
}

TEST_F(Buttons, TheFallingButtonFirstBeatsAfterASecondThenEveryPause) {
    const Ref<UIButtonFalling> fall = Get<UIButtonFalling>("Fall");
    fall->autoscaleTime = 1.5f;
    fall->autoScale = true;
    fall->UpdateButton();
    // When each beat's press begins, in seconds from the switch.
    std::vector<float> beats;
    bool down = false;
    // 300 frames are 5 s: beats fall at about 1, 2.7 and 4.4 s, and a fourth would come at 6.1 s.
    for (int frame = 1; frame <= 300; ++frame) {
        Step();
        // A press lasts many frames, so only the change from up to down is recorded.
        if (fall->BtnPressed() && !down) beats.push_back(static_cast<float>(frame) / 60);
        down = fall->BtnPressed();
    }
    ASSERT_EQ(beats.size(), 3u);
    EXPECT_NEAR(beats[0], 1, 0.05f);
    EXPECT_NEAR(beats[1], 1 + 0.2f + 1.5f, 0.05f);
    EXPECT_NEAR(beats[2], 1 + 2 * (0.2f + 1.5f), 0.05f);
}

} // namespace
} // namespace topfloor
