#include "flow/bosses/BossAppearenceChanger.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"

namespace topfloor {

void BossAppearenceChanger::Describe(Fields<BossAppearenceChanger>& fields) {
    fields.Add("bossRenderer", &BossAppearenceChanger::bossRenderer);
}

void BossAppearenceChanger::Start() {
    if (!bossRenderer || !LevelManager::instance) return;
    const Ref<LevelPack> pack = LevelManager::instance->GetPack();
    if (!pack) return;
    // A contract that names no look of its own leaves the template's.
    if (pack->GetBossMaterial()) bossRenderer->SetMaterial(pack->GetBossMaterial());
    if (pack->GetBossMesh()) bossRenderer->SetSharedMesh(pack->GetBossMesh());
}

} // namespace topfloor
