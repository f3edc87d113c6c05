/*
 * Renders particle systems through a real camera and reads pixels back at world positions, then
 * counts draw calls to see that systems which look alike share one. The particles have no speed
 * and come from a point, so each stays exactly where it was let out and its pixel can be
 * predicted.
 */
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderFixture.h"
#include "engine/scene/Objects.h"

namespace topfloor {
namespace {

using ParticleDrawingTest = RenderTest;

TEST_F(ParticleDrawingTest, ParticlesShowInTheirColourFacingTheCamera) {
    const Ref<Camera> camera = AddCamera({0, 4, -6}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    const Ref<ParticleSystem> fx = Spawn<ParticleSystem>([](ParticleSystem& system) {
        system.playOnAwake = false;
        system.startSpeed = {0, 0};
        system.startSize = {1.5f, 1.5f};
        system.startColor = colors::red;
        system.simulationSpace = ParticleSpace::World;
        system.shape.type = ParticleShapeType::Point;
    });
    fx->Emit(1);
    // In world space the first particle stays at the origin when the system moves, so the second
    // appears 2 to its right.
    fx->GetTransform().SetPosition({2, 0, 0});
    fx->Emit(1);
    Draw();

    for (const Vec3& at : {Vec3(0, 0, 0), Vec3(2, 0, 0)}) {
        const Color seen = AtWorld(*camera, at);
        EXPECT_GT(seen.r, 0.9f);
        EXPECT_LT(seen.g + seen.b, 0.1f);
    }
    EXPECT_EQ(Brightness(AtWorld(*camera, {-2, 0, 0})), 0) << "nothing where no particle is";

    const Ref<ParticleSystem> other = Instantiate(fx);
    other->Emit(1);
    Draw();
    const int together = Use<Graphics>().LastFrame().drawCalls;
    fx->Clear();
    other->Clear();
    Draw();
    EXPECT_EQ(Brightness(AtWorld(*camera, {0, 0, 0})), 0) << "a cleared system leaves nothing behind";
    // The second frame holds everything except the particles, so the difference is what both
    // systems cost together: one call, where separate drawing would cost two.
    EXPECT_EQ(together - Use<Graphics>().LastFrame().drawCalls, 1) << "systems of one look are drawn together";
}

} // namespace
} // namespace topfloor
