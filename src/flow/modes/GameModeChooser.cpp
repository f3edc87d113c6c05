/*
 * Tries the sources in a fixed order and returns the first that applies, so a shop room that holds
 * a boss still runs as Shop.
 */
#include "flow/modes/GameModeChooser.h"

#include "ai/bosses/BossBaseFSM.h"
#include "flow/bosses/BossFightController.h"
#include "flow/levels/LevelManager.h"

namespace topfloor {

GameModeType GameModeChooser::ChooseMode(const Ref<BossFightController>& bossFightController,
                                         const Ref<LevelManager>& levelManager) {
    // Default also stands for "nothing chosen", so a level set to Default still goes through the
    // checks below.
    if (levelManager->GetGameModeType() != GameModeType::Default) return levelManager->GetGameModeType();
    if (levelManager->IsShop()) return GameModeType::Shop;
    if (bossFightController && bossFightController->GetBoss()) return GameModeType::Boss;
    return GameModeType::Default;
}

} // namespace topfloor
