/*
 * Checks that the stains of a pool start hidden, appear one by one and end at their own scale in
 * the colour of the first.
 */
#include "combat/Register.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class BloodStainsTest : public EngineTest {
protected:
    BloodStainsTest() { RegisterCombat(Use<ClassRegistry>()); }
};

TEST_F(BloodStainsTest, StainsSpreadOneAfterAnotherAndGrowIn) {
    LoadScene(R"([{name: Pool, BloodStains: {blood: [A, B, C]}, children: [
        {name: A, scale: 2, SpriteRenderer: {color: 8a0f1e}},
        {name: B, scale: 1, SpriteRenderer: {color: ffffff}},
        {name: C, scale: 1.5, SpriteRenderer: {color: ffffff}}]}])");
    Step();
    for (const char* stain : {"A", "B", "C"}) EXPECT_FALSE(Named(stain).IsActiveSelf()) << stain;

    // After the first frame's wait, one stain every 0.2 s.
    const auto shown = [] {
        int count = 0;
        for (const char* stain : {"A", "B", "C"}) count += Named(stain).IsActiveSelf();
        return count;
    };
    Step();
    EXPECT_EQ(shown(), 1);
    EXPECT_LT(Get<SpriteRenderer>("A")->GetColor().a, 0.5f);
    Play(0.2f);
    EXPECT_EQ(shown(), 2);
    Play(0.2f);
    EXPECT_EQ(shown(), 3);
    // C appeared during the last 0.2 s, so this wait is what the last stain needs to finish
    // growing; A has had about 0.85 s by then.
    Play(0.45f);
    EXPECT_THAT(Get<Transform>("A")->LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(Get<Transform>("C")->LocalScale(), IsNear(Vec3(1.5f)));
    const Color c = Get<SpriteRenderer>("C")->GetColor();
    // C starts out white, so a red of 0x8a / 255, about 0.54, can only have come from A.
    EXPECT_NEAR(c.r, 0x8a / 255.f, 1e-3f) << "every stain takes the colour of the first";
    EXPECT_FLOAT_EQ(c.a, 1);
}

} // namespace
} // namespace topfloor
