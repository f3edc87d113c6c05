/*
 * Draws small scenes and judges the renderer by the pixels read back and by the counters of the
 * last frame. A test places a camera, mostly a sun and some boxes, calls Draw, and then samples
 * the screen at a pixel with At or at a world point with AtWorld. LastFrame tells of the latest
 * Draw, so a value needed for a later comparison is taken before drawing again. The shadow tests
 * compare a shaded floor point with an open one instead of expecting an exact shade.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "RenderFixture.h"
#include "engine/render/DebugLines.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/StaticBatching.h"

namespace topfloor {
namespace {

using GraphicsTest = RenderTest;

TEST_F(GraphicsTest, LitBoxIsBrightOnItsSunSideAndDarkerOnTheOther) {
    const Ref<Camera> camera = AddCamera({4, 3, -4}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    AddSun({-1, -0.3f, 0.1f});
    AddBox({0, 0, 0}, Vec3(2), colors::white);
    Draw();

    // The sun shines towards -x, so the cosine between its light and the face at x = 1 is about
    // 0.95, while for the face at z = -1 it is about 0.1. That second face therefore gets its
    // brightness mostly from the ambient light.
    const Color sunSide = AtWorld(*camera, {1, 0, 0});
    const Color shadeSide = AtWorld(*camera, {0, 0, -1});
    EXPECT_GT(Brightness(sunSide), Brightness(shadeSide) + 0.2f);
    EXPECT_GT(Brightness(shadeSide), 0.25f) << "the ambient light keeps the far side from black";
    EXPECT_EQ(Brightness(At({1, 1})), 0) << "the background is the camera's colour";
}

TEST_F(GraphicsTest, MaterialColourTintsTheSurface) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    AddSun({0, 0, 1});
    // Unlit leaves the sun out of the result, so the red must come back as it was given.
    AddBox({0, 0, 0}, Vec3(2), colors::red, "Unlit");
    Draw();
    const Color middle = AtWorld(*camera, {0, 0, -1});
    EXPECT_NEAR(middle.r, 1, 0.02);
    EXPECT_NEAR(middle.g, 0, 0.02);
}

TEST_F(GraphicsTest, OverlayDrawsAfterTheCamerasOverTheWholeScreen) {
    AddCamera({0, 0, -5}, {0, 0, 0});
    AddBox({0, 0, 0}, Vec3(2), colors::white, "Unlit");
    int raised = 0;
    Use<Graphics>().EventOverlay += {unbound, [&] {
                                         ++raised;
                                         // Anything drawn here lands on the screen as it is.
                                         glClearColor(0, 1, 0, 1);
                                         glClear(GL_COLOR_BUFFER_BIT);
                                     }};
    Draw();
    EXPECT_EQ(raised, 1);
    EXPECT_NEAR(At({size.x / 2.f, size.y / 2.f}).g, 1, 0.01);
}

TEST_F(GraphicsTest, ShadowDarkensTheFloorBelowABox) {
    const Ref<Camera> camera = AddCamera({0, 8, -6}, {0, 0, 0});
    AddSun({0, -1, 0.05f});
    AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, colors::grey);
    AddBox({0, 1.5f, 0}, Vec3(1), colors::white);
    Draw();
    // The light drifts 0.05 in z for each unit it falls, so the box's shadow lies almost straight
    // below it, about half a unit to each side. The point at z = -0.1 is inside that shadow, yet
    // the camera's line to it passes in front of the box. The point at x = 2.5 is two units clear
    // of the shadow.
    const float shaded = Brightness(AtWorld(*camera, {0, 0, -0.1f}));
    const float open = Brightness(AtWorld(*camera, {2.5f, 0, -0.1f}));
    EXPECT_LT(shaded, open - 0.15f);

    QualitySettings::SetQualityLevel(0);
    Draw();
    EXPECT_NEAR(Brightness(AtWorld(*camera, {0, 0, -0.1f})), open, 0.02f) << "the lowest quality has no shadows";
}

TEST_F(GraphicsTest, AFaceThatTheSunGlancesAcrossIsLitAsIfItHadNoShadow) {
    // Nothing stands between the wall and the sun, so no part of its face may be shaded by the face itself.
    const Ref<Camera> camera = AddCamera({0, 1, -6}, {0, 1, 0});
    // The light runs nearly along the wall, with 0.15 into its face against 0.97 across it. At
    // such a slant one texel of a shadow map covers a long stretch of depth, which is where a face
    // most easily shades itself.
    AddSun({0.97f, -0.2f, 0.15f});
    AddBox({0, 1, 0}, {4, 2, 0.2f}, colors::white);
    // The level without shadows gives the brightness that the face must keep at the levels with
    // them.
    QualitySettings::SetQualityLevel(0);
    Draw();
    const float unshadowed = Brightness(AtWorld(*camera, {0, 1, -0.1f}));
    for (int level : {2, 1}) {
        QualitySettings::SetQualityLevel(level);
        Draw();
        float furthest = 0;
        // The face spans x -2 to 2 and y 0 to 2, so the grid keeps at least 0.3 from its edges and
        // doesn't pick up the background. Taking the largest difference lets a single dark stripe
        // fail the test.
        for (float x = -1.5f; x <= 1.5f; x += 0.1f) {
            for (float y = 0.3f; y <= 1.7f; y += 0.1f) {
                furthest = std::max(furthest, std::abs(Brightness(AtWorld(*camera, {x, y, -0.1f})) - unshadowed));
            }
        }
        EXPECT_LT(furthest, 0.01f) << "at quality " << level;
    }
}

TEST_F(GraphicsTest, TheLowestQualityDrawsAModelsPlainerMesh) {
    AddCamera({0, 2, -5}, {0, 0, 0});
    AddSun({0, -1, 0.3f});
    const Ref<MeshRenderer> ball = AddBox({0, 0, 0}, Vec3(1), colors::white);
    MeshBuilder builder;
    builder.AddShape(Shape::Sphere, {}, Vec3(1), {.segments = 16});
    const Ref<Mesh> full = builder.Build();
    MeshBuilder plainer;
    plainer.AddShape(Shape::Sphere, {}, Vec3(1), {.segments = 6});
    // The plainer mesh hangs on the full one, so the renderer keeps the same shared mesh while the
    // quality level decides which of the two is drawn.
    full->SetPlainer(plainer.Build());
    ball->GetComponent<MeshFilter>()->SetSharedMesh(full);
    // Only the scene's own triangles are counted.
    ball->SetShadowCasting(false);

    Draw();
    EXPECT_EQ(Use<Graphics>().LastFrame().triangles, full->TriangleCount());
    QualitySettings::SetQualityLevel(0);
    Draw();
    EXPECT_EQ(Use<Graphics>().LastFrame().triangles, full->Plainer()->TriangleCount());
}

TEST_F(GraphicsTest, StillShadowsAreKeptWhileMovingOnesFollow) {
    const Ref<Camera> camera = AddCamera({0, 8, -6}, {0, 0, 0});
    AddSun({0, -1, 0.05f});
    // The floor and the box at x = -2 are marked static before the first frame; the box at x = 2
    // is left free to move.
    for (const Ref<MeshRenderer>& still :
         {AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, colors::grey), AddBox({-2, 1.5f, 0}, Vec3(1), colors::white)}) {
        still->GetObject().SetStatic(true);
    }
    const Ref<MeshRenderer> mover = AddBox({2, 1.5f, 0}, Vec3(1), colors::white);
    Draw();
    EXPECT_TRUE(Use<Graphics>().LastFrame().staticShadowsRedrawn);
    const float open = Brightness(AtWorld(*camera, {0, 0, -0.1f}));
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, -0.1f})), open - 0.15f);
    EXPECT_LT(Brightness(AtWorld(*camera, {2, 0, -0.1f})), open - 0.15f);

    // The box goes to x = 0, the very point measured as open in the first frame. That value still
    // serves as the reference, and the place the box left must now come back to it.
    mover->GetTransform().SetPosition({0, 1.5f, 0});
    Draw();
    EXPECT_FALSE(Use<Graphics>().LastFrame().staticShadowsRedrawn);
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, -0.1f})), open - 0.15f) << "the kept shadow";
    EXPECT_LT(Brightness(AtWorld(*camera, {0, 0, -0.1f})), open - 0.15f) << "the moved one";
    EXPECT_NEAR(Brightness(AtWorld(*camera, {2, 0, -0.1f})), open, 0.02f) << "where it was";
}

// Each mover's own patch of the map is renewed, so movers far apart leave no shadow behind them either.
TEST_F(GraphicsTest, MoversFarApartLeaveNoShadowWhereTheyWere) {
    const Ref<Camera> camera = AddCamera({0, 10, -8}, {0, 0, 0});
    AddSun({0, -1, 0.05f});
    AddBox({0, -0.05f, 0}, {30, 0.1f, 30}, colors::grey)->GetObject().SetStatic(true);
    const Ref<MeshRenderer> left = AddBox({-5, 1.5f, 0}, Vec3(1), colors::white);
    const Ref<MeshRenderer> right = AddBox({5, 1.5f, 0}, Vec3(1), colors::white);
    Draw();
    const float open = Brightness(AtWorld(*camera, {0, 0, -0.1f}));
    // From 5 the distances go to 3, 1.5 and 4, so the pair closes in and then parts again. Each
    // step is at least 1.5, which keeps the old place outside the new shadow, about 0.5 to each
    // side.
    for (float x : {3.f, 1.5f, 4.f}) {
        // Taken before the move. The left box has a negative x, so side * -was gives both old
        // places: with was = -5 they are 5 and -5.
        const float was = left->GetTransform().Position().x;
        left->GetTransform().SetPosition({-x, 1.5f, 0});
        right->GetTransform().SetPosition({x, 1.5f, 0});
        Draw();
        for (float side : {-1.f, 1.f}) {
            EXPECT_LT(Brightness(AtWorld(*camera, {side * x, 0, -0.1f})), open - 0.15f) << "at " << side * x;
            EXPECT_NEAR(Brightness(AtWorld(*camera, {side * -was, 0, -0.1f})), open, 0.02f) << "where one was";
        }
    }
}

// A mover is drawn into the map only when its shadow may fall where the camera sees, wherever the mover itself is; one
// left out after its shadow showed leaves none behind.
TEST_F(GraphicsTest, OnlyMoversWhoseShadowMayShowAreDrawn) {
    const Ref<Camera> camera = AddCamera({0, 10, -2}, {0, 0, 0});
    // The light moves one unit towards +x for each unit it falls, so a box at x = -12 and height
    // 10 has its shadow at x = -2, and the one at x = 2 and height 1.5 has it at x = 3.5.
    AddSun({1, -1, 0});
    AddBox({0, -0.05f, 0}, {40, 0.1f, 40}, colors::grey)->GetObject().SetStatic(true);
    // High up beside the camera, out of its view, with its shadow on the floor in the middle of it.
    const Ref<MeshRenderer> above = AddBox({-12, 10, 0}, Vec3(1), colors::white);
    // As high, with its shadow behind the camera.
    AddBox({-12, 10, -14}, Vec3(1), colors::white);
    const Ref<MeshRenderer> inView = AddBox({2, 1.5f, 2}, Vec3(1), colors::white);
    Draw();
    // Tells whether a point lies within the camera's viewport and in front of it; without the z
    // check a point behind the camera could pass.
    const auto seen = [&](Vec3 point) {
        const Vec3 onScreen = camera->WorldToViewportPoint(point);
        return onScreen.x > 0 && onScreen.x < 1 && onScreen.y > 0 && onScreen.y < 1 && onScreen.z > 0;
    };
    // The test means something only if the high box itself is out of view and the shadow of the
    // second high box is too, so both are checked first.
    ASSERT_FALSE(seen({-12, 10, 0}));
    ASSERT_FALSE(seen({-2, 0, -14}));
    const float open = Brightness(AtWorld(*camera, {1, 0, -1}));
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, 0})), open - 0.1f) << "the shadow of the one above";
    EXPECT_LT(Brightness(AtWorld(*camera, {3.5f, 0, 2})), open - 0.1f) << "the shadow of the one in view";
    EXPECT_EQ(Use<Graphics>().LastFrame().shadowCasters, 3) << "the floor, the one above and the one in view";

    // The shadow goes along to (-2, 0, -12), behind the camera, so this box no longer needs
    // drawing, yet its old shadow must still be wiped from the map.
    above->GetTransform().SetPosition({-12, 10, -12});
    Draw();
    // The static floor was counted in the first frame, when the kept shadows were drawn; now they
    // stay as they are, so it drops out along with the high box.
    EXPECT_EQ(Use<Graphics>().LastFrame().shadowCasters, 1) << "the one in view";
    EXPECT_NEAR(Brightness(AtWorld(*camera, {-2, 0, 0})), open, 0.02f) << "where the shadow above was";
    EXPECT_LT(Brightness(AtWorld(*camera, {3.5f, 0, 2})), open - 0.1f);
}

// As the camera follows the agent, the view's width in the sun's space wanders in its last digits; that alone does
// not draw the still shadows anew.
TEST_F(GraphicsTest, StillShadowsAreKeptWhileTheViewWandersByAHair) {
    const Ref<Camera> camera = AddCamera({0, 8, -6}, {0, 0, 0});
    AddSun({0, -1, 0.05f});
    AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, colors::grey)->GetObject().SetStatic(true);
    AddBox({-2, 1.5f, 0}, Vec3(1), colors::white)->GetObject().SetStatic(true);
    Draw();
    const float open = Brightness(AtWorld(*camera, {0, 0, -0.1f}));
    int redraws = 0;
    for (int frame = 0; frame < 10; ++frame) {
        // Even frames aim 0.0005 to the side and odd ones at the middle, so the view differs from
        // the one before in each frame, the first included.
        camera->GetTransform().LookAt({frame % 2 ? 0.f : 0.0005f, 0, 0});
        Draw();
        // The flag adds 1 for a frame that drew the still shadows anew and 0 otherwise.
        redraws += Use<Graphics>().LastFrame().staticShadowsRedrawn;
    }
    EXPECT_LE(redraws, 1) << "at most once, for the widest view";
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, -0.1f})), open - 0.15f) << "the kept shadow";
}

// A mover that keeps still long enough joins the kept shadows, and leaves them for good when it moves on; its shadow is
// where it stands throughout. Copies of one shape among the movers cast in one call.
TEST_F(GraphicsTest, AMoverAtRestJoinsTheKeptShadowsUntilItMovesOnForGood) {
    const Ref<Camera> camera = AddCamera({0, 8, -6}, {0, 0, 0});
    AddSun({0, -1, 0.05f});
    AddBox({0, -0.05f, 0}, {20, 0.1f, 20}, colors::grey)->GetObject().SetStatic(true);
    const Ref<MeshRenderer> mover = AddBox({2, 1.5f, 0}, Vec3(1), colors::white);
    Draw();
    // Measured away from x = 2 and x = -2, the two places where the box will stand, so the value
    // holds as the reference throughout.
    const float open = Brightness(AtWorld(*camera, {0, 0, 2}));
    int redraws = 0;
    // Forty frames are more than the box has to rest before it joins the kept shadows. The single
    // redraw shows that it joins once and then costs nothing more.
    for (int frame = 0; frame < 40; ++frame) {
        Draw();
        redraws += Use<Graphics>().LastFrame().staticShadowsRedrawn;
    }
    EXPECT_EQ(redraws, 1) << "once, as it joins them";
    EXPECT_LT(Brightness(AtWorld(*camera, {2, 0, -0.1f})), open - 0.15f);

    mover->GetTransform().SetPosition({-2, 1.5f, 0});
    Draw();
    EXPECT_TRUE(Use<Graphics>().LastFrame().staticShadowsRedrawn) << "as it leaves them";
    EXPECT_LT(Brightness(AtWorld(*camera, {-2, 0, -0.1f})), open - 0.15f) << "the moved shadow";
    EXPECT_NEAR(Brightness(AtWorld(*camera, {2, 0, -0.1f})), open, 0.02f) << "where it rested";
    // The same rest that was enough the first time must now change nothing: a box that has left
    // the kept shadows once would otherwise force a redraw each time it stops and each time it
    // goes.
    redraws = 0;
    for (int frame = 0; frame < 40; ++frame) {
        Draw();
        redraws += Use<Graphics>().LastFrame().staticShadowsRedrawn;
    }
    EXPECT_EQ(redraws, 0) << "what stops and goes stays among the movers";

    // The four copies share one mesh and one material, which lets them go out together; the mesh
    // and material that AddBox gave them are replaced.
    MeshBuilder builder;
    builder.AddBox({}, Vec3(0.4f));
    const Ref<Mesh> mesh = builder.Build();
    const Ref<Material> material = CreateAsset<Material>("Lit");
    for (int i = 0; i < 4; ++i) {
        const Ref<MeshRenderer> copy = AddBox({static_cast<float>(i) - 1.5f, 1.5f, 3}, Vec3(1), colors::white);
        copy->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
        copy->SetSharedMaterial(material);
    }
    // Still the count of the frame before the copies came, as nothing has been drawn since. They
    // may add one call for the shadow map and one for the scene, hence before + 2.
    const int before = Use<Graphics>().LastFrame().drawCalls;
    Draw();
    // The four copies and the earlier box, which is a mover for good; the static floor isn't drawn
    // into the map in this frame.
    EXPECT_EQ(Use<Graphics>().LastFrame().shadowCasters, 5);
    EXPECT_LE(Use<Graphics>().LastFrame().drawCalls, before + 2) << "the four copies cast in one call";
    for (int i = 0; i < 4; ++i) {
        // A copy is 0.4 wide and its shadow runs from about z = 2.87 to 3.29, so z = 2.95 is
        // inside it on the camera's side.
        EXPECT_LT(Brightness(AtWorld(*camera, {static_cast<float>(i) - 1.5f, 0, 2.95f})), open - 0.15f) << i;
    }
}

TEST_F(GraphicsTest, FogTintsTheFarEndTowardsItsColour) {
    const Ref<Camera> camera = AddCamera({0, 1, -1}, {0, 1, 10});
    AddSun({0, -1, 0.2f});
    AddBox({-0.6f, 1, 3}, Vec3(1), colors::black, "Unlit");
    AddBox({0.6f, 1, 40}, Vec3(4), colors::black, "Unlit");
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(colors::blue);
    RenderSettings::SetFogStartDistance(2);
    RenderSettings::SetFogEndDistance(50);
    Draw();
    const Color near = AtWorld(*camera, {-0.6f, 1, 2.5f});
    const Color far = AtWorld(*camera, {0.6f, 1, 38});
    // Fog is on, but both boxes still use Unlit, which takes no fog, so even the far one stays
    // black.
    EXPECT_LT(near.b, 0.05f) << "unlit surfaces are left as they are";
    EXPECT_LT(far.b, 0.05f);

    // Switching the shader on the shared materials lets the same two boxes take fog without
    // building the scene again.
    for (Renderer* renderer : Use<Graphics>().Renderers()) renderer->SharedMaterial()->SetShader("Lit");
    Draw();
    const Color litNear = AtWorld(*camera, {-0.6f, 1, 2.5f});
    const Color litFar = AtWorld(*camera, {0.6f, 1, 38});
    // The far face is 39 from the camera and the near one 3.5. With fog from 2 to 50 their shares
    // are (39 - 2) / 48 = 0.77 and (3.5 - 2) / 48 = 0.03, well on either side of the bounds.
    EXPECT_GT(litFar.b, 0.6f) << "the far box is mostly fog";
    EXPECT_LT(litNear.b, 0.2f);
    // Blue must stand well above red, so a face that was merely brighter all over would fail.
    EXPECT_GT(litFar.b - litFar.r, 0.5f);

    // The lowest quality works the fog out at the corners: much the same on faces as small as these.
    QualitySettings::SetQualityLevel(0);
    Draw();
    EXPECT_NEAR(AtWorld(*camera, {0.6f, 1, 38}).b, litFar.b, 0.05f);
    EXPECT_NEAR(AtWorld(*camera, {-0.6f, 1, 2.5f}).b, litNear.b, 0.05f);
}

TEST_F(GraphicsTest, EachFogModeThickensWithDistanceByItsOwnLaw) {
    // A black face 19 m away shows only the fog, by as much as the mode's law gives at that distance.
    const Ref<Camera> camera = AddCamera({0, 1, -1}, {0, 1, 10});
    AddSun({0, -1, 0.2f});
    AddBox({0, 1, 20}, Vec3(4), colors::black);
    RenderSettings::SetFogColor(colors::blue);
    RenderSettings::SetFogStartDistance(2);
    RenderSettings::SetFogEndDistance(50);
    RenderSettings::SetFogDensity(0.04f);
    constexpr float distance = 19;
    // At 19 m the shares are 1 - 31 / 48 = 0.354 for linear, 1 - e^-0.76 = 0.532 for exponential
    // and 1 - e^-0.5776 = 0.439 for squared. They lie further apart than the tolerance of 0.02, so
    // one law can't pass for another.
    const struct {
        bool on;
        FogMode mode;
        float fog;
    } cases[] = {
        {false, FogMode::Linear, 0},
        {true, FogMode::Linear, 1 - (50 - distance) / 48},
        {true, FogMode::Exponential, 1 - std::exp(-0.04f * distance)},
        {true, FogMode::ExponentialSquared, 1 - std::exp(-(0.04f * distance) * (0.04f * distance))},
    };
    for (const auto& [on, mode, fog] : cases) {
        RenderSettings::SetFog(on);
        RenderSettings::SetFogMode(mode);
        Draw();
        // With a black face and pure blue fog, the blue channel is the fog's share itself. The
        // point lies just in front of the face at z = 18.
        EXPECT_NEAR(AtWorld(*camera, {0, 1, 17.95f}).b, fog, 0.02f) << "fog " << on << ", mode " << int(mode);
    }
}

TEST_F(GraphicsTest, TheLowestQualityColoursALitFaceAsTheHighestDoesWhereNoShadowFalls) {
    // The lowest quality works the whole colour out at the corners; on flat faces it must come out the same, the hit
    // flash and the fog included.
    const Ref<Camera> camera = AddCamera({0, 1, -1}, {0, 1, 10});
    AddSun({0.3f, -0.5f, 0.8f});
    AddBox({-1, 1, 4}, Vec3(1), Color{0.2f, 0.6f, 0.3f, 1});
    // The block gives the flash to one of two boxes alike in size and colour, so the other shows
    // what the face looks like without it.
    MaterialPropertyBlock flash;
    flash.SetFloat("_Flash", 0.5f);
    flash.SetColor("_FlashColor", colors::red);
    AddBox({1, 1, 4}, Vec3(1), Color{0.2f, 0.6f, 0.3f, 1})->SetPropertyBlock(flash);
    AddBox({0, 1, 30}, Vec3(3), colors::white);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(colors::blue);
    RenderSettings::SetFogStartDistance(2);
    RenderSettings::SetFogEndDistance(50);
    // Each point is 0.05 in front of a box's near face: 4 - 0.5 = 3.5 for the small ones and 30 -
    // 1.5 = 28.5 for the far one.
    const std::vector<Vec3> faces{{-1, 1, 3.45f}, {1, 1, 3.45f}, {0, 1, 28.45f}};
    Draw();
    std::vector<Color> highest;
    for (const Vec3& face : faces) highest.push_back(AtWorld(*camera, face));
    // The flash and the fog must be visible here first; if both were missing at both levels, the
    // comparison below would still pass.
    EXPECT_GT(highest[1].r, highest[0].r + 0.2f) << "the flash shows";
    EXPECT_GT(highest[2].b, highest[2].r + 0.2f) << "the fog shows";

    QualitySettings::SetQualityLevel(0);
    Draw();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const Color lowest = AtWorld(*camera, faces[i]);
        EXPECT_NEAR(lowest.r, highest[i].r, 0.02f) << "face " << i;
        EXPECT_NEAR(lowest.g, highest[i].g, 0.02f) << "face " << i;
        EXPECT_NEAR(lowest.b, highest[i].b, 0.02f) << "face " << i;
    }
}

TEST_F(GraphicsTest, CameraLeavesOutLayersOutsideItsCullingMask) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    Ref<MeshRenderer> hidden = AddBox({-1, 0, 0}, Vec3(1), colors::red, "Unlit");
    AddBox({1, 0, 0}, Vec3(1), colors::green, "Unlit");
    hidden->GetObject().SetLayer(Layers::Index("Effects"));
    // The complement keeps every layer but Effects, so the green box, whose layer is left alone,
    // still shows.
    camera->SetCullingMask(~LayerMask::Only("Effects"));
    Draw();
    EXPECT_EQ(Brightness(AtWorld(*camera, {-1, 0, -0.5f})), 0);
    EXPECT_GT(AtWorld(*camera, {1, 0, -0.5f}).g, 0.9f);
}

TEST_F(GraphicsTest, RenderTargetHoldsWhatItsCameraSaw) {
    const Ref<Camera> screen = AddCamera({0, 0, -5}, {0, 0, 0});
    screen->SetBackgroundColor(colors::black);
    // Both cameras stand in the same place and look the same way. They differ in target and
    // background, so the corner pixels tell whose picture is whose.
    const Ref<Camera> side = AddCamera({0, 0, -5}, {0, 0, 0}, "SideCamera");
    const Ref<RenderTexture> target = CreateAsset<RenderTexture>(glm::ivec2{32, 16});
    side->SetTargetTexture(target);
    side->SetBackgroundColor(colors::white);
    side->SetDepth(-1);
    AddBox({0, 0, 0}, Vec3(1), colors::red, "Unlit");
    Draw();

    const std::vector<std::uint8_t> pixels = target->ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 16 * 4);
    // Rows follow one another with four bytes a pixel, so pixel (16, 8) begins at byte (8 * 32 +
    // 16) * 4 = 1088.
    const auto pixel = [&](int x, int y) { return &pixels[(static_cast<std::size_t>(y) * 32 + x) * 4]; };
    EXPECT_EQ(pixel(16, 8)[0], 255);
    // Green tells the box from the background, as red is 255 in both.
    EXPECT_EQ(pixel(16, 8)[1], 0) << "the box in the middle";
    EXPECT_EQ(pixel(1, 1)[1], 255) << "its own background in the corner";
    EXPECT_EQ(Brightness(At({1, 1})), 0) << "the screen keeps its own";
    // The side camera has the lower depth, yet it isn't taken for the main one.
    EXPECT_EQ(Camera::Main(), screen);
}

TEST_F(GraphicsTest, DrawMeshShowsForOneFrame) {
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    MeshBuilder builder;
    builder.AddBox({}, Vec3(1));
    const Ref<Mesh> mesh = builder.Build();
    const Ref<Material> material = CreateAsset<Material>("Unlit");
    Graphics::DrawMesh(*mesh, *material, Compose({0, 0, 0}, {}, Vec3(1)), 0);
    Draw();
    EXPECT_EQ(Brightness(At({size.x / 2.f, size.y / 2.f})), 1);
    // The mesh isn't handed over again, so this frame must show the bare background.
    Draw();
    EXPECT_EQ(Brightness(At({size.x / 2.f, size.y / 2.f})), 0);
}

TEST_F(GraphicsTest, MarkedFigureShowsAsSilhouetteBehindAWall) {
    const Ref<Camera> camera = AddCamera({0, 0, -6}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    // The wall hides x -0.5 to 0.5, while the figure behind it reaches from -1.5 to 1.5 and so
    // shows on both sides.
    AddBox({0, 0, -1}, {1, 4, 0.2f}, colors::white, "Unlit");
    Ref<MeshRenderer> figure = AddBox({0, 0, 1}, {3, 1, 1}, colors::red, "Unlit");
    figure->SetSilhouette(true);
    figure->SetSilhouetteColor(colors::blue);
    Draw();
    EXPECT_GT(AtWorld(*camera, {0, 0, -1.1f}).b, 0.9f) << "behind the wall";
    EXPECT_LT(AtWorld(*camera, {0, 0, -1.1f}).r, 0.1f);
    // The line of sight to this point crosses the wall's plane at about x = 0.92, clear of the
    // edge at 0.5.
    EXPECT_GT(AtWorld(*camera, {1.2f, 0, 0.5f}).r, 0.9f) << "in the open, as itself";
}

TEST_F(GraphicsTest, StaticBatchDrawsItsPartsInOneCall) {
    const Ref<Camera> camera = AddCamera({2, 0, -6}, {2, 0, 0});
    camera->SetBackgroundColor(colors::black);
    Ref<SceneObject> room = SceneObject::Create("Room");
    room->SetStatic(true);
    const Ref<Material> material = CreateAsset<Material>("Unlit");
    for (float x : {1.f, 3.f}) {
        Ref<MeshRenderer> box = AddBox({x, 0, 0}, Vec3(1), colors::white, "Unlit");
        box->SetSharedMaterial(material);
        box->GetTransform().SetParent(&room->GetTransform());
        box->GetObject().SetStatic(true);
    }
    // A moving box stays on its own.
    AddBox({2, 1.5f, 0}, Vec3(0.5f), colors::white, "Unlit")->SetSharedMaterial(material);

    EXPECT_EQ(StaticBatching::Combine(*room), 2);
    // The second call finds nothing left to merge, so combining a room twice doesn't double its
    // parts.
    EXPECT_EQ(StaticBatching::Combine(*room), 0) << "what is merged stays merged";
    Draw();
    // One call for the merged pair and one for the moving box, which stays apart although it has
    // the same material.
    EXPECT_EQ(Use<Graphics>().LastFrame().drawCalls, 2);
    EXPECT_EQ(Brightness(AtWorld(*camera, {1, 0, -0.5f})), 1);
    EXPECT_EQ(Brightness(AtWorld(*camera, {3, 0, -0.5f})), 1);
    EXPECT_EQ(Brightness(AtWorld(*camera, {2, 1.5f, -0.25f})), 1);
    // The gap between the two parts, from x = 1.5 to 2.5, must stay empty once they are one mesh.
    EXPECT_EQ(Brightness(AtWorld(*camera, {2, 0, -0.5f})), 0);
}

TEST_F(GraphicsTest, AStaticBatchLaysItsHighestPartsFirst) {
    // So that what stands on the floor has hidden it by the time the floor is drawn.
    Ref<SceneObject> room = SceneObject::Create("Room");
    room->SetStatic(true);
    const Ref<Material> material = CreateAsset<Material>("Unlit");
    // The tops lie at -0.1 + 0.1 = 0 for the floor, 0.5 + 0.5 = 1 for the large box and 0.2 + 0.2
    // = 0.4 for the small one. That is neither rising nor falling, so the expected 1, 0.4, 0 can't
    // come from keeping the order or reversing it.
    const std::pair<Vec3, Vec3> parts[] = {
        {{0, -0.1f, 0}, {4, 0.2f, 4}}, {{0, 0.5f, 0}, Vec3(1)}, {{1, 0.2f, 1}, Vec3(0.4f)}};
    for (const auto& [at, size] : parts) {
        Ref<MeshRenderer> box = AddBox(at, size, colors::white, "Unlit");
        box->SetSharedMaterial(material);
        box->GetTransform().SetParent(&room->GetTransform());
        box->GetObject().SetStatic(true);
    }
    ASSERT_EQ(StaticBatching::Combine(*room), 3);

    // The merged mesh sits on an object added as the room's last child; the name check makes sure
    // that this isn't one of the boxes.
    const Transform& holder = room->GetTransform().Child(room->GetTransform().ChildCount() - 1);
    ASSERT_EQ(holder.GetObject().Name(), "Static Batch");
    const std::vector<Vec3>& corners = holder.GetObject().GetComponent<MeshFilter>()->SharedMesh()->Vertices();
    ASSERT_EQ(corners.size() % 3, 0u);
    // Each box brings the same number of corners, in the order they are laid.
    const std::size_t each = corners.size() / 3;
    std::vector<float> tops;
    for (std::size_t box = 0; box < 3; ++box) {
        // Starts below the lowest corner, which is at y = -0.2.
        float top = -1;
        for (std::size_t i = box * each; i < (box + 1) * each; ++i) top = std::max(top, corners[i].y);
        tops.push_back(top);
    }
    EXPECT_THAT(tops, testing::ElementsAre(testing::FloatNear(1, 1e-4f), testing::FloatNear(0.4f, 1e-4f),
                                           testing::FloatNear(0, 1e-4f)));
}

TEST_F(GraphicsTest, CopiesOfOneMeshInOneLookDrawInOneCall) {
    const Ref<Camera> camera = AddCamera({0, 0, -8}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    // Without shadows no calls go into a shadow map, so the count below is that of the scene
    // alone.
    AddSun({0.3f, -0.5f, 1})->SetShadows(LightShadows::None);
    MeshBuilder builder;
    builder.AddBox({}, Vec3(0.8f));
    const Ref<Mesh> mesh = builder.Build();
    const Ref<Material> material = CreateAsset<Material>("Lit");
    material->SetMainColor(colors::red);
    for (int i = 0; i < 5; ++i) {
        Ref<MeshRenderer> copy = AddBox({static_cast<float>(i) - 2, 0, 0}, Vec3(1), colors::white);
        copy->GetComponent<MeshFilter>()->SetSharedMesh(mesh);
        copy->SetSharedMaterial(material);
        // The last copy is half size, so a shared call that used one matrix for all of them would
        // be seen.
        copy->GetTransform().SetLocalScale(i == 4 ? 0.5f : 1.f);
    }
    Draw();
    EXPECT_EQ(Use<Graphics>().LastFrame().drawCalls, 1) << Use<Graphics>().LastFrame().shadowCasters;
    for (int i = 0; i < 5; ++i) {
        const Color pixel = AtWorld(*camera, {static_cast<float>(i) - 2, 0, -0.4f});
        EXPECT_GT(pixel.r, 0.3f) << i;
        EXPECT_LT(pixel.g, 0.2f) << i;
    }
    // At half size the last copy ends at x = 2 + 0.2 = 2.2, so the background shows at 2.3; at
    // full size it would reach 2.4 and cover the point.
    EXPECT_EQ(Brightness(AtWorld(*camera, {2.3f, 0, -0.4f})), 0) << "each copy keeps its own scale";
}

TEST_F(GraphicsTest, DebugLinesShowOnlyForDevelopersAndForTheirTime) {
    DebugLines::DrawLine({-2, 0, 0}, {2, 0, 0}, colors::red);
    EXPECT_EQ(Use<DebugLines>().Count(), 0u) << "a player never sees them";

    // Developer mode comes from the launch settings, hence the restart; the window and the camera
    // are set up after it.
    Restart([](LaunchSettings& settings) { settings.developer = true; });
    Services::Install<Window>(Window::Options{.size = size, .visible = false});
    const Ref<Camera> camera = AddCamera({0, 0, -5}, {0, 0, 0});
    camera->SetBackgroundColor(colors::black);
    const auto redInMiddle = [&] {
        bool red = false;
        // Looks two pixels up and down as well, because a line is thin and may miss the centre
        // row.
        for (int dy = -2; dy <= 2; ++dy) {
            const Color pixel = At({size.x / 2.f, size.y / 2.f + static_cast<float>(dy)});
            red = red || (pixel.r > 0.9f && pixel.g < 0.1f);
        }
        return red;
    };

    DebugLines::DrawLine({-2, -0.02f, 0}, {2, 0.02f, 0}, colors::red);
    Draw();
    EXPECT_TRUE(redInMiddle()) << "a line of no duration shows once";
    Draw();
    EXPECT_FALSE(redInMiddle());

    DebugLines::DrawLine({-2, -0.02f, 0}, {2, 0.02f, 0}, colors::red, 0.04f);
    int frames = 0;
    // Six frames outlast the line, so the count of two also shows that it goes away again.
    for (int frame = 0; frame < 6; ++frame) {
        Draw();
        frames += redInMiddle();
    }
    EXPECT_EQ(frames, 2) << "the frames that begin within 0.04 s of its drawing";

    AddBox({0, 0, -1}, Vec3(1), colors::blue, "Unlit");
    // The last argument says whether things in front hide the line. The box's near face is at z =
    // -1.5 and the line at z = 0, so with true it is covered.
    DebugLines::DrawLine({-2, -0.02f, 0}, {2, 0.02f, 0}, colors::red, 0, true);
    Draw();
    EXPECT_FALSE(redInMiddle()) << "hidden by the box in front";
    // The line before had no duration and went with its own frame, so red in the middle now can
    // come only from this one.
    DebugLines::DrawLine({-2, -0.02f, 0}, {2, 0.02f, 0}, colors::red, 0, false);
    Draw();
    EXPECT_TRUE(redInMiddle()) << "drawn over it";
}

} // namespace
} // namespace topfloor
