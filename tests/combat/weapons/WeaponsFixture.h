#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "ai/EnemyCollection.h"
#include "ai/Register.h"
#include "ai/TestEnemy.h"
#include "combat/Damageable.h"
#include "combat/Register.h"
#include "combat/weapons/AutoTargeting.h"
#include "combat/weapons/PlayerProjectile.h"
#include "combat/weapons/RangedGameplayModifiable.h"
#include "economy/Register.h"
#include "engine/physics/Collider.h"
#include "flow/Register.h"
#include "framework/Register.h"
#include "support/EngineTest.h"

namespace topfloor {

/// A level to shoot in: the enemy registry, the noise bus and the timers, guards of three hit points on the
/// Character layer, walls on Walls, and a homing bullet template. Guards and walls are added by each test.
class WeaponsFixture : public EngineTest {
protected:
    static constexpr std::int32_t terrorists = static_cast<std::int32_t>(UnitRole::Terrorist);

    WeaponsFixture() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterEconomy(Use<ClassRegistry>());
        RegisterCombat(Use<ClassRegistry>());
        RegisterAi(Use<ClassRegistry>());
        RegisterFlow(Use<ClassRegistry>());
        Register<CountingEnemy, DiaryMovement>();
        Write("templates/test/bullet.yaml", R"(
            layer: Projectiles
            PlayerProjectile: {flightSpeed: 20, stayInWalls: false, enemyBonesMask: [CharacterBones]}
            SphereCollider: {radius: 0.1, isTrigger: true})");
    }

    /// A guard of three hit points at (x, 0, z).
    static std::string Guard(const std::string& name, float x, float z) {
        return "{name: " + name + ", layer: Character, at: [" + std::to_string(x) + ", 0, " + std::to_string(z) +
               "], CountingEnemy: {id: dummy}, DiaryMovement: {}, Damageable: {health: 3},"
               " CapsuleCollider: {radius: 0.3, height: 1.8, center: [0, 0.9, 0]}}";
    }
    /// A wall across the z axis, 2 wide, at (x, 0, z).
    static std::string Wall(const std::string& name, float x, float z) {
        return "{name: " + name + ", layer: Walls, at: [" + std::to_string(x) + ", 1, " + std::to_string(z) +
               "], BoxCollider: {size: [2, 2, 0.2]}}";
    }

    /// Loads the level with these guards and walls, and lets everything start.
    void LoadLevel(const std::vector<std::string>& things) {
        std::string yaml =
            R"([{name: Registry, EnemyCollection: {blockedMask: [Walls]}}, {name: Bus, NoiseTransmitter: {}},
                               {name: Timers, SingletonTimer: {}},
                               {name: Tuning, DataManager: {movementSO: {dataArray: [{MovementModData: {id: dummy}}]}}})";
        for (const std::string& thing : things) yaml += ", " + thing;
        LoadScene(yaml + "]");
        Step();
    }

    static Ref<Damageable> Target(std::string_view name) { return Get<Damageable>(name); }
    static Ref<EnemyFSM> Enemy(std::string_view name) { return Get<CountingEnemy>(name); }
    static float Health(std::string_view name) { return Target(name)->Health(); }
    static std::string NameOf(const Ref<ITargetable>& target) {
        return target.IsSet() ? target.As<Component>()->GetObject().Name() : "none";
    }
    /// How many degrees anticlockwise from +z, seen from above, a direction points.
    static float Heading(Vec3 direction) { return Degrees(std::atan2(-direction.x, direction.z)); }

    static LayerMask Mask(std::string_view layer) { return LayerMask::Only(layer); }
};

} // namespace topfloor
