/*
 * Buys, wears and browses outfits through the real main menu and its outfit menu. A test sets the
 * money, calls Open to start the campaign, and OpenMenu to reach the outfit menu by its button.
 * The choice made on a card then shows in the preview, in the button on offer and in the marks on
 * the cards. OutfitsManager is asked what is owned and worn, and the last test restarts the game
 * to see that the choice was saved.
 */
#include "app/Register.h"
#include "economy/outfits/OutfitsManager.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "flow/levels/SmallCampaign.h"
#include "ui/hud/UIConnector.h"
#include "ui/outfits/UIOutfitPreview.h"
#include "ui/outfits/UIOutfitScreenMenu.h"
#include "ui/outfits/UIOutfitScroll.h"
#include "ui/outfits/UIOutfitScrollElement.h"

namespace topfloor {
namespace {

/// The main menu of a contract's first floor, on a phone's screen, with the outfit menu behind its outfits button.
class OutfitMenu : public SmallCampaign {
protected:
    // Set in the constructor, before Open lays out any scene.
    OutfitMenu() { Screen::SetSize(1080, 1920); }

    // Needs Open first, and sets `menu`, which Scroll and Card rely on. A failed ASSERT leaves
    // only this helper, and the test itself goes on.
    void OpenMenu() {
        ASSERT_TRUE(PlayUntil([] { return FindObject("MainMenu/Outfits").IsSet(); }, 3));
        Play(0.5f);
        Tap("MainMenu/Outfits");
        menu = UIConnector::GetOutfitScreenMenu();
        // The menu becomes active while the iris covers the view, and the second played afterwards
        // lets it open before anything is tapped.
        ASSERT_TRUE(PlayUntil([this] { return menu->GetObject().IsActive(); }, 2)) << "behind the iris";
        Play(1);
    }

    void Tap(std::string_view path) {
        const Ref<SceneObject> object = FindObject(path);
        // A path that leads nowhere fails here with its name, before the object is used.
        ASSERT_TRUE(object) << path;
        Tap(*object);
    }
    void Tap(const SceneObject& object) {
        // A button that has just been shown takes touches from the next frame.
        Step();
        const auto corners = object.GetComponent<RectTransform>()->WorldCorners();
        // The middle between two opposite corners. Press and release fall in separate frames, so
        // the button sees a whole tap.
        Input::PressFinger(0, {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
        Step();
        Input::ReleaseFinger(0);
        Step();
    }

    // Finds an outfit by its id in the manager's list and throws for an unknown one, so that a
    // misspelt id ends the test rather than giving an empty reference.
    static Ref<PlayerSkin> Skin(std::string_view id) {
        for (const Ref<PlayerSkin>& skin : OutfitsManager::instance->GetSkins()) {
            if (skin->skinId() == id) return skin;
        }
        throw std::invalid_argument(std::string(id));
    }
    static bool Shown(std::string_view path) { return FindObject(path).IsSet(); }
    // Goes by the outfit that a card stands for, not by its place in the row, so the order of the
    // cards is free to change.
    Ref<UIOutfitScrollElement> Card(std::string_view id) const {
        for (const Ref<UIOutfitScrollElement>& card : Scroll()->Elements()) {
            if (card->Skin()->skinId() == id) return card;
        }
        throw std::invalid_argument(std::string(id));
    }
    Ref<UIOutfitScroll> Scroll() const { return menu->GetObject().FindChild("Scroll")->GetComponent<UIOutfitScroll>(); }
    /// The agent of the preview wears the outfit's body.
    static bool PreviewWears(const Ref<PlayerSkin>& skin) {
        // Search::All, because the outfit's own model need not be active in the scene.
        const Ref<SkinnedMeshRenderer> body = skin->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
        // Compares the shared mesh itself, so wearing an outfit has to hand over the same mesh.
        return Get<UIOutfitPreview>("Model")->Mesh()->SharedMesh() == body->SharedMesh();
    }

    Ref<UIOutfitScreenMenu> menu;
};

TEST_F(OutfitMenu, AnAffordableOutfitIsOfferedOnTheButtonAndTheMenuOpensOnItReadyToBuy) {
    // Set before Open, because the red dot is decided by the money there is when the main menu
    // comes up.
    Prefs::SetInt("G_Money", 5000);
    Open(1, 0);
    EXPECT_TRUE(Shown("MainMenu/Outfits/Dot")) << "the red dot says that one is affordable";
    OpenMenu();
    const Ref<PlayerSkin> ninja = Skin("ninja");
    // The menu opens on the outfit it offers, not on the worn one, which is still "agent".
    EXPECT_EQ(menu->ChoosenSkin(), ninja);
    EXPECT_TRUE(PreviewWears(ninja));
    EXPECT_EQ(FindObject("OutfitMenu/Name")->GetComponent<Text>()->GetText(), ninja->skinName);
    EXPECT_TRUE(Shown("OutfitMenu/BuyOutfit"));
    EXPECT_FALSE(Shown("OutfitMenu/Wear"));
    EXPECT_EQ(FindObject("OutfitMenu/BuyOutfit/Face/Price")->GetComponent<Text>()->GetText(),
              std::to_string(ninja->Price()));
    // One card for each outfit; an ASSERT, since the checks below look cards up.
    ASSERT_EQ(Scroll()->Elements().size(), OutfitsManager::instance->GetSkins().size());
    // Its card stands at the middle of the row.
    const Vec3 middle = FindObject("OutfitMenu/Scroll")->GetTransform().Position();
    EXPECT_NEAR(Card("ninja")->GetTransform().Position().x, middle.x, 1);
    EXPECT_EQ(Card("agent")->CardImage()->GetSprite()->Name(), "ui/outfits/card_selected") << "the worn one";
    EXPECT_TRUE(Card("agent")->ChoosenImage()->GetObject().IsActive());
    // Chosen but not owned yet, so it has a picture different from that of the worn card.
    EXPECT_EQ(Card("ninja")->CardImage()->GetSprite()->Name(), "ui/outfits/card_closed_chosen");

    // Bought: paid, owned and worn at once.
    Tap("OutfitMenu/BuyOutfit");
    // The price is read from the outfit, so it can change as long as 5000 still covers it.
    EXPECT_EQ(Prefs::GetInt("G_Money"), 5000 - ninja->Price());
    EXPECT_TRUE(OutfitsManager::instance->IsSkinAvailable(ninja));
    EXPECT_EQ(OutfitsManager::instance->GetSelectedSkin(), ninja);
    EXPECT_TRUE(Shown("OutfitMenu/Worn"));
    EXPECT_FALSE(Shown("OutfitMenu/BuyOutfit"));
    EXPECT_TRUE(Card("ninja")->ChoosenImage()->GetObject().IsActive()) << "the tick moves";
    EXPECT_FALSE(Card("agent")->ChoosenImage()->GetObject().IsActive());
}

TEST_F(OutfitMenu, AnOwnedOutfitCanBeWornAgainAndTheMenuReusesItsCards) {
    Prefs::SetInt("G_Money", 0);
    Open(1, 0);
    EXPECT_FALSE(Shown("MainMenu/Outfits/Dot"));
    // Given without payment, and only after the check of the dot, so that an outfit that is owned
    // but not worn is in the row when the menu opens.
    OutfitsManager::instance->SetSkinAvailable(Skin("ronin"), true);
    OpenMenu();
    EXPECT_EQ(menu->ChoosenSkin(), Skin("agent")) << "nothing to offer: the worn outfit";
    EXPECT_TRUE(Shown("OutfitMenu/Worn"));

    // Off the screen to the right: the card is chosen as its button would.
    Card("ronin")->Choose();
    EXPECT_EQ(menu->ChoosenSkin(), Skin("ronin"));
    EXPECT_TRUE(PreviewWears(Skin("ronin")));
    EXPECT_TRUE(Shown("OutfitMenu/Wear")) << "owned, not worn";
    Tap("OutfitMenu/Wear");
    EXPECT_EQ(OutfitsManager::instance->GetSelectedSkin(), Skin("ronin"));
    EXPECT_TRUE(Shown("OutfitMenu/Worn"));
    EXPECT_TRUE(Card("ronin")->ChoosenImage()->GetObject().IsActive());

    // Too dear: a message floats up, and nothing is spent.
    Card("cowboy")->Choose();
    Tap("OutfitMenu/BuyOutfit");
    EXPECT_EQ(Prefs::GetInt("G_Money"), 0);
    EXPECT_FALSE(OutfitsManager::instance->IsSkinAvailable(Skin("cowboy")));
    ASSERT_TRUE(Shown("OutfitMenu/FlyingMessage"));
    EXPECT_EQ(FindObject("OutfitMenu/FlyingMessage")->GetComponentInChildren<Text>()->GetText(), "没有足够的钱!");
    // The message takes itself away within this time.
    Play(3.1f);
    EXPECT_FALSE(Shown("OutfitMenu/FlyingMessage"));

    // Held while the menu closes and opens again. The equal count shows that no cards were added,
    // and the same first card that they were not rebuilt.
    const Ref<UIOutfitScrollElement> first = Scroll()->Elements().front();
    Tap("OutfitMenu/Back");
    ASSERT_TRUE(PlayUntil([this] { return !menu->GetObject().IsActive(); }, 2));
    Play(1);
    Tap("MainMenu/Outfits");
    ASSERT_TRUE(PlayUntil([this] { return menu->GetObject().IsActive(); }, 2));
    Play(1);
    EXPECT_EQ(Scroll()->Elements().size(), OutfitsManager::instance->GetSkins().size());
    EXPECT_EQ(Scroll()->Elements().front(), first) << "the cards are made once";
}

TEST_F(OutfitMenu, TheWornOutfitIsOnTheAgentAfterARelaunch) {
    Prefs::SetInt("G_Money", 5000);
    Open(1, 0);
    OpenMenu();
    Tap("OutfitMenu/BuyOutfit");
    // An ASSERT, because without the purchase the relaunch would have nothing to show.
    ASSERT_EQ(OutfitsManager::instance->GetSelectedSkin(), Skin("ninja"));

    Restart();
    // The game's classes are registered again before a scene that names them is loaded.
    RegisterGame(Use<ClassRegistry>());
    // Just the wardrobe and the agent, without the menu, so the outfit on the body comes from what
    // was saved.
    LoadScene("[{template: outfits/wardrobe}, {template: player/agent}]");
    Step();
    // Looked up anew, since the outfits found before the restart belong to the earlier run.
    const Ref<SkinnedMeshRenderer> ninja = Skin("ninja")->GetComponentInChildren<SkinnedMeshRenderer>(Search::All);
    EXPECT_EQ(Get<SkinnedMeshRenderer>("Body")->SharedMesh(), ninja->SharedMesh());
}

} // namespace
} // namespace topfloor
