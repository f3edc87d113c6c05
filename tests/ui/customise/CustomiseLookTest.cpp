/*
 * Screenshots the customise and chest room scenes on three phone shapes, checks that texts and
 * buttons fit, then plays the scenes by taps on a single phone. CustomiseLook sets the screen size
 * before a test loads its scene, and passes each look through Shoot, which draws, saves a picture
 * and hands on to ExpectFits. DeveloperScenesPlay stays at 540 x 960 and judges taps by the save,
 * by which objects are active and by where things stand. The scenes get 1.5 s of play before the
 * first shot or tap.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/customise/ChestRoom.h"
#include "ui/customise/CustomizeNode.h"
#include "ui/customise/CustomizeScrollNode.h"
#include "ui/customise/UIScroll.h"
#include "ui/hud/UIHappyText.h"
#include "ui/menus/MenuFixture.h"

namespace topfloor {
namespace {

/// The two developer scenes as shipped, on the three shapes of phone that the canvas serves: whatever says something
/// or takes a tap lies on the screen, and each tap target is at least 130 canvas units across.
class DeveloperScenes : public MenuFixture {
protected:
    /// A button of a page that the paged scroll hides.
    static bool OutOfView(const Button& button) {
        const Ref<Mask> mask = button.GetComponentInParent<Mask>();
        if (!mask) return false;
        const auto view = mask->GetComponent<RectTransform>()->WorldCorners();
        const auto own = button.GetComponent<RectTransform>()->WorldCorners();
        // The middle alone decides, and only sideways: a button cut by the edge still counts as in
        // view while its centre is inside the mask. Corners 0 and 2 lie diagonally opposite, so
        // their mean is the centre even if the button is mirrored.
        const float middle = (own[0].x + own[2].x) / 2;
        return middle < view[0].x || middle > view[2].x;
    }

    void ExpectFits(const std::string& shot, const std::string& root) {
        // World corners are in screen pixels, so sizes are divided by the canvas scale to compare
        // in canvas units. The root serves only for this factor; the loop below takes every active
        // button of the scene.
        const float scale = Get(root)->GetComponentInParent<Canvas>()->ScaleFactor();
        ExpectTextsOnScreen(shot);
        for (const Ref<Button>& button : FindComponents<Button>(Search::Active)) {
            if (OutOfView(*button)) continue;
            const auto corners = button->GetComponent<RectTransform>()->WorldCorners();
            const Vec2 size = Vec2(corners[2] - corners[0]) / scale;
            // A chest that has turned over has its left and right corners swapped, so the width is
            // taken as an absolute value and the sides by min and max. The limits leave one unit
            // of slack for rounding: 129 for 130, and one pixel past each screen edge.
            EXPECT_GE(std::min(std::abs(size.x), size.y), 129) << shot << ": " << button->GetObject().Path();
            EXPECT_GE(std::min(corners[0].x, corners[2].x), -1) << shot << ": " << button->GetObject().Path();
            EXPECT_LE(std::max(corners[0].x, corners[2].x), screen.x + 1) << shot << ": " << button->GetObject().Path();
            EXPECT_GE(corners[0].y, -1) << shot << ": " << button->GetObject().Path();
            EXPECT_LE(corners[2].y, screen.y + 1) << shot << ": " << button->GetObject().Path();
        }
    }

    void Shoot(const std::string& name, const std::string& root) {
        Draw();
        // The size goes into the picture's name, as in customise-540x960, so that the runs of one
        // test do not overwrite each other.
        Save(fmt::format("{}-{}x{}", name, screen.x, screen.y));
        ExpectFits(name, root);
    }
};

class CustomiseLook : public DeveloperScenes, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override { UseScreen(GetParam().x, GetParam().y, true); }
};

/// The developer scenes played by taps on a 9:16 phone.
class DeveloperScenesPlay : public DeveloperScenes {
protected:
    void SetUp() override { UseScreen(540, 960, true); }
};

TEST_P(CustomiseLook, TheCustomiseScreenFitsThePhoneOnEveryTab) {
    // Saved before the scene starts, because the screen reads the worn and owned skins as it
    // opens.
    Prefs::SetInt("G_Money", 120);
    Prefs::SetInt("skin_0_3", 1);
    ASSERT_TRUE(StartGameAt("scenes/customise"));
    Play(1.5f);
    Shoot("customise", "CustomizeScreen");
    const Ref<CustomizeNode> screen = Get<CustomizeNode>("CustomizeScreen");
    screen->MarkPressed(2);
    Play(1);
    Shoot("customise-masks", "CustomizeScreen");
    screen->MarkPressed(1);
    for (int page : {1, 2}) {
        // Stands in for a swipe: the scroll is moved and the screen is told of the page in two
        // separate calls.
        Get<UIScroll>("Scroll")->SetPositionOnPage(page);
        screen->PageChanged(page);
        Play(0.3f);
        Shoot(fmt::format("customise-shades-{}", page), "CustomizeScreen");
    }
    screen->MarkPressed(2);
    // Called on the screen itself, this costs no coins. With two locked skins on the page the
    // bouncing lasts over a second, so a shot after 0.3 s falls in the middle of it.
    screen->UnlockRandom(50);
    Play(0.3f);
    Shoot("customise-unlocking", "CustomizeScreen");
}

TEST_P(CustomiseLook, TheChestRoomFitsThePhoneClosedOpenedAndSpent) {
    ASSERT_TRUE(StartGameAt("scenes/chest_room"));
    Play(1.5f);
    Shoot("chest-room", "ChestRoom");
    const Ref<ChestRoom> room = Get<ChestRoom>("ChestRoom");
    // Type 5 is the prize of 300 coins, and the search below takes the first chest of type 5 or
    // more.
    const std::vector<int>& types = room->ChestsType();
    // The big prize first, so that every look of an opened chest shows.
    const int big =
        static_cast<int>(std::find_if(types.begin(), types.end(), [](int t) { return t >= 5; }) - types.begin());
    room->OpenChest(big);
    Play(0.4f);
    Shoot("chest-room-opening", "ChestRoom");
    // The remainder wraps round the scene's six chests: with the big prize in chest 5, the next
    // two are 0 and 1. Three different chests use up the three keys, which brings up the end
    // buttons for the last shot.
    room->OpenChest((big + 1) % 6);
    room->OpenChest((big + 2) % 6);
    Play(1.5f);
    Shoot("chest-room-spent", "ChestRoom");
}

TEST_F(DeveloperScenesPlay, TheCustomiseBenchSetsOffEachOfItsWidgets) {
    ASSERT_TRUE(StartGameAt("scenes/customise"));
    Play(1.5f);
    const int money = Prefs::GetInt("G_Money");
    TapOn("Reward");
    Play(2.5f);
    EXPECT_EQ(Prefs::GetInt("G_Money"), money + 50);
    TapOn("Rain");
    Play(2.5f);
    EXPECT_EQ(Prefs::GetInt("kCurCoins"), 10);

    TapOn("PraiseButton");
    Step(2);
    // A praise may come up on either text, so one enabled word is enough. The list lives to the
    // end of the test, and so the iterator found in it below stays valid.
    const auto words = {GetAt<Text>("PraiseWords/Word1"), GetAt<Text>("PraiseWords/Word2")};
    EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const Ref<Text>& word) { return word->IsEnabled(); }));
    // Over a world point, a word stands where the camera shows the point a little above it, on the canvas measured
    // from its middle: here the top right corner of the view.
    Play(2.1f);
    const Ref<Camera> camera = Get<Camera>("MainCamera");
    const Vec3 corner = camera->ViewportToWorldPoint({1, 1, 10});
    // The point handed in is 0.2 below the corner, which cancels the lift that the word gets, so
    // the word should land on the corner itself.
    UIHappyText::instance->PlaceText(corner - Vec3(0, 0.2f, 0), false, "OVER THERE");
    const auto word =
        std::find_if(words.begin(), words.end(), [](const Ref<Text>& each) { return each->GetText() == "OVER THERE"; });
    // Stops the test here if neither text took the words, since the iterator is dereferenced
    // below.
    ASSERT_NE(word, words.end());
    const Vec2 canvas = GetAt<RectTransform>("Canvas")->Size();
    const Vec2 at = (*word)->GetRectTransform().AnchoredPosition();
    // Half the canvas from its middle is the corner: (540, 960) on a canvas of 1080 x 1920.
    EXPECT_NEAR(at.x, canvas.x / 2, 1);
    EXPECT_NEAR(at.y, canvas.y / 2, 1);

    TapOn("Soon");
    Step(2);
    EXPECT_EQ(At("Soon").GetTransform().Children().size(), 2) << "its face and the effect";
    Play(3.2f);
    EXPECT_EQ(At("Soon").GetTransform().Children().size(), 1) << "the effect goes by itself";

    TapOn("RateButton");
    Step(2);
    EXPECT_TRUE(Active("RateUs"));
    EXPECT_EQ(Prefs::GetInt("rate_shown"), 1);
    // The open panel's own buttons are measured too, although the root named is the screen behind
    // it.
    Shoot("customise-rate-us", "CustomizeScreen");
    TapOn("NoThanks");
    Step(2);
    EXPECT_FALSE(Active("RateUs"));

    // Pressing the worn skin closes the screen; the bench's falling button brings it back.
    CustomizeScrollNode::CustomizeBtnPressed(0);
    Play(0.5f);
    EXPECT_FALSE(Active("CustomizeScreen"));
    TapOn("Open");
    Play(1);
    EXPECT_TRUE(Active("CustomizeScreen"));
}

TEST_F(DeveloperScenesPlay, TheChestRoomComesBackAfterThePlayerLeft) {
    ASSERT_TRUE(StartGameAt("scenes/chest_room"));
    Play(1.5f);
    for (int chest : {0, 1, 2}) {
        TapOn(fmt::format("Chest{}", chest));
        Play(0.2f);
    }
    // This button shows only when the keys are spent, so all three taps above must have opened a
    // chest.
    TapOn("NoThanks");
    Step(2);
    EXPECT_FALSE(Active("ChestRoom"));
    TapOn("Back");
    Step(2);
    EXPECT_TRUE(Active("ChestRoom"));
    EXPECT_EQ(Get<ChestRoom>("ChestRoom")->CurKeys(), 3);
}

// 9:16, 9:21 and 3:4.
INSTANTIATE_TEST_SUITE_P(Phones, CustomiseLook,
                         testing::Values(glm::ivec2{540, 960}, glm::ivec2{540, 1260}, glm::ivec2{720, 960}),
                         [](const testing::TestParamInfo<glm::ivec2>& info) {
                             // Becomes the end of the test's name, such as 540x960, which must be
                             // unique and free of punctuation.
                             return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

} // namespace
} // namespace topfloor
