#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "flow/levels/GameModeType.h"

namespace topfloor {

class LocationSettings;
class Material;
class Mesh;
class Sprite;

/// One level of a contract.
struct LevelInfo {
    static void Describe(Fields<LevelInfo>& fields);

    ScenePath scene;
    /// Default keeps the mode that the scene implies.
    GameModeType overrideLevelType = GameModeType::Default;
};

/// One contract: its levels in the order of play, and the boss that it leads up to as cards and screens show it.
class LevelPack : public Asset {
public:
    static void Describe(Fields<LevelPack>& fields);

    int GetLevelsCount() const { return static_cast<int>(levelsQueue.size()); }
    /// Throws for an index outside the contract.
    const LevelInfo& GetLevelInfo(int i) const { return levelsQueue.at(i); }
    const ScenePath& GetScene(int i) const { return GetLevelInfo(i).scene; }
    const Ref<Sprite>& GetBossAvatar() const { return bossAvatar; }
    const Ref<Sprite>& GetBossFullSizeAvatar() const { return bossFullSizeAvatar; }
    const Ref<Mesh>& GetBossMesh() const { return bossMesh; }
    const Ref<Material>& GetBossMaterial() const { return bossMaterial; }

    std::vector<LevelInfo> levelsQueue;
    Ref<Sprite> bossAvatar;
    Ref<Sprite> bossFullSizeAvatar;
    Ref<Mesh> bossMesh;
    Ref<Material> bossMaterial;
};

/// A location's contracts.
struct LocationPack {
    static void Describe(Fields<LocationPack>& fields);

    const Ref<LocationSettings>& Location() const { return location; }
    int GetLevelPacksAmount() const { return static_cast<int>(levels.size()); }
    const Ref<LevelPack>& GetLevelPack(int n) const { return levels.at(n); }

    Ref<LocationSettings> location;
    std::vector<Ref<LevelPack>> levels;
};

/// The campaign: the tutorial's contracts once, then a cycle of locations that repeats for ever.
class LevelsFlow : public Asset {
public:
    static void Describe(Fields<LevelsFlow>& fields);

    /// The furthest contract that the campaign's rounds reach; a save beyond it is damaged.
    static constexpr int lastPack = 50000;

    /// The contract at a linear pack index, and the index of the location that shows it (0 the tutorial).
    void GetPackAndLocation(int linearPackIndex, Ref<LevelPack>& resPack, int& locationIndex) const;
    /// The contract at a linear pack index, and the settings of the location that shows it.
    void GetPackAndLocation(int linearPackIndex, Ref<LevelPack>& resPack, Ref<LocationSettings>& resLocSettings) const;
    void GetLocationPackIndex(int linearPackIndex, int& locationIndex, int& locationPackIndex) const;
    int GetTotalCycledPacksAmount() const;

    Ref<LevelPack> GetPack(int p) const;
    Ref<LocationSettings> GetLocation(int p) const;
    int GetLevelsCount(int p) const { return GetPack(p)->GetLevelsCount(); }
    const ScenePath& GetLevelScene(int p, int level) const { return GetPack(p)->GetScene(level); }
    /// The contracts shown in the same location as `p`, in a run, and where `p` stands among them.
    void GetAllPacksForCurrentLocation(int p, std::vector<Ref<LevelPack>>& packs, int& currentIndex) const;
    int GetPackIndexInLocation(int p) const;
    /// The location that follows the one of `p` in the cycle.
    Ref<LocationSettings> GetNextLocationSettings(int p) const;

    /// The reward of contract `n`, from the remote table when it has one; the last entry beyond the table.
    int GetContractsReward(int n);
    /// The enemies' damage factor in contract `n`, the same way.
    float GetEnemyDamage(int n);

    const Ref<LocationSettings>& GemRushLocation() const { return gemRushLocation; }
    /// The location that a mode brings with it: the gem rush's, or none.
    Ref<LocationSettings> GetLocationForGameMode(GameModeType type) const;

    LocationPack tutorLocationPack;
    std::vector<LocationPack> cycleLocationPacks;
    /// After the first whole cycle, how many contracts in a row share one location.
    int lateLocationCycle = 5;
    Ref<LocationSettings> gemRushLocation;
    std::vector<int> contractsRewardProgression;
    std::vector<float> contractsDamageProgression;
    /// Whether the remote tables have been read; once per process.
    bool rewardInitted = false;
    bool difficultyInitted = false;

private:
    void OnEnable() override;
};

} // namespace topfloor
