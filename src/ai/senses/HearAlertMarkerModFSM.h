#pragma once

#include <memory>

#include "ai/EnemyFSM.h"

namespace topfloor {

class NavMeshAgent;
class Sprite;
class SpriteRenderer;
struct NavMeshPath;

/// The record of a hearing module with a marker.
class HearAlertMarkerModData : public HearAlertModData {};

/// The hearing kind that shows over the guard's head what it is up to: a question mark for a noise, an exclamation
/// mark for the alarm or a corpse. It walks its searches on the navigation mesh. It is the one kind that an enemy
/// takes as its hearing module.
class HearAlertMarkerModFSM : public HearAlertModFSM {
public:
    static void Describe(Fields<HearAlertMarkerModFSM>& fields);

    void Setup(const std::shared_ptr<IDataProvider>&) override {}
    void Interrupt() override;
    void Disable() override;

    /// Pops the marker up with the exclamation image, or the question image.
    virtual void ShowQuestionMark(bool exclMark);
    /// Shrinks the marker away and hides it.
    void HideQuestionMark();
    /// The length of the walk from the guard to the point.
    float GetDistance(Vec3 destinationPosition) const;
    static float GetPathLength(const NavMeshPath& path);

protected:
    void Start() override;
    void HideMarkerNow();

    Ref<SpriteRenderer> questionMark;
    Ref<Sprite> exclamationSprite;
    Ref<Sprite> questionSprite;
    Ref<NavMeshAgent> agent;
    bool noReappearing = false;
    Vec3 questionMarkSc0{1};

private:
    void RestoreHiddenMarker();
    Vec3 hiddenScale{1};
};

} // namespace topfloor
