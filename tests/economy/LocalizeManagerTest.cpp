/*
 * Checks that the localisation manager keeps the pairs of key and text object a scene gives it, in
 * order, and leaves the texts on screen unchanged.
 */
#include "economy/LocalizeManager.h"
#include "economy/Register.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

class LocalizeManagerTest : public EngineTest {
protected:
    LocalizeManagerTest() { RegisterEconomy(Use<ClassRegistry>()); }
};

TEST_F(LocalizeManagerTest, KeepsEachTextWithItsKeyAsTheSceneGivesThem) {
    // The manager comes before the canvas in the scene, so its TextObject names point at objects
    // declared further down and must still be found.
    LoadScene(R"([
        {name: Texts, LocalizeManager: {textItems: [{KeyValue: menu.play, TextObject: Play},
                                                    {KeyValue: menu.settings, TextObject: Settings}]}},
        {name: Canvas, RectTransform: {}, Canvas: {}, children: [
            {name: Play, RectTransform: {}, Text: {text: PLAY}, TextAutoLocalizer: {}},
            {name: Settings, RectTransform: {}, Text: {text: SETTINGS}, TextAutoLocalizer: {}}]}
    ])");
    Step();
    const auto& items = LocalizeManager::instance->TextItems();
    // Stops the test here if an entry is missing, since the lines below index the list directly.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].KeyValue, "menu.play");
    EXPECT_EQ(items[0].TextObject, Get<Text>("Play"));
    EXPECT_EQ(items[1].KeyValue, "menu.settings");
    // Showing SETTINGS and not the key menu.settings proves that the authored text was kept.
    EXPECT_EQ(items[1].TextObject->GetText(), "SETTINGS") << "no text is replaced while the game runs";
    EXPECT_TRUE(Get<TextAutoLocalizer>("Settings"));
}

} // namespace
} // namespace topfloor
