#pragma once

#include <vector>

#include "flow/exits/LevelEndNode.h"

namespace topfloor {

class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;

/// The elevator that a level is left by. Its doors open when the agent goes in, close behind the last unit to reach
/// its place, and the cabin rises with everyone inside. Over the doors it shows the number of the floor above, and its
/// arrows point up while the exit is open to the agent and turn down, in another colour, while it is not.
class ElevatorEnd : public LevelEndNode {
public:
    static void Describe(Fields<ElevatorEnd>& fields);

    /// The cabin's distance factor for the camera as it leaves.
    static constexpr float riseCamDistance = 1.33f;
    static constexpr float riseCamSpeed = 0.03f;

    void TakeUnitInside(IEnterEndNode& unit, Vec3 destinationLocalPos, float destinationEulerY, bool additionalPoint,
                        float speedUp, float delay) override;
    void RiseManually() override;
    /// Shows the floor that the cabin goes to: the level's index plus two.
    void SetNumber();

protected:
    void Start() override;
    void SetupAfterEnterEvent() override;
    void UpdateActivity() override;

private:
    void OpenDoors();
    void CloseDoors();
    void CloseDoorsWithSound();
    /// The cabin goes up after its delay, and the level ends as it sets off.
    void Rise();
    void OnFirstTurnedOutside(bool held);
    static void ShowDigit(const Ref<MeshFilter>& holder, const Ref<Mesh>& digit);

    float doorsOpenTime = 0.5f;
    float doorsShiftRange = 0.6f;
    float doorsOpenDelay = 0;
    float elevatorStartDelay = 0.3f;
    float elevatorMoveHeight = 6;
    float elevatorMoveTime = 2;
    Ref<SceneObject> doorL;
    Ref<SceneObject> doorR;
    Ref<SceneObject> cabine;
    Ref<MeshFilter> oneDigitFilter;
    Ref<MeshFilter> twoDigitFilterA;
    Ref<MeshFilter> twoDigitFilterB;
    std::vector<Ref<Mesh>> numbers;
    std::vector<Ref<MeshRenderer>> arrows;
    Ref<Material> arrowsNegativeMaterial;

    Ref<Material> arrowsPositiveMaterial;
    Vec3 doorLeftDefaultPos{0};
    Vec3 doorRightDefaultPos{0};
};

} // namespace topfloor
