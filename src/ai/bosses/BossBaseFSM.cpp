/*
 * Holds the steps that boss state machines build their cycle from: facing the agent, moving the
 * health bar, reeling from a hit, taking a route, and passing between walking, searching and
 * shooting. The derived class decides which step runs; these helpers act on the modules and switch
 * the current one.
 */
#include "ai/bosses/BossBaseFSM.h"

#include <algorithm>

#include "ai/movement/PatrolModFSM.h"
#include "combat/Damageable.h"
#include "combat/player/Character.h"
#include "flow/levels/GameConnector.h"
#include "ui/hud/UIBossHPBar.h"
#include "ui/hud/UIConnector.h"

namespace topfloor {

void BossBaseFSM::Describe(Fields<BossBaseFSM>& fields) {
    fields.Inherit<DataAggregator>();
    fields.Add("bossLook", &BossBaseFSM::bossLook);
    fields.Add("active", &BossBaseFSM::active);
}

void BossBaseFSM::FacePlayer() {
    if (!GameConnector::instance || !GameConnector::Player()) return;
    Vec3 toPlayer = GameConnector::Player()->GetTransform().Position() - GetTransform().Position();
    toPlayer.y = 0;
    // An agent straight above or below leaves no direction on the floor, and the boss keeps its
    // facing.
    if (Length(toPlayer) > 0) GetTransform().SetForward(Normalized(toPlayer));
}

void BossBaseFSM::ShowHealth() {
    if (!UIConnector::instance || !damageable) return;
    if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) {
        bar->SetHealth(damageable->Health(), damageable->HealthMax(), true);
    }
}

void BossBaseFSM::ReelFromHit(const Ref<BossPhasesModFSM>& phases, Vec3 hitImpulse) {
    if (!damageable->Died() && phases) {
        // The reaction becomes the current state before it is told of the hit. A dead boss skips
        // both and keeps its state.
        SwitchCurrent(*phases);
        phases->Hit(hitImpulse);
    }
    ShowHealth();
}

void BossBaseFSM::GiveRoute(PatrolModFSM& patrol, const std::vector<Ref<Transform>>& routes, int& index) {
    if (routes.empty()) return;
    // The clamped value goes back to the caller: with three routes, index 3 becomes 2, so a caller
    // that counts up each time stays on the last route.
    index = std::clamp(index, 0, static_cast<int>(routes.size()) - 1);
    if (const Ref<Transform>& route = routes[static_cast<std::size_t>(index)]) patrol.SetNewPoints(*route, false, true);
}

void BossBaseFSM::MoveUntilSeen(bool seen, float delta) {
    if (seen) {
        // The switch uses up this step; shooting first acts on the next one.
        SwitchCurrent(*shooting);
    } else {
        moving->Act(delta);
    }
}

void BossBaseFSM::SearchUntilSeen(bool seen, float delta) {
    if (seen) {
        SwitchCurrent(*shooting);
    } else if (hearing->isFinished()) {
        SwitchCurrent(*moving);
    } else {
        hearing->Act(delta);
    }
}

void BossBaseFSM::HearThePlayer() {
    if (GameConnector::instance && GameConnector::Player()) {
        hearing->Hear(GameConnector::Player()->GetTransform().Position());
    }
}

} // namespace topfloor
