#pragma once

#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class BossBaseFSM;
class EnemyArrow;
class GemHoarderFSM;
class GoldenJohnnyFSM;

/// Finds the level's boss, or else its gem carrier, or else its golden guards, and plays the fight's introduction:
/// the agent is held, the camera flies to them, the boss's name pops up, the camera flies back, and the fight begins.
class BossFightController : public SingletonMono<BossFightController> {
public:
    static void Describe(Fields<BossFightController>& fields);

    /// How long the camera's flights take, and where they frame the focus.
    static constexpr float flightTime = 1.3f;
    static constexpr float focusDistance = -7;
    static constexpr float focusPitch = 40;
    /// When the strip leaves, the camera goes, the camera comes back, and the agent is free again.
    static constexpr float stripHideDelay = 0.2f;
    static constexpr float flyOutDelay = 2;
    static constexpr float labelShowTime = 1;
    static constexpr float flyBackAt = 4;
    static constexpr float releaseAfter = 1;

    /// The scene's boss, or none, once the search has run.
    Ref<BossBaseFSM> GetBoss();
    /// Searches the scene, switches the boss's bar on if there is a boss, and plays the introduction.
    void OnLevelStart();
    /// Plays the introduction alone; the search must have run.
    void StartBossFight();
    /// Looks for the focus of the introduction, once per scene.
    void Init();
    /// Holds the agent and freezes the fight for the introduction, or gives everything back.
    void SetupObjects(bool sequenceStart);
    /// Writes the boss's name on the label in the style of its kind.
    void LabelInit();

    const Ref<GemHoarderFSM>& GemHoarder() const { return gemHoarder; }
    const std::vector<Ref<GoldenJohnnyFSM>>& Golden() const { return golden; }

protected:
    void OnDisable() override;

private:
    Routine StartFightSequence();
    void HideProgressStrip();
    void FlyOut();
    void FlyBack();
    void FightBegins();

    std::string toxic_id;
    std::string ice_id;
    Ref<BossBaseFSM> boss;
    Ref<GemHoarderFSM> gemHoarder;
    std::vector<Ref<GoldenJohnnyFSM>> golden;
    bool initted = false;

    // Kept while the introduction runs.
    Ref<Transform> pivot;
    Ref<Transform> arm;
    float baseDistance = 0;
    float baseAngle = 0;
    Vec3 focus{0};
    Ref<EnemyArrow> arrow;
    /// The introduction holds the agent and the cones.
    bool holding = false;
};

} // namespace topfloor
