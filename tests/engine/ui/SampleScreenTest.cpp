/*
 * Loads a whole screen from inline scene text, taps it, then draws it and checks the picture and
 * the text layout. The tap comes first and needs only a stepped scene, while the pixel and
 * draw-call checks read what the draw leaves behind. The sprites are the game's own files, so a
 * change to their art or borders can move these results.
 */
#include "InterfaceTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace topfloor {
namespace {

using SampleScreen = InterfaceTest;

/// The game's own sprites, a sliced card, texts with outlines, fills and a button, as a result screen would use them.
TEST_F(SampleScreen, TheShippedSpritesMakeAScreenThatTakesATap) {
    // The tap and pixel positions below are in screen pixels, while the scene's sizes are in
    // canvas units, two to a pixel on this screen. The 520 by 200 button raised by 180 therefore
    // covers x 140 to 400 and y 90 to 190, counted from the bottom left.
    UseScreen(540, 960, true);
    // The card's rows ask for 130, 140, 120, 60 and 200, and their four gaps for 40 each. That is
    // 810 of the card's 1000 units before padding, so a new row has little room.
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {}
          children:
            - name: Shade
              RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
              Image: {color: 24306acc}
            - name: Card
              RectTransform: {sizeDelta: [860, 1000], anchoredPosition: [0, 80]}
              Image: {type: Sliced, sprite: {file: ui/card, border: [60, 60, 60, 60]}}
              VerticalLayoutGroup: {padding: [60, 60, 70, 60], spacing: 40, childAlignment: UpperCenter, childControlWidth: true, childControlHeight: true, childForceExpandHeight: false}
              children:
                - name: Title
                  RectTransform: {}
                  LayoutElement: {preferredHeight: 130}
                  Text: {text: 'CONTRACT <color=ffc93c>2</color>', fontSize: 110, alignment: MiddleCenter, color: ffffff, outlineWidth: 6, outlineColor: 1b2340}
                - name: Subtitle
                  RectTransform: {}
                  LayoutElement: {preferredHeight: 140}
                  Text: {text: 'Все цели устранены · 目标已清除', bestFit: true, minSize: 20, maxSize: 60, alignment: MiddleCenter, color: 5a6480}
                - name: Reward
                  RectTransform: {}
                  LayoutElement: {preferredHeight: 120}
                  HorizontalLayoutGroup: {spacing: 20, childAlignment: MiddleCenter, childForceExpandWidth: false}
                  children:
                    - {name: Coin, RectTransform: {sizeDelta: [110, 110]}, Image: {sprite: icons/coin, preserveAspect: true}}
                    - {name: Amount, RectTransform: {sizeDelta: [300, 110]}, Text: {text: '1 250', fontSize: 90, alignment: MiddleLeft, color: ffc93c, outlineWidth: 5, outlineColor: 8a4a06}}
                - name: Progress
                  RectTransform: {}
                  LayoutElement: {preferredHeight: 60}
                  Image: {color: dfe4ee}
                  children:
                    - {name: ProgressFill, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}, Image: {type: Filled, fillMethod: Horizontal, fillAmount: 0.65, color: 4fc3f7}}
                - name: Timer
                  RectTransform: {}
                  LayoutElement: {preferredHeight: 200}
                  children:
                    - {name: Ring, RectTransform: {sizeDelta: [200, 200]}, Image: {sprite: ui/radial, type: Filled, fillAmount: 0.7, color: ff5a4f}}
            - name: Play
              RectTransform: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 180], sizeDelta: [520, 200]}
              Image: {type: Sliced, sprite: {file: ui/button, border: [70, 60, 70, 60]}}
              Button: {}
              children:
                - {name: Label, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, -20], anchoredPosition: [0, 10]}, Text: {text: PLAY, fontSize: 100, alignment: MiddleCenter, outlineWidth: 6, outlineColor: 23843a, raycastTarget: false}}
    )");
    Step();
    int taps = 0;
    Get<Button>("Play")->EventClick += {unbound, [&taps] { ++taps; }};
    // The middle of the button, which is also where its label lies.
    Tap({270, 140});
    EXPECT_EQ(taps, 1);

    Draw();
    Save("sample-screen");
    // Ten pixels inside the button's left edge, clear of the centred label, whose white fill would
    // spoil the colour test.
    const glm::u8vec4 button = PixelAt(150, 120);
    // Adding 40 promotes the byte to int, so a red of 230 gives 270 and does not wrap round to 14.
    EXPECT_GT(button.g, button.r + 40) << "the button's green";
    EXPECT_TRUE(Get<Text>("Subtitle")->Laid().fits);
    // 60 is the subtitle's maxSize, so a smaller size proves that best fit had to shrink the text.
    EXPECT_LT(Get<Text>("Subtitle")->Laid().fontSize, 60);
    // A ceiling with room to spare, not an exact count.
    EXPECT_LT(Use<Canvases>().DrawCallsOfLastFrame(), 30);
}

} // namespace
} // namespace topfloor
