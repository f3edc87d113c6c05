/*
 * Follows debug shapes from the Draw calls into the slots of DDraw::instance and on to the
 * segments painted into DebugLines. A shape gets its life when it is queued, and a pass in the
 * late phase of each frame paints it, takes the frame's time off its life and drops it once the
 * life is spent. The tests look at both ends: Queued copies the records still waiting, Painted
 * counts segments and never falls, so painting is measured as a difference. Plotted number curves
 * live beside that queue and are kept with the scene.
 */
#include "debugdraw/DDraw.h"
#include "engine/render/DebugLines.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using DType = DDraw::DebugObject::DType;

/// Runs a piece of game code in its update or in its fixed step.
class Caller : public Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    std::function<void()> eachUpdate;

private:
    void Update() override {
        if (eachUpdate) eachUpdate();
        // The callback is moved out before it runs, so it fires once and may set a new one for a
        // later frame without that being wiped.
        if (onUpdate) std::exchange(onUpdate, {})();
    }
    void FixedUpdate() override {
        // One frame can hold several fixed steps; firing once keeps it to a single shape.
        if (onFixedUpdate) std::exchange(onFixedUpdate, {})();
    }
};

class DDrawTest : public EngineTest {
protected:
    DDrawTest() {
        // Segments reach DebugLines in developer runs, which is what Painted relies on. The
        // restart comes first, since classes have to be registered again after it.
        Restart([](LaunchSettings& settings) { settings.developer = true; });
        Register<DDraw, Caller>();
        LoadScene(R"([
            {name: Debug, DDraw: {}},
            {name: Caller, Caller: {}},
            {name: Mover, at: [1, 2, 3]}
        ])");
    }

    static DDraw& Draw() { return *DDraw::instance; }
    /// Every segment painted so far: nothing shows them, so none is dropped.
    static std::size_t Painted() { return Use<DebugLines>().Count(); }
    // Returns copies, so timeLeft stays as it was at the call, while a record tied to a transform
    // still follows that transform when its shape is built later.
    static std::vector<DDraw::DebugObject> Queued() {
        std::vector<DDraw::DebugObject> records;
        for (const auto& slot : Draw().objects) {
            if (slot) records.push_back(*slot);
        }
        return records;
    }
    static std::vector<DDraw::DebugObject::Segment> Segments(const DDraw::DebugObject& record) {
        const DDraw::DebugObject::Segments shape = record.Shape();
        return {shape.begin(), shape.end()};
    }
};

TEST_F(DDrawTest, AShapeIsPaintedWhilePassesStartWithLifeLeft) {
    struct Case {
        float life;
        int paints;
    };
    // At a steady step of 1/16 s: floor(life / step) + 1 paints.
    for (const Case& c : {Case{0, 1}, Case{-0.01f, 0}, Case{0.5f, 9}, Case{0.1f, 2}}) {
        const std::size_t before = Painted();
        DDraw::DrawLine(Vec3{0, 0, 0}, Vec3{1, 0, 0}, colors::red, c.life);
        Step(c.paints, 1 / 16.f);
        EXPECT_EQ(Painted() - before, static_cast<std::size_t>(c.paints)) << "life " << c.life;
        // One more pass must paint nothing and must also have emptied the slot.
        Step(1, 1 / 16.f);
        EXPECT_EQ(Painted() - before, static_cast<std::size_t>(c.paints)) << "life " << c.life;
        EXPECT_TRUE(Queued().empty()) << "life " << c.life;
    }
}

TEST_F(DDrawTest, WithTimeStoppedNoShapeAges) {
    Time::SetScale(0);
    Step();
    // A life shorter than one frame of 1/60 s: were any time taken off, the shape would not last
    // for 30 paints.
    DDraw::DrawLine(Vec3{0, 0, 0}, Vec3{1, 0, 0}, colors::red, 0.01f);
    const std::size_t before = Painted();
    Step(30);
    EXPECT_EQ(Painted() - before, 30u);
    ASSERT_EQ(Queued().size(), 1u);
    EXPECT_FLOAT_EQ(Queued()[0].timeLeft, 0.01f);
}

TEST_F(DDrawTest, AShapeFollowsItsTransformUntilItIsDestroyed) {
    const Ref<Transform> mover = Get("Mover");
    DDraw::DrawLine(mover, Vec3{0, 1, 0}, Vec3{0, 0, 0}, colors::red, 10.f);
    mover->SetPosition({5, 0, 0});
    mover->SetLocalScale(2);
    ASSERT_EQ(Queued().size(), 1u);
    // Moved and scaled after the line was queued: the offset of 1 doubles to 2 and is added to (5,
    // 0, 0).
    EXPECT_THAT(Segments(Queued()[0])[0].from, IsNear({5, 2, 0})) << "the offset is in the transform's space";

    Destroy(mover->GetObject());
    Step(); // It goes at the end of this frame.
    const std::size_t before = Painted();
    Step();
    EXPECT_EQ(Painted(), before) << "dropped before it is painted again";
    EXPECT_TRUE(Queued().empty());
}

TEST_F(DDrawTest, EmptySlotsAreFilledBeforeTheQueueGrowsByTen) {
    for (int i = 0; i < 10; ++i) DDraw::DrawPoint(Vec3{0, 0, 0}, colors::red, 10.f);
    DDraw::DrawPoint(Vec3{0, 0, 0}, colors::red, 0.f);
    // The eleventh point found all ten slots taken, so the queue grew from 10 to 20.
    ASSERT_EQ(Draw().objects.size(), 20u);
    EXPECT_EQ(Queued().size(), 11u);

    Step(2);
    // The point with life 0 is painted in the first pass and gone after the second, along with one
    // slot. Ten full slots stay in front and nine empty ones behind them.
    ASSERT_EQ(Draw().objects.size(), 19u);
    for (std::size_t i = 0; i < 19; ++i) EXPECT_EQ(Draw().objects[i].has_value(), i < 10) << i;

    DDraw::DrawPoint(Vec3{0, 0, 0}, colors::red, 10.f);
    // The new point takes the first empty slot, so the size does not change.
    EXPECT_EQ(Draw().objects.size(), 19u);
    EXPECT_TRUE(Draw().objects[10].has_value());
}

TEST_F(DDrawTest, APointIsAnOctahedronAlongTheWorldAxes) {
    const Ref<Transform> mover = Get("Mover");
    // The rotation must leave no trace in the segments below; the marker takes just the position
    // from the transform.
    mover->SetEulerAngles({30, 45, 10});
    DDraw::DrawPoint(mover, colors::red, 1.f);
    const auto segments = Segments(Queued()[0]);
    // Three axes through the centre come first, followed by the twelve edges of the octahedron.
    ASSERT_EQ(segments.size(), 15u);
    const Vec3 c{1, 2, 3};
    const float s = 0.2f;
    EXPECT_THAT(segments[0].from, IsNear(c - Vec3{s, 0, 0}));
    EXPECT_THAT(segments[0].to, IsNear(c + Vec3{s, 0, 0}));
    EXPECT_THAT(segments[2].to, IsNear(c + Vec3{0, 0, s}));
    EXPECT_THAT(segments[3].from, IsNear(c + Vec3{0, s, 0}));
    EXPECT_THAT(segments[3].to, IsNear(c - Vec3{s, 0, 0}));
    EXPECT_THAT(segments[14].from, IsNear(c + Vec3{s, 0, 0}));
    EXPECT_THAT(segments[14].to, IsNear(c - Vec3{0, 0, s}));
}

TEST_F(DDrawTest, AnArrowHeadKeepsItsSizeWhateverTheShaft) {
    // The shaft is half as long as the head, which makes a head scaled by the shaft show up at
    // once.
    DDraw::DrawArrow(Vec3{0, 0, 0}, Vec3{0, 0, 0.5f}, 1.f);
    const DDraw::DebugObject arrow = Queued()[0];
    EXPECT_EQ(arrow.color, (Color{1, 235 / 255.f, 4 / 255.f, 1}));
    const auto segments = Segments(arrow);
    ASSERT_EQ(segments.size(), 9u);
    EXPECT_THAT(segments[0].to, IsNear({0, 0, 0.5f}));
    // The base lies half a unit behind the start; the head is 0.6 wide, the notch 0.8 behind the tip.
    EXPECT_THAT(segments[1].to, IsNear({0, 0.3f, -0.5f}));
    EXPECT_THAT(segments[2].to, IsNear({0.3f, 0, -0.5f}));
    EXPECT_THAT(segments[3].to, IsNear({0, -0.3f, -0.5f}));
    EXPECT_THAT(segments[4].to, IsNear({-0.3f, 0, -0.5f}));
    // The tip is at 0.5, so the notch lies at 0.5 - 0.8 = -0.3. The last four strokes run from
    // there to the corners of the base.
    EXPECT_THAT(segments[5].from, IsNear({0, 0, -0.3f}));
    EXPECT_THAT(segments[8].to, IsNear({-0.3f, 0, -0.5f}));
}

TEST_F(DDrawTest, ADirectionIsTwoLongInTheWorldOrInItsTransformsFrame) {
    DDraw::DrawDirection(Vec3{0, 0, 5}, Vec3{1, 0, 0}, 1.f);
    const Ref<Transform> mover = Get("Mover");
    mover->SetEulerAngles({0, 90, 0});
    DDraw::DrawDirection(Vec3{0, 0, 5}, mover, 1.f);
    const auto records = Queued();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].color, colors::green);
    // The direction of length 5 is reduced to a unit and drawn 2 long from (1, 0, 0).
    EXPECT_THAT(Segments(records[0])[0].to, IsNear({1, 0, 2}));
    // A quarter turn about y takes +z to +x, so the tip is 2 away from (1, 2, 3) along x.
    EXPECT_THAT(Segments(records[1])[0].to, IsNear({3, 2, 3}));
    mover->SetEulerAngles({0, 180, 0});
    EXPECT_THAT(Segments(records[1])[0].to, IsNear({1, 2, 1})) << "it turns with the transform";
    std::size_t before = Painted();
    Step();
    EXPECT_EQ(Painted() - before, 18u) << "a shaft and the eight strokes of its head, each";

    DDraw::DebugObject made;
    // A record can also be used without the queue: Update paints it and says whether it was still
    // alive. With life 0 the first call paints its nine segments and the second returns false.
    made.Create(DType::Direction, 0);
    made.toPos = axis::forward;
    before = Painted();
    EXPECT_TRUE(made.Update(0.1f));
    EXPECT_EQ(Painted() - before, 9u);
    EXPECT_FALSE(made.Update(0.1f)) << "its life has run out";
}

TEST_F(DDrawTest, TheEndsOfEachCallFormMeanWhatTheySay) {
    const Ref<Transform> a = Get("Mover");
    // The scale of 2 tells an offset from a world position: q ends at (1, 4, 3) on the mover and
    // at (0, 1, 10) on Debug, which is not scaled.
    a->SetLocalScale(2);
    Transform& b = Named("Debug").GetTransform();
    b.SetPosition({0, 0, 10});
    const Vec3 p{4, 0, 0}, q{0, 1, 0};
    struct Case {
        std::function<void()> call;
        Vec3 from, to;
        Color color;
    };
    const Color white{1, 1, 1, 1};
    // A vector right behind a transform is an offset in its space; without a transform, or with a
    // null one, it is a world position. With two transforms and one vector, the offset belongs to
    // the second. A trailing number is the life and leaves the colour white.
    const std::vector<Case> cases = {
        {[&] { DDraw::DrawLine(p, q); }, p, q, white},
        {[&] { DDraw::DrawLine(p, q, colors::red); }, p, q, colors::red},
        {[&] { DDraw::DrawLine(a, q, 1.f); }, {1, 2, 3}, q, white},
        {[&] { DDraw::DrawLine(p, b, colors::blue, 1.f); }, p, {0, 0, 10}, colors::blue},
        {[&] { DDraw::DrawLine(a, b); }, {1, 2, 3}, {0, 0, 10}, white},
        {[&] { DDraw::DrawLine(a, b, q, colors::red); }, {1, 2, 3}, {0, 1, 10}, colors::red},
        {[&] { DDraw::DrawLine(a, q, b, q, 2.f); }, {1, 4, 3}, {0, 1, 10}, white},
        {[&] { DDraw::DrawLine(a, q, p, colors::red, 1.f); }, {1, 4, 3}, p, colors::red},
        {[&] { DDraw::DrawLine(nullptr, p, nullptr, q, colors::red, 1.f); }, p, q, colors::red},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].call();
        const DDraw::DebugObject line = Queued().back();
        EXPECT_EQ(line.type, DType::Line) << i;
        EXPECT_THAT(Segments(line)[0].from, IsNear(cases[i].from)) << i;
        EXPECT_THAT(Segments(line)[0].to, IsNear(cases[i].to)) << i;
        EXPECT_EQ(line.color, cases[i].color) << i;
        // Cleared so that the last record in the next round is the line of that case.
        Draw().objects.clear();
    }
}

TEST_F(DDrawTest, TheDefaultLifeIsJustUnderTheStepOfTheMomentOfTheCall) {
    Ref<Caller> caller = Get<Caller>("Caller");
    caller->onUpdate = [] { DDraw::DrawLine(Vec3{0, 0, 0}, Vec3{1, 0, 0}); };
    std::size_t before = Painted();
    Step();
    // A life of 0.95 steps gives one paint. A full step would reach zero exactly at the next pass
    // and be painted twice.
    EXPECT_EQ(Painted() - before, 1u) << "painted in the late phase of the same frame";
    Step();
    EXPECT_EQ(Painted() - before, 1u);

    float life = 0;
    caller->onFixedUpdate = [&] {
        DDraw::DrawLine(Vec3{0, 0, 0}, Vec3{1, 0, 0});
        life = Queued().back().timeLeft;
    };
    before = Painted();
    Play(0.2f);
    // The fixed step is 0.02 s, and 0.95 of it is 0.019 s. Frames of 1/60 s take off about 0.0167
    // s each, so a second pass still finds about 0.0023 s left.
    EXPECT_NEAR(life, 0.019f, 1e-6f);
    EXPECT_EQ(Painted() - before, 2u) << "a fixed step's life spans two frames of 1/60 s";
}

TEST_F(DDrawTest, QueueingEveryFrameSettlesIntoTheSameSlots) {
    const Ref<Transform> mover = Get("Mover");
    int frame = 0;
    Get<Caller>("Caller")->eachUpdate = [&] {
        DDraw::DrawLine(Vec3{0, 0, 0}, mover);
        DDraw::DrawPoint(mover, Vec3{0, 1, 0});
        if (++frame % 4 == 0) DDraw::DrawArrow(mover, Vec3{1, 1, 1}, colors::red, 0.05f);
    };
    // Lets the queue reach its working size before its storage is recorded.
    Step(10);
    const auto* slots = Draw().objects.data();
    const std::size_t capacity = Draw().objects.capacity();
    Step(200);
    EXPECT_EQ(Draw().objects.data(), slots) << "the queue's storage is never replaced";
    EXPECT_EQ(Draw().objects.capacity(), capacity);
    // Two steps of growth by ten are enough for the shapes alive at one time.
    EXPECT_LE(Draw().objects.size(), 20u);
}

TEST_F(DDrawTest, OutsideDeveloperRunsShapesAreQueuedButNoLineIsShown) {
    Restart();
    Register<DDraw>();
    LoadScene("[{name: Debug, DDraw: {}}]");
    DDraw::DrawPoint(Vec3{0, 0, 0}, 1.f);
    Step(3);
    // The life of 1 s outlasts three frames, so the point is still queued although none of its
    // segments was painted.
    EXPECT_EQ(Queued().size(), 1u);
    EXPECT_EQ(Painted(), 0u);
}

TEST_F(DDrawTest, WithoutAnInstanceNothingIsQueued) {
    Destroy(Named("Debug"));
    Step();
    // Both calls have to return quietly, for world positions and for transforms.
    DDraw::DrawPoint(Vec3{0, 0, 0});
    DDraw::DrawDirection(Vec3{1, 0, 0}, Get("Mover"));
    Step();
    EXPECT_FALSE(DDraw::instance);
}

TEST_F(DDrawTest, NumbersArePlottedPerComponentAndIndex) {
    const Ref<Component> caller = Get<Caller>("Caller");
    // The result is a position in the list of plotted components, or -1 for a component without
    // numbers.
    EXPECT_EQ(Draw().GetNumberCurveID(caller), -1);
    DDraw::ControlNumber(caller, 3, 0, false);
    DDraw::ControlNumber(caller, 4, 0, false);
    DDraw::ControlNumber(caller, 7, 1, false);
    DDraw::ControlNumber(caller, 9, 5, false);
    ASSERT_EQ(Draw().GetNumberCurveID(caller), 0);
    const std::vector<Curve>& curves = Draw().curves[0]->curves;
    // Index 5 with two curves present adds the third one only, and the 9 is not stored.
    ASSERT_EQ(curves.size(), 3u) << "an index far beyond adds one curve and no key";
    // A new curve starts with one key of its own, so the numbers 3 and 4 bring it to three.
    EXPECT_EQ(curves[0].Keys().size(), 3u);
    EXPECT_FLOAT_EQ(curves[0].Keys().back().time, 0.02f);
    EXPECT_FLOAT_EQ(curves[0].Keys().back().value, 4);
    EXPECT_FLOAT_EQ(curves[1].Keys().back().value, 7);
    EXPECT_EQ(curves[2].Keys().size(), 1u);
}

TEST_F(DDrawTest, PlottedCurvesAreKeptWithTheSceneButTheQueueIsNot) {
    LoadScene(R"([
        {name: Debug, DDraw: {curves: [{component: Caller:Caller, curves: [[[0, 1], [1, 5]]]}]}},
        {name: Caller, Caller: {}}
    ])");
    const Ref<Component> caller = Get<Caller>("Caller");
    ASSERT_EQ(Draw().GetNumberCurveID(caller), 0);
    // The keys are pairs of time and value, so time 1 gives 5.
    EXPECT_FLOAT_EQ(Draw().curves[0]->curves[0].Evaluate(1), 5);

    DDraw::DrawLine(Vec3(0), Vec3(1), Color{1, 0, 0, 1}, 10.f);
    // Cloning takes the curves along, while the line queued just before stays with the original.
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(&Named("Debug")));
    EXPECT_EQ(copy->GetComponent<DDraw>()->curves.size(), 1u);
    EXPECT_TRUE(copy->GetComponent<DDraw>()->objects.empty());
}

} // namespace
} // namespace topfloor
