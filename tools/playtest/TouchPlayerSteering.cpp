#include <algorithm>

#include "TouchPlayer.h"
#include "ai/EnemyCollection.h"
#include "ai/EnemyFSM.h"
#include "ai/bosses/BossBaseFSM.h"
#include "ai/hostages/HostageAI.h"
#include "ai/senses/ConeTargetingFSM.h"
#include "combat/Damageable.h"
#include "combat/player/AttackerModule.h"
#include "combat/player/Character.h"
#include "combat/player/KeyOnCharacter.h"
#include "combat/weapons/WeaponGameplay.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Objects.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/LevelEndNode.h"
#include "flow/levels/GameConnector.h"
#include "flow/props/DoorScript.h"
#include "flow/props/KeyPickup.h"
namespace topfloor {
namespace {

/// How far the finger drags, in screen widths: past the stick's full-speed radius.
constexpr float fullDrag = 0.17f;
/// Re-plans the way this often, and whenever the goal moves this far.
constexpr float replanEvery = 0.25f;
constexpr float replanDistance = 0.75f;
/// A corner counts as reached this near.
constexpr float cornerReach = 0.35f;
/// A guard nearer than the weapon's reach by this much is shot before it can aim.
constexpr float safeShotMargin = 0.5f;
/// How long a careful player waits for a cone to turn before going anyway.
constexpr float patience = 6;
/// A reckless player heads this far in front of a guard while it is further off than `frontApproach`.
constexpr float frontDistance = 2;
constexpr float frontApproach = 3.5f;
/// How long a careful player goes on regardless once its patience has run out.
constexpr float boldness = 3;
/// How long a guard is chased before the player turns to other things.
constexpr float chaseLimit = 15;
/// Progress less than this in `stuckTime` counts as being stuck, which a short push in another direction cures.
constexpr float stuckDistance = 0.25f;
constexpr float stuckTime = 1.5f;
constexpr float nudgeTime = 0.5f;
/// Short of the exit by this much, the agent lets its followers catch up before going in: the exit walks them in on a
/// straight line from wherever they are, through walls if they are in another room.
constexpr float gatherDistance = 3.2f;
/// A follower counts as caught up within this of the agent, and this much more per place further back in the queue.
constexpr float followerReach = 1.6f;
constexpr float followerSpacing = 0.9f;
/// Where walking takes the agent into an exit: the middle of its trigger, on the floor. An elevator's cabin lies behind
/// doors that were shut when the walkable mesh was baked, so a way planned into the cabin itself is never complete: it
/// ends wherever the search came nearest, which may be a room away from the doors.
Vec3 EntryPoint(const LevelEndNode& exit) {
    const Transform& transform = exit.GetTransform();
    for (const Ref<BoxCollider>& trigger : exit.GetObject().GetComponents<BoxCollider>()) {
        if (!trigger->IsTrigger()) continue;
        Vec3 entry = transform.TransformPoint(trigger->Center());
        entry.y = transform.Position().y;
        return entry;
    }
    return transform.Position();
}
/// The longest the agent waits for its followers.
constexpr float gatherPatience = 8;
Vec2 Flat(Vec3 v) {
    return {v.x, v.z};
}

/// A direction laid flat on the floor, at its full length.
Vec3 Flat3(Vec3 v) {
    const Vec2 flat = Flat(v);
    return Length(flat) < 1e-4f ? Vec3(0) : Vec3(flat.x, 0, flat.y) / Length(flat);
}

} // namespace

TouchPlayer::Goal TouchPlayer::Choose(Vec3 agent, Vec3& target) {
    const Ref<KeyOnCharacter>& carrier = GameConnector::PlayerKeyOnChar();
    const bool hasKey = carrier && carrier->hasKey;
    std::vector<Ref<DoorScript>> closed;
    for (const Ref<DoorScript>& door : FindComponents<DoorScript>()) {
        if (!door->Opened()) closed.push_back(door);
    }
    if (!closed.empty() && !hasKey) {
        for (const Ref<KeyPickup>& key : FindComponents<KeyPickup>()) {
            if (carrier && carrier->Key().Get() == &key->GetObject()) continue;
            target = key->GetTransform().Position();
            return Goal::Key;
        }
    }
    if (!closed.empty() && hasKey) {
        const auto nearest = std::ranges::min_element(
            closed, {}, [&](const Ref<DoorScript>& door) { return Length(door->GetTransform().Position() - agent); });
        target = (*nearest)->GetTransform().Position();
        return Goal::Door;
    }
    // The guards first, nearest by the way there; the ones that could not be reached are left.
    if (EnemyCollection::instance) {
        float nearest = 1e9f;
        const EnemyFSM* found = nullptr;
        for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
            if (!enemy || !enemy->GetObject().IsActive() || enemy->GetDamageable()->Died()) continue;
            if (std::ranges::find(givenUp, enemy.Get()) != givenUp.end()) continue;
            const float distance = Length(Flat(enemy->GetTransform().Position() - agent));
            if (distance < nearest) nearest = distance, found = enemy.Get();
        }
        if (found) {
            chosenGuard = found;
            chosenBoss = dynamic_cast<const BossBaseFSM*>(found) != nullptr;
            const Transform& guard = found->GetTransform();
            target = guard.Position();
            // A reckless player comes at a guard from where it looks, not round its back.
            if (options.reckless && nearest > frontApproach) target += Flat3(guard.Forward()) * frontDistance;
            return Goal::Guard;
        }
    }
    chosenGuard = nullptr;
    // Then the caged hostages, nearest first, so that the floor's exit opens and the freed come along; the ones that
    // could not be reached are left.
    float nearestCage = 1e9f;
    const HostageAI* cage = nullptr;
    for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
        if (!hostage->IsEnabled() || hostage->Died() || hostage->State() != HostageAI::HostageState::Locked) continue;
        if (std::ranges::find(givenUp, hostage.Get()) != givenUp.end()) continue;
        const Vec3 at = hostage->GetTransform().Position();
        const float distance = Length(Flat(at - agent));
        if (distance < nearestCage) nearestCage = distance, target = at, cage = hostage.Get();
    }
    if (cage) {
        chosenCage = cage;
        return Goal::Hostage;
    }
    chosenCage = nullptr;
    for (const Ref<LevelEndNode>& exit : FindComponents<LevelEndNode>()) {
        target = exit->GetTransform().Position();
        exitEntry = EntryPoint(*exit);
        return Goal::Exit;
    }
    return Goal::None;
}

Vec3 TouchPlayer::NextWaypoint(Vec3 agent, Vec3 target) {
    replanIn -= 1.f / 60;
    if (replanIn <= 0 || Length(target - plannedFor) > replanDistance || corners.empty()) {
        replanIn = replanEvery;
        plannedFor = target;
        corners.clear();
        NavMeshPath path;
        NavMesh& mesh = Use<NavMesh>();
        if (mesh.HasData()) {
            const NavMeshHit from = mesh.SamplePosition(agent, 1.5f);
            const NavMeshHit to = mesh.SamplePosition(target, 2.5f);
            if (from.hit && mesh.CalculatePath(from.position, to.hit ? to.position : target, NavMesh::allAreas, path))
                corners = path.corners;
        }
        // Past the end of a way that stops short, such as at a door that has opened since the floor was baked.
        corners.push_back(target);
    }
    while (corners.size() > 1 && Length(Flat(corners.front() - agent)) < cornerReach) corners.erase(corners.begin());
    return corners.front();
}

bool TouchPlayer::FollowersBehind(Vec3 agent) const {
    for (const Ref<HostageAI>& hostage : FindComponents<HostageAI>()) {
        if (!hostage->IsEnabled() || hostage->Died() || hostage->State() != HostageAI::HostageState::Free) continue;
        const float reach = followerReach + followerSpacing * static_cast<float>(hostage->GetIndex() + 1);
        if (Length(Flat(hostage->GetTransform().Position() - agent)) > reach) return true;
    }
    return false;
}

bool TouchPlayer::Watched(Vec3 point) const {
    if (!EnemyCollection::instance) return false;
    const Ref<AttackerModule>& attacker = GameConnector::PlayerAttacker();
    const float safeShotDistance =
        attacker && attacker->Weapon() ? attacker->Weapon()->AttackDistance() - safeShotMargin : 0.f;
    for (const Ref<EnemyFSM>& enemy : EnemyCollection::AllEnemies()) {
        if (!enemy || !enemy->GetObject().IsActive() || enemy->GetDamageable()->Died()) continue;
        const Ref<ConeTargetingFSM> cone = enemy->GetObject().GetComponent<ConeTargetingFSM>();
        if (!cone || !cone->IsEnabled()) continue;
        if (Length(Flat(enemy->GetTransform().Position() - point)) < safeShotDistance) continue;
        if (cone->InShootRange(point + Vec3(0, 1, 0))) return true;
    }
    return false;
}

void TouchPlayer::Steer(float deltaTime) {
    const Vec3 agent = GameConnector::Player()->GetTransform().Position();
    Vec3 target{};
    const Goal chosen = Choose(agent, target);
    lastAgent = agent;
    lastTarget = target;
    if (chosen != goal) corners.clear();
    goal = chosen;
    if (goal == Goal::None) {
        Lift();
        return;
    }
    // A boss is never left: its death is the only way off its floor, however long the fight and the way to it take.
    if (goal == Goal::Guard && !chosenBoss && (chased[chosenGuard] += deltaTime) > chaseLimit) {
        Log::Info("playtest: leaving a guard that could not be reached");
        givenUp.push_back(chosenGuard);
        chosenGuard = nullptr;
        return;
    }
    if (goal == Goal::Hostage && (chased[chosenCage] += deltaTime) > chaseLimit) {
        Log::Info("playtest: leaving a hostage that could not be reached");
        givenUp.push_back(chosenCage);
        chosenCage = nullptr;
        return;
    }

    // Near the exit, the freed hostages are let catch up first.
    if (goal == Goal::Exit && Length(Flat(target - agent)) < gatherDistance && FollowersBehind(agent) &&
        gathering < gatherPatience) {
        gathering += deltaTime;
        Lift();
        return;
    }
    if (goal != Goal::Exit) gathering = 0;

    const Vec3 waypoint = NextWaypoint(agent, goal == Goal::Exit ? exitEntry : target);
    Vec2 direction = Flat(waypoint - agent);
    if (Length(direction) < 1e-3f) direction = Flat(target - agent);
    direction = Normalized(direction);

    // Stuck against something that the way does not know: push sideways for a moment.
    if (nudgeFor > 0) {
        nudgeFor -= deltaTime;
        direction = nudge;
    } else if (Length(Flat(agent - lastProgressAt)) > stuckDistance) {
        lastProgressAt = agent;
        stuckFor = 0;
    } else if (fingerDown && (stuckFor += deltaTime) > stuckTime) {
        stuckFor = 0;
        nudgeFor = nudgeTime;
        nudge = Vec2(-direction.y, direction.x) * ((levelsWon + deaths) % 2 == 0 ? 1.f : -1.f);
    }

    if (!options.reckless && (bold -= deltaTime) <= 0) {
        // A careful player lets a cone sweep past before stepping into it, unless already seen; one that has waited
        // its patience out goes on for a while without stopping again.
        const Vec3 ahead = agent + Vec3(direction.x, 0, direction.y) * 1.2f;
        if (!Watched(agent) && Watched(ahead)) {
            if ((waiting += deltaTime) < patience) {
                Lift();
                return;
            }
            bold = boldness;
        }
    }
    waiting = 0;

    // The stick turns the drag by the camera's yaw; the drag is turned back the other way.
    const float yaw = CameraController2::instance ? CameraController2::instance->angX : 0;
    const float radians = glm::radians(yaw);
    const Vec2 forward(std::sin(radians), std::cos(radians));
    const Vec2 right(std::cos(radians), -std::sin(radians));
    Hold(Vec2(glm::dot(direction, right), glm::dot(direction, forward)) * fullDrag);
}

} // namespace topfloor
