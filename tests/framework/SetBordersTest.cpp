#include "engine/render/Camera.h"
#include "framework/Register.h"
#include "framework/SetBorders.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class Borders : public EngineTest {
protected:
    Borders() { RegisterFramework(Use<ClassRegistry>()); }

    /// A camera at the origin that looks along +z at a wall whose face stands 10 units away, offset by `wallAt`.
    void Load(const std::string& wallAt) {
        LoadScene(R"(
            - name: MainCamera
              Camera: {orthographic: true, orthographicSize: 5}
            - name: Wall
              at: )" +
                  wallAt + R"(
              layer: Walls
              BoxCollider: {size: [40, 12, 1]}
            - name: Borders
              SetBorders: {planeMask: Walls}
              children:
                - name: Bottom
                - name: Right
                - name: Top
                - name: Left
                - name: Spare
                  at: [7, 7, 7]
        )");
    }

    static Vec3 Corner(Vec2 viewport) { return Camera::Main()->ViewportToWorldPoint({viewport, 10}); }
};

TEST_F(Borders, EachChildRunsAlongOneEdgeTiltedBackAndHalfAUnitDown) {
    Load("[0, 0, 10.5]");
    const Vec3 corners[] = {Corner({0, 0}), Corner({1, 0}), Corner({1, 1}), Corner({0, 1})};
    const char* names[] = {"Bottom", "Right", "Top", "Left"};
    for (int i = 0; i < 4; ++i) {
        const Transform& border = *Get(names[i]);
        const Vec3 from = corners[i];
        const Vec3 to = corners[(i + 1) % 4];
        const Vec3 along = to - from;
        EXPECT_NEAR(border.LocalScale().x, 2 * glm::length(along), 1e-3f) << names[i];
        EXPECT_THAT(border.Right(), IsNear(Normalized(along))) << names[i];
        // Tilted 30 degrees about its own x axis: its up leans away from the camera.
        EXPECT_NEAR(glm::dot(border.Up(), Vec3(0, 0, 1)), 0.5f, 1e-3f) << names[i];
        EXPECT_THAT(border.Position(), IsNear((from + to) / 2.f - border.Up() * 0.5f)) << names[i];
    }
    EXPECT_THAT(Get("Spare")->LocalPosition(), IsNear({7, 7, 7})) << "a fifth child has no edge";
}

TEST_F(Borders, ACornerThatMissesTheGroundFallsToTheOrigin) {
    // The wall reaches only the bottom half of the view, so the top corners meet nothing.
    Load("[0, -5, 10.5]");
    const Transform& right = *Get("Right");
    const Vec3 from = Corner({1, 0});
    EXPECT_NEAR(right.LocalScale().x, 2 * glm::length(from), 1e-3f);
    EXPECT_THAT(right.Position(), IsNear(from / 2.f - right.Up() * 0.5f));
    EXPECT_NEAR(Get("Top")->LocalScale().x, 0, 1e-4f);
}

} // namespace
} // namespace topfloor
