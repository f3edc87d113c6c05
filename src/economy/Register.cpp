#include "economy/Register.h"

#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "economy/AudioPack.h"
#include "economy/BossReward.h"
#include "economy/BossRewardAdGoldItems.h"
#include "economy/BossRewardProposalSO.h"
#include "economy/IngameSettings.h"
#include "economy/ItemsCollection.h"
#include "economy/LocalizeManager.h"
#include "economy/MusicPlayer.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/TutorialStepsSender.h"
#include "economy/WeaponsAmmoData.h"
#include "economy/money/Register.h"
#include "economy/offers/ProposalManager.h"
#include "economy/outfits/Register.h"

namespace topfloor {

void RegisterEconomy(ClassRegistry& classes) {
    RegisterEconomyMoney(classes);
    RegisterEconomyOutfits(classes);
    // Remote configuration and the tables that it may replace.
    classes.Add<RemoteConfigInitter, WeaponAmmoDataSO, BossRewardAdGoldLevelsInfoSO, BossRewardProposalSO>();
    classes.Add<TutorialStepsSender>();
    // Sound, settings and haptics.
    classes.Add<AudioPack, AudioEmitter, AudioManager, MusicPlayer, IngameSettings, SingletonHaptic>();
    // Texts kept with their translation keys.
    classes.Add<LocalizeManager, TextAutoLocalizer>();
    // What the player can own, and the catalogue that offers it.
    classes.Add<PlayerWeapon, PlayerPerk, PlayerWeaponUpgrade, PlayerHealthItem, PlayerArmorItem, PlayerMoneyItem,
                ItemsCostDataSO, ItemsCollection, PlayerInventory>();
    // What each offer holds, and the boss reward's picker.
    classes.Add<ProposalManager, BossReward>();
}

} // namespace topfloor
