/*
 * Moves an object either between two points with rests or in a swing about its starting place.
 * Both modes, and the rests, run on a time step scaled by the power ramp, so losing power slows
 * them all together. PowerOn and PowerOff restart that ramp, and Update advances it once the game
 * has started.
 */
#include "flow/props/PatrolLogic.h"

#include "debugdraw/DDraw.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "flow/levels/LevelStart.h"
#include "framework/Helper.h"

namespace topfloor {
namespace {

/// The developer's box around a swing reaches this far to either side, and its middle this far to the right.
constexpr float guideWidth = 10;
constexpr float guideOffset = 5;

} // namespace

void PatrolLogic::Describe(Fields<PatrolLogic>& fields) {
    fields.Add("wave", &PatrolLogic::wave);
    fields.Add("speed", &PatrolLogic::speed);
    fields.Add("amplitude", &PatrolLogic::amplitude);
    fields.Add("pauseTime", &PatrolLogic::pauseTime);
    fields.Add("movePoint", &PatrolLogic::movePoint);
    fields.Add("activateTime", &PatrolLogic::activateTime);
}

void PatrolLogic::Awake() {
    // Both ends are fixed as world positions here, so a movePoint that travels with the object
    // does not shift its goal. Without a movePoint both ends are the same.
    pos0 = GetTransform().Position();
    pos1 = movePoint ? movePoint->Position() : pos0;
}

void PatrolLogic::PowerOn() {
    activatedPercentage = 0;
    active = true;
}

void PatrolLogic::PowerOff() {
    activatedPercentage = 0;
    active = false;
}

void PatrolLogic::Update() {
    if (!LevelStart::instance || !LevelStart::instance->GameStarted()) return;
    const float dt = Time::Delta();
    if (activatedPercentage < 1) {
        activatedPercentage += dt / activateTime;
    } else {
        activatedPercentage = 1;
    }
    // With dt 0.02 and the ramp at 0.25, the step is 0.005 while powering up and 0.015 while
    // slowing down. With the ramp at 1 and the power off it is 0, which also freezes the timers.
    const float step = active ? dt * activatedPercentage : dt * (1 - activatedPercentage);
    Transform& own = GetTransform();
    if (waiting) {
        waitTimer -= step;
        if (waitTimer < 0) waiting = false;
        return;
    }
    if (wave) {
        waveTimer += step;
        // amplitude is the full width of the band, so 2 means 1 to either side of pos0.
        const float half = amplitude / 2;
        const float s = Helper::WaveSin(waveTimer, 0, half, speed / half);
        // Placed from pos0 each time rather than from the last position, so errors do not add up.
        own.SetPosition(pos0 + own.Forward() * s);
        return;
    }
    // forward starts false, so the first target is the starting point itself and the mover rests
    // there before it first sets out.
    const Vec3 target = forward ? pos1 : pos0;
    const Vec3 d = target - own.Position();
    const float distance = Length(d);
    if (distance < speed * step) {
        // It rests short of the end rather than snapping onto it.
        waiting = true;
        waitTimer = pauseTime;
        forward = !forward;
        return;
    }
    own.SetPosition(own.Position() + d / distance * speed * step);
}

void PatrolLogic::LateUpdate() {
    // The developer sees the band that a swing covers.
    if (!wave || !Application::Settings().developer) return;
    const Transform& own = GetTransform();
    const Vec3 centre = pos0 + own.Right() * guideOffset;
    const Vec3 along = own.Forward() * amplitude * 0.5f;
    const Vec3 across = own.Right() * guideWidth * 0.5f;
    const Vec3 corners[] = {centre - along - across, centre + along - across, centre + along + across,
                            centre - along + across};
    for (int i = 0; i < 4; ++i) DDraw::DrawLine(corners[i], corners[(i + 1) % 4], colors::red, 0);
}

} // namespace topfloor
