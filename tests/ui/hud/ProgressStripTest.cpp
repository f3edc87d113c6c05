/*
 * Builds the level strip and a location bar from small YAML assets and checks what their icons and
 * nodes show after calls such as Build, Fade, Init and FillNext. The fixture registers classes,
 * writes the pack and the node template, loads the scene and steps once, and the tests then share
 * the strip and the pack through its fields. Play moves engine time forward, so an expectation
 * depends on the sum of the times played since the animation began. States and Colour turn the
 * icons into values that can be compared.
 */
#include "engine/content/AssetLibrary.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/levels/LevelsFlow.h"
#include "framework/Register.h"
#include "support/EngineTest.h"
#include "ui/hud/Register.h"
#include "ui/hud/UILevelProgessNode.h"
#include "ui/hud/UILocationBar.h"
#include "ui/hud/UILocationBarNode.h"

namespace topfloor {
namespace {

using State = UILevelProgessLevelIcon::State;

/// The game's strip and a location bar, for a contract of six levels: a shop in the middle and the boss last.
class ProgressStrip : public EngineTest {
protected:
    // The order matters: the scene text names component classes and the template test/bar_node, so
    // both are registered or written before LoadScene reads it, and the strip is looked up after
    // the first frame has run.
    ProgressStrip() {
        RegisterFramework(Use<ClassRegistry>());
        RegisterHud(Use<ClassRegistry>());
        Register<LevelPack>();
        Write("assets/test/contract.yaml", R"(
            LevelPack:
              levelsQueue: [{scene: levels/range}, {scene: levels/range}, {scene: levels/range, overrideLevelType: Shop},
                            {scene: levels/range, overrideLevelType: GemRush}, {scene: levels/range},
                            {scene: levels/range, overrideLevelType: Boss}]
        )");
        Write("templates/test/bar_node.yaml", R"(
            name: Node
            RectTransform: {sizeDelta: [60, 60]}
            UILocationBarNode: {backImage: Back, tickImage: Tick, backCompleted: hud/tick, backEmpty: hud/level_icon}
            children:
              - {name: Back, RectTransform: {sizeDelta: [60, 60]}, Image: {}}
              - {name: Tick, RectTransform: {anchoredPosition: [10, 20], sizeDelta: [40, 40]}, Image: {}}
        )");
        LoadScene(R"([
            {name: Timers, SingletonTimer: {}},
            {name: Canvas, RectTransform: {}, Canvas: {referenceResolution: [1080, 1920]},
             children: [{template: hud/level_progress, active: true},
                        {name: Bar, RectTransform: {}, UILocationBar: {locationBarNode: {template: test/bar_node},
                                                                        leftLocImage: Left, rightLocImage: Right},
                         children: [{name: Left, RectTransform: {}, Image: {}},
                                    {name: Right, RectTransform: {}, Image: {}}]}]}])");
        Step();
        strip = Get<UILevelProgessNode>("LevelProgress");
        pack = LoadAsset<LevelPack>("test/contract");
    }

    // Holds one state per icon in the order of the row. The pack has six levels but the boss gets
    // no icon, so the list has five entries.
    std::vector<State> States() const {
        std::vector<State> states;
        for (const Ref<UILevelProgessLevelIcon>& icon : strip->Icons()) states.push_back(icon->GetState());
        return states;
    }
    Color Colour(int icon) const { return strip->Icons()[icon]->ActiveImage()->GetColor(); }

    Ref<UILevelProgessNode> strip;
    Ref<LevelPack> pack;
};

TEST_F(ProgressStrip, EachBuildShowsPassedCurrentAndComingLevelsWithTheBossAsThePortrait) {
    struct Case {
        const char* what;
        int level;
        bool blinkingLast, blinkingPrev;
        std::vector<State> states;
    };
    // The level counts from 0. At level 2, icons 0 and 1 are passed; the first flag makes icon 2
    // blink yellow, the second makes the passed ones blink red and leaves icon 2 clear. Level 5 is
    // the boss, so all five icons are passed and the blinking flag finds no icon to act on.
    const Case cases[] = {
        {"in play", 2, true, false, {State::Red, State::Red, State::YellowBlinking, State::Clear, State::Clear}},
        {"on the death screen",
         2,
         false,
         true,
         {State::RedBlinking, State::RedBlinking, State::Clear, State::Clear, State::Clear}},
        {"at the boss", 5, true, false, {State::Red, State::Red, State::Red, State::Red, State::Red}},
    };
    for (const Case& c : cases) {
        strip->Build(*pack, 3, c.level, c.blinkingLast, c.blinkingPrev, false);
        EXPECT_EQ(States(), c.states) << c.what;
    }
    Step();
    EXPECT_EQ(Get<Text>("Header")->GetText(), "CONTRACT 3");
    // Three builds made fifteen icons in total. The count of 7 proves that each build replaced the
    // icons of the one before, next to two children of the row that are not icons.
    EXPECT_EQ(Named("Row").GetTransform().ChildCount(), 2 + 5) << "the old icons are gone, five new ones stand";
    const auto shown = [&](int icon) {
        const Ref<Image> image = strip->Icons()[icon]->ActiveImage();
        return image->GetObject().Name();
    };
    EXPECT_EQ(shown(1), "Default");
    EXPECT_EQ(shown(2), "Shop");
    EXPECT_EQ(shown(3), "Gem");
    EXPECT_NE(strip->GetElementPosition(4), Vec3(0));
    // A zero vector is the answer for a level without an icon, so a caller can't tell it from a
    // real position at the origin.
    EXPECT_EQ(strip->GetElementPosition(5), Vec3(0)) << "the boss has no icon";

    strip->ChangeState(State::YellowBlinking, 0);
    // The rebuild discards the yellow state set just before. With level 1 and no blinking, icon 0
    // is passed and the other four are clear, so the next ChangeState has one icon to turn.
    strip->Build(*pack, 3, 1, false, false, false);
    strip->ChangeState(State::RedBlinking, 0);
    EXPECT_EQ(States(),
              (std::vector<State>{State::RedBlinking, State::Clear, State::Clear, State::Clear, State::Clear}))
        << "clear icons are left alone";
}

TEST_F(ProgressStrip, AFinishedLevelBlinksIsStampedAndTurnsRedWhileTheRowPopsUp) {
    // Read before Fade and Build, because the row moves during the animation and a later reading
    // would not be its resting place.
    const Vec2 rest = Get<RectTransform>("Row")->AnchoredPosition();
    strip->Fade(true, true);
    strip->Build(*pack, 1, 2, true, false, true);
    const Transform& icon = strip->Icons()[2]->ActiveImage()->GetTransform();
    // The times add up: 0.7 s is just short of the stamp at 0.75 s, 0.8 s just past it, 2.0 s
    // finds the icon red and at scale 1, and 2.3 s finds the row at rest.
    Play(0.7f);
    EXPECT_NEAR(icon.LocalScale().x, 1, 1e-4f);
    EXPECT_GT(Get<Transform>("Row")->LocalScale().x, 1.3f) << "the row swells";
    Play(0.1f);
    EXPECT_GT(icon.LocalScale().x, 1.5f) << "stamped at 0.75 s";
    Play(1.2f);
    // Icon 0 belongs to a level already passed, so its colour serves as the reference and the test
    // needs no colour constant of its own.
    const Color red = Colour(0);
    EXPECT_NEAR(Colour(2).r, red.r, 0.01f);
    EXPECT_NEAR(Colour(2).g, red.g, 0.01f) << "it has turned red";
    EXPECT_NEAR(icon.LocalScale().x, 1, 1e-3f);
    Play(0.3f);
    EXPECT_THAT(Get<RectTransform>("Row")->AnchoredPosition(), IsNear2(rest)) << "and the row is back";
    EXPECT_NEAR(Get<Transform>("Row")->LocalScale().x, 1, 1e-3f);

    strip->Fade(false, false);
    Play(1.6f);
    EXPECT_FLOAT_EQ(Get<CanvasGroup>("LevelProgress")->Alpha(), 0);
}

TEST_F(ProgressStrip, TheLocationBarTicksTheContractsDoneAndFillsTheNextWithAPop) {
    struct Case {
        int contracts;
        float size;
    };
    const Ref<UILocationBar> bar = Get<UILocationBar>("Bar");
    // The fewer the contracts, the larger the node: from the template's 60, three give 75 and two
    // give 90, while a single one stays at 60. The half passed as done rounds down, so three
    // contracts have one done and one contract has none.
    for (const Case& c : {Case{4, 60}, Case{3, 75}, Case{2, 90}, Case{1, 60}}) {
        bar->Clear();
        bar->Init(nullptr, nullptr, c.contracts / 2, c.contracts);
        Step();
        // Fatal on failure, since the next line reads node 0 and would index an empty list.
        ASSERT_EQ(bar->Nodes().size(), static_cast<std::size_t>(c.contracts));
        const RectTransform& back = *bar->Nodes()[0]->GetObject().FindChild("Back")->GetComponent<RectTransform>();
        EXPECT_FLOAT_EQ(back.SizeDelta().x, c.size) << c.contracts << " contracts";
    }
    bar->Clear();
    bar->Init(nullptr, nullptr, 2, 4);
    Step();
    const auto ticked = [&](int node) { return bar->Nodes()[node]->GetObject().FindChild("Tick")->IsActiveSelf(); };
    EXPECT_TRUE(ticked(0));
    EXPECT_TRUE(ticked(1));
    EXPECT_FALSE(ticked(2));
    EXPECT_FALSE(ticked(3));
    EXPECT_EQ(Named("Bar").GetTransform().Child(0).GetObject().Name(), "Left");
    // Nodes 0 and 1 are ticked, so this fills node 2. Its tick is still off after 0.1 s and on
    // after 0.7 s.
    bar->FillNext();
    Play(0.1f);
    EXPECT_FALSE(ticked(2)) << "the tick waits a moment";
    Play(0.6f);
    EXPECT_TRUE(ticked(2));
    EXPECT_EQ(bar->LastFull(), 2);
    // Node 3 is the last of four, so this call still succeeds and the one after it has no node
    // left and throws.
    EXPECT_NO_THROW(bar->FillNext());
    EXPECT_THROW(bar->FillNext(), std::out_of_range) << "past the last node";
}

} // namespace
} // namespace topfloor
