#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class CustomizeLebel;
class CustomizeMark;
class CustomizeScrollNode;
class CustomizeSettings;
class Image;
class RectTransform;
class RewardCurrencyBtn;
class UIScroll;
class UnlockRandomBtn;
struct CustomizeSkin;

/// The customise screen: a tab for each category of cosmetic skins, a page of skins for each rarity, and a paid
/// random unlock for the locked skins of the page on show. What is owned and worn is kept in the preference store:
/// "skin_C_I" is 1 for an owned skin I of category C, "currentSkin_C" the one worn.
class CustomizeNode : public Behaviour {
public:
    static void Describe(Fields<CustomizeNode>& fields);

    static constexpr int categories = 3;
    /// The random unlock picks among at most this many skins, so a page holds no more.
    static constexpr int pageCapacity = 9;

    /// Reads the worn skins from the store.
    void Init();
    /// Slides the panel up and fades the backdrop in, on the first tab.
    void Appear();
    /// Slides the panel away, then turns the screen off.
    void Close();
    /// Shows the bar of tabs that fits the number of categories, on the first tab.
    void SetupMarks();
    /// Shows category `mark`, on the page of its worn skin.
    void SetupScroll(int mark);
    /// A tab was tapped.
    void MarkPressed(int i);
    /// The scroll turned to page `i`.
    void PageChanged(int i);
    void SetupLabel();
    /// Gives every button of the tab its look: worn, owned or locked.
    void UpdateBtns();
    /// Shows the random unlock while the page has a locked skin.
    void UpdateUnlockBtn();
    /// A skin of the page on show was pressed: the worn one closes the screen, an owned one is put on.
    void CustomizeBtnPressed(int btnIndex);
    /// Unlocks and puts on a random locked skin of the page, after a run of bounces over the locked ones. It pays
    /// nothing: the button pays through its own handler.
    void UnlockRandom(int cost);
    Routine UnlockRandomRoutine();

    static int GetSkinState(int type, int i);
    bool isSkinOpened(int currentMark, int index) const;
    /// The save key of button `btnIndex` on the page on show.
    std::string GetSkinPrefsString(int btnIndex) const;
    /// The worn skin of category `type`, if one of its skins has the worn number.
    const CustomizeSkin* GetCurrentSkin(int type);
    static int GetPageCostN(int pageN);
    static void SetPageCostN(int pageN, int costN);
    static void IncreasePageCostN(int pageN);
    /// Marks skin `id` of category `mark` as owned.
    void Unlock(int mark, int id);
    /// Saves skin `id` as worn in category `mark`; the screen reads it back on its next `Init`.
    void Equip(int mark, int id);

    int CurrentMark() const { return currentMark; }
    int CurrentPage() const { return currentPage; }
    int PagesCount() const { return pagesCount; }
    const std::array<int, categories>& CurrentSkin() const { return currentSkin; }

    /// The first screen that woke.
    static inline Ref<CustomizeNode> instance;

    /// A category's worn skin changed.
    Event<int> SkinChanged;

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The bar of tabs that is on show.
    CustomizeMark& ActiveMark() const;
    /// The locked skins of the page on show: button indexes and skin numbers, in button order.
    void LockedOnPage(std::vector<int>& buttons, std::vector<int>& numbers) const;
    bool IsWorn(int prefsIndex) const;

    Ref<CustomizeSettings> settings;
    Ref<RectTransform> mainRT;
    Ref<Image> mainBGImg;
    std::vector<Ref<CustomizeMark>> marks;
    Ref<CustomizeLebel> label;
    Ref<UIScroll> scroll;
    std::vector<Ref<CustomizeScrollNode>> nodes;
    Ref<SceneObject> touchBlockerGO;
    Ref<UnlockRandomBtn> unlockRandomBtn;
    Ref<RewardCurrencyBtn> rewardCurrencyBtn;

    int currentMark = 0;
    int currentPage = 0;
    int pagesCount = 0;
    std::array<int, categories> currentSkin{};
    /// Whether the tab on show has a worn skin that it owns: a category starts out wearing number 0 before it owns
    /// it, and that skin is then no worn one.
    bool wornShown = false;
    Color bgColor{0, 0, 0, 0};
    bool initted = false;
};

} // namespace topfloor
