#pragma once

#include <vector>

#include "flow/exits/LevelEndNode.h"

namespace topfloor {

class HelicopterAnim;
class Material;
class MeshRenderer;
class ParticleSystem;

/// The exit by air: a helicopter waits with its rope down; the agent and the hostages climb to it, and when the last of
/// them is up it flies off, and the level ends a second later.
class HelicopterResque : public LevelEndNode {
public:
    static void Describe(Fields<HelicopterResque>& fields);

    /// The camera's distance factor, and the drop of its pitch, as the agent turns to the helicopter.
    static constexpr float enterCamDistance = 1.5f;
    static constexpr float enterCamSpeed = 0.03f;
    static constexpr float enterPitchDrop = 5;
    static constexpr float riseCamDistance = 1.33f;
    /// Seconds from take-off to the level's end.
    static constexpr float riseDelay = 1;

    /// Where the agent climbs to, from the node's position, and the way it faces there.
    Vec3 PlayerPos() const { return playerPos; }
    float PlayerAng() const { return playerAng; }
    /// The helicopter leaves.
    void FlyOff();
    void RiseManually() override;

protected:
    void Start() override;
    void SetupAfterEnterEvent() override;
    void UpdateActivity() override;
    void LateUpdate() override;

private:
    void OnFirstTurnedOutside(bool held);
    void TakeOff();

    static constexpr float markSize = 0.5f;

    Ref<HelicopterAnim> helicopter;
    Vec3 playerPos{0};
    float playerAng = 0;
    Ref<ParticleSystem> endWinEffect;
    std::vector<Ref<MeshRenderer>> arrows;
    Ref<Material> arrowsNegativeMaterial;
    Ref<Material> arrowsPositiveMaterial;
};

} // namespace topfloor
