/*
 * Both trigger events run their handlers without looking at the collider, so any filtering is left
 * to what is bound.
 */
#include "flow/props/TriggerAction.h"

namespace topfloor {

void TriggerAction::Describe(Fields<TriggerAction>& fields) {
    fields.Add("enterActions", &TriggerAction::enterActions);
    fields.Add("exitActions", &TriggerAction::exitActions);
}

void TriggerAction::OnTriggerEnter(Collider&) {
    enterActions();
}

void TriggerAction::OnTriggerExit(Collider&) {
    exitActions();
}

} // namespace topfloor
