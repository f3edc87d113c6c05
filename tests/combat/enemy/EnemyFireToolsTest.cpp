/*
 * Drives the enemy's throwing tools one at a time: a launcher that answers the space bar, the fly
 * time a bullet reports for a given shot, and a hidden scene whose bodies move only when stepped
 * by hand. The fixture registers the component classes first, because each test then builds its
 * scene from inline text that names them.
 */
#include <cmath>

#include <SDL2/SDL.h>

#include "ai/Register.h"
#include "combat/Register.h"
#include "combat/enemy/GrenadeLauncher.h"
#include "combat/enemy/Projectile.h"
#include "combat/enemy/ProjectilePredictionManager.h"
#include "economy/Register.h"
#include "engine/fields/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "framework/Helper.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class EnemyFireTools : public EngineTest {
protected:
    EnemyFireTools() {
        Use<Input>();
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
    }

    // SDL copies the event into its queue, so the local may go out of scope, but the launcher sees
    // the key only after a following Step. Zeroing the event leaves just the type and the key
    // symbol set.
    static void PushSpace(bool pressed) {
        SDL_Event event{};
        event.type = pressed ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.keysym.sym = SDLK_SPACE;
        SDL_PushEvent(&event);
    }
};

TEST_F(EnemyFireTools, TheSpaceBarThrowsOneCopyOfTheGrenadeFromTheLauncherAtItsTarget) {
    // Launcher to target is (4, 0, 3), level in height, so a straight shot keeps z / x at 3 / 4 =
    // 0.75 however far it has flown.
    LoadScene(R"([
        {name: Launcher, at: [0, 1, 0], GrenadeLauncher: {grenade: {template: enemies/enemy_bullet}, target: Target}},
        {name: Target, at: [4, 1, 3]}])");
    Play(0.2f);
    EXPECT_TRUE(Helper::Find<BulletProjectile>().empty()) << "nothing flies before the key";

    PushSpace(true);
    Step();
    Play(0.3f);
    const std::vector<Ref<BulletProjectile>> thrown = Helper::Find<BulletProjectile>();
    ASSERT_EQ(thrown.size(), 1u) << "a held key throws once";
    const Vec3 at = thrown[0]->GetTransform().Position();
    EXPECT_GT(at.x, 0.1f);
    EXPECT_NEAR(at.z / at.x, 0.75f, 0.01f) << "straight at the target";

    // The key has to come up before it can count as pressed again. The first bullet is still
    // flying, so the second throw makes two.
    PushSpace(false);
    Step();
    PushSpace(true);
    Step();
    EXPECT_EQ(Helper::Find<BulletProjectile>().size(), 2u);
}

TEST_F(EnemyFireTools, AShotsFlyTimeIsItsStraightWayOverItsSpeed) {
    LoadScene(R"([{template: enemies/enemy_bullet}])");
    const Ref<BulletProjectile> bullet = Helper::Find<BulletProjectile>().front();
    // The way is (1, 4, 8) with length sqrt(1 + 16 + 64) = 9, so speed 3 takes 3 s and speed 4.5
    // takes 2 s.
    const ProjectileInfo nineMetres{.targetPosition = {2, 4, 8}, .launchPoint = {1, 0, 0}, .owner = {}};
    for (const auto& [speed, expected] : std::vector<std::pair<float, float>>{{3, 3}, {4.5f, 2}}) {
        bullet->SetSpeed(speed);
        EXPECT_FLOAT_EQ(bullet->GetFlyTime(nineMetres), expected) << speed;
    }
    // Plain division would give -9 for the negative speed; both cases have to come out as infinity
    // instead.
    for (const float speed : {0.f, -1.f}) {
        bullet->SetSpeed(speed);
        EXPECT_TRUE(std::isinf(bullet->GetFlyTime(nineMetres))) << "a shot that does not move never arrives";
    }
}

TEST_F(EnemyFireTools, APredictionFliesInTheHiddenSceneOnlyWhenTickedByHand) {
    LoadScene(
        "[{name: Predictions, ProjectilePredictionManager: {}}, {name: Shell, at: [0, 5, 0], Rigidbody: {}, "
        "SphereCollider: {radius: 0.2}}]");
    Write("scenes/Hidden.yaml", "[]");
    const Ref<Scene> hidden = Scenes::Load("scenes/Hidden", LoadMode::Additive);
    engine->ApplySceneRequests();
    const Ref<ProjectilePredictionManager> predictions = ProjectilePredictionManager::instance;
    ASSERT_TRUE(predictions && hidden);
    predictions->SetHiddenScene(hidden);
    // The shell is moved out of the level into the hidden scene before it has fallen far.
    SceneObject& shell = Named("Shell");
    predictions->AddProjectile(shell);
    EXPECT_EQ(shell.GetScene(), predictions->HiddenScene());
    // Read after the move, so whatever the shell fell in the level does not count.
    const float height = shell.GetTransform().Position().y;
    Play(1);
    EXPECT_FLOAT_EQ(shell.GetTransform().Position().y, height) << "the level's steps leave it alone";
    // Fifty steps are taken as one second of falling, roughly 4.9 m under earth gravity, so the
    // bound of 4 m leaves some slack.
    for (int step = 0; step < 50; ++step) predictions->TickTrajectory(Time::fixedDelta);
    EXPECT_LT(shell.GetTransform().Position().y, height - 4) << "a second of its own fall";
}

} // namespace
} // namespace topfloor
