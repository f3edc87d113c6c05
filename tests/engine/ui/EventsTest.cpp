/*
 * Moves a simulated finger over buttons, toggles, sliders and scroll views and checks what they
 * report. Finger calls take effect at the next frame, so each is followed by a Step before
 * anything is compared. Scenes bind events to handlers by name, and two small components record
 * what arrives. Positions are screen pixels from the bottom left of a 1080 x 1920 screen, where
 * one canvas unit is one pixel.
 */
#include "InterfaceTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace topfloor {
namespace {

/// Counts what content binds to it by handler name.
class Tally : public Behaviour {
public:
    // The names given here are the ones scenes write in onClick and onValueChanged; renaming one
    // means changing those scenes too.
    static void Describe(Fields<Tally>& fields) {
        fields.AddHandler("Count", &Tally::Count);
        fields.AddHandler("Remember", &Tally::Remember);
    }
    void Count() { ++count; }
    void Remember(bool on) { remembered = on; }

    int count = 0;
    // Empty until the handler first runs, which tells a call with false from no call at all.
    std::optional<bool> remembered;
};

/// Writes down which objects a pressed finger left.
class Leaves : public Behaviour, public IPointerExitHandler {
public:
    static void Describe(Fields<Leaves>&) {}
    void OnPointerExit(PointerEventData&) override { left.push_back(GetObject().Name()); }

    // Shared by all instances, so that the order in which different objects were left is kept in
    // one list. It outlives a test, so a test clears it before use.
    static inline std::vector<std::string> left;
};

class PointerEvents : public InterfaceTest {
protected:
    // The components are registered before any scene is loaded, because the scenes refer to them
    // by name.
    void SetUp() override {
        Register<Tally, Leaves>();
        UseScreen(1080, 1920);
    }
};

TEST_F(PointerEvents, AButtonInsideAMaskTakesTapsOnlyWhereTheMaskShowsIt) {
    // The button hangs 300 units below the bottom of its 400 x 400 window.
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          Tally: {}
          children:
            - name: Window
              RectTransform: {sizeDelta: [400, 400]}
              Image: {}
              Mask: {}
              children:
                - name: Play
                  RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], sizeDelta: [200, 400]}
                  Image: {}
                  Button: {onClick: Count}
    )");
    Step();
    const Ref<Button> play = Get<Button>("Play");
    int heard = 0;
    // A listener added in code is counted beside the handler named in the scene, to show that one
    // click reaches both.
    play->EventClick += {unbound, [&heard] { ++heard; }};
    const Ref<Tally> tally = Get<Tally>("Screen");

    // The window covers y from 760 to 1160, and of the button only the part from 760 to 960 shows
    // in it. So 860 hits, while 700 is on the button but below the window.
    Tap({540, 860});
    EXPECT_EQ(tally->count, 1) << "inside the window";
    EXPECT_EQ(heard, 1);
    Tap({540, 700});
    EXPECT_EQ(tally->count, 1) << "below the window, where the mask hides the button";
    Tap({900, 960});
    EXPECT_EQ(tally->count, 1) << "beside the button";

    // Pressing looks pressed, and a release away from the button is no click.
    Press({540, 860});
    Step();
    EXPECT_TRUE(play->IsPressed());
    EXPECT_NE(Get<Image>("Play")->Tint(), colors::white);
    // The finger leaves the button while still down, so the lift happens elsewhere and the count
    // must stay at 1.
    MoveTo({900, 1500});
    Step();
    Lift();
    Step();
    EXPECT_FALSE(play->IsPressed());
    EXPECT_EQ(Get<Image>("Play")->Tint(), colors::white);
    EXPECT_EQ(tally->count, 1);

    // Neither a button switched off nor one under a group that forbids it takes a tap.
    play->SetInteractable(false);
    Tap({540, 860});
    // Switched on again first, so that the next tap can be refused only by the group on the
    // parent.
    play->SetInteractable(true);
    Named("Window").AddComponent<CanvasGroup>([](CanvasGroup& group) { group.SetInteractable(false); });
    Tap({540, 860});
    EXPECT_EQ(tally->count, 1);
}

TEST_F(PointerEvents, AToggleFlipsAndTellsItsHandlers) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          Tally: {}
          children:
            - name: Sound
              RectTransform: {sizeDelta: [200, 200]}
              Image: {}
              Toggle: {isOn: true, graphic: Tick, onValueChanged: Remember}
              children:
                - {name: Tick, RectTransform: {}, Image: {raycastTarget: false}}
    )");
    Step();
    // The tick lies over the middle of the toggle but is no raycast target, so the tap goes
    // through to the toggle beneath.
    Tap({540, 960});
    EXPECT_FALSE(Get<Toggle>("Sound")->IsOn());
    EXPECT_EQ(Get<Tally>("Screen")->remembered, false);
    EXPECT_FALSE(Get<Image>("Tick")->IsEnabled());
    // The tick follows the new state although no handler is told: the remembered value stays at
    // the false from the tap.
    Get<Toggle>("Sound")->SetIsOnWithoutNotify(true);
    EXPECT_EQ(Get<Tally>("Screen")->remembered, false);
    EXPECT_TRUE(Get<Image>("Tick")->IsEnabled());
}

TEST_F(PointerEvents, ASliderFollowsTheFingerAndMovesItsFill) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          children:
            - name: Volume
              RectTransform: {sizeDelta: [800, 100]}
              Image: {}
              Slider: {fillRect: Fill, minValue: 0, maxValue: 10, wholeNumbers: true, value: 5}
              children:
                - {name: Fill, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}, Image: {raycastTarget: false}}
    )");
    Step();
    const Ref<Slider> volume = Get<Slider>("Volume");
    float heard = -1;
    volume->EventValueChanged += {unbound, [&heard](float value) { heard = value; }};
    // The track runs from x = 140 to 940.
    Press({340, 960});
    Step();
    // Pressing alone sets the value, with no move needed: (340 - 140) / 800 is 0.25, which is 2.5
    // of 10 and rounds up to 3.
    EXPECT_EQ(volume->Value(), 3) << "a quarter along, rounded";
    // Beyond the track's end and even off the screen, so the value has to be clamped to the
    // maximum.
    MoveTo({2000, 960});
    Step();
    EXPECT_EQ(volume->Value(), 10);
    EXPECT_EQ(heard, 10);
    Lift();
    Step();
    // The fill is sized through its anchor: the right anchor is the value's share of the range,
    // here 10 of 10.
    EXPECT_THAT(Get<RectTransform>("Fill")->AnchorMax(), IsNear2({1, 1}));
}

TEST_F(PointerEvents, AFingerThatSlidesOffTellsWhatItLeftInnermostFirst) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          children:
            - name: Panel
              RectTransform: {sizeDelta: [600, 600]}
              Image: {}
              Leaves: {}
              children:
                - {name: Play, RectTransform: {sizeDelta: [200, 200]}, Image: {}, Leaves: {}}
    )");
    Step();
    Leaves::left.clear();
    Press({540, 960});
    Step();
    // The panel covers y from 660 to 1260 and the inner element 860 to 1060, so 1150 leaves the
    // inner one alone and 1700 leaves the panel as well.
    MoveTo({540, 1150});
    Step();
    EXPECT_THAT(Leaves::left, testing::ElementsAre("Play")) << "still on the panel";
    MoveTo({540, 1700});
    Step();
    // A second move outside both must not report them again.
    MoveTo({540, 1800});
    Step();
    EXPECT_THAT(Leaves::left, testing::ElementsAre("Play", "Panel")) << "each is left once";
    Lift();
    Step();
    MoveTo({540, 960});
    Step();
    EXPECT_EQ(Leaves::left.size(), 2u) << "a lifted finger leaves nothing";
}

class Scrolling : public PointerEvents {
protected:
    void SetUp() override {
        // The base set-up comes first, since the scene needs the registered Tally and the screen
        // size.
        PointerEvents::SetUp();
        // A 400 x 400 window onto a list 2000 tall, its top at the window's top.
        LoadScene(R"(
            - name: Screen
              RectTransform: {}
              Canvas: {}
              Tally: {}
              children:
                - name: List
                  RectTransform: {sizeDelta: [400, 400]}
                  Image: {}
                  Mask: {}
                  ScrollRect: {content: Content, horizontal: false}
                  children:
                    - name: Content
                      RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 2000]}
                      children:
                        - name: Item
                          RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 100]}
                          Image: {}
                          Button: {onClick: Count}
        )");
        Step();
    }

    // Zero when the top of the list shows, growing as the content moves up. The list is 2000 tall
    // in a window of 400, so its far end is at 1600.
    float ContentY() const { return Get<RectTransform>("Content")->AnchoredPosition().y; }

    /// Drags finger 0 from `from` by `by` over `frames` frames, and lifts it.
    void Drag(Vec2 from, Vec2 by, int frames) {
        Press(from);
        Step();
        // The finger moves in equal parts, for instance 30 units a frame for 300 over ten frames.
        // Counting from 1 makes the last move land exactly on the target.
        for (int i = 1; i <= frames; ++i) {
            MoveTo(from + by * (static_cast<float>(i) / frames));
            Step();
        }
        Lift();
        Step();
    }
};

TEST_F(Scrolling, ADragMovesTheContentAndInertiaCarriesItOnUntilItSlowsToAStop) {
    // Starting on the button: the scroll view takes the drag, so the button is not clicked.
    Drag({540, 1100}, {0, 300}, 10);
    const float released = ContentY();
    // The content follows the finger one to one inside its range; the tolerance allows for where
    // the drag is taken up.
    EXPECT_NEAR(released, 300, 40);
    EXPECT_EQ(Get<Tally>("Screen")->count, 0);
    EXPECT_GT(Get<ScrollRect>("List")->Velocity().y, 500);

    Play(0.25f);
    const float coasted = ContentY();
    EXPECT_GT(coasted, released + 100);
    Play(5);
    const float settled = ContentY();
    Play(0.5f);
    // Compared exactly: the motion has to come to a real stop, not just become too slow to notice.
    EXPECT_EQ(ContentY(), settled);
    EXPECT_EQ(Get<ScrollRect>("List")->Velocity(), Vec2(0));
    EXPECT_LE(settled, 1600 + 1e-3f) << "it never shows past the list's end for long";
    // Zero is the end of the list, so a value above it shows that friction stopped the content
    // before it got there.
    EXPECT_GT(Get<ScrollRect>("List")->VerticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, ContentPulledPastItsEdgeStretchesLessAndSpringsBack) {
    // The list is at its top already, so pulling down drags the content past its edge into
    // negative positions.
    Drag({540, 1000}, {0, -300}, 10);
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -300) << "it gives less than the finger moved";
    Play(1);
    EXPECT_NEAR(ContentY(), 0, 0.5f);
    EXPECT_NEAR(Get<ScrollRect>("List")->VerticalNormalizedPosition(), 1, 1e-3f);

    // The normalized position is 1 at the top and 0 at the end. Setting it moves the content at
    // once, with no frame in between.
    Get<ScrollRect>("List")->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(ContentY(), 1600, 1e-2f);
}

} // namespace
} // namespace topfloor
