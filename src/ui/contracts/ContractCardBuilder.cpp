/*
 * Turns a contract number into a filled card: the play mode of the contract's first level picks
 * the rescue card or the boss card, the matching prefab is instantiated under the caller's
 * transform, and that card's own Build fills it before it is handed back as the abstract type.
 */
#include "ui/contracts/ContractCardBuilder.h"

#include "engine/scene/Objects.h"
#include "flow/levels/GameModeType.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelsFlow.h"
#include "ui/contracts/UIHostagesCard.h"
#include "ui/contracts/UIKillTargetCard.h"

namespace topfloor {

void ContractCardBuilder::Describe(Fields<ContractCardBuilder>& fields) {
    fields.Require("uiDefaultCardPrefab", &ContractCardBuilder::uiDefaultCardPrefab);
    fields.Require("uiHostagesCard", &ContractCardBuilder::uiHostagesCard);
}

Ref<UIContractCardAbstract> ContractCardBuilder::Build(int contractNumber, const Ref<Sprite>& location,
                                                       Transform& parent) {
    const LevelManager& levels = *LevelManager::instance;
    const Placement under{.parent = Ref<Transform>(&parent)};
    if (levels.GetGameModeType(contractNumber, 0) == GameModeType::Hostages) {
        const Ref<UIHostagesCard> card = Instantiate(uiHostagesCard, under);
        card->Build(contractNumber, location);
        return card;
    }
    const Ref<UIKillTargetCard> card = Instantiate(uiDefaultCardPrefab, under);
    // The pack may be null; the card then gets a null boss picture and keeps the one from its
    // prefab.
    const Ref<LevelPack> pack = levels.GetPack(contractNumber);
    card->Build(contractNumber, levels.GetContractReward(contractNumber), LevelManager::GetBossName(contractNumber),
                location, pack ? pack->GetBossFullSizeAvatar() : nullptr);
    return card;
}

} // namespace topfloor
