/*
 * Checks two small visual parts: a glow that flashes a material's colour and lets it settle, and
 * an interface element that takes taps but paints nothing. The glow tests call Activate, play time
 * forward and read the shared outline material, so the colour is seen where a renderer would take
 * it from. The interface test taps first and then samples the drawn screen.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Selectable.h"
#include "framework/GlowScr.h"
#include "framework/NoGraphic.h"
#include "framework/Register.h"

namespace topfloor {
namespace {

// Compares each channel with a small tolerance, since faded colours are computed in floats.
MATCHER_P(ColorIs, expected, "") {
    return std::abs(arg.r - expected.r) < 1e-3f && std::abs(arg.g - expected.g) < 1e-3f &&
           std::abs(arg.b - expected.b) < 1e-3f && std::abs(arg.a - expected.a) < 1e-3f;
}

// These two repeat tarColor ffff00 and endColor 0000ff of the scene below.
const Color flash{1, 1, 0, 1};
const Color settled{0, 0, 1, 1};

class Glow : public EngineTest {
protected:
    Glow() {
        RegisterFramework(Use<ClassRegistry>());
        // Black at first, unlike both glow colours, so neither can match before Activate has
        // worked.
        Write("assets/materials/outline.yaml", "colors: {_Color: 000000}");
        LoadScene(R"([
            {name: Guard, GlowScr: {suluet: materials/outline, tarColor: ffff00, endColor: 0000ff, effect: Sparks},
             children: [{name: Sparks, ParticleSystem: {playOnAwake: false, looping: false}}]}])");
        Step();
        outline = LoadAsset<Material>("materials/outline");
        glow = Get<GlowScr>("Guard");
    }

    Color Outline() const { return outline->MainColor(); }

    Ref<Material> outline;
    Ref<GlowScr> glow;
};

TEST_F(Glow, FlashesHoldsAndSettles) {
    glow->Activate();
    EXPECT_TRUE(Get<ParticleSystem>("Sparks")->IsPlaying());
    // The checks fall at 0.3, 0.5, 0.6 and 1.25 s after activation: flash reached, still held, on
    // its way, settled.
    Play(0.3f);
    EXPECT_THAT(Outline(), ColorIs(flash));
    Play(0.2f);
    EXPECT_THAT(Outline(), ColorIs(flash)) << "holding";
    Play(0.1f);
    EXPECT_THAT(Outline(), testing::Not(ColorIs(flash))) << "settling";
    Play(0.65f);
    EXPECT_THAT(Outline(), ColorIs(settled));
}

TEST_F(Glow, ActivatingAgainDropsTheWaitingFadeAndStartsOver) {
    glow->Activate();
    Play(0.4f);
    glow->Activate();
    Play(0.3f);
    // This is 0.7 s after the first call and 0.3 s after the second. Had the first fade survived,
    // it would have begun 0.2 s ago and changed the colour.
    EXPECT_THAT(Outline(), ColorIs(flash)) << "the first fade, due at 0.5 s, never ran";
    // Leads to 1.15 s after the second call, just before the end of its fade; the next 0.1 s
    // passes it.
    Play(0.85f);
    EXPECT_THAT(Outline(), testing::Not(ColorIs(settled))) << "the new fade is still under way";
    Play(0.1f);
    EXPECT_THAT(Outline(), ColorIs(settled)) << "about 1.2 s after the second flash";
}

class InvisibleElement : public InterfaceTest {
protected:
    void SetUp() override {
        RegisterFramework(Use<ClassRegistry>());
        UseScreen(256, 256, true);
    }
};

TEST_F(InvisibleElement, CatchesTouchesAndDrawsNothing) {
    LoadScene(R"(
        - name: Screen
          RectTransform: {}
          Canvas: {referenceResolution: [256, 256]}
          children:
            - name: Blocker
              RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: 0}
              NoGraphic: {color: ffffff}
              Button: {}
    )");
    Step();
    int clicks = 0;
    Get<Button>("Blocker")->EventClick += {unbound, [&clicks] { ++clicks; }};
    // The blocker is stretched over the whole canvas, so the centre of the 256 by 256 screen lies
    // on it.
    Tap({128, 128});
    EXPECT_EQ(clicks, 1);

    Draw();
    int lit = 0;
    // Every fourth pixel both ways gives 4096 samples. The element's colour is white, so if it
    // were drawn, its red would exceed 128.
    for (int y = 0; y < 256; y += 4) {
        for (int x = 0; x < 256; x += 4) lit += PixelAt(x, y).r > 128;
    }
    EXPECT_EQ(lit, 0);
}

} // namespace
} // namespace topfloor
