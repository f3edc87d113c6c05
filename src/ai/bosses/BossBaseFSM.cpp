#include "ai/bosses/BossBaseFSM.h"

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
    if (Length(toPlayer) > 0) GetTransform().SetForward(Normalized(toPlayer));
}

void BossBaseFSM::ShowHealth() {
    if (!UIConnector::instance || !damageable) return;
    if (const Ref<UIBossHPBar> bar = UIConnector::GetBossHPBar()) {
        bar->SetHealth(damageable->Health(), damageable->HealthMax(), true);
    }
}

} // namespace topfloor
