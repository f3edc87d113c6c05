#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "ui/rewards/UIBossRewardScreen.h"

namespace topfloor {

class CanvasGroup;
class Image;
class ItemsCollection;
class PlayerItem;
class RectTransform;
class Text;
class UIButton;
class UICurrencyAdder2D;
class UICurrencyNode2;
class UIProposalCardReward;
class UIProposalCardRewardUnlock;
class UIProposalCardRewardUpgrade;
struct ItemCostData;

/// The boss reward screen: up to two items from the remote price list that the player does not own yet, or the next
/// ammunition step of a weapon, each on a card that buys it for gold; and a button that pays gold for each watched
/// advert, as often as the remote count allows.
class UIBossRewardScreenA1 : public UIBossRewardScreen {
public:
    static void Describe(Fields<UIBossRewardScreenA1>& fields);

    static constexpr std::string_view PREF_BossRewardLeftIndex = "BossRewardLeftIndex";
    static constexpr std::string_view PREF_BossRewardRightIndex = "BossRewardRightIndex";
    static constexpr std::string_view adPlace = "ad_rewarded_claim_bossreward";

    /// The continue button: the cards report what was left unbought and the screen fades away and closes.
    void Continue();
    /// The advert button: a watched advert pays the contract's advert gold.
    void OnClickMoneyForAd();

    /// The two offers of the price list: the first two entries that name an item the player lacks, or an ammunition
    /// step that the weapon has not taken yet. A missing offer has no item and price 0.
    void GetItemsAndPrices(Ref<PlayerItem>& leftItem, Ref<PlayerItem>& rightItem, bool& leftIsAmmo, bool& rightIsAmmo,
                           int& leftPrice, int& rightPrice) const;
    /// Drops the ammunition entries of steps that their weapon has taken, or that its ammunition row does not reach,
    /// and the entries that name nothing in the catalogue.
    std::vector<ItemCostData> ClearCompletedAmmoUpgrades(const std::vector<ItemCostData>& list) const;
    /// Turns "ammo" + x into the weapon id "weapon" + x; answers whether it did.
    static bool AmmoCardCheck(std::string& id);

    void AnimateShowAdButton(float duration, Callback<> onFinished = {});
    void AnimateHideAdButton(float duration, Callback<> onFinished = {});
    Routine WaitSecs(float duration, Callback<> onFinished);
    /// Clicks, and lays out the button's row of coin and amount again.
    void UpdateAdButton();

    const Ref<PlayerItem>& LeftItem() const { return leftItem; }
    const Ref<PlayerItem>& RightItem() const { return rightItem; }
    const Ref<UIProposalCardReward>& CardLeft() const { return cardLeft; }
    const Ref<UIProposalCardReward>& CardRight() const { return cardRight; }
    int PriceLeft() const { return priceLeft; }
    int PriceRight() const { return priceRight; }
    int AdMoneyAttempts() const { return adMoneyAttempts; }
    const Ref<UIButton>& WatchAdButton() const { return watchAdButton; }
    const Ref<UIButton>& ContinueButton() const { return continueButton; }

protected:
    void Init() override;
    void AppearVirtual() override;
    bool ShouldAppear() override { return leftItem || rightItem; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetToDefault();
    void SetupUIRewardCards();
    /// Makes the card of one offer under `holder`, hidden.
    Ref<UIProposalCardReward> MakeCard(const Ref<PlayerItem>& item, bool isAmmo, int price, RectTransform& holder,
                                       std::string_view indexPref, std::string_view lastBoughtPref);
    Routine Reveal();
    /// A heading grows in.
    void PopTitle(RectTransform& title);
    /// A card springs in.
    void CardEntrance(UIProposalCardReward& card);
    void OnAdvertClosed(bool watched);
    void AdButtonHidden();
    void AdButtonShown();
    static int AdvertGold();

    Ref<ItemsCollection> rewardItems;
    Ref<RectTransform> posLeft;
    Ref<RectTransform> posRight;
    Ref<RectTransform> posCenter;
    Ref<UIProposalCardRewardUnlock> unlockPrefab;
    Ref<UIProposalCardRewardUpgrade> upgradePrefab;
    Ref<UICurrencyNode2> currencyNode;
    Ref<RectTransform> logoTransform;
    Ref<RectTransform> chooseRewardLabel;
    Ref<Image> shade;
    Ref<CanvasGroup> contentGroup;
    Ref<UICurrencyAdder2D> currencyAdder;
    Ref<SceneObject> watchAdButtonObject;
    Ref<UIButton> watchAdButton;
    Ref<Text> watchAdButtonText;
    float watchAdButtonShowDelay = 2;
    float watchAdButtonShowAnimTime = 0.5f;
    Ref<UIButton> continueButton;
    Ref<Text> continueButtonText;
    float fadeFreq = 5;
    float fadeAmpl = 0.1f;

    Ref<PlayerItem> leftItem;
    Ref<PlayerItem> rightItem;
    Ref<UIProposalCardReward> cardLeft;
    Ref<UIProposalCardReward> cardRight;
    int priceLeft = 25;
    int priceRight = 0;
    bool leftIsAmmo = false;
    bool rightIsAmmo = false;
    int adMoneyAttempts = 0;
    /// From a press of the advert button until the button is back: an advert is on, or coins are flying.
    bool adBusy = false;
    bool fade = false;
    float fadeTimer = 0;
    float shadeAlpha = 1;
};

} // namespace topfloor
