#pragma once

#include <array>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class ChestRoomBtn;
class CustomizeSettings;
class Image;
class Material;
class ParticleSystem;
class RandomSource;
class Sprite;

/// The bonus chest room: a row of closed chests and three keys. Each key opens a chest, which turns over on its
/// prize, coins or a skin; once the keys are spent the player may take more keys or leave. Every deal holds exactly
/// one big prize. The room only shows its prizes: crediting them is no part of it.
class ChestRoom : public Behaviour {
public:
    static void Describe(Fields<ChestRoom>& fields);

    static constexpr int keyCount = 3;
    /// The coins of prize types 0 to 5; type 6, one past them, is the skin.
    static constexpr std::array<int, 6> chestsAmmount{25, 25, 25, 25, 30, 300};
    static constexpr int bigCoinsType = 5;
    static constexpr int skinType = static_cast<int>(chestsAmmount.size());

    /// A chest was tapped: it opens on its prize for a key, or, with no key left, the keys come back.
    void OpenChest(int i);
    /// The squeeze of a chest under attention.
    void Press(int i);
    /// The spring back from a squeeze.
    void Release(int i);
    void RewardPressed();
    void RewardFinished();
    /// Leaves the room.
    void NoPressed();

    /// A new deal of prizes, drawn from `random`, on closed chests.
    void Deal(RandomSource& random);

    const std::vector<int>& ChestsType() const { return chestsType; }
    const std::vector<int>& ChestState() const { return chestState; }
    int CurKeys() const { return curKeys; }
    float SkipScaleTime() const { return skipScaleTime; }
    float BgPartsSpeed() const { return bgPartsSpeed; }

private:
    void OnEnable() override;
    void Update() override;
    /// Keys back to three, fading in one after another.
    void ResetKeys();
    void SetupChests();
    /// Squeezes each closed chest in turn every few seconds, until a chest is opened.
    Routine AutoScaleRoutine();
    /// The opened chest's prize, on its button.
    void ShowPrize(int i);
    /// The burst at chest `i`, in the world in front of the camera.
    void BurstAt(int i);

    std::vector<Ref<ChestRoomBtn>> btns;
    /// Closed; opened on a small prize; opened on the big coins; opened on a skin.
    std::vector<Ref<Sprite>> btnsSpr;
    Ref<CustomizeSettings> settings;
    Ref<SceneObject> keyNode;
    std::vector<Ref<Image>> keysImg;
    Ref<SceneObject> rewardKeysBtn;
    Ref<SceneObject> noBtn;
    Ref<ParticleSystem> openParts;
    Ref<ParticleSystem> bgParts;
    Ref<Material> bgMat;

    std::vector<int> chestState;
    std::vector<int> chestsType;
    float bgPartsSpeed = 0.3f;
    int curKeys = keyCount;
    std::vector<int> closedChests;
    float skipScaleTime = 0;
};

} // namespace topfloor
