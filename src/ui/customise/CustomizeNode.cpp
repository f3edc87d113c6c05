/*
 * Drives the skin screen: tabs choose a category, pages group its skins by rarity, and buttons
 * equip owned skins. Ownership, the worn skin of each category and the page price steps live in
 * Prefs, while currentSkin caches the worn numbers. The methods share currentMark and currentPage,
 * so a button index means a slot on the page on show. A tab change goes through SetupScroll, which
 * redraws the buttons, scroll position and label; a swipe goes through PageChanged. A random
 * unlock saves ownership first, plays its bounces, then equips the prize through the same path as
 * a tap.
 */
#include "ui/customise/CustomizeNode.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/customise/CustomizeBtn.h"
#include "ui/customise/CustomizeLebel.h"
#include "ui/customise/CustomizeMark.h"
#include "ui/customise/CustomizeScrollNode.h"
#include "ui/customise/CustomizeSettings.h"
#include "ui/customise/UIScroll.h"
#include "ui/customise/UnlockRandomBtn.h"
#include "ui/rewards/RewardCurrencyBtn.h"

namespace topfloor {

namespace {
constexpr Vec2 panelHidden{1, -0.2f};
constexpr Vec2 panelShown{1, 0.5f};
constexpr float appearTime = 0.6f;
constexpr float closeTime = 0.3f;
/// Each bounce of the random unlock waits this much longer than the one before, per locked skin.
constexpr float bounceStep = 0.005f;

// Builds keys such as skin_0_3. The number is the skin's own prefsIndex, not its place on a page,
// so skins can be rearranged without losing ownership.
std::string SkinKey(int category, int prefsIndex) {
    return "skin_" + std::to_string(category) + "_" + std::to_string(prefsIndex);
}

std::string WornKey(int category) {
    return "currentSkin_" + std::to_string(category);
}

std::string PageCostKey(int page) {
    return "page_cost_" + std::to_string(page);
}

// Both lambdas hold the panel by reference, so it must outlive the tween.
Tween TweenAnchorMax(RectTransform& panel, Vec2 end, float duration) {
    return TweenValue(
        panel, [&panel] { return panel.AnchorMax(); }, [&panel](Vec2 anchor) { panel.SetAnchorMax(anchor); }, end,
        duration);
}

} // namespace

void CustomizeNode::Describe(Fields<CustomizeNode>& fields) {
    fields.Require("settings", &CustomizeNode::settings);
    fields.Require("mainRT", &CustomizeNode::mainRT);
    fields.Require("mainBGImg", &CustomizeNode::mainBGImg);
    fields.Require("marks", &CustomizeNode::marks);
    fields.Require("label", &CustomizeNode::label);
    fields.Require("scroll", &CustomizeNode::scroll);
    fields.Require("nodes", &CustomizeNode::nodes);
    fields.Require("touchBlockerGO", &CustomizeNode::touchBlockerGO);
    fields.Require("unlockRandomBtn", &CustomizeNode::unlockRandomBtn);
    fields.Add("rewardCurrencyBtn", &CustomizeNode::rewardCurrencyBtn);
    fields.AddHandler("Appear", &CustomizeNode::Appear);
    fields.AddHandler("Close", &CustomizeNode::Close);
    fields.AddHandler("MarkPressed", &CustomizeNode::MarkPressed);
    fields.AddHandler("UnlockRandom", &CustomizeNode::UnlockRandom);
}

void CustomizeNode::Awake() {
    if (!instance) instance = Ref<CustomizeNode>(this);
    // The first skin of the first category is every player's own.
    Prefs::SetInt(SkinKey(0, 0), 1);
    if (!initted) Init();
    bgColor = settings->bgColor;
    bgColor.a = 0;
}

// Also reached from GetCurrentSkin, which may be called before Awake; initted keeps the load from
// running twice. A category with nothing saved starts with skin number 0.
void CustomizeNode::Init() {
    for (int c = 0; c < categories; ++c) currentSkin[c] = Prefs::GetInt(WornKey(c), 0);
    if (rewardCurrencyBtn) rewardCurrencyBtn->BtnUpd();
    initted = true;
}

void CustomizeNode::Start() {
    SetupMarks();
}

void CustomizeNode::OnEnable() {
    // These events belong to the classes, not to an instance, so OnDisable has to remove the same
    // handlers or a hidden screen would keep reacting.
    CustomizeScrollNode::CustomizeBtnPressed += {this, &CustomizeNode::CustomizeBtnPressed};
    UIScroll::UIScrollPageChanged += {this, &CustomizeNode::PageChanged};
    Appear();
}

void CustomizeNode::OnDisable() {
    CustomizeScrollNode::CustomizeBtnPressed -= {this, &CustomizeNode::CustomizeBtnPressed};
    UIScroll::UIScrollPageChanged -= {this, &CustomizeNode::PageChanged};
}

void CustomizeNode::Appear() {
    SetupScroll(0);
    // A Close still sliding must be stopped first, or its completion would switch the reopened
    // screen off.
    KillTweens(*mainRT);
    mainRT->SetAnchorMax(panelHidden);
    TweenAnchorMax(*mainRT, panelShown, appearTime).SetEase(Ease::OutElastic, 1, 1);
    KillTweens(*mainBGImg);
    mainBGImg->SetColor(bgColor);
    mainBGImg->TweenAlpha(settings->bgColor.a, appearTime);
}

void CustomizeNode::Close() {
    TweenAnchorMax(*mainRT, panelHidden, closeTime).SetEase(Ease::OutSine).OnComplete({this, [this] {
                                                                                           GetObject().SetActive(false);
                                                                                       }});
    mainBGImg->TweenAlpha(0, closeTime);
}

// The bars are ordered by tab count, starting at one: with two categories the bar at index 1 is
// used. With no categories the index wraps round and at() throws.
CustomizeMark& CustomizeNode::ActiveMark() const {
    return *marks.at(settings->customizeSkins.size() - 1);
}

void CustomizeNode::SetupMarks() {
    const int shown = static_cast<int>(settings->customizeSkins.size()) - 1;
    for (int k = 0; k < static_cast<int>(marks.size()); ++k) marks[k]->GetObject().SetActive(k == shown);
    CustomizeMark& bar = ActiveMark();
    for (int i = 0; i < static_cast<int>(settings->customizeSkins.size()); ++i) {
        bar.SetMarkText(i, settings->customizeSkins[i].name);
    }
    bar.SetMarkActive(0, true);
}

void CustomizeNode::SetupScroll(int mark) {
    currentMark = mark;
    ActiveMark().SetMarkActive(mark, false);
    pagesCount = static_cast<int>(settings->customizeSkins.at(mark).types.size());
    // A tab with fewer pages than the last one must not be left past its end; within its pages, the page stays.
    currentPage = std::clamp(currentPage, 0, std::max(pagesCount - 1, 0));
    scroll->SetupScroll(pagesCount);
    UpdateBtns();
    // Must follow UpdateBtns, which can move currentPage to the page holding the worn skin.
    scroll->SetPositionOnPage(currentPage);
    SetupLabel();
}

void CustomizeNode::MarkPressed(int i) {
    SetupScroll(i);
}

// Leaves the buttons alone on purpose of state: UpdateBtns would set currentPage back to the worn
// skin's page, undoing the swipe.
void CustomizeNode::PageChanged(int i) {
    currentPage = i;
    SetupLabel();
    UpdateUnlockBtn();
}

void CustomizeNode::SetupLabel() {
    const CustomizeSkinsTypes type = settings->customizeSkins.at(currentMark).types.at(currentPage).type;
    // The rarity's enum value is the index of its banner, so labelSprites must follow the order of
    // the enum.
    label->SetLabelText(std::string(EnumName(type)), settings->labelSprites.at(static_cast<int>(type)));
}

// In a category with nothing owned, currentSkin still holds the default 0. Without wornShown, a
// random unlock of skin 0 would count as a tap on the worn skin and close the screen instead of
// equipping it.
bool CustomizeNode::IsWorn(int prefsIndex) const {
    return wornShown && prefsIndex == currentSkin[currentMark];
}

// Each page needs a node, and each of its skins a button, or at() throws. The frame depends on
// saved ownership first, so a skin that is current but still locked is drawn as locked.
void CustomizeNode::UpdateBtns() {
    const std::vector<CustomizeSkinsType>& pages = settings->customizeSkins.at(currentMark).types;
    wornShown = false;
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        for (int j = 0; j < static_cast<int>(pages[i].skins.size()); ++j) {
            const int prefsIndex = pages[i].skins[j].prefsIndex;
            const int state = GetSkinState(currentMark, prefsIndex);
            nodes.at(i)->Btns().at(j)->SetIcon(pages[i].skins[j].spr);
            if (state == 1 && prefsIndex != currentSkin[currentMark]) {
                nodes.at(i)->SetupNodeBtn(j, settings->unactiveBtnSpr, true);
            } else if (state == 1) {
                currentPage = i;
                wornShown = true;
                nodes.at(i)->SetupNodeBtn(j, settings->activeBtnSpr, true);
            } else if (state == 0) {
                nodes.at(i)->SetupNodeBtn(j, settings->lockedBtnSpr, false);
            }
        }
    }
    UpdateUnlockBtn();
}

// Appends to two parallel lists, button slots and saved skin numbers, so callers pass them in
// empty. The two can differ, as slot 0 of a later page may hold skin 9.
void CustomizeNode::LockedOnPage(std::vector<int>& buttons, std::vector<int>& numbers) const {
    const std::vector<CustomizeSkinsType>& pages = settings->customizeSkins.at(currentMark).types;
    if (currentPage >= static_cast<int>(pages.size())) return;
    const std::vector<CustomizeSkin>& skins = pages[currentPage].skins;
    for (int j = 0; j < static_cast<int>(skins.size()); ++j) {
        if (GetSkinState(currentMark, skins[j].prefsIndex) != 0) continue;
        buttons.push_back(j);
        numbers.push_back(skins[j].prefsIndex);
    }
}

void CustomizeNode::UpdateUnlockBtn() {
    std::vector<int> buttons, numbers;
    LockedOnPage(buttons, numbers);
    unlockRandomBtn->GetObject().SetActive(!buttons.empty());
    unlockRandomBtn->UpdateBtn();
}

void CustomizeNode::CustomizeBtnPressed(int btnIndex) {
    const CustomizeSkin& skin = settings->customizeSkins.at(currentMark).types.at(currentPage).skins.at(btnIndex);
    if (IsWorn(skin.prefsIndex)) {
        Close();
        return;
    }
    if (GetSkinState(currentMark, skin.prefsIndex) == 0) return;
    currentSkin[currentMark] = skin.prefsIndex;
    Prefs::SetInt(WornKey(currentMark), skin.prefsIndex);
    // Runs after currentSkin is set, so the frame moves to the new skin, and before SkinChanged,
    // so listeners find the screen and Prefs up to date.
    UpdateBtns();
    SkinChanged(currentMark);
}

void CustomizeNode::UnlockRandom(int) {
    StartRoutine(UnlockRandomRoutine());
    IncreasePageCostN(currentPage);
    UpdateUnlockBtn();
}

Routine CustomizeNode::UnlockRandomRoutine() {
    touchBlockerGO->SetActive(true);
    std::vector<int> buttons, numbers;
    LockedOnPage(buttons, numbers);
    const int n = static_cast<int>(buttons.size());
    // Zero locked skins would make the modulo below divide by zero, and more than pageCapacity
    // would make the bounce count's second term negative.
    if (n == 0 || n > pageCapacity) {
        touchBlockerGO->SetActive(false);
        co_return;
    }
    const int r = Random::Range(0, n + 1);
    // Adds whole rounds over the locked buttons without changing the pick. With four locked and r
    // at 2, index is 2 whatever the capacity; the bounces stop at entry 1, just before the prize,
    // and wait 0.02, 0.04, 0.06 seconds and so on.
    int x = r + (pageCapacity - n) * n;
    const int index = x % n;
    // Owned from now on, so that leaving mid-way keeps the prize; the button shows it only at the end.
    Prefs::SetInt(SkinKey(currentMark, numbers[index]), 1);
    if (n < 2) x = 0;
    const float t = static_cast<float>(n) * bounceStep;
    const Ref<CustomizeScrollNode> page = nodes.at(currentPage);
    for (int i = 0; i < x; ++i) {
        page->ScaleBtn(buttons[i % n]);
        co_await Seconds(t * static_cast<float>(i + 1));
    }
    // Looks the slot up through currentMark and currentPage, so both must still be what they were
    // when the list was made.
    CustomizeBtnPressed(buttons[index]);
    touchBlockerGO->SetActive(false);
}

int CustomizeNode::GetSkinState(int type, int i) {
    return Prefs::GetInt(SkinKey(type, i), 0);
}

bool CustomizeNode::isSkinOpened(int mark, int index) const {
    return GetSkinState(mark, index) == 1;
}

std::string CustomizeNode::GetSkinPrefsString(int btnIndex) const {
    const CustomizeSkin& skin = settings->customizeSkins.at(currentMark).types.at(currentPage).skins.at(btnIndex);
    return SkinKey(currentMark, skin.prefsIndex);
}

// Returns null when no skin has the worn number, and does not check ownership. The pointer leads
// into the settings' own lists, so it is valid only while those stay unchanged.
const CustomizeSkin* CustomizeNode::GetCurrentSkin(int type) {
    if (!initted) Init();
    const CustomizeSkin* found = nullptr;
    for (const CustomizeSkinsType& page : settings->customizeSkins.at(type).types) {
        for (const CustomizeSkin& skin : page.skins) {
            if (skin.prefsIndex == currentSkin[type]) found = &skin;
        }
    }
    return found;
}

int CustomizeNode::GetPageCostN(int pageN) {
    return Prefs::GetInt(PageCostKey(pageN), 0);
}

void CustomizeNode::SetPageCostN(int pageN, int costN) {
    Prefs::SetInt(PageCostKey(pageN), costN);
}

// A page with no saved value reads as 0, so its first step stores 1.
void CustomizeNode::IncreasePageCostN(int pageN) {
    SetPageCostN(pageN, GetPageCostN(pageN) + 1);
}

// Grants the skin without equipping it; the redraw covers the tab on show, which need not be the
// one given.
void CustomizeNode::Unlock(int mark, int id) {
    Prefs::SetInt(SkinKey(mark, id), 1);
    UpdateBtns();
}

void CustomizeNode::Equip(int mark, int id) {
    Prefs::SetInt(WornKey(mark), id);
    UpdateBtns();
}

} // namespace topfloor
