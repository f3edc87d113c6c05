#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/RandomSource.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// The game's sounds, one element for each place that makes a sound.
class AudioPack : public Asset {
public:
    /// Where a sound comes from. Callers and content pass these numbers, so the order is fixed.
    enum class AudioPlace {
        None = -1,
        Music,
        Alert,
        Run,
        Steps,
        Player_Hit,
        Player_Death,
        Enemy_Spot,
        Enemy_Hit,
        Enemy_Death,
        Projector_On,
        Power_Down,
        Money_Pickup,
        Unlock_Door,
        Button_Click,
        Shoot_Pistol,
        Shoot_Rifle,
        Shoot_Shotgun,
        Shoot_Kunai,
        Strike_Sword,
        Shoot_Enemy,
        Shoot_Turret,
        Destr_Flower,
        Destr_Bookshelf,
        Destr_Window,
        Destr_Wall,
        Explosion,
        Lift_In,
        Lift_Out,
        VO_DoubleKill,
        VO_TripleKill,
        VO_Rampage,
        UI_FadeIn,
        UI_FadeOut,
        UI_Button_Click,
        UI_Equip_Appear,
        UI_Equip_Select,
        UI_Popup_Apear,
        UI_Contract_Done,
        UI_Result_MoneyFall,
        UI_Target_Eliminated,
        Key_Pickup,
        UI_Player_Died,
        Boss_Shotgun,
        Shoot_Revolver,
        ExplosionGrenadeBoss,
        UI_Roll,
        Enemy_GemDeath,
    };

    /// The sound of one place: one of its clips, at a volume and pitch drawn from their ranges.
    struct AudioElement {
        static void Describe(Fields<AudioElement>& fields);

        /// Muted by its own switch, or because other elements play solo.
        bool Muted() const { return mutedFromSolo || mute; }
        /// One of the clips, each as likely; none when there are none.
        Ref<AudioClip> GetClip(RandomSource& random) const;
        float GetVolume(RandomSource& random) const { return random.Range(volumeMin, volumeMax); }
        float GetPitch(RandomSource& random) const { return random.Range(pitchMin, pitchMax); }

        AudioPlace place = AudioPlace::None;
        std::vector<Ref<AudioClip>> clips;
        /// A sound of higher priority takes an emitter from one of lower when every emitter is busy.
        int priority = 1;
        float volumeMin = 1;
        float volumeMax = 1;
        float pitchMin = 1;
        float pitchMax = 1;
        /// While any element plays solo, only those are heard: a designer's switch for listening to a few.
        bool solo = false;
        bool mute = false;
        /// Worked out by Init.
        bool mutedFromSolo = false;
    };

    static void Describe(Fields<AudioPack>& fields);

    /// Works out which elements the solo switches silence.
    void Init();
    /// The first element of that place; none when the pack has none.
    const AudioElement* GetElement(AudioPlace place) const;
    /// Clears every element's solo switch.
    void DisableAllSolo();

    /// The place's name as content spells it.
    static std::string_view NameOf(AudioPlace place);

    std::vector<AudioElement> sounds;
};

template <>
inline constexpr int enumLimit<AudioPack::AudioPlace> = 47;

} // namespace topfloor
