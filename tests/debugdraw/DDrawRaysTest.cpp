/*
 * Checks the DDraw ray queries twice over: at compile time that their overloads resolve, and at
 * run time what they answer and what they queue for drawing. A query asks the physics engine, then
 * leaves stretches of the ray, and markers in the point forms, in the queue of DDraw::instance.
 * The tests read that queue through Take, which also empties it, so a check sees what was queued
 * since the previous Take. No frame runs between a query and its Take, so nothing has aged or been
 * dropped.
 */
#include "debugdraw/DDraw.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

constexpr Color hitColor{0, 1, 1, 1};
// The hit colour inverted per channel with its alpha kept: 1 - 0, 1 - 1, 1 - 1.
constexpr Color missColor{1, 0, 0, 1};
// The miss colour at alpha 0.05, for the rest of the ray behind a hit.
constexpr Color afterHitColor{1, 0, 0, 0.05f};
constexpr Color pointColor{1, 0, 1, 1};
// Has all bits set, so it matches the Ignore Raycast layer too. The integer type matters: in the
// same place an integer picks the mask overload and a float the length.
constexpr std::int32_t all = -1;

/// A drawn stretch of a ray, or a marker (from and to at its centre).
struct Drawn {
    Vec3 from;
    Vec3 to;
    Color color;
    bool point = false;
};

// Every ray form with every tail resolves to exactly one call; an ambiguous pair fails here.
template <class R, class Hit>
concept TakesEveryTail = requires(Vec3 v, Hit& h, Color c, float f, std::int32_t m) {
    // Three heads (length and mask, mask alone, length alone) times six tails: nothing, a colour,
    // a life, colour and life, two colours, two colours and life. In the mask-alone head the
    // second vector is the end of the ray.
    R::Call(v, v, h, f, m);
    R::Call(v, v, h, f, m, c);
    R::Call(v, v, h, f, m, f);
    R::Call(v, v, h, f, m, c, f);
    R::Call(v, v, h, f, m, c, c);
    R::Call(v, v, h, f, m, c, c, f);
    R::Call(v, v, h, m);
    R::Call(v, v, h, m, c);
    R::Call(v, v, h, m, f);
    R::Call(v, v, h, m, c, f);
    R::Call(v, v, h, m, c, c);
    R::Call(v, v, h, m, c, c, f);
    R::Call(v, v, h, f);
    R::Call(v, v, h, f, c);
    R::Call(v, v, h, f, f);
    R::Call(v, v, h, f, c, f);
    R::Call(v, v, h, f, c, c);
    R::Call(v, v, h, f, c, c, f);
};
/// Puts the families without a hit record into the same shape, the record dropped.
struct None {};
// The call stands in the trailing return type on purpose. There an ambiguous or missing overload
// is a substitution failure, which turns the concept false; with a deduced return type it would be
// a hard error inside the body. Arguments are taken by value with their exact types, so an integer
// still reaches DDraw as an integer.
#define TOPFLOOR_FAMILY(Name, Family, Hit)                                     \
    struct Name {                                                              \
        template <class... A>                                                  \
        static auto Call(Vec3 o, Vec3 d, Hit& h, A... a) -> decltype(Family) { \
            return Family;                                                     \
        }                                                                      \
    }
TOPFLOOR_FAMILY(WithRecord, DDraw::Raycast(o, d, h, a...), RaycastHit);
TOPFLOOR_FAMILY(WithRecordP, DDraw::RaycastP(o, d, h, a...), RaycastHit);
// The outer parentheses keep the comma operator and the call together as one macro argument; the
// cast to void marks the unused record as used.
TOPFLOOR_FAMILY(All, ((void)h, DDraw::RaycastAll(o, d, a...)), None);
TOPFLOOR_FAMILY(AllP, ((void)h, DDraw::RaycastAllP(o, d, a...)), None);
TOPFLOOR_FAMILY(Flat, ((void)h, DDraw::Raycast2D(o, d, a...)), None);
TOPFLOOR_FAMILY(FlatP, ((void)h, DDraw::Raycast2DP(o, d, a...)), None);
TOPFLOOR_FAMILY(FlatAll, ((void)h, DDraw::RaycastAll2D(o, d, a...)), None);
TOPFLOOR_FAMILY(FlatAllP, ((void)h, DDraw::RaycastAll2DP(o, d, a...)), None);
#undef TOPFLOOR_FAMILY
static_assert(TakesEveryTail<WithRecord, RaycastHit> && TakesEveryTail<WithRecordP, RaycastHit>);
static_assert(TakesEveryTail<All, None> && TakesEveryTail<AllP, None>);
static_assert(TakesEveryTail<Flat, None> && TakesEveryTail<FlatP, None>);
static_assert(TakesEveryTail<FlatAll, None> && TakesEveryTail<FlatAllP, None>);

class DDrawRaysTest : public EngineTest {
protected:
    DDrawRaysTest() {
        Register<DDraw>();
        // Three boxes along +z whose near faces stand at 3, 5 and 7; a fourth that rays pass through at 1; a 2D box at
        // x = 5.
        LoadScene(R"([
            {name: Debug, DDraw: {}},
            {name: A, at: [0, 0, 3.5], BoxCollider: {}},
            {name: B, at: [0, 0, 5.5], BoxCollider: {}},
            {name: C, at: [0, 0, 7.5], BoxCollider: {}},
            {name: Hidden, at: [0, 5, 1.5], BoxCollider: {}},
            {name: Flat, at: [5.5, 10, 0], BoxCollider2D: {size: [1, 1]}}
        ])");
        // From here on Hidden stops rays cast with the mask all, but not those cast without a
        // mask.
        Named("Hidden").SetLayer(Layers::Index("Ignore Raycast"));
        Step();
    }

    /// What the queries queued, in order, and empties the queue.
    static std::vector<Drawn> Take() {
        std::vector<Drawn> drawn;
        // Goes in slot order. After a clear the queue fills from the front, so this is also the
        // order in which the query queued its shapes. It needs a living instance.
        for (auto& slot : DDraw::instance->objects) {
            if (!slot) continue;
            const DDraw::DebugObject::Segments shape = slot->Shape();
            if (slot->type == DDraw::DebugObject::DType::Point) {
                drawn.push_back({slot->fromPos, slot->fromPos, slot->color, true});
            } else {
                // Keeps the first segment of the shape, which is the whole shape for a stretch of
                // a ray.
                drawn.push_back({shape.begin()->from, shape.begin()->to, slot->color});
            }
        }
        DDraw::instance->objects.clear();
        return drawn;
    }
};

TEST_F(DDrawRaysTest, AHitSplitsTheRayAtItsDistance) {
    RaycastHit hit;
    EXPECT_TRUE(DDraw::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f, all));
    // Box A is one unit deep around z = 3.5, so its near face is 3 away. The ray of length 10
    // therefore splits into 0 to 3 in the hit colour and 3 to 10 in the colour behind a hit.
    EXPECT_FLOAT_EQ(hit.distance, 3);
    EXPECT_EQ(hit.collider, Get<Collider>("A"));
    const std::vector<Drawn> drawn = Take();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_THAT(drawn[0].to, IsNear({0, 0, 3}));
    EXPECT_EQ(drawn[0].color, hitColor);
    EXPECT_THAT(drawn[1].from, IsNear({0, 0, 3}));
    EXPECT_THAT(drawn[1].to, IsNear({0, 0, 10}));
    EXPECT_EQ(drawn[1].color, afterHitColor);

    EXPECT_FALSE(DDraw::Raycast({2, 0, 0}, {0, 0, 1}, hit, 10.f, all)) << "beside the boxes";
    const std::vector<Drawn> miss = Take();
    ASSERT_EQ(miss.size(), 1u);
    EXPECT_THAT(miss[0].to, IsNear({2, 0, 10}));
    EXPECT_EQ(miss[0].color, missColor);
}

TEST_F(DDrawRaysTest, TheTailsChooseTheColours) {
    // The opposite is written with the same subtractions as an inversion per channel, because the
    // colours are compared exactly. The alpha of 0.7 in grey shows whether a colour passed for
    // misses keeps its own alpha behind a hit.
    const Color blue{0.2f, 0.4f, 0.6f, 1}, opposite{1 - 0.2f, 1 - 0.4f, 1 - 0.6f, 1}, grey{0.5f, 0.5f, 0.5f, 0.7f};
    struct Case {
        std::function<bool(Vec3 origin, RaycastHit&)> call;
        Color miss, hit, afterHit;
    };
    const Vec3 ahead{0, 0, 1};
    // One colour on a plain form is the hit colour, and the miss colour is its opposite. A second
    // colour replaces that opposite and is used unchanged behind a hit. On the point forms the
    // first colour belongs to the marker, so grey alone leaves the ray in its default colours, and
    // grey followed by blue draws a blue ray.
    const std::vector<Case> cases = {
        {[&](Vec3 o, RaycastHit& h) { return DDraw::Raycast(o, ahead, h, 10.f, all); }, missColor, hitColor,
         afterHitColor},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::Raycast(o, ahead, h, 10.f, all, hitColor); }, missColor, hitColor,
         afterHitColor},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::Raycast(o, ahead, h, 10.f, all, blue, 1.f); }, opposite, blue,
         opposite.WithAlpha(0.05f)},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::Raycast(o, ahead, h, 10.f, all, blue, grey); }, grey, blue, grey},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::Raycast(o, o + ahead * 10.f, h, all, blue, grey, 1.f); }, grey,
         blue, grey},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::RaycastP(o, ahead, h, 10.f, all, grey, blue); }, opposite, blue,
         opposite.WithAlpha(0.05f)},
        {[&](Vec3 o, RaycastHit& h) { return DDraw::RaycastP(o, ahead, h, 10.f, grey); }, missColor, hitColor,
         afterHitColor},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        RaycastHit hit;
        EXPECT_TRUE(cases[i].call({0, 0, 0}, hit)) << i;
        const std::vector<Drawn> drawn = Take();
        // At least two, since the point forms add a marker behind the two stretches.
        ASSERT_GE(drawn.size(), 2u) << i;
        EXPECT_EQ(drawn[0].color, cases[i].hit) << i;
        EXPECT_EQ(drawn[1].color, cases[i].afterHit) << i;
        // The boxes reach half a unit to either side of the z axis, so a ray at x = 2 misses them
        // all.
        EXPECT_FALSE(cases[i].call({2, 0, 0}, hit)) << i;
        EXPECT_EQ(Take().at(0).color, cases[i].miss) << i;
    }
}

TEST_F(DDrawRaysTest, OnlyThePointFormsMarkHits) {
    RaycastHit hit;
    DDraw::RaycastP({0, 0, 0}, {0, 0, 1}, hit, 10.f, all);
    std::vector<Drawn> drawn = Take();
    // Two stretches and the marker, which comes last.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_TRUE(drawn[2].point);
    EXPECT_THAT(drawn[2].from, IsNear({0, 0, 3}));
    EXPECT_EQ(drawn[2].color, pointColor);

    const std::vector<RaycastHit> hits = DDraw::RaycastAllP({0, 0, 0}, {0, 0, 1}, 10.f, all, colors::blue, 1.f);
    ASSERT_EQ(hits.size(), 3u);
    drawn = Take();
    // Two stretches for the ray as a whole, then a marker for each of the three hits.
    ASSERT_EQ(drawn.size(), 5u);
    // Compared with the distance in the answer instead of 3, so the check does not depend on the
    // order in which the engine lists its hits.
    EXPECT_THAT(drawn[0].to, IsNear(Vec3{0, 0, hits[0].distance})) << "split at the first answer's distance";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(drawn[2 + i].point);
        EXPECT_THAT(drawn[2 + i].from, IsNear(hits[i].point));
        EXPECT_EQ(drawn[2 + i].color, colors::blue);
    }

    EXPECT_EQ(DDraw::RaycastAll({0, 0, 0}, {0, 0, 1}, 10.f, all).size(), 3u);
    // Three hits, but without markers the ray is still split just once.
    EXPECT_EQ(Take().size(), 2u);
}

TEST_F(DDrawRaysTest, EachRayFormAsksWhatItSays) {
    RaycastHit hit;
    // Towards an end, as far as that end: it stops short of the second box.
    EXPECT_EQ(DDraw::RaycastAll({0, 0, 0}, {0, 0, 4}, all).size(), 1u);
    EXPECT_TRUE(DDraw::Raycast({0, 0, 0}, {0, 0, 4}, hit, all, 1.f));
    EXPECT_FLOAT_EQ(hit.distance, 3);
    Take();
    // Without a mask, rays pass through the layer kept for that.
    EXPECT_TRUE(DDraw::Raycast({0, 5, 0}, {0, 0, 1}, hit, 10.f, all));
    EXPECT_FALSE(DDraw::Raycast({0, 5, 0}, {0, 0, 1}, hit, 10.f));
    EXPECT_FALSE(DDraw::RaycastP({0, 5, 0}, {0, 0, 1}, hit, 10.f, colors::blue, 1.f));
    EXPECT_TRUE(DDraw::Raycast({0, 5, 0}, {0, 0, 1}, 10.f, all));
    // A direction is used as it is given.
    EXPECT_FALSE(DDraw::Raycast({0, 0, 0}, {0, 0, 2}, hit, 2.5f, all)) << "the engine measures along the unit ray";
    // The engine goes 2.5 along the unit ray and ends short of the face at 3, while the drawing
    // multiplies 2 by 2.5 and ends at 5.
    EXPECT_THAT(Take().back().to, IsNear({0, 0, 5})) << "the drawing takes the direction as it is";
}

TEST_F(DDrawRaysTest, ARayWhoseEndIsItsOriginHitsNothing) {
    RaycastHit hit;
    // The centre of box A. Here, and at the centre of Flat below, even a ray without length
    // overlaps a box, yet the answer has to be a miss.
    const Vec3 inside{0, 0, 3.5f};
    EXPECT_FALSE(DDraw::Raycast(inside, inside, hit, all));
    EXPECT_FALSE(DDraw::RaycastP(inside, inside, hit, all, colors::blue));
    EXPECT_TRUE(DDraw::RaycastAll(inside, inside, all).empty());
    EXPECT_FALSE(DDraw::Raycast2D({5.5f, 10, 0}, {5.5f, 10, 0}, all));
    EXPECT_TRUE(DDraw::RaycastAll2DP({5.5f, 10, 0}, {5.5f, 10, 0}, all).empty());
    for (const Drawn& drawn : Take()) {
        // Start and end being equal gives a zero vector, and normalising that would yield NaN in
        // the drawn end.
        EXPECT_FALSE(glm::any(glm::isnan(drawn.to)));
        EXPECT_EQ(drawn.from, drawn.to);
    }
}

TEST_F(DDrawRaysTest, TheShortDefaultLifeBelongsToTheFormWithoutATail) {
    RaycastHit hit;
    DDraw::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f, all);
    DDraw::Raycast({0, 0, 0}, {0, 0, 1}, 10.f, all);
    DDraw::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f, all, colors::blue);
    DDraw::Raycast({0, 0, 0}, {0, 0, 1}, hit, 10.f);
    std::vector<float> lives;
    for (const auto& slot : DDraw::instance->objects) {
        if (slot) lives.push_back(slot->timeLeft);
    }
    const float step = Time::Delta();
    // Four calls that hit, two stretches each; the even indices are the first stretch of each
    // call.
    ASSERT_EQ(lives.size(), 8u);
    // The mask forms with neither colour nor life shorten the step twice: at 1/60 s that is about
    // 0.0150 s, against 0.0158 s when it is shortened once.
    EXPECT_FLOAT_EQ(lives[0], step * 0.95f * 0.95f);
    EXPECT_FLOAT_EQ(lives[2], step * 0.95f * 0.95f);
    // A given colour, or a missing mask in the next check, leads to the longer of the two default
    // lives.
    EXPECT_FLOAT_EQ(lives[4], step * 0.95f);
    EXPECT_FLOAT_EQ(lives[6], step * 0.95f);
}

TEST_F(DDrawRaysTest, WithoutAnInstanceTheQueryStillAnswers) {
    Destroy(Named("Debug"));
    // The instance goes at the end of a frame, so one has to pass before the queries run without
    // it.
    Step();
    RaycastHit traced, plain;
    EXPECT_TRUE(DDraw::Raycast({0, 0, 0}, {0, 0, 1}, traced, 10.f, all));
    // The plain query has no mask, which makes no difference here because box A is not on the
    // layer that rays ignore.
    EXPECT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, plain, 10.f));
    EXPECT_EQ(traced.collider, plain.collider);
    EXPECT_EQ(traced.point, plain.point);
    EXPECT_EQ(DDraw::Raycast2D({0, 10, 0}, {1, 0, 0}, 10.f, all).collider, Get<Collider2D>("Flat"));
}

TEST_F(DDrawRaysTest, TwoDimensionalRaysLieInThePlane) {
    // The direction form keeps the x and y of what it is given.
    EXPECT_FALSE(DDraw::Raycast2D({2, 3, 7}, {1, 0, 9}, 4.f, all));
    std::vector<Drawn> drawn = Take();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_THAT(drawn[0].from, IsNear({2, 3, 0}));
    // Had the direction been normalised with its z, x would barely have moved. With z dropped
    // first, 2 + 1 * 4 gives 6.
    EXPECT_THAT(drawn[0].to, IsNear({6, 3, 0}));
    EXPECT_EQ(drawn[0].color, missColor);

    // The end form measures in 3D: (0.6, 0) for 5.
    EXPECT_TRUE(DDraw::RaycastAll2D({0, 0, 0}, {3, 0, 4}, all).empty());
    // The end is 5 away in 3D and its unit direction has x = 0.6, so the drawn ray ends at 0.6 * 5
    // = 3, right at the x that was asked for.
    EXPECT_THAT(Take().at(0).to, IsNear({3, 0, 0}));

    const RaycastHit2D hit = DDraw::Raycast2DP({0, 10, 3}, {1, 0, 0}, 10.f, all, colors::blue);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit.distance, 5);
    drawn = Take();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_THAT(drawn[0].to, IsNear({5, 10, 0}));
    EXPECT_THAT(drawn[1].to, IsNear({10, 10, 0}));
    EXPECT_TRUE(drawn[2].point);
    EXPECT_THAT(drawn[2].from, IsNear({5, 10, 0}));
    EXPECT_EQ(drawn[2].color, colors::blue);

    EXPECT_EQ(DDraw::RaycastAll2DP({0, 10, 0}, {10, 10, 0}, all, colors::blue, colors::red, 1.f).size(), 1u);
    drawn = Take();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(drawn[0].color, colors::red);
    // The opposite of the red ray at alpha 0.05; blue, as the first colour of a point form, went
    // to the marker.
    EXPECT_EQ(drawn[1].color, (Color{0, 1, 1, 0.05f}));
}

} // namespace
} // namespace topfloor
