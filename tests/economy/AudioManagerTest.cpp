/*
 * Plays sounds through AudioManager and checks which of three emitters takes them and how they are
 * heard. A request names a place; the pack supplies the clip, priority and ranges, and the manager
 * hands the sound to an emitter and returns that emitter, or an empty reference when none takes
 * it. Mute, enable and solo change what is heard without changing how the emitter is picked.
 * MusicPlayer works on top of this, holding on to one looping emitter that it can duck, stop and
 * resume.
 */
#include "economy/AudioEmitter.h"
#include "economy/AudioManager.h"
#include "economy/MusicPlayer.h"
#include "economy/Register.h"
#include "engine/content/AssetLibrary.h"
#include "support/EngineTest.h"

namespace topfloor {
namespace {

using Place = AudioPack::AudioPlace;

/// A manager with three emitters and a small pack: music, two shots of different weight, an alarm, and a door with
/// a volume range.
class AudioManagerTest : public EngineTest {
protected:
    AudioManagerTest() {
        RegisterEconomy(Use<ClassRegistry>());
        // This flag is static and outlives a scene, so without the reset a test that started the
        // music would keep the next one from starting it.
        MusicPlayer::musicStarted = false;
        Write("sounds/test.yaml", R"(
            hum: {length: 1, loops: true, positional: false, voices: [{pitch: 110}]}
            bang: {length: 0.3, voices: [{wave: Noise, decay: 0.1}]}
            crack: {length: 0.3, voices: [{wave: Square, decay: 0.1}]}
        )");
        // The two packs differ in one mark: in solo, the first pistol element plays solo.
        WritePack("pack", "");
        WritePack("solo", ", solo: true");
        LoadAudio();
    }

    // The second Shoot_Pistol entry is deliberate: its clip and its priority of 9 would give it
    // away if it were picked over the first. Equal minimum and maximum for the door pin its volume
    // and pitch to exact values.
    void WritePack(const std::string& name, const std::string& extra) {
        Write("assets/test/" + name + ".yaml", R"(
            AudioPack:
              sounds:
                - {place: Music, clips: [test/hum], priority: 3}
                - {place: Shoot_Pistol, clips: [test/bang], priority: 2)" +
                                                   extra + R"(}
                - {place: Shoot_Rifle, clips: [test/bang, test/crack], priority: 5}
                - {place: Alert, clips: [test/hum], priority: 1}
                - {place: Unlock_Door, clips: [test/crack], volumeMin: 0.5, volumeMax: 0.5, pitchMin: 1.5, pitchMax: 1.5}
                - {place: Shoot_Pistol, clips: [test/crack], priority: 9}
        )");
    }

    void LoadAudio(const std::string& pack = "pack") {
        LoadScene(R"([
            {name: Audio, AudioManager: {audioPack: test/)" +
                  pack + R"(}, MusicPlayer: {},
             children: [{name: E0, AudioSource: {}, AudioEmitter: {}},
                        {name: E1, AudioSource: {}, AudioEmitter: {}},
                        {name: E2, AudioSource: {}, AudioEmitter: {}}]},
            {name: Target, at: [1, 0, 2]}
        ])");
        Step();
    }

    static Ref<AudioEmitter> Emitter(int i) { return Get<AudioEmitter>("E" + std::to_string(i)); }
    // Muting leaves a sound running, so playing alone does not tell whether it can be heard.
    static bool Heard(const Ref<AudioEmitter>& emitter) { return emitter->IsPlaying() && !emitter->source->mute; }
};

TEST_F(AudioManagerTest, ASoundPlaysItsPlacesElementOnTheFirstIdleEmitter) {
    const Ref<AudioEmitter> door = AudioManager::PlayAtPosition(Place::Unlock_Door, {3, 0, 4});
    ASSERT_EQ(door, Emitter(0));
    EXPECT_TRUE(Heard(door));
    EXPECT_EQ(door->MyPlace(), Place::Unlock_Door);
    // The door element names no priority, so this is the default.
    EXPECT_EQ(door->Priority(), 1);
    EXPECT_THAT(door->GetTransform().Position(), IsNear({3, 0, 4}));
    EXPECT_FLOAT_EQ(door->source->volume, 0.5f);
    EXPECT_FLOAT_EQ(door->source->pitch, 1.5f);
    EXPECT_FALSE(door->source->loop);

    const Ref<AudioEmitter> pistol = AudioManager::PlayAtPosition(Place::Shoot_Pistol, {});
    EXPECT_EQ(pistol, Emitter(1));
    EXPECT_EQ(pistol->Priority(), 2) << "the first element of a place wins";
    EXPECT_EQ(pistol->source->clip->Name(), "bang");

    EXPECT_FALSE(AudioManager::PlayAtPosition(Place::Enemy_GemDeath, {})) << "a place without an element";
    EXPECT_FALSE(Emitter(2)->IsPlaying());

    // The clips last 0.3 s, so both sounds have ended by now.
    Play(0.5f);
    EXPECT_EQ(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {}), Emitter(0)) << "an ended sound frees its emitter";
    // The pistol left priority 2 behind on emitter 1, and that does not make an idle emitter count
    // as busy.
    EXPECT_EQ(Emitter(1)->Priority(), 2) << "an idle emitter keeps its last priority";
}

TEST_F(AudioManagerTest, WhenEveryEmitterIsBusyASoundTakesTheFirstOfNoHigherPriority) {
    // Leaves the emitters at priorities 5, 2 and 2, looping so that none of them frees itself.
    AudioManager::PlayAtPosition(Place::Shoot_Rifle, {}, true);
    AudioManager::PlayAtPosition(Place::Shoot_Pistol, {}, true);
    AudioManager::PlayAtPosition(Place::Shoot_Pistol, {}, true);

    // A pistol at 2 may not take the rifle's emitter at 5, but equal priority is enough for
    // emitter 1. The new sound also replaces the loop setting.
    EXPECT_EQ(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {}), Emitter(1));
    EXPECT_FALSE(Emitter(1)->source->loop);
    // The door and the alarm have priority 1, below all three emitters, so the answer is empty and
    // nothing is cut off.
    EXPECT_FALSE(AudioManager::PlayAtPosition(Place::Unlock_Door, {}));
    EXPECT_FALSE(AudioManager::PlayAtTransform(Place::Alert, Get("Target"), {}));
    EXPECT_EQ(Emitter(0)->MyPlace(), Place::Shoot_Rifle);
}

TEST_F(AudioManagerTest, AnEmitterFollowsItsTargetLateInTheFrame) {
    const Ref<AudioEmitter> alarm = AudioManager::PlayAtTransform(Place::Alert, Get("Target"), {0, 2, 0}, true);
    ASSERT_TRUE(alarm);
    // The offset applies from the start: (1, 0, 2) plus (0, 2, 0), before a frame has run.
    EXPECT_THAT(alarm->GetTransform().Position(), IsNear({1, 2, 2}));
    Get("Target")->SetPosition({5, 0, 5});
    Step();
    EXPECT_THAT(alarm->GetTransform().Position(), IsNear({5, 2, 5}));
    EXPECT_TRUE(alarm->source->loop);

    // A fixed position replaces the target. Were the target still followed, the next frame would
    // pull the emitter back to (5, 2, 5).
    alarm->SetTransform({9, 9, 9});
    Step();
    EXPECT_THAT(alarm->GetTransform().Position(), IsNear({9, 9, 9})) << "placing it stops the following";
}

TEST_F(AudioManagerTest, MutingSilencesWhatPlaysAndWhatStartsUntilUnmuted) {
    const Ref<AudioEmitter> first = AudioManager::PlayAtPosition(Place::Alert, {}, true);
    AudioManager::MuteAudio(true);
    EXPECT_FALSE(Heard(first));
    // Starts while muted: it still takes an emitter and runs, but silently.
    const Ref<AudioEmitter> second = AudioManager::PlayAtPosition(Place::Shoot_Pistol, {});
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_FALSE(Heard(second));

    AudioManager::MuteAudio(false);
    EXPECT_TRUE(Heard(first));
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Unlock_Door, {})));
}

TEST_F(AudioManagerTest, WhileAudioIsDisabledAnEmitterIsAnsweredButStaysSilent) {
    AudioManager::EnableAudio(false);
    const Ref<AudioEmitter> emitter = AudioManager::PlayAtPosition(Place::Shoot_Pistol, {});
    ASSERT_EQ(emitter, Emitter(0));
    // Unlike muting, disabling keeps the sound from starting at all, though the caller still gets
    // its emitter.
    EXPECT_FALSE(emitter->IsPlaying());

    AudioManager::EnableAudio(true);
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));
}

TEST_F(AudioManagerTest, WhileAnyElementPlaysSoloOnlySoloElementsAreHeard) {
    LoadAudio("solo");
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {})));
    const Ref<AudioEmitter> rifle = AudioManager::PlayAtPosition(Place::Shoot_Rifle, {});
    EXPECT_TRUE(rifle->IsPlaying());
    // The solo mark counts for the whole pack, so the rifle, which has no mark, runs on a muted
    // emitter.
    EXPECT_FALSE(Heard(rifle));

    // The editor's action that clears every solo mark puts them all back in the mix once the pack starts again.
    const Ref<AudioPack> pack = LoadAsset<AudioPack>("test/solo");
    pack->DisableAllSolo();
    // Clearing the marks is followed by Init so that the pack takes them into account again. The
    // asset loaded here is the one the manager plays from, as the next shot shows.
    pack->Init();
    EXPECT_TRUE(Heard(AudioManager::PlayAtPosition(Place::Shoot_Rifle, {})));
}

TEST_F(AudioManagerTest, AVolumeTransitionMovesTheFactorLinearly) {
    // Loops, because the clip of 0.3 s would end before the transition does.
    const Ref<AudioEmitter> door = AudioManager::PlayAtPosition(Place::Unlock_Door, {}, true);
    door->TransitionVolumeCoefficient(1, 0, 0.5f);
    Play(0.25f);
    // The factor is 0.5 after half the time, times 0.5 gives 0.25. The tolerance covers one frame
    // of 1/60 s, which moves the volume by about 0.017.
    EXPECT_NEAR(door->source->volume, 0.25f, 0.02f) << "half of the way, times the sound's own 0.5";
    Play(0.3f);
    EXPECT_FLOAT_EQ(door->source->volume, 0);

    door->TransitionVolumeCoefficient(0, 1, 0.0005f);
    EXPECT_FLOAT_EQ(door->source->volume, 0.5f) << "too short to run: the end applies at once";
    door->SetVolumeCoefficient(0.8f);
    // The factor multiplies the sound's own volume: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(door->source->volume, 0.4f);

    door->Stop(true);
    EXPECT_FALSE(door->IsPlaying());
    // The same method resumes the sound when it is given false.
    door->Stop(false);
    EXPECT_TRUE(door->IsPlaying());
}

TEST_F(AudioManagerTest, TheMusicStartsOncePerRunAndDucks) {
    MusicPlayer& music = *MusicPlayer::instance;
    // Called before there is an emitter, so both calls have to cope with having none.
    music.GoSilent();
    music.DisableMusic(false);
    EXPECT_FALSE(Emitter(0)->IsPlaying()) << "without music, nothing to duck or resume";

    music.PlayTheMusicOnce();
    const Ref<AudioEmitter> emitter = music.MusicEmitter();
    ASSERT_EQ(emitter, Emitter(0));
    EXPECT_TRUE(emitter->source->loop);
    EXPECT_EQ(emitter->MyPlace(), Place::Music);

    music.GoSilent();
    Play(0.4f);
    // Ducking fades the factor down to 0.25 and is finished within 0.4 s.
    EXPECT_FLOAT_EQ(emitter->source->volume, 0.25f);
    music.GoNormal();
    Play(0.4f);
    EXPECT_FLOAT_EQ(emitter->source->volume, 1);

    music.DisableMusic(true);
    EXPECT_FALSE(emitter->IsPlaying());
    music.DisableMusic(false);
    EXPECT_TRUE(emitter->IsPlaying());

    // The load replaces the player, so the reference above must not be used after it; the lines
    // below ask for the instance again.
    LoadAudio();
    MusicPlayer::instance->PlayTheMusicOnce();
    // The static flag survived the load, so this player starts nothing and has no emitter.
    EXPECT_FALSE(MusicPlayer::instance->MusicEmitter()) << "a later scene does not start it again";
}

TEST_F(AudioManagerTest, WithoutAManagerNothingPlays) {
    // An empty scene has no manager: play requests get an empty reference, even with a null
    // target, and the two switches have to return without one.
    LoadScene("[]");
    EXPECT_FALSE(AudioManager::PlayAtPosition(Place::Shoot_Pistol, {}));
    EXPECT_FALSE(AudioManager::PlayAtTransform(Place::Shoot_Pistol, nullptr, {}));
    AudioManager::MuteAudio(true);
    AudioManager::EnableAudio(false);
}

} // namespace
} // namespace topfloor
