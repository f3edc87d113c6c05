#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/ValueReferences.h"

namespace topfloor {

class Camera;
class CameraController2;
class LevelStart;
class UIGameMenu;

/// Steering by dragging a finger anywhere on the screen. The drag from where the finger went down gives a direction
/// and a speed factor; the direction is turned into the camera's frame, bent toward a nearby enemy by the attack
/// driver's pull, and the shared stick eases toward it.
///
/// Screen units here are screen widths on both axes, measured from the bottom left corner.
class PlayerControls2 : public Behaviour {
public:
    static void Describe(Fields<PlayerControls2>& fields);

    bool Holding() const { return holding; }
    /// The direction that the stick eases toward.
    Vec2 TargetStick() const { return tarStick; }

private:
    void Awake() override;
    void Update() override;

    void OnGameStart() { SetEnabled(true); }
    /// The interface stops asking the player to hold and drag.
    void HideTutor();
    void ReadTouches();
    Vec2 ToScreenUnits(Vec2 pixels) const;
    /// This frame's drag as a direction, with the speed factor written on the way.
    Vec2 ReadDrag();

    Ref<LevelStart> levelStart;
    Ref<UIGameMenu> uiGameMenu;
    float minRad = 0.03f;
    float maxRad = 0.15f;
    float lerpPower = 10;
    Ref<Vector2Variable> stick;
    Ref<Vector2Variable> magnetic;
    FloatReference slowF;
    Ref<CameraController2> cameraController;
    Ref<Camera> _camera;
    bool holding = false;
    Vec2 prevPos{0};
    Vec2 rawStick{0};
    Vec2 tarStick{0};
    bool cameOut = true;
    Vec2 fingerPos{0};
};

} // namespace topfloor
