/*
 * Checks a single card outside the roulette: setting it up with an item picks the background, icon
 * and name, and its name can be faded out and in with a callback at the end. The expected
 * backgrounds are read from the same asset the card uses, so replacing the artwork does not break
 * the tests.
 */
#include "economy/ItemsCollection.h"
#include "economy/PlayerInventory.h"
#include "economy/PlayerItem.h"
#include "engine/content/AssetLibrary.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/menus/MenuFixture.h"
#include "ui/shop/RollingCard.h"
#include "ui/shop/RollingCardBackgroundSO.h"

namespace topfloor {
namespace {

/// The stand-alone card over the shipped catalogue and card backgrounds.
class RollingCardView : public MenuFixture {
protected:
    RollingCardView() {
        // The background image is on the card object itself, so `Card` is both the card and its
        // backdrop. The fade times set here, 0.4 s in and 0.2 s out, are what the waits in the
        // fading test are built around.
        LoadScreens(R"({name: Card, RectTransform: {sizeDelta: [300, 400]}, Image: {},
            RollingCard: {backImg: Card, cardIconImg: Icon, descriptionText: Name, descriptionTextFadeInDuration: 0.4,
                          descriptionTextFadeOutDuration: 0.2, rollingCardBackgroundData: economy/card_backs},
            children: [{name: Icon, RectTransform: {}, Image: {}}, {name: Name, RectTransform: {}, Text: {}}]})",
                    "{name: Inventory, PlayerInventory: {itemsCollection: economy/items}}");
        card = GetAt<RollingCard>("Card");
        backs = LoadAsset<RollingCardBackgroundSO>("economy/card_backs");
    }

    Ref<PlayerItem> Item(std::string_view id) const {
        return PlayerInventory::instance->itemsCollection->GetItemById(id);
    }

    Ref<RollingCard> card;
    Ref<RollingCardBackgroundSO> backs;
};

TEST_F(RollingCardView, ACardShowsItsItemOnTheBackgroundOfItsKind) {
    struct Case {
        const char* id;
        // A pointer to member names which background is expected, so one loop covers the three
        // kinds and reads the sprite from the loaded asset.
        Ref<Sprite> RollingCardBackgroundSO::*back;
    };
    const Case cases[] = {{"weaponRifle", &RollingCardBackgroundSO::weaponBackground},
                          {"perkSpeed", &RollingCardBackgroundSO::perkBackground},
                          {"healthBig", &RollingCardBackgroundSO::consumablesBackground}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.id);
        const Ref<PlayerItem> item = Item(each.id);
        ASSERT_TRUE(item);
        card->Setup(item);
        EXPECT_EQ(card->Item(), item);
        EXPECT_EQ(GetAt<Image>("Card")->GetSprite(), (*backs).*each.back);
        EXPECT_EQ(GetAt<Image>("Card/Icon")->GetSprite(), item->sprite);
        EXPECT_EQ(GetAt<Text>("Card/Name")->GetText(), item->itemName);
    }
    // The card still holds the last case's item here, so this also shows that a null item replaces
    // the earlier background.
    card->Setup(nullptr);
    EXPECT_EQ(GetAt<Image>("Card")->GetSprite(), backs->defaultBackground) << "no item";
}

TEST_F(RollingCardView, TheNameFadesOutAndInOverItsOwnTimesThenSaysSo) {
    card->Setup(Item("weaponRifle"));
    int done = 0;
    card->HideDescription({card, [&done] { ++done; }});
    // At 0.15 s the 0.2 s fade is still under way, so the name is partly visible and the callback
    // has not run; the next 0.1 s takes it to 0.25 s, past the end.
    Play(0.15f);
    EXPECT_GT(GetAt<Text>("Card/Name")->Alpha(), 0);
    EXPECT_EQ(done, 0);
    Play(0.1f);
    EXPECT_NEAR(GetAt<Text>("Card/Name")->Alpha(), 0, 1e-3f);
    EXPECT_EQ(done, 1);
    card->ShowDescription({card, [&done] { ++done; }});
    Play(0.35f);
    EXPECT_EQ(done, 1) << "fading in takes 0.4 s";
    // This reaches 0.45 s, past the 0.4 s fade. A total of exactly two shows that each callback
    // ran once.
    Play(0.1f);
    EXPECT_NEAR(GetAt<Text>("Card/Name")->Alpha(), 1, 1e-3f);
    EXPECT_EQ(done, 2);
}

} // namespace
} // namespace topfloor
