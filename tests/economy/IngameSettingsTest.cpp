/*
 * Checks that the stored sound and vibration settings take effect at start, that switching them
 * acts at once and is saved, and that consent is revoked only where the SDK says the regulation
 * applies. The constructor writes a tiny audio pack, and Launch builds the scene from it. A test
 * therefore stores its Prefs before calling Launch, then acts through IngameSettings::instance.
 * Sound is judged by the emitters that AudioManager and MusicPlayer hand back, vibration by
 * counted haptic pulses.
 */
#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "economy/IngameSettings.h"
#include "economy/MusicPlayer.h"
#include "economy/Register.h"
#include "engine/storage/Prefs.h"
#include "sdk/Sdk.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

/// The kept root of the game's audio: the manager with two emitters, the music and the settings.
class IngameSettingsTest : public EngineTest {
protected:
    IngameSettingsTest() {
        RegisterEconomy(Use<ClassRegistry>());
        // Both flags are static and outlive a test. The vibration test, for one, ends with
        // hasHaptic false, which would leave the next test without haptics.
        MusicPlayer::musicStarted = false;
        SingletonHaptic::hasHaptic = true;
        // The hum loops, so music once started keeps playing, while the bang ends after 0.3
        // seconds and gives its emitter back.
        Write("sounds/test.yaml", R"(
            hum: {length: 1, loops: true, positional: false, voices: [{pitch: 110}]}
            bang: {length: 0.3, voices: [{wave: Noise, decay: 0.1}]}
        )");
        Write("assets/test/pack.yaml", R"(
            AudioPack: {sounds: [{place: Music, clips: [test/hum]}, {place: Shoot_Pistol, clips: [test/bang]}]}
        )");
    }

    /// Starts the scene with the settings as stored, and the music as the level start plays it.
    void Launch() {
        // Two emitters are just enough for the music and one shot to sound together.
        LoadScene(R"([
            {name: Audio, AudioManager: {audioPack: test/pack}, MusicPlayer: {}, IngameSettings: {}, SingletonHaptic: {},
             children: [{name: E0, AudioSource: {}, AudioEmitter: {}}, {name: E1, AudioSource: {}, AudioEmitter: {}}]}
        ])");
        listener = Spawn<Behaviour>();
        Use<Haptics>().EventPulse += {listener, [this](const Haptics::Pulse&) { ++pulses; }};
        // The scene gets one frame before the music is asked for, so the stored settings are
        // already in force when PlayTheMusicOnce runs.
        Step();
        MusicPlayer::instance->PlayTheMusicOnce();
    }

    // Silence has three forms here: no emitter was given, the emitter is not playing, or it plays
    // with its source muted. Tests that must tell them apart ask the emitter itself.
    static bool Heard(const Ref<AudioEmitter>& emitter) {
        return emitter && emitter->IsPlaying() && !emitter->source->mute;
    }
    static bool MusicHeard() { return Heard(MusicPlayer::instance->MusicEmitter()); }

    Ref<Behaviour> listener;
    int pulses = 0;
};

TEST_F(IngameSettingsTest, AGameStartedMutedIsSilentUntilTheFirstSwitchStartsTheMusic) {
    // Has to be stored before Launch, because the settings pick it up as the scene starts.
    Prefs::SetInt("kSoundMuted", 1);
    Launch();
    IngameSettings& settings = *IngameSettings::instance;
    std::vector<bool> heard;
    settings.EventSoundMuted += {listener, [&](bool muted) { heard.push_back(muted); }};
    EXPECT_TRUE(settings.SoundMuted());
    EXPECT_FALSE(MusicHeard());
    EXPECT_FALSE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));
    EXPECT_FALSE(Get<AudioEmitter>("E0")->IsPlaying()) << "nothing started at all";

    settings.SwitchSound();
    EXPECT_FALSE(settings.SoundMuted());
    EXPECT_TRUE(MusicHeard());
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Prefs::GetInt("kSoundMuted", -1), 0);
    // The event carries the new state, so unmuting reports false, and one switch reports once.
    EXPECT_THAT(heard, testing::ElementsAre(false));
}

TEST_F(IngameSettingsTest, MutingAndUnmutingLeavesLaterSoundsHeard) {
    Launch();
    IngameSettings& settings = *IngameSettings::instance;
    EXPECT_TRUE(MusicHeard());

    settings.SwitchSound();
    EXPECT_EQ(Prefs::GetInt("kSoundMuted"), 1);
    EXPECT_FALSE(MusicHeard());
    EXPECT_FALSE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));

    settings.SwitchSound();
    EXPECT_TRUE(MusicHeard()) << "the music plays on, unmuted, and is not started twice";
    // Half a second outlasts the 0.3 second bang, so no earlier shot still holds the second
    // emitter when the next one is asked for.
    Play(0.5f);
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));

    Restart();
    // Restart does not run the fixture's constructor again, so the classes are registered here
    // before the scene can name them.
    RegisterEconomy(Use<ClassRegistry>());
    Prefs::SetInt("kSoundMuted", 0);
    Launch();
    EXPECT_FALSE(IngameSettings::instance->SoundMuted());
}

TEST_F(IngameSettingsTest, TheVibrationSettingOpensAndClosesTheHapticsGate) {
    Prefs::SetInt("kVibroMuted", 1);
    Launch();
    IngameSettings& settings = *IngameSettings::instance;
    EXPECT_TRUE(settings.VibroMuted());
    SingletonHaptic::ForceHaptic(HapticType::Selection);
    // Time passes before the count is read, so a pulse that came late would be caught as well.
    Play(0.5f);
    EXPECT_EQ(pulses, 0);

    std::vector<bool> heard;
    settings.EventVibroMuted += {listener, [&](bool muted) { heard.push_back(muted); }};
    settings.SwitchVibro();
    EXPECT_EQ(Prefs::GetInt("kVibroMuted", -1), 0);
    SingletonHaptic::ForceHaptic(HapticType::MediumImpact);
    // No frame runs between the call and this check: with the gate open the pulse arrives during
    // ForceHaptic itself.
    EXPECT_GT(pulses, 0);
    settings.SwitchVibro();
    EXPECT_FALSE(SingletonHaptic::hasHaptic);
    EXPECT_THAT(heard, testing::ElementsAre(false, true));
}

TEST_F(IngameSettingsTest, ConsentIsRevokedOnlyWhereThePrivacyRegulationApplies) {
    Sdk::Initialize("");
    Step();
    Launch();
    // An empty optional means the SDK does not know yet. That counts as not applicable, so the
    // call leaves consent in place.
    Sdk::Script().gdprApplies = std::optional<bool>();
    IngameSettings::instance->RevokeConsent();
    EXPECT_FALSE(Sdk::IsConsentRevoked());
    Sdk::Script().gdprApplies = true;
    IngameSettings::instance->RevokeConsent();
    EXPECT_TRUE(Sdk::IsConsentRevoked());
}

} // namespace
} // namespace topfloor
