/*
 * Reads the first touch, turns its offset from the press point into a direction and a speed
 * factor, and eases the shared stick toward that direction. The direction and the speed travel
 * separately: stick carries the first, slowF the second. The component switches itself off in
 * Awake and is switched on by the level's start event.
 */
#include "combat/player/PlayerControls2.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "flow/camera/CameraController2.h"
#include "flow/levels/LevelStart.h"
#include "framework/Helper.h"
#include "framework/InputHelper.h"
#include "ui/hud/UIConnector.h"
#include "ui/hud/UIGameMenu.h"

namespace topfloor {
namespace {

/// A drag shorter than this, after turning, counts as none.
constexpr float noDrag = 0.01f;
/// Once out of the dead radius, the agent never moves slower than this until the finger lifts.
constexpr float minSpeedFactor = 0.1f;

} // namespace

void PlayerControls2::Describe(Fields<PlayerControls2>& fields) {
    fields.Add("levelStart", &PlayerControls2::levelStart);
    fields.Add("uiGameMenu", &PlayerControls2::uiGameMenu);
    fields.Add("minRad", &PlayerControls2::minRad);
    fields.Add("maxRad", &PlayerControls2::maxRad);
    fields.Add("lerpPower", &PlayerControls2::lerpPower);
    fields.Require("stick", &PlayerControls2::stick);
    fields.Require("magnetic", &PlayerControls2::magnetic);
    fields.Add("slowF", &PlayerControls2::slowF);
}

void PlayerControls2::Awake() {
    _camera = Camera::Main();
    cameraController = CameraController2::instance;
    SetEnabled(false);
    // The level's start sits in the level's own template; when nobody wired it, take the one that the level has.
    if (!levelStart) {
        const std::vector<Ref<LevelStart>> found = FindComponents<LevelStart>(Search::Active);
        if (!found.empty()) levelStart = found.front();
    }
    if (levelStart) levelStart->EventGameStart += {this, &PlayerControls2::OnGameStart};
}

Vec2 PlayerControls2::ToScreenUnits(Vec2 pixels) const {
    const float aspect = _camera ? _camera->Aspect() : Screen::Aspect();
    // With the aspect as width over height, dividing y by it leaves y over the width. On a 1000 by
    // 2000 screen the pixel (500, 1000) becomes (0.5, 1), so equal drags have equal lengths in
    // both directions.
    return {pixels.x / Screen::Width(), pixels.y / Screen::Height() / aspect};
}

void PlayerControls2::ReadTouches() {
    const std::vector<Touch> touches = InputHelper::GetTouches();
    if (touches.empty()) {
        // An empty touch list also ends the hold, so a finger that vanishes without an Ended phase
        // does not keep the agent moving.
        holding = false;
        return;
    }
    const Touch& first = touches.front();
    fingerPos = ToScreenUnits(first.position);
    if (first.phase == TouchPhase::Began) {
        // The origin of the whole drag; it stays put until the next touch begins.
        prevPos = fingerPos;
        holding = true;
    } else if (first.phase == TouchPhase::Ended || first.phase == TouchPhase::Canceled) {
        holding = false;
    }
}

Vec2 PlayerControls2::ReadDrag() {
    if (!holding) {
        slowF.SetValue(0);
        // Each new touch has to leave the dead radius again.
        cameOut = false;
        rawStick = Vec2(0);
        return Vec2(0);
    }
    rawStick = fingerPos - prevPos;
    const float length = Length(rawStick);
    // The dead radius holds only until the finger first leaves it; after that, coming back inside
    // still steers, at the lowest speed.
    if (length < minRad && !cameOut) {
        slowF.SetValue(0);
        rawStick = Vec2(0);
    } else {
        // With radii of 0.03 and 0.15, a drag of 0.09 gives 0.5, while one of 0.036 gives 0.05 and
        // is raised to 0.1.
        slowF.SetValue(std::max(InverseLerp(minRad, maxRad, length), minSpeedFactor));
        cameOut = true;
    }
    return Normalized(rawStick);
}

void PlayerControls2::Update() {
    // The camera's rig may wake after the agent.
    if (!_camera) _camera = Camera::Main();
    if (!cameraController) cameraController = CameraController2::instance;
    // Read before the start check, so the hold and its origin are current when steering begins.
    ReadTouches();
    if (!levelStart || !levelStart->GameStarted()) return;
    if (holding) HideTutor();

    const Vec2 drag = ReadDrag();
    const float yaw = cameraController ? cameraController->angX : 0;
    const Vec2 turned = Helper::RotateVector(drag, -yaw);
    // While the camera controller is disabled the last target is kept, and the stick goes on
    // easing toward it.
    if (!cameraController || cameraController->IsEnabled()) {
        // The pull is added only to a real drag, so it bends the direction but cannot move an
        // agent whose player is not steering.
        tarStick = Length(turned) > noDrag ? Normalized(turned + magnetic->Value()) : Vec2(0);
    }
    // At a lerpPower of 10 and a frame of 0.02 seconds, a fifth of the remaining gap is closed.
    // With no drag the target is zero, so the stick eases to rest as well.
    stick->SetValue(Lerp(stick->Value(), tarStick, lerpPower * Time::Delta()));
}

void PlayerControls2::HideTutor() {
    // Looked up when first needed and then kept; until the connector exists, the call does
    // nothing.
    if (!uiGameMenu && UIConnector::instance) uiGameMenu = UIConnector::GetGameMenu();
    if (uiGameMenu) uiGameMenu->hideTutor = true;
}

} // namespace topfloor
