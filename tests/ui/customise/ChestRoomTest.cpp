#include <algorithm>

#include "engine/content/AssetLibrary.h"
#include "engine/core/Random.h"
#include "engine/math/RandomSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/customise/ChestRoom.h"
#include "ui/customise/CustomizeSettings.h"
#include "ui/menus/MenuFixture.h"

namespace topfloor {

/// What a deal draws first, for the dealing tests: the chests' prizes in order.
using Draws = std::vector<int>;

namespace {

/// A seed whose first draws from [0, 6) are `draws`.
std::uint64_t SeedDrawing(const Draws& draws) {
    for (std::uint64_t seed = 1;; ++seed) {
        RandomSource source(seed);
        if (std::all_of(draws.begin(), draws.end(), [&source](int d) { return source.Range(0, 6) == d; })) {
            return seed;
        }
    }
}

/// A room of five chests in a row, three keys and the two end buttons, with the shipped chest pictures and skins.
class ChestRoomTest : public MenuFixture {
protected:
    ChestRoomTest() {
        std::string chests, list;
        for (int i = 0; i < 5; ++i) {
            list += fmt::format("{}C{}", i ? ", " : "", i);
            chests += fmt::format(
                "{{template: ui/customise/chest, name: C{0}, RectTransform: {{anchoredPosition: "
                "[{1}, 0], sizeDelta: [180, 180]}}, UIButton: {{onClick: Room.OpenChest({0})}}}}, ",
                i, -400 + 200 * i);
        }
        LoadScreens(R"({name: Room, RectTransform: {anchorMin: 0, anchorMax: 1, sizeDelta: [0, 0]},
             ChestRoom: {btns: [)" +
                        list + R"(],
                         btnsSpr: [customise/chest_closed, customise/chest_small, customise/chest_big,
                                   customise/chest_skin],
                         settings: customise/skins, keyNode: Keys, keysImg: [Keys/K0, Keys/K1, Keys/K2],
                         rewardKeysBtn: More, noBtn: No, openParts: Burst, bgParts: Motes,
                         bgMat: materials/customise/backdrop},
             children: [)" +
                        chests +
                        R"({name: Keys, RectTransform: {}, children: [{name: K0, RectTransform: {}, Image: {}},
                  {name: K1, RectTransform: {}, Image: {}}, {name: K2, RectTransform: {}, Image: {}}]},
               {name: More, RectTransform: {}}, {name: No, RectTransform: {}}]})",
                    R"({name: MainCamera, at: [0, 0, -10], Camera: {}},
                       {name: Burst, at: [0, 0, 5], ParticleSystem: {looping: false, playOnAwake: false}},
                       {name: Motes, ParticleSystem: {}})");
        room = Get<ChestRoom>("Room");
        sprites = {"customise/chest_closed", "customise/chest_small", "customise/chest_big", "customise/chest_skin"};
    }

    /// Deals as a draw of `draws` would.
    void DealDrawing(const Draws& draws) {
        RandomSource source(SeedDrawing(draws));
        room->Deal(source);
    }

    /// Which of the four chest pictures chest `i` shows.
    std::string Picture(int i) const {
        const Ref<Sprite> shown = GetAt<Image>(fmt::format("C{}", i))->GetSprite();
        for (const std::string& name : sprites) {
            if (shown && shown->Name() == name) return name.substr(name.find('/') + 1);
        }
        return "?";
    }

    static float Alpha(std::string_view key) { return GetAt<Image>(fmt::format("Keys/{}", key))->GetColor().a; }

    Ref<ChestRoom> room;
    std::vector<std::string> sprites;
};

TEST_F(ChestRoomTest, EveryDealHoldsExactlyOneBigPrize) {
    // A second 300 becomes 30. Without a 300, one chest, drawn after the five, holds the skin instead.
    DealDrawing({5, 5, 0, 1, 2});
    EXPECT_EQ(room->ChestsType(), (Draws{5, 4, 0, 1, 2}));

    const Draws plain{0, 3, 1, 4, 2};
    DealDrawing(plain);
    Draws types = room->ChestsType();
    ASSERT_EQ(std::count(types.begin(), types.end(), ChestRoom::skinType), 1);
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != ChestRoom::skinType) {
            EXPECT_EQ(types[i], plain[i]) << i;
        }
    }

    for (int deal = 0; deal < 300; ++deal) {
        room->Deal(Random::Global());
        types = room->ChestsType();
        EXPECT_EQ(std::count(types.begin(), types.end(), ChestRoom::bigCoinsType) +
                      std::count(types.begin(), types.end(), ChestRoom::skinType),
                  1)
            << "deal " << deal;
    }
}

TEST_F(ChestRoomTest, AnOpenedChestTurnsOverOnItsPrizeForAKeyAndFlashesTheRoom) {
    // Past the keys' first fade-in, which a fade-out would not stop.
    Play(1.5f);
    DealDrawing({5, 5, 0, 1, 2});
    const Ref<Material> backdrop = LoadAsset<Material>("materials/customise/backdrop");

    room->OpenChest(0);
    EXPECT_EQ(Picture(0), "chest_big");
    EXPECT_EQ(GetAt<Text>("C0/Prize/Coins/Amount")->GetText(), "300");
    EXPECT_TRUE(Active("C0/Prize/Coins"));
    EXPECT_FALSE(Active("C0/Prize/Rays"));
    EXPECT_EQ(room->CurKeys(), 2);
    EXPECT_TRUE(Get<ParticleSystem>("Burst")->IsPlaying());
    // The burst plays in the world, in front of the chest as the camera sees it, at the depth it was placed at.
    const Vec3 burst = Get<Camera>("MainCamera")->WorldToScreenPoint(Get<Transform>("Burst")->Position());
    EXPECT_THAT(Vec2(burst), IsNear2(Vec2(Get<Transform>("C0")->Position()), 0.5f));
    EXPECT_NEAR(burst.z, 15, 1e-3f);
    EXPECT_FLOAT_EQ(backdrop->GetFloat("_Flash"), 0.2f);
    EXPECT_FLOAT_EQ(room->BgPartsSpeed(), 2);
    EXPECT_FLOAT_EQ(room->SkipScaleTime(), 5);

    // The room's two slow-downs step by frames, not by seconds.
    Step(10);
    EXPECT_NEAR(room->BgPartsSpeed(), 2 - 10 * 0.016f, 1e-4f);
    EXPECT_NEAR(Get<ParticleSystem>("Motes")->simulationSpeed, room->BgPartsSpeed(), 1e-4f);
    EXPECT_NEAR(room->SkipScaleTime(), 5 - 10 * 0.0166f, 1e-4f);
    Play(1);
    EXPECT_NEAR(GetAt<Transform>("C0")->LocalEulerAngles().y, 180, 0.5f) << "turned over";
    EXPECT_FLOAT_EQ(backdrop->GetFloat("_Flash"), 0);
    EXPECT_FLOAT_EQ(Alpha("K2"), 0) << "the last key went";
    EXPECT_FLOAT_EQ(Alpha("K1"), 1);

    room->OpenChest(1);
    EXPECT_EQ(Picture(1), "chest_small");
    EXPECT_EQ(GetAt<Text>("C1/Prize/Coins/Amount")->GetText(), "30");
}

TEST_F(ChestRoomTest, TheSkinChestShowsTheFirstSkinUnderRays) {
    DealDrawing({0, 3, 1, 4, 2});
    const Draws& types = room->ChestsType();
    const int skin = static_cast<int>(std::find(types.begin(), types.end(), ChestRoom::skinType) - types.begin());
    room->OpenChest(skin);
    const std::string chest = fmt::format("C{}", skin);
    EXPECT_EQ(Picture(skin), "chest_skin");
    EXPECT_TRUE(GetAt<Image>(chest + "/Prize/Icon")->IsEnabled());
    EXPECT_EQ(GetAt<Image>(chest + "/Prize/Icon")->GetSprite(),
              LoadAsset<CustomizeSettings>("customise/skins")->customizeSkins[0].types[0].skins[0].spr);
    EXPECT_TRUE(Active(chest + "/Prize/Rays"));
    EXPECT_FALSE(Active(chest + "/Prize/Coins"));
}

TEST_F(ChestRoomTest, WithTheKeysSpentAClickOpensNothingAndBringsThreeKeysBack) {
    DealDrawing({5, 5, 0, 1, 2});
    TapOn("C0");
    TapOn("C1");
    // An opened chest takes a key all the same, and shows its prize again, once it has turned to face the player.
    Play(1);
    TapOn("C0");
    EXPECT_EQ(room->CurKeys(), 0);
    EXPECT_FALSE(Active("Keys"));
    EXPECT_TRUE(Active("More"));
    EXPECT_TRUE(Active("No"));
    EXPECT_EQ(Picture(0), "chest_big");

    TapOn("C3");
    EXPECT_EQ(Picture(3), "chest_closed");
    EXPECT_EQ(room->ChestState()[3], 0);
    EXPECT_EQ(room->CurKeys(), 3);
    EXPECT_TRUE(Active("Keys"));
    EXPECT_FALSE(Active("More"));
    EXPECT_FALSE(Active("No"));
    // The keys fade back in one after another.
    Play(0.5f);
    EXPECT_GT(Alpha("K0"), Alpha("K1"));
    EXPECT_GT(Alpha("K1"), Alpha("K2"));
    Play(1);
    EXPECT_FLOAT_EQ(Alpha("K2"), 1);

    TapOn("C3");
    EXPECT_EQ(Picture(3), "chest_small");
    EXPECT_EQ(room->CurKeys(), 2);
}

TEST_F(ChestRoomTest, TheMoreKeysRewardBringsThreeKeysBackWhenPressedOrFinished) {
    DealDrawing({5, 5, 0, 1, 2});
    for (void (ChestRoom::*reward)() : {&ChestRoom::RewardPressed, &ChestRoom::RewardFinished}) {
        // An opened chest takes a key all the same, once it has turned to face the player.
        TapOn("C0");
        TapOn("C1");
        Play(1);
        TapOn("C0");
        ASSERT_EQ(room->CurKeys(), 0);
        ASSERT_TRUE(Active("More"));
        ((*room).*reward)();
        EXPECT_EQ(room->CurKeys(), 3);
        EXPECT_TRUE(Active("Keys"));
        EXPECT_FALSE(Active("More"));
        EXPECT_FALSE(Active("No"));
    }
}

TEST_F(ChestRoomTest, TheClosedChestsAreSqueezedInTurnUntilOneIsOpened) {
    const auto scale = [](int i) { return GetAt<Transform>(fmt::format("C{}", i))->LocalScale().x; };
    Play(3.15f);
    EXPECT_NEAR(scale(0), 0.9f, 1e-3f);
    EXPECT_FLOAT_EQ(scale(1), 1);
    Play(0.25f);
    EXPECT_NEAR(scale(1), 0.9f, 1e-3f) << "the next one, a quarter second later";
    EXPECT_GT(scale(0), 0.9f);

    room->OpenChest(3);
    Play(1);
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(scale(i), 1, 0.02f) << i;
    // No squeeze while the opening holds the chests still, five seconds of frames.
    float least = 1;
    for (int frame = 0; frame < 240; ++frame) {
        Step();
        for (int i = 0; i < 5; ++i) least = std::min(least, scale(i));
    }
    EXPECT_GT(least, 0.97f);
    // Then again, skipping the opened chest.
    float opened = 1;
    least = 1;
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        opened = std::min(opened, scale(3));
        least = std::min(least, scale(4));
    }
    EXPECT_NEAR(least, 0.9f, 1e-3f);
    EXPECT_GT(opened, 0.97f);
}

TEST_F(ChestRoomTest, LeavingTurnsTheRoomOffAndComingBackDealsAfresh) {
    room->OpenChest(0);
    room->OpenChest(1);
    room->NoPressed();
    EXPECT_FALSE(Active("Room"));
    At("Room").SetActive(true);
    EXPECT_EQ(room->CurKeys(), 3);
    EXPECT_EQ(room->ChestState(), (Draws{0, 0, 0, 0, 0}));
    EXPECT_EQ(Picture(0), "chest_closed");
    EXPECT_EQ(Picture(1), "chest_closed");
}

} // namespace
} // namespace topfloor
