/*
 * Builds a customise screen from settings and a scene written inline, and checks how taps, tabs,
 * unlocks and swipes change the save and the look of the buttons. The fixture's constructor writes
 * the settings; Open then fills the save, loads the scene and listens for worn skins, so a test
 * calls it before anything else. Look and Label turn the button frames and the banner into words
 * that the tests compare. CustomiseScroll opens the same screen in its SetUp, drives it with
 * finger moves and records the page turns.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/customise/CustomizeNode.h"
#include "ui/customise/CustomizeScrollNode.h"
#include "ui/customise/CustomizeSettings.h"
#include "ui/customise/UIScroll.h"
#include "ui/customise/UIScrollDots.h"
#include "ui/customise/UnlockRandomBtn.h"
#include "ui/hud/UIButton.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFixture.h"

namespace topfloor {
namespace {

/// A customise screen of three categories: A with pages of 3, 2 and 1 skins (common, rare, legendary), B with two
/// pages of 2, and C with a single page of 4. The pages' buttons sit side by side on 1080 x 1920, the scroll's view
/// 1000 wide round the point (540, 560) once the panel has risen.
class CustomiseScreen : public MenuFixture {
protected:
    // The settings must be written before Open loads them as test/skins. prefsIndex runs on
    // through a category's pages, while the buttons count from 0 on each page: button 0 of page 1
    // is skin 3 in A but skin 2 in B. The save names a skin by category and prefsIndex, as in
    // skin_0_3.
    CustomiseScreen() {
        Write("assets/test/skins.yaml", R"(
            CustomizeSettings:
              bgColor: 00000080
              labelSprites: [customise/label_common, customise/label_rare, customise/label_legendary]
              activeBtnSpr: customise/button_active
              unactiveBtnSpr: customise/button_owned
              lockedBtnSpr: customise/button_locked
              customizeSkins:
                - name: A
                  types:
                    - {type: COMMON, skins: [{spr: customise/skins/hats_common_0, prefsIndex: 0},
                                             {spr: customise/skins/hats_common_1, prefsIndex: 1},
                                             {spr: customise/skins/hats_common_2, prefsIndex: 2}]}
                    - {type: RARE, skins: [{spr: customise/skins/hats_rare_0, prefsIndex: 3},
                                           {spr: customise/skins/hats_rare_1, prefsIndex: 4}]}
                    - {type: LEGENDARY, skins: [{spr: customise/skins/hats_legendary_0, prefsIndex: 5}]}
                - name: B
                  types:
                    - {type: COMMON, skins: [{spr: customise/skins/masks_common_0, prefsIndex: 0},
                                             {spr: customise/skins/masks_common_1, prefsIndex: 1}]}
                    - {type: RARE, skins: [{spr: customise/skins/masks_rare_0, prefsIndex: 2},
                                           {spr: customise/skins/masks_rare_1, prefsIndex: 3}]}
                - name: C
                  types:
                    - {type: COMMON, skins: [{spr: customise/skins/shades_common_0, prefsIndex: 0},
                                             {spr: customise/skins/shades_common_1, prefsIndex: 1},
                                             {spr: customise/skins/shades_common_2, prefsIndex: 2},
                                             {spr: customise/skins/shades_common_3, prefsIndex: 3}]}
        )");
    }

    // Describes one page, 1000 wide like the scroll's view. Each button hands BtnPressed its
    // number on the page, not its prefsIndex, and four of them stand at x -300, -100, 100 and 300.
    static std::string Page(int page, int buttons) {
        std::string list, children;
        for (int j = 0; j < buttons; ++j) {
            list += fmt::format("{}Page{}/B{}", j ? ", " : "", page, j);
            children += fmt::format(
                "{}{{template: ui/customise/skin_button, name: B{}, RectTransform: {{anchoredPosition: [{}, 0]}}, "
                "UIButton: {{onClick: BtnPressed({})}}}}",
                j ? ", " : "", j, -300 + 200 * j, j);
        }
        return fmt::format(
            "{{name: Page{0}, RectTransform: {{anchorMin: [0, 0.5], anchorMax: [0, 0.5], sizeDelta: "
            "[1000, 590]}}, CustomizeScrollNode: {{btns: [{1}]}}, children: [{2}]}}",
            page, list, children);
    }

    // Describes a bar of `tabs` tabs whose taps call MarkPressed with the tab's number. The number
    // of tabs is part of the bar's name, which keeps paths such as Bar2/T1 and Bar3/T1 apart in
    // the one scene.
    static std::string Bar(int tabs) {
        std::string faces, labels, children;
        for (int i = 0; i < tabs; ++i) {
            faces += fmt::format("{}Bar{}/T{}/Face", i ? ", " : "", tabs, i);
            labels += fmt::format("{}Bar{}/T{}/Face/Label", i ? ", " : "", tabs, i);
            children += fmt::format(
                "{}{{template: ui/customise/tab, name: T{}, RectTransform: {{anchoredPosition: "
                "[{}, 0]}}, UIButton: {{onClick: Screen.MarkPressed({})}}}}",
                i ? ", " : "", i, -280 + 280 * i, i);
        }
        return fmt::format(
            "{{name: Bar{0}, RectTransform: {{anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 0], "
            "sizeDelta: [0, 150]}}, CustomizeMark: {{marksRT: [{1}], marksText: [{2}]}}, children: "
            "[{3}]}}",
            tabs, faces, labels, children);
    }

    /// Loads the screen on a save that already holds `prefs` and `money` coins, and lets the panel rise.
    void Open(const std::vector<std::pair<std::string, int>>& prefs = {}, int money = 0) {
        // The save is filled before the scene loads, because the screen takes the worn skins into
        // memory as it starts.
        Prefs::SetInt("G_Money", money);
        for (const auto& [key, value] : prefs) Prefs::SetInt(key, value);
        // The pages have 4, 2 and 1 buttons, the most that a category needs there: C fills the
        // four of page 0, while A uses three of them and B two. The unlock button makes two calls
        // in order, first UnlockPressed for the payment, then the screen's UnlockRandom, which
        // takes no coins itself.
        LoadScreens(R"({template: hud/currency_counter},
            {name: Screen, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, 0]},
             CustomizeNode: {settings: test/skins, mainRT: Panel, mainBGImg: Backdrop, marks: [Bar1, Bar2, Bar3],
                             label: Banner, scroll: Scroll, nodes: [Page0, Page1, Page2], touchBlockerGO: Blocker,
                             unlockRandomBtn: Unlock},
             children: [
               {name: Backdrop, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, 0]},
                Image: {raycastTarget: false}},
               {name: Panel, RectTransform: {anchorMin: [0, -0.7], anchorMax: [1, 0.5], sizeDelta: [0, 0]}, children: [
                 )" +
                    Bar(1) + ", " + Bar(2) + ", " + Bar(3) + R"(,
                 {name: Banner, RectTransform: {}, Image: {}, CustomizeLebel: {labelText: Banner/Text, labelImg: Banner},
                  children: [{name: Text, RectTransform: {}, Text: {}}]},
                 {name: Unlock, RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -800],
                                                sizeDelta: [400, 150]},
                  Image: {}, UIButton: {onClick: [UnlockPressed, Screen.UnlockRandom(50)]},
                  UnlockRandomBtn: {btn: Unlock, btnBgSprite: [customise/button_grey, ui/button], btnBgImg: Unlock,
                                    unlockCostText: Unlock/Price, currencyNode: CurrencyCounter/Panel},
                  children: [{name: Price, RectTransform: {}, Text: {}}]},
                 {name: Scroll, RectTransform: {anchorMin: [0.5, 1], anchorMax: [0.5, 1], anchoredPosition: [0, -400],
                                                sizeDelta: [1000, 590]},
                  Image: {color: ffffff00}, Mask: {},
                  UIScroll: {content: Scroll/Row, horizontal: true, vertical: false, nodes: [Page0, Page1, Page2],
                             scrollDots: Dots},
                  children: [{name: Row, RectTransform: {anchorMin: [0, 0.5], anchorMax: [0, 0.5], pivot: [0, 0.5]},
                              children: [)" +
                    Page(0, 4) + ", " + Page(1, 2) + ", " + Page(2, 1) + R"(]}]},
                 {name: Dots, RectTransform: {}, UIScrollDots: {dots: [Dots/D0, Dots/D1, Dots/D2]},
                  children: [{name: D0, RectTransform: {}, Image: {}}, {name: D1, RectTransform: {}, Image: {}},
                             {name: D2, RectTransform: {}, Image: {}}]}]},
               {name: Blocker, active: false, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, 0]},
                Image: {color: ffffff00}}]})");
        screen = Get<CustomizeNode>("Screen");
        scroll = Get<UIScroll>("Scroll");
        settings = LoadAsset<CustomizeSettings>("test/skins");
        // Listens only after the load, so `changed` holds what the test itself brings about.
        screen->SkinChanged += {screen, [this](int category) { changed.push_back(category); }};
        // Taps and swipes aim at where things stand once the panel is at rest.
        Play(1);
    }

    /// How button `button` of page `page` looks: "worn", "owned" or "locked", and whether it takes taps.
    std::string Look(int page, int button) const {
        const std::string path = fmt::format("Page{}/B{}", page, button);
        // The frame tells the state, and a frame whose button disagrees about taps gets words of
        // its own. Comparing with "locked" therefore also checks that the button takes no tap.
        const Ref<Sprite> frame = GetAt<Image>(path + "/Face")->GetSprite();
        const bool taps = GetAt<UIButton>(path)->Interactable();
        if (frame == settings->activeBtnSpr) return taps ? "worn" : "worn, no taps";
        if (frame == settings->unactiveBtnSpr) return taps ? "owned" : "owned, no taps";
        if (frame == settings->lockedBtnSpr) return taps ? "locked, taps" : "locked";
        // The frame is none of the three in the settings, so the screen has not dressed this
        // button.
        return "untouched";
    }

    std::string Label() const { return GetAt<Text>("Banner/Text")->GetText(); }

    // Open sets these three; Look and the tests rely on them.
    Ref<CustomizeNode> screen;
    Ref<UIScroll> scroll;
    Ref<CustomizeSettings> settings;
    // The categories that SkinChanged named, in order, one entry for each call.
    std::vector<int> changed;
};

TEST_F(CustomiseScreen, AFreshInstallOwnsAndWearsOnlyTheFirstSkinOfTheFirstCategory) {
    Open();
    // Open was given no skins, so it is the screen that saved this one as owned.
    EXPECT_EQ(Prefs::GetInt("skin_0_0"), 1);
    EXPECT_EQ(Look(0, 0), "worn");
    EXPECT_EQ(Look(0, 1), "locked");
    EXPECT_EQ(Look(0, 2), "locked");
    EXPECT_EQ(Look(1, 0), "locked");
    EXPECT_EQ(Label(), "COMMON");
    EXPECT_TRUE(Active("Unlock"));
    EXPECT_EQ(GetAt<Image>("Page0/B1/Face/Icon")->GetSprite(), settings->customizeSkins[0].types[0].skins[1].spr);

    // The other categories wear number 0 by default, but own nothing: no button looks worn, and a press on the
    // locked skin 0 neither closes the screen nor wears it.
    screen->MarkPressed(1);
    for (const auto& [page, button] : std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(Look(page, button), "locked") << page << "/" << button;
    }
    EXPECT_EQ(GetAt<Image>("Page0/B1/Face/Icon")->GetSprite(), settings->customizeSkins[1].types[0].skins[1].spr)
        << "the pages show the tab's own skins";
    // Presses button 0 of the page on show, without a tap, so the lock has to hold in the press
    // itself and not only in the button.
    CustomizeScrollNode::CustomizeBtnPressed(0);
    // Longer than the screen takes to slide away, so a wrongly closing screen would be off by now.
    Play(0.5f);
    EXPECT_TRUE(Active("Screen"));
    // Asks for the key, since a missing number reads as 0, just like a worn skin 0.
    EXPECT_FALSE(Prefs::HasKey("currentSkin_1"));
    EXPECT_TRUE(changed.empty());
}

TEST_F(CustomiseScreen, PressingAnOwnedSkinWearsItAndPressingTheWornOneSlidesTheScreenAway) {
    Open({{"skin_0_1", 1}});
    EXPECT_EQ(Look(0, 1), "owned");

    // Button 2 is locked and would ignore a tap, so the press is made directly.
    CustomizeScrollNode::CustomizeBtnPressed(2);
    EXPECT_EQ(Prefs::GetInt("currentSkin_0"), 0) << "a locked skin stays off";
    TapOn("Page0/B1");
    EXPECT_EQ(Prefs::GetInt("currentSkin_0"), 1);
    EXPECT_EQ(screen->CurrentSkin()[0], 1);
    EXPECT_EQ(Look(0, 0), "owned");
    EXPECT_EQ(Look(0, 1), "worn");
    EXPECT_THAT(changed, testing::ElementsAre(0));

    TapOn("Page0/B1");
    // The screen is turned off only at the end of its slide: after 0.15 s it is still on with the
    // panel already below its rest at 0.5, and by 0.4 s it is off.
    Play(0.15f);
    EXPECT_TRUE(Active("Screen"));
    EXPECT_LT(GetAt<RectTransform>("Screen/Panel")->AnchorMax().y, 0.5f);
    Play(0.25f);
    EXPECT_FALSE(Active("Screen"));
    // Still the one entry from before: closing by the worn skin is no change of skin.
    EXPECT_THAT(changed, testing::ElementsAre(0));

    // Opened again, it slides up from below the screen, elastically.
    At("Screen").SetActive(true);
    // Checked without a frame in between, so turning the screen on must itself place the panel. At
    // -0.2 its top edge is a fifth of the screen's height below the bottom edge.
    EXPECT_FLOAT_EQ(GetAt<RectTransform>("Screen/Panel")->AnchorMax().y, -0.2f);
    Play(1);
    EXPECT_NEAR(GetAt<RectTransform>("Screen/Panel")->AnchorMax().y, 0.5f, 1e-3f);
    // The settings' bgColor ends in 80, which is 128 of 255, or about 0.5.
    EXPECT_NEAR(Get<Image>("Backdrop")->GetColor().a, 0.5f, 0.01f);
}

TEST_F(CustomiseScreen, TheQueriesReadTheSaveAndAnEquipFromOutsideWaitsForTheNextScreen) {
    // Skin 3 is the first of A's second page, after the three common ones.
    Open({{"skin_0_3", 1}, {"currentSkin_0", 3}});
    // The result is a pointer that the next line follows, so a null must end the test here.
    ASSERT_NE(screen->GetCurrentSkin(0), nullptr);
    EXPECT_EQ(screen->GetCurrentSkin(0)->prefsIndex, 3) << "found on the second page";
    EXPECT_EQ(screen->GetCurrentSkin(2)->prefsIndex, 0) << "a category with nothing worn answers its skin 0";
    // The argument is a button's number on that page: page 1 begins at skin 3, so button 1 is skin
    // 4.
    EXPECT_EQ(screen->GetSkinPrefsString(1), "skin_0_4") << "the page that holds the worn skin";
    EXPECT_TRUE(screen->isSkinOpened(0, 3));
    EXPECT_FALSE(screen->isSkinOpened(0, 4));

    // What the chest room grants goes through the save: the buttons follow it, the worn skin in memory does not.
    screen->Unlock(0, 4);
    EXPECT_EQ(Look(1, 1), "owned");
    screen->Equip(0, 4);
    EXPECT_EQ(Prefs::GetInt("currentSkin_0"), 4);
    EXPECT_EQ(screen->CurrentSkin()[0], 3);
    // Button 0 of page 1 is skin 3, still the worn one in memory, although the save already says
    // 4.
    EXPECT_EQ(Look(1, 0), "worn");
    EXPECT_TRUE(changed.empty()) << "no one is told";
}

TEST_F(CustomiseScreen, ATabOpensOnThePageOfItsWornSkinAndNeverPastItsLastPage) {
    Open({{"skin_0_5", 1}, {"currentSkin_0", 5}});
    // Skin 5 is the only one on A's third page, so the screen opens on page 2.
    EXPECT_EQ(screen->CurrentPage(), 2);
    EXPECT_EQ(Label(), "LEGENDARY");
    // Three pages stand at 0, 0.5 and 1, so the last one is at the far end.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 1, 1e-3f);
    // Whatever the name says, this is the dot of the page on show.
    EXPECT_EQ(GetAt<UIScrollDots>("Dots")->UnactiveDot(), 2);

    struct Case {
        int tab;
        int page;
        std::string label;
    };
    // B has no worn skin and only two pages, so the third page of A must not carry over; C has one page.
    for (const Case& c : {Case{1, 1, "RARE"}, Case{2, 0, "COMMON"}, Case{0, 2, "LEGENDARY"}}) {
        // The cases share one screen, so each starts from the page the one before left: 2 is cut
        // to 1 in B, then to 0 in C, and back in A the worn skin 5 brings 2 again.
        screen->MarkPressed(c.tab);
        EXPECT_EQ(screen->CurrentPage(), c.page) << "tab " << c.tab;
        // The screen and the scroll each keep a current page, and the two must agree after a
        // change of tab.
        EXPECT_EQ(scroll->CurrentPage(), c.page) << "tab " << c.tab;
        EXPECT_EQ(Label(), c.label) << "tab " << c.tab;
    }

    // Within its pages, a tab without a worn skin opens where the last one was.
    scroll->ChangeCurrentPage(-1);
    // The -1 is a step and not a page number: it leads from page 2 to page 1, and the screen
    // follows.
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(Label(), "RARE");
    screen->MarkPressed(1);
    EXPECT_EQ(screen->CurrentPage(), 1);
}

TEST_F(CustomiseScreen, TheLastLockedSkinOfAPageIsPaidForUnlockedAndWornAtOnce) {
    // With skins 0 and 1 owned, skin 2 is the only locked one on page 0.
    Open({{"skin_0_1", 1}}, 100);
    ASSERT_TRUE(GetAt<UIButton>("Unlock")->Interactable());
    TapOn("Unlock");
    Step(2);
    // The price of 50 is taken from 100 once, although the tap makes two calls.
    EXPECT_EQ(GetAt<UICurrencyNode2>("CurrencyCounter/Panel")->GetCurrency(), 50);
    EXPECT_EQ(Prefs::GetInt("skin_0_2"), 1);
    EXPECT_EQ(Prefs::GetInt("currentSkin_0"), 2);
    EXPECT_EQ(Look(0, 2), "worn");
    EXPECT_THAT(changed, testing::ElementsAre(0));
    EXPECT_FALSE(Active("Unlock")) << "nothing is left to unlock on the page";
    EXPECT_FALSE(Active("Blocker"));
    EXPECT_EQ(Prefs::GetInt("page_cost_0"), 1);
    // A page's children are its buttons in order, so child 2 is the prize's button. With a single
    // candidate there is no draw to show, and its scale stays at 1.
    EXPECT_FLOAT_EQ(Get<Transform>("Page0")->Children()[2]->LocalScale().x, 1) << "no bounce";

    // B owns its skin 1 only, so the prize is its skin 0: the number that the category wore by default without
    // owning it. It is put on, and the screen stays.
    Prefs::SetInt("skin_1_1", 1);
    // The tab is pressed after the save changes, so that the buttons show skin 1 as owned.
    screen->MarkPressed(1);
    // The screen's own call, so this second unlock needs no payment.
    screen->UnlockRandom(50);
    Play(0.5f);
    EXPECT_EQ(Prefs::GetInt("skin_1_0"), 1);
    EXPECT_EQ(Prefs::GetInt("currentSkin_1"), 0);
    EXPECT_EQ(Look(0, 0), "worn");
    // The prize has the number that B already counted as worn. Handled like a press on the worn
    // skin, it would have closed the screen.
    EXPECT_TRUE(Active("Screen"));
    EXPECT_THAT(changed, testing::ElementsAre(0, 1));
}

TEST_F(CustomiseScreen, TheRandomUnlockBouncesOverTheLockedSkinsThenWearsTheOneItSavedAtTheStart) {
    // Skin 0 is owned from the start, which leaves skins 1 and 2 to draw from.
    Open({}, 100);
    const float start = Time::Now();
    screen->UnlockRandom(50);
    // The winner is random, so it is read back from the save. It is never 0, which is why a worn
    // skin other than 0 can mark the end of the bouncing below.
    const int winner = Prefs::GetInt("skin_0_1") == 1 ? 1 : 2;
    EXPECT_EQ(Prefs::GetInt("skin_0_1") + Prefs::GetInt("skin_0_2"), 1) << "one winner, saved at once";
    EXPECT_EQ(Look(0, winner), "locked") << "it keeps its locked look until the end";
    EXPECT_TRUE(Active("Blocker"));
    // Child 1 is the first locked button, and it grows within the call itself, before a frame has
    // passed, whichever skin has won.
    EXPECT_FLOAT_EQ(Get<Transform>("Page0")->Children()[1]->LocalScale().x, 1.2f) << "the first bounce at once";
    EXPECT_EQ(Prefs::GetInt("page_cost_0"), 1);

    // Two locked skins: 14 to 16 bounces, each 0.01 s longer than the one before.
    ASSERT_TRUE(PlayUntil([] { return Prefs::GetInt("currentSkin_0") != 0; }, 3));
    const float took = Time::Now() - start;
    // The bounces last 0.01, 0.02, 0.03 s and so on, so n of them take 0.01 * n * (n + 1) / 2:
    // 1.05 s for 14 and 1.36 s for 16. The upper limit adds two frames, since the end is noticed
    // only on a frame.
    EXPECT_GE(took, 0.01f * 14 * 15 / 2);
    EXPECT_LE(took, 0.01f * 16 * 17 / 2 + 2 * frameTime);
    EXPECT_EQ(Prefs::GetInt("currentSkin_0"), winner);
    EXPECT_EQ(Look(0, winner), "worn");
    EXPECT_FALSE(Active("Blocker"));
    EXPECT_THAT(changed, testing::ElementsAre(0));
    EXPECT_EQ(GetAt<UICurrencyNode2>("CurrencyCounter/Panel")->GetCurrency(), 100)
        << "the screen's own unlock pays nothing";
}

TEST_F(CustomiseScreen, AnUnaffordableUnlockTakesNoTapAndSpendsNothing) {
    // 20 coins against a price of 50.
    Open({}, 20);
    EXPECT_FALSE(GetAt<UIButton>("Unlock")->Interactable());
    // Kept for the comparison at the end: the test asks only that the picture changes once the
    // price can be paid.
    const Ref<Sprite> unaffordable = GetAt<Image>("Unlock")->GetSprite();
    EXPECT_EQ(GetAt<Text>("Unlock/Price")->GetText(), "50");
    // Goes round the button, which takes no tap, so the method itself has to refuse when the
    // balance is too small.
    Get<UnlockRandomBtn>("Unlock")->UnlockPressed();
    EXPECT_EQ(GetAt<UICurrencyNode2>("CurrencyCounter/Panel")->GetCurrency(), 20);

    // The balance can change behind the counter's back; the button notices within ten frames.
    GetAt<UICurrencyNode2>("CurrencyCounter/Panel")->SetCurrency(60);
    Step(10);
    EXPECT_TRUE(GetAt<UIButton>("Unlock")->Interactable());
    EXPECT_NE(GetAt<Image>("Unlock")->GetSprite(), unaffordable);
}

/// The same screen, swiped with a finger.
class CustomiseScroll : public CustomiseScreen {
protected:
    void SetUp() override {
        Open();
        // The event belongs to the class and not to one scroll. It is joined after Open, so
        // `turns` starts empty.
        UIScroll::UIScrollPageChanged += {screen, [this](int page) { turns.push_back(page); }};
    }

    /// A finger drags `dx` across the pages in `frames` equal steps, rests `rest` frames, and lifts.
    void Swipe(float dx, int frames, int rest = 0) {
        // The middle of the scroll's view, once the panel has risen.
        const Vec2 from(540, 560);
        Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            // One move a frame, so `frames` sets the speed: 300 units in 6 frames are 50 a frame,
            // or 3000 a second at 60 frames a second. A long swipe may leave the screen: -600 ends
            // at x = -60.
            MoveTo(from + Vec2(dx * static_cast<float>(i) / static_cast<float>(frames), 0));
            Step();
        }
        // The finger stays down without moving, so that its speed dies away before it lifts. With
        // `rest` at 0 it lifts at full speed, as a fling does.
        Step(rest);
        Lift();
        // Lets the scroll handle the release before the caller looks.
        Step();
    }
    /// A quick flick of 300 units, a third of a page: 3000 units a second.
    void Fling(float direction) { Swipe(300 * direction, 6); }

    // The pages that the scroll announced, in order.
    std::vector<int> turns;
};

TEST_F(CustomiseScroll, DraggingPastHalfAPageTurnsItAndTheReleaseGlidesOntoIt) {
    // 600 units at 600 a second, then a rest: too slow to count as a fling.
    Swipe(-600, 60, 20);
    // 600 units are more than half of a 1000 wide page. The single entry also shows that the
    // release did not announce the page again.
    EXPECT_THAT(turns, testing::ElementsAre(1)) << "turned while dragging";
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_EQ(Label(), "RARE");
    Play(0.4f);
    // Page 1 is the middle one of three, so it rests at 0.5.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(GetAt<Image>("Dots/D1")->GetColor(), Color(1)) << "the lit dot";
    EXPECT_LT(GetAt<Image>("Dots/D0")->GetColor().a, 1);

    // A short slow drag back springs back onto the same page.
    Swipe(200, 40, 20);
    // 200 units are less than half a page and the rest took the speed away, so neither way of
    // turning a page applies.
    Play(0.4f);
    EXPECT_EQ(screen->CurrentPage(), 1);
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0.5f, 1e-3f);
}

TEST_F(CustomiseScroll, AFlingTurnsOnePageAndReleasingPastAnEndLeavesThePage) {
    struct Case {
        float direction;
        int page;
        std::vector<int> turns;
    };
    // Towards the next page, back, then twice against the first page's edge; then to the last page and beyond it.
    for (const Case& c :
         {Case{-1, 1, {1}}, Case{1, 0, {0}}, Case{1, 0, {}}, Case{-1, 1, {1}}, Case{-1, 2, {2}}, Case{-1, 2, {}}}) {
        // Emptied for each case, so that a fling against an end can be seen to announce nothing.
        turns.clear();
        // 300 units are less than half a page, so it is the speed that turns it. A negative
        // direction moves the finger left, towards the next page.
        Fling(c.direction);
        // Lets the glide end, since the next fling starts from where this one leaves the scroll.
        Play(0.6f);
        EXPECT_EQ(screen->CurrentPage(), c.page) << c.direction;
        EXPECT_EQ(turns, c.turns) << c.direction;
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), scroll->NodesNPosX()[c.page], 1e-2f) << c.direction;
    }
}

TEST_F(CustomiseScroll, ALonePageNeverTurns) {
    screen->MarkPressed(2);
    // More than half a page and then a fling: both ways that turn a page elsewhere are tried on
    // C's only one.
    Swipe(-700, 30, 10);
    Fling(-1);
    Play(0.6f);
    // Opening the tab counts here as well: it stayed on page 0 and announced nothing.
    EXPECT_TRUE(turns.empty());
    EXPECT_EQ(screen->CurrentPage(), 0);
}

} // namespace
} // namespace topfloor
