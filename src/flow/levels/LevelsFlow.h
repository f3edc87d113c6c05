#pragma once

#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Scene.h"
#include "flow/levels/GameModeType.h"

namespace topfloor {

class LocationSettings;

/// One level of a contract.
struct LevelInfo {
    static void Describe(Fields<LevelInfo>& fields);

    ScenePath scene;
    /// Default keeps the mode that the scene implies.
    GameModeType overrideLevelType = GameModeType::Default;
};

/// One contract: its levels in the order of play.
class LevelPack : public Asset {
public:
    static void Describe(Fields<LevelPack>& fields);

    int GetLevelsCount() const { return static_cast<int>(levelsQueue.size()); }
    /// Throws for an index outside the contract.
    const LevelInfo& GetLevelInfo(int i) const { return levelsQueue.at(i); }
    const ScenePath& GetScene(int i) const { return GetLevelInfo(i).scene; }

    std::vector<LevelInfo> levelsQueue;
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

    /// The contract at a linear pack index, and the index of the location that shows it (0 the tutorial).
    Ref<LevelPack> GetPackAndLocation(int linearPackIndex, int& locationIndex) const;
    void GetLocationPackIndex(int linearPackIndex, int& locationIndex, int& locationPackIndex) const;
    int GetTotalCycledPacksAmount() const;

    Ref<LevelPack> GetPack(int p) const;
    /// The location that shows linear pack `p`.
    Ref<LocationSettings> GetLocation(int p) const;
    /// The run of contracts shown in the location of `p` around it, and the place of `p` in that run.
    void GetAllPacksForCurrentLocation(int p, std::vector<Ref<LevelPack>>& packs, int& currentIndex) const;
    int GetPackIndexInLocation(int p) const;
    const Ref<LocationSettings>& GemRushLocation() const { return gemRushLocation; }
    int GetLevelsCount(int p) const { return GetPack(p)->GetLevelsCount(); }
    const ScenePath& GetLevelScene(int p, int level) const { return GetPack(p)->GetScene(level); }

    LocationPack tutorLocationPack;
    std::vector<LocationPack> cycleLocationPacks;
    /// The location that gem-rush levels are shown in, wherever they come.
    Ref<LocationSettings> gemRushLocation;
    /// After the first whole cycle, how many contracts in a row share one location.
    int lateLocationCycle = 5;

private:
    void OnEnable() override;
};

} // namespace topfloor
