#pragma once

#include "engine/core/Ref.h"

namespace topfloor {

class Component;
class LevelEndFunctions;
class PlayerSkin;
class UIBossRewardScreen;
class UINewBossKillScreen;
class UIOutfitScreen;

/// The screens that follow a contract's last win, in their order: the outfit offer when there is one, the boss's
/// reward, and the contract-done screen, whose close finishes the level.
struct BossRewardChain {
    Ref<UIOutfitScreen> outfitScreen;
    Ref<UIBossRewardScreen> rewardScreen;
    Ref<UINewBossKillScreen> cardsScreen;
    Ref<LevelEndFunctions> levelEnd;
};

/// Opens the chain, with the outfit offer for `skin` first if there is a skin; the listeners are bound to `owner`.
void OpenBossRewardChain(Component& owner, const BossRewardChain& chain, const Ref<PlayerSkin>& skin);

} // namespace topfloor
