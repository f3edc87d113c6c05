/*
 * Shows and hides the marker over a guard and measures walking distances for its hearing. Start
 * stores the marker's full size, which ShowQuestionMark grows back to, so it has to run before the
 * first show. HideQuestionMark shrinks the marker and leaves the switching off to
 * RestoreHiddenMarker at the end of the tween, while Interrupt and Disable switch it off at once.
 * Without a marker these calls do nothing.
 */
#include "ai/senses/HearAlertMarkerModFSM.h"

#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace topfloor {

void HearAlertMarkerModFSM::Describe(Fields<HearAlertMarkerModFSM>& fields) {
    fields.Add("questionMark", &HearAlertMarkerModFSM::questionMark);
    fields.Add("exclamationSprite", &HearAlertMarkerModFSM::exclamationSprite);
    fields.Add("questionSprite", &HearAlertMarkerModFSM::questionSprite);
    fields.Add("agent", &HearAlertMarkerModFSM::agent);
    fields.Add("noReappearing", &HearAlertMarkerModFSM::noReappearing);
}

void HearAlertMarkerModFSM::Start() {
    if (questionMark) questionMarkSc0 = questionMark->GetTransform().LocalScale();
}

void HearAlertMarkerModFSM::Interrupt() {
    HideMarkerNow();
}

void HearAlertMarkerModFSM::Disable() {
    HideMarkerNow();
}

void HearAlertMarkerModFSM::HideMarkerNow() {
    if (questionMark) questionMark->GetObject().SetActive(false);
}

void HearAlertMarkerModFSM::ShowQuestionMark(bool exclMark) {
    if (!questionMark) return;
    SceneObject& marker = questionMark->GetObject();
    if (noReappearing && marker.IsActiveSelf()) return;
    Transform& markerTransform = questionMark->GetTransform();
    // A running shrink has to end before SetActive, since its completion switches the marker off.
    CompleteTweens(markerTransform);
    marker.SetActive(true);
    questionMark->SetSprite(exclMark ? exclamationSprite : questionSprite);
    // A marker of full scale 1 starts at 0.4 and bounces up to 1 within 0.8 seconds.
    markerTransform.SetLocalScale(questionMarkSc0 * 0.4f);
    markerTransform.TweenScale(questionMarkSc0, 0.8f).SetEase(Ease::OutBounce);
}

void HearAlertMarkerModFSM::HideQuestionMark() {
    if (!questionMark) return;
    Transform& markerTransform = questionMark->GetTransform();
    CompleteTweens(markerTransform);
    // Read only after running tweens are completed, so that a size from halfway through a pop-up
    // is not stored. From 1 the marker shrinks to 0.3, and RestoreHiddenMarker sets it back to 1
    // as it hides it.
    hiddenScale = markerTransform.LocalScale();
    markerTransform.TweenScale(hiddenScale * 0.3f, 0.4f)
        .SetEase(Ease::OutCirc)
        .OnComplete({this, &HearAlertMarkerModFSM::RestoreHiddenMarker});
}

void HearAlertMarkerModFSM::RestoreHiddenMarker() {
    questionMark->GetTransform().SetLocalScale(hiddenScale);
    questionMark->GetObject().SetActive(false);
}

float HearAlertMarkerModFSM::GetDistance(Vec3 destinationPosition) const {
    NavMeshPath path;
    // Zero also stands for a missing agent or a path that could not be calculated, so callers
    // cannot tell these from a point at the guard's feet.
    if (!agent || !agent->CalculatePath(destinationPosition, path)) return 0;
    return GetPathLength(path);
}

float HearAlertMarkerModFSM::GetPathLength(const NavMeshPath& path) {
    // Fewer than two corners make no segment to measure.
    if (path.status == PathStatus::Invalid || path.corners.size() < 2) return 0;
    return path.Length();
}

} // namespace topfloor
