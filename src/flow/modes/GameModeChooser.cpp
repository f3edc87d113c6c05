#include "flow/modes/GameModeChooser.h"

#include "flow/levels/LevelManager.h"

namespace topfloor {

GameModeType GameModeChooser::ChooseMode(const Ref<LevelManager>& levelManager) {
    if (levelManager->GetGameModeType() != GameModeType::Default) return levelManager->GetGameModeType();
    if (levelManager->IsShop()) return GameModeType::Shop;
    return GameModeType::Default;
}

} // namespace topfloor
