/*
 * Ends a level by helicopter, driven by events on the units going in. SetupAfterEnterEvent ties
 * the camera change to the first unit and the take-off to the last. With ManualRise set, the
 * take-off hook is skipped and RiseManually starts the flight. Both routes go through FlyOff and
 * then wait for riseDelay on a timer before LevelEnding.
 */
#include "flow/exits/HelicopterResque.h"

#include <algorithm>

#include "debugdraw/DDraw.h"
#include "debugdraw/WireBox.h"
#include "engine/core/Application.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "flow/camera/CameraController2.h"
#include "flow/exits/HelicopterAnim.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {} // namespace

void HelicopterResque::Describe(Fields<HelicopterResque>& fields) {
    fields.Inherit<LevelEndNode>();
    fields.Require("helicopter", &HelicopterResque::helicopter);
    fields.Add("playerPos", &HelicopterResque::playerPos);
    fields.Add("playerAng", &HelicopterResque::playerAng);
    fields.Add("endWinEffect", &HelicopterResque::endWinEffect);
    fields.Add("arrows", &HelicopterResque::arrows);
    fields.Add("arrowsNegativeMaterial", &HelicopterResque::arrowsNegativeMaterial);
}

void HelicopterResque::Start() {
    LevelEndNode::Start();
    if (!arrows.empty() && arrows.front()) arrowsPositiveMaterial = arrows.front()->SharedMaterial();
}

void HelicopterResque::UpdateActivity() {
    PointArrows(arrows, arrowsPositiveMaterial, arrowsNegativeMaterial);
}

void HelicopterResque::SetupAfterEnterEvent() {
    const auto [first, last] = FirstAndLastInside();
    const bool held = ManualRise;
    first->eventRotatedOutside() += {this, [this, held] { OnFirstTurnedOutside(held); }};
    // For a held exit the last unit's arrival must not start the flight, so its hook is left out.
    if (ManualRise) return;
    DLog::Log("I need to go off! " + last->transform().GetObject().Name(), DLog::Level::Normal, LogContext(), "");
    last->eventEntered() += {this, &HelicopterResque::TakeOff};
}

void HelicopterResque::OnFirstTurnedOutside(bool held) {
    const Ref<CameraController2>& camera = CameraController2::instance;
    if (!camera) return;
    camera->StrictToAxisX();
    if (held) return;
    camera->ChangeCamDistance(enterCamDistance, enterCamSpeed);
    // Lowers the goal that the camera's pitch eases towards, so the view tilts over several
    // frames. The drop is relative: running this twice would lower it twice.
    camera->ang0 -= enterPitchDrop;
}

void HelicopterResque::TakeOff() {
    FlyOff();
    // The wait runs beside the flight, so riseDelay alone decides when the level ends, not the end
    // of the helicopter's tween.
    SingletonTimer::AddTimer(riseDelay, {this, &HelicopterResque::LevelEnding});
}

void HelicopterResque::FlyOff() {
    helicopter->FlyOff();
    if (endWinEffect) endWinEffect->Play();
}

// Sets the distance that OnFirstTurnedOutside leaves alone for a held exit; the pitch goal stays
// as it was.
void HelicopterResque::RiseManually() {
    FlyOff();
    if (CameraController2::instance) CameraController2::instance->ChangeCamDistance(riseCamDistance, enterCamSpeed);
    SingletonTimer::AddTimer(riseDelay, {this, &HelicopterResque::LevelEnding});
}

void HelicopterResque::LateUpdate() {
    LevelEndNode::LateUpdate();
    if (!Application::Settings().developer) return;
    // The offset is added without the exit's rotation, so the box marks playerPos along the
    // world's axes.
    DrawWireBox(GetTransform().Position() + playerPos, Quat(1, 0, 0, 0), Vec3(markSize), {colors::red, 0});
}

} // namespace topfloor
