/*
 * Taps through the two settings panels, UISettings and UICustomSettings, and checks that each
 * switch takes effect at once and is saved. LoadScreens supplies the music player, the settings
 * service and the haptics that the switches act on. A test taps the gear and plays some time for
 * the panel to unfold before it taps a button inside. The later tests cover folding, being
 * disabled while open, and the height and timing of the custom panel.
 */
#include "economy/AudioEmitter.h"
#include "economy/IngameSettings.h"
#include "economy/MusicPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "sdk/Sdk.h"
#include "ui/menus/MenuFixture.h"
#include "ui/menus/UICustomSettings.h"
#include "ui/menus/UISettings.h"

namespace topfloor {
namespace {

class SettingsPanels : public MenuFixture {
protected:
    // True only for an emitter that exists, is playing and is not muted. MusicPlayer::instance is
    // used unchecked, so a scene has to be loaded first.
    static bool MusicHeard() {
        const Ref<AudioEmitter> music = MusicPlayer::instance->MusicEmitter();
        return music && music->IsPlaying() && !music->source->mute;
    }
};

TEST_F(SettingsPanels, VibrationSwitchedOffIsSavedAndClosesTheHapticsAtOnce) {
    LoadScreens("{template: ui/menus/settings}");
    const Ref<UISettings> settings = Get<UISettings>("Settings");
    EXPECT_FALSE(settings->IsSoundMuted()) << "a fresh install has sound";
    EXPECT_FALSE(settings->IsVibroMuted());
    EXPECT_TRUE(SingletonHaptic::hasHaptic);

    // Collects every call, so that the comparison with a single `true` also shows that the event
    // was raised just once.
    std::vector<bool> heard;
    UISettings::VibroMuted += {settings, [&heard](bool muted) { heard.push_back(muted); }};
    TapOn("Settings/Gear");
    Play(0.3f);
    TapOn("Settings/Vibro");
    EXPECT_EQ(Prefs::GetInt("kVibroMuted", -1), 1);
    EXPECT_FALSE(SingletonHaptic::hasHaptic);
    EXPECT_THAT(heard, testing::ElementsAre(true));
    EXPECT_EQ(GetAt<Image>("Settings/Vibro/Icon")->GetSprite()->Name(), "ui/menus/vibro_off");

    // Builds a new panel while the preferences stay, as at the next start of a scene.
    LoadScreens("{template: ui/menus/settings}");
    EXPECT_TRUE(Get<UISettings>("Settings")->IsVibroMuted()) << "read back from the store";
    // The flag is static and was already false, so this shows that loading the panel does not
    // switch the haptics back on.
    EXPECT_FALSE(SingletonHaptic::hasHaptic);
}

TEST_F(SettingsPanels, TheSoundSwitchMutesAndUnmutesAtOnceAndIsSaved) {
    LoadScreens("{template: ui/menus/settings}");
    MusicPlayer::instance->PlayTheMusicOnce();
    // Without music playing beforehand, the later check for silence would hold for the wrong
    // reason.
    ASSERT_TRUE(MusicHeard());
    TapOn("Settings/Gear");
    Play(0.3f);

    TapOn("Settings/Sound");
    EXPECT_EQ(Prefs::GetInt("kSoundMuted", -1), 1);
    EXPECT_FALSE(MusicHeard()) << "muted as the switch is pressed";
    EXPECT_TRUE(IngameSettings::instance->SoundMuted()) << "the settings service agrees";
    EXPECT_EQ(GetAt<Image>("Settings/Sound/Icon")->GetSprite()->Name(), "ui/menus/sound_off");

    TapOn("Settings/Sound");
    // The default of -1 matters here: with a default of 0, a key that was never written would pass
    // for "not muted".
    EXPECT_EQ(Prefs::GetInt("kSoundMuted", -1), 0);
    EXPECT_TRUE(MusicHeard());
    EXPECT_FALSE(IngameSettings::instance->SoundMuted());
}

TEST_F(SettingsPanels, APanelShownClosedByBeingEnabledOpensOnTheNextPressOfTheGear) {
    // The loop variable is a std::string rather than a literal's pointer, so that paths can be
    // joined with +.
    for (const std::string name : {"Settings", "CustomSettings"}) {
        SCOPED_TRACE(name);
        const std::string file = name == "Settings" ? "settings" : "custom_settings";
        LoadScreens("{template: ui/menus/" + file + "}");
        // The two panels are reached through their own types, so the name decides which component
        // is asked. It is looked up at each call.
        const auto opened = [&name] {
            return name == "Settings" ? Get<UISettings>(name)->SettingsOpened()
                                      : Get<UICustomSettings>(name)->SettingsOpened();
        };
        TapOn(name + "/Gear");
        Play(0.4f);
        ASSERT_TRUE(opened());
        ASSERT_TRUE(Active(name + "/Sound"));

        // Switched off and on with no frame between, so the checks below see what enabling does by
        // itself.
        Named(name).SetActive(false);
        Named(name).SetActive(true);
        EXPECT_FALSE(Active(name + "/Sound")) << "shown closed";
        // 152 is the height of the folded panel, with only the gear showing.
        EXPECT_FLOAT_EQ(GetAt<RectTransform>(name + "/Panel")->SizeDelta().y, 152);
        EXPECT_FALSE(opened());

        // Had the panel still counted as open, this press would fold it and a second one would be
        // needed.
        TapOn(name + "/Gear");
        Play(0.4f);
        EXPECT_TRUE(opened());
        EXPECT_TRUE(Active(name + "/Sound")) << "one press opens it";
        EXPECT_GT(GetAt<RectTransform>(name + "/Panel")->SizeDelta().y, 152);
    }
}

TEST_F(SettingsPanels, TheCustomPanelsSwitchesGoThroughTheSettingsServiceAndPrivacyWithdrawsConsent) {
    // Set before the panel loads, because Info is on offer only where this applies.
    Sdk::Script().gdprApplies = true;
    LoadScreens("{template: ui/menus/custom_settings}");
    MusicPlayer::instance->PlayTheMusicOnce();
    TapOn("CustomSettings/Gear");
    Play(0.4f);

    TapOn("CustomSettings/Sound");
    // The service, the store and the music are each asked, since a switch could reach one and miss
    // another.
    EXPECT_TRUE(IngameSettings::instance->SoundMuted());
    EXPECT_EQ(Prefs::GetInt("kSoundMuted", -1), 1);
    EXPECT_FALSE(MusicHeard());
    EXPECT_EQ(GetAt<Image>("CustomSettings/Sound/Icon")->GetSprite()->Name(), "ui/menus/sound_off");

    TapOn("CustomSettings/Vibro");
    EXPECT_TRUE(IngameSettings::instance->VibroMuted());
    EXPECT_EQ(Prefs::GetInt("kVibroMuted", -1), 1);
    EXPECT_FALSE(SingletonHaptic::hasHaptic);
    EXPECT_EQ(GetAt<Image>("CustomSettings/Vibro/Icon")->GetSprite()->Name(), "ui/menus/vibro_off");

    // Checked before the tap too, so that the change can only come from the Info button.
    EXPECT_FALSE(Sdk::IsConsentRevoked());
    TapOn("CustomSettings/Info");
    EXPECT_TRUE(Sdk::IsConsentRevoked());
}

TEST_F(SettingsPanels, TheGearFoldsAnOpenPanelBackToItsButton) {
    for (const std::string name : {"Settings", "CustomSettings"}) {
        SCOPED_TRACE(name);
        LoadScreens("{template: ui/menus/" + std::string(name == "Settings" ? "settings" : "custom_settings") + "}");
        TapOn(name + "/Gear");
        Play(0.4f);
        ASSERT_TRUE(Active(name + "/Sound"));
        TapOn(name + "/Gear");
        // Looked at before any time is played: the buttons vanish with the press, while the panel
        // takes a moment to shrink.
        EXPECT_FALSE(Active(name + "/Sound")) << "the buttons go at once";
        EXPECT_FALSE(Active(name + "/Vibro"));
        Play(0.4f);
        EXPECT_NEAR(GetAt<RectTransform>(name + "/Panel")->SizeDelta().y, 152, 0.01f);
        // The icon comes to rest at -7 degrees, which reads as 353 because the angles are given
        // from 0 to 360.
        EXPECT_NEAR(At(name + "/Gear/Icon").GetTransform().LocalEulerAngles().z, 360 - 7, 0.1f);
    }
}

TEST_F(SettingsPanels, TheCustomPanelGrowsWithTheButtonsOnOfferAndShowsThemInTurn) {
    // `overrides` is pasted into the panel's UICustomSettings entry, and `shown` lists the buttons
    // in the order they fade in.
    struct Case {
        const char* overrides;
        bool gdprApplies;
        float height;
        std::vector<const char*> shown;
    };
    // Each button adds 142.25 to the folded 152: two give 152 + 284.5 = 436.5, three 578.75 and
    // four 721. Info drops out either through hasInfo or because gdprApplies is false.
    const Case cases[] = {
        {"", true, 721, {"Vibro", "Sound", "Restore", "Info"}},
        {"hasRestore: false, hasInfo: false", true, 436.5f, {"Vibro", "Sound"}},
        {"", false, 578.75f, {"Vibro", "Sound", "Restore"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.overrides << (test.gdprApplies ? " with" : " without") << " privacy");
        Sdk::Script().gdprApplies = test.gdprApplies;
        LoadScreens(std::string("{template: ui/menus/custom_settings, UICustomSettings: {") + test.overrides + "}}");
        TapOn("CustomSettings/Gear");
        // When each shown button's image begins to fade in, in frames after the press.
        std::vector<int> firstSeen(test.shown.size(), -1);
        // One frame at a time, to catch the frame in which each icon appears; the 30 frames also
        // let the panel reach its full height.
        for (int frame = 1; frame <= 30; ++frame) {
            Step();
            for (std::size_t i = 0; i < test.shown.size(); ++i) {
                const std::string icon = std::string("CustomSettings/") + test.shown[i] + "/Icon";
                // Only the first frame with any opacity is kept; -1 stands for an icon not seen
                // yet.
                if (firstSeen[i] < 0 && GetAt<Image>(icon)->Alpha() > 0) firstSeen[i] = frame;
            }
        }
        for (std::size_t i = 0; i < test.shown.size(); ++i) {
            // At 60 frames a second 0.05 s is 3 frames, and one more makes the fade visible: the
            // first button is due in frame 4, the fourth in frame 13, give or take one. An icon
            // that never appears stays at -1 and fails.
            EXPECT_NEAR(firstSeen[i], (i + 1) * 3 + 1, 1)
                << test.shown[i] << " fades in after " << (i + 1) * 0.05f << " s";
        }
        EXPECT_EQ(Active("CustomSettings/Info"), test.shown.size() == 4);
        EXPECT_NEAR(GetAt<RectTransform>("CustomSettings/Panel")->SizeDelta().y, test.height, 0.01f);
    }
}

} // namespace
} // namespace topfloor
