/*
 * Runs the way out of a level, from the contact that asks to go in to the tween sequences that
 * carry units to their places. A contact leads to GoInside, which turns the agent away while the
 * exit is closed, ignores it during an attack, and otherwise sets `gone` and fires `eventEnter`.
 * Listeners answer with TakeUnitInside, which records the unit in `users` and builds its walk.
 * Enemy events drive `hitting`, and Activate drives `activated`.
 */
#include "flow/exits/LevelEndNode.h"

#include <algorithm>
#include <cmath>

#include "ai/EnemyCollection.h"
#include "debugdraw/DDraw.h"
#include "debugdraw/WireBox.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "flow/levels/GameConnector.h"
#include "framework/DLog.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// How long after the start of an attack the agent may not go in, unless a kill comes first.
constexpr float hitLockout = 1;
constexpr float firstTurnTime = 0.2f;
constexpr float lastTurnTime = 0.4f;
constexpr float turnedRunSpeed = 0.8f;

/// The yaw that faces along `v` in the ground plane.
float YawAlong(Vec3 v) {
    // Yaw 0 looks along +z and grows towards +x, while atan2 counts from +x: (0, 0, 1) gives 90 -
    // 90 = 0, and (1, 0, 0) gives 90 - 0 = 90. The height of `v` plays no part.
    return 90 - Degrees(std::atan2(v.z, v.x));
}

} // namespace

void LevelEndNode::Describe(Fields<LevelEndNode>& fields) {
    fields.Add("charPos0Speed", &LevelEndNode::charPos0Speed);
    fields.Add("charPos1Speed", &LevelEndNode::charPos1Speed);
    fields.Add("relativeCharPos0", &LevelEndNode::relativeCharPos0);
    fields.Add("relativeCharPos1", &LevelEndNode::relativeCharPos1);
    fields.Add("deactivatedText", &LevelEndNode::deactivatedText);
    fields.Add("ManualRise", &LevelEndNode::ManualRise);
}

void LevelEndNode::Start() {
    if (!EnemyCollection::instance) return;
    EnemyCollection::instance->EventPreHit += {this, &LevelEndNode::OnPreHit};
    EnemyCollection::instance->EventEnemyKill += {this, &LevelEndNode::OnKill};
}

void LevelEndNode::Update() {
    setupFailedTimer -= Time::Delta();
}

void LevelEndNode::OnContact(Collider& other) {
    // This runs on every stay as well as on enter, so an agent already standing in the trigger
    // goes in once the exit opens or the attack lock ends. The instance is tested first because
    // Player() reads through it.
    if (!IsEnabled() || gone || !GameConnector::instance) return;
    const Ref<Component> player = GameConnector::Player().As<Component>();
    if (player && &other.GetObject() == &player->GetObject()) GoInside();
}

void LevelEndNode::GoInside() {
    if (activated) {
        if (gone || hitting) return;
        // Set before the event fires, so listeners already see Gone() as true and a second request
        // cannot enter again.
        gone = true;
        eventEnter();
        SetupAfterEnterEvent();
    } else if (setupFailedTimer < 0) {
        // Contacts repeat while the agent stands there; the timer lets the refusal through once in
        // 5 seconds. The test is strict, so after Activate resets the timer to 0, an Update must
        // first bring it below zero.
        setupFailedTimer = setupFailedTime;
        SetupOnFailedEnter(deactivatedText);
    }
}

void LevelEndNode::Activate(bool isActivated, const std::string& problem) {
    // The text is kept even if the state stays the same, so a closed exit can change its reason.
    // UpdateActivity runs only on a real change, after the flag is set, since PointArrows reads
    // it.
    if (!isActivated) deactivatedText = problem;
    if (isActivated == activated) return;
    setupFailedTimer = 0;
    activated = isActivated;
    UpdateActivity();
}

void LevelEndNode::OnPreHit(EnemyFSM&) {
    hitting = true;
    // The older timer must be stopped, or it would end the newer lock early: with attacks at 0 and
    // 0.6 seconds, it would clear `hitting` at 1 instead of 1.6.
    if (hittingDisableTimer) hittingDisableTimer->enabled = false;
    hittingDisableTimer = SingletonTimer::AddTimer(hitLockout, {this, [this] { hitting = false; }});
}

void LevelEndNode::OnKill(EnemyFSM&) {
    StopHitting();
}

void LevelEndNode::StopHitting() {
    hitting = false;
    if (hittingDisableTimer) hittingDisableTimer->enabled = false;
}

void LevelEndNode::LevelEnding() {
    eventRise();
}

// Builds the whole walk at once from the node's position at this moment; the offsets are added
// without the node's rotation. Placing and turning the unit happen immediately, and only the walk
// itself waits for `delay`. Speeds and `speedUp` are divisors, so they must not be zero.
void LevelEndNode::TakeUnitInside(IEnterEndNode& unit, Vec3 destinationLocalPos, float destinationEulerY,
                                  bool additionalPoint, float speedUp, float delay) {
    const Ref<IEnterEndNode> user(&unit);
    users.push_back({user, delay});

    const Vec3 node = GetTransform().Position();
    const Vec3 p0 = node + relativeCharPos0;
    const Vec3 p1 = node + relativeCharPos1;
    const Vec3 destination = node + destinationLocalPos;
    DDraw::DrawPoint(destination, {colors::red, 1.f});

    Transform& body = unit.transform();
    Vec3 v = p0 - body.Position();
    if (SquaredLength(v) > longDistance * longDistance) {
        body.SetPosition(p0 - Normalized(v) * longDistance);
        v = p0 - body.Position();
    }
    const Vec3 angles = body.EulerAngles();
    body.SetEulerAngles({angles.x, YawAlong(v), angles.z});

    const auto run = [this, user](float speed) {
        return Callback<>(this, [user, speed] { user->SetAnimationRunSpeed(speed); });
    };
    const auto turn = [&body, speedUp](float yaw, float seconds) {
        return body.TweenEulerAngles({0, yaw, 0}, seconds / speedUp).SetEase(Ease::Linear);
    };

    Sequence walk(body);
    walk.AppendInterval(delay);
    walk.Append(body.TweenPosition(p0, Length(v) / charPos0Speed / speedUp)
                    .SetEase(Ease::Linear)
                    .OnStart(run(1))
                    .OnComplete(run(0)));
    Vec3 lastStart = p0;
    if (additionalPoint) {
        const Vec3 w = p1 - p0;
        walk.Append(turn(YawAlong(w), firstTurnTime).OnComplete(run(turnedRunSpeed)));
        walk.Append(
            body.TweenPosition(p1, Length(w) / charPos1Speed / speedUp).SetEase(Ease::Linear).OnComplete(run(0)));
        lastStart = p1;
    }
    const Vec3 g = destination - lastStart;
    // The unit's events follow the sequence: eventRotatedOutside after this turn, eventEntered on
    // reaching the destination, and eventRotatedInside after the final turn.
    walk.Append(turn(YawAlong(g), firstTurnTime).OnComplete({this, [user] {
                                                                 user->SetAnimationRunSpeed(turnedRunSpeed);
                                                                 user->eventRotatedOutside()();
                                                             }}));
    walk.Append(body.TweenPosition(destination, Length(g) / charPos1Speed / speedUp)
                    .SetEase(Ease::Linear)
                    .OnComplete({this, [user] {
                                     DLog::Log("I enter! " + dynamic_cast<Component&>(*user).Name(),
                                               DLog::Level::Normal, {});
                                     user->SetAnimationRunSpeed(0);
                                     user->eventEntered()();
                                 }}));
    walk.Append(turn(destinationEulerY, lastTurnTime));
    walk.OnComplete({this, [user] { user->eventRotatedInside()(); }});
}

void LevelEndNode::LateUpdate() {
    if (!Application::Settings().developer) return;
    const Vec3 node = GetTransform().Position();
    for (const Vec3& offset : {relativeCharPos0, relativeCharPos1})
        DrawWireBox(node + offset, Quat(1, 0, 0, 0), Vec3(waypointMarkSize), {colors::red, 0});
}

void LevelEndNode::SetupOnFailedEnter(const std::string& problem) {
    if (!UIConnector::instance) return;
    if (const Ref<UIGameMenu> hud = UIConnector::GetGameMenu()) hud->SetFlyingMessage(Vec3(0), problem);
}

void LevelEndNode::PointArrows(const std::vector<Ref<MeshRenderer>>& arrows, const Ref<Material>& open,
                               const Ref<Material>& closed) const {
    constexpr float upYaw = 0;
    constexpr float downYaw = 180;
    for (const Ref<MeshRenderer>& arrow : arrows) {
        if (!arrow) continue;
        arrow->SetSharedMaterial(activated ? open : closed);
        Transform& turn = arrow->GetTransform();
        const Vec3 angles = turn.EulerAngles();
        turn.SetEulerAngles({angles.x, activated ? upYaw : downYaw, angles.z});
    }
}

std::pair<Ref<IEnterEndNode>, Ref<IEnterEndNode>> LevelEndNode::FirstAndLastInside() const {
    std::vector<EndNodeUser> order = users;
    // Sorts a copy, so `users` keeps its order of registration, and equal delays keep that order
    // too: delays 0, 0, 0.5 give the first and third units. A single unit is both first and last.
    // At least one must be registered, as front() and back() need an element.
    std::stable_sort(order.begin(), order.end(),
                     [](const EndNodeUser& a, const EndNodeUser& b) { return a.delay < b.delay; });
    return {order.front().unit, order.back().unit};
}

} // namespace topfloor
