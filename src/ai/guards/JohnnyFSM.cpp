/*
 * Decides frame by frame which module a guard runs. Cycle makes the switches that follow from
 * sight and from finished modules, while Hear makes those that come from the noise bus, between
 * frames or within one. A noise passes the shared Heard filter first and never interrupts
 * shooting. The second guard type uses the same filter but has no step for sight.
 */
#include "ai/guards/JohnnyFSM.h"

#include "ai/NoiseTransmitter.h"
#include "ai/senses/TargetingModFSM.h"
#include "ai/senses/WanderingModFSM.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "engine/core/Time.h"
#include "flow/levels/GameConnector.h"

namespace topfloor {
namespace {

/// Whether a guard takes a noise: alive, not its own hit, not at its own feet, and in its hearing.
bool Heard(EnemyFSM& guard, HearAlertModFSM& hearing, Vec3 hearPos, const Ref<ITargetable>& source) {
    // The bus can call a guard that is disabled, so this has to be asked first.
    if (!guard.IsEnabled()) return false;
    if (source.IsSet() && source == guard.GetComponent<Damageable>()) return false;
    // The limit itself counts as heard: a noise 0.9 away is dropped, one at 1.0 goes on to the
    // hearing module.
    if (Length(hearPos - guard.GetTransform().Position()) < JohnnyFSM::ownNoiseDistance) return false;
    return hearing.CanHear(hearPos);
}

} // namespace

void JohnnyFSM::Start() {
    EnemyFSM::Start();
    NoiseTransmitter::AddListener({this, &JohnnyFSM::Hear});
}

void JohnnyFSM::HearGuranteed(Vec3 hearPos) {
    // Switches even if the guard is shooting, unlike Hear.
    SwitchCurrent(*hearing);
    hearing->Hear(hearPos);
}

void JohnnyFSM::Cycle(float delta) {
    const bool seen = targeting->HasTarget();
    if (current == moving) {
        if (seen) {
            // It shoots from the next frame on.
            SwitchCurrent(*shooting);
        } else {
            moving->Act(delta);
        }
        CheckCorpses();
    } else if (current == shooting) {
        if (seen) {
            shooting->Act(delta);
        } else {
            SwitchCurrent(*hearing);
            // Its own position is the fallback when there is no agent to ask, so the search still
            // gets a valid place.
            Vec3 lastSeen = GetTransform().Position();
            if (GameConnector::instance && GameConnector::Player()) {
                lastSeen = GameConnector::Player()->GetTransform().Position();
            }
            // The module is made current before it is told where to search; the other handlers
            // here keep the same order.
            hearing->Hear(lastSeen);
        }
    } else if (current == hearing) {
        if (seen) {
            SwitchCurrent(*shooting);
        } else if (hearing->isFinished()) {
            SwitchCurrent(*moving);
        } else {
            hearing->Act(delta);
        }
        CheckCorpses();
    }
}

void JohnnyFSM::CheckCorpses() {
    if (current == hearing && hearing->IsAlerted()) return;
    // Runs on frames 10 and 15 but not on 11 to 14, which spreads the cost of the check.
    if (Time::Frame() % corpseCheckPeriod != 0) return;
    const Ref<WanderingModFSM> wandering = hearing.As<WanderingModFSM>();
    // The module's check comes first in the condition, so it also runs while the guard is already
    // searching; only the switch is left out then. A hearing module of another type gives a null
    // reference and no check.
    if (wandering && wandering->CheckCorpses() && current != hearing) SwitchCurrent(*hearing);
}

void JohnnyFSM::Hear(Vec3 hearPos, Ref<ITargetable> source) {
    if (!Heard(*this, *hearing, hearPos, source) || current == shooting) return;
    if (current != hearing) SwitchCurrent(*hearing);
    hearing->Hear(hearPos);
}

void GemJohnnyFSM::Start() {
    EnemyFSM::Start();
    NoiseTransmitter::AddListener({this, &GemJohnnyFSM::Hear});
}

void GemJohnnyFSM::Cycle(float delta) {
    if (current == moving) {
        moving->Act(delta);
    } else if (current == hearing) {
        if (hearing->isFinished()) {
            SwitchCurrent(*moving);
        } else {
            hearing->Act(delta);
        }
    }
}

void GemJohnnyFSM::Hear(Vec3 hearPos, Ref<ITargetable> source) {
    if (!Heard(*this, *hearing, hearPos, source) || current == shooting) return;
    if (current != hearing) SwitchCurrent(*hearing);
    hearing->Hear(hearPos);
}

} // namespace topfloor
