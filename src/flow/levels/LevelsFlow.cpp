#include "flow/levels/LevelsFlow.h"

#include <stdexcept>

#include "flow/locations/LocationSettings.h"
#include "framework/DLog.h"

namespace topfloor {

void LevelInfo::Describe(Fields<LevelInfo>& fields) {
    fields.Require("scene", &LevelInfo::scene);
    fields.Add("overrideLevelType", &LevelInfo::overrideLevelType);
}

void LevelPack::Describe(Fields<LevelPack>& fields) {
    fields.Require("levelsQueue", &LevelPack::levelsQueue);
}

void LocationPack::Describe(Fields<LocationPack>& fields) {
    fields.Add("location", &LocationPack::location);
    fields.Add("levels", &LocationPack::levels);
}

void LevelsFlow::Describe(Fields<LevelsFlow>& fields) {
    fields.Require("tutorLocationPack", &LevelsFlow::tutorLocationPack);
    fields.Add("cycleLocationPacks", &LevelsFlow::cycleLocationPacks);
    fields.Add("lateLocationCycle", &LevelsFlow::lateLocationCycle);
    fields.Add("gemRushLocation", &LevelsFlow::gemRushLocation);
}

void LevelsFlow::OnEnable() {
    // The mapping below divides by both; a campaign without contracts has nothing to play.
    if (tutorLocationPack.levels.empty() && GetTotalCycledPacksAmount() == 0) {
        throw std::invalid_argument("a level flow needs at least one contract");
    }
    if (lateLocationCycle < 1) throw std::invalid_argument("lateLocationCycle must be at least 1");
    for (const LocationPack& location : cycleLocationPacks) {
        if (location.levels.empty()) throw std::invalid_argument("every location of the cycle needs a contract");
    }
}

int LevelsFlow::GetTotalCycledPacksAmount() const {
    int total = 0;
    for (const LocationPack& location : cycleLocationPacks) total += location.GetLevelPacksAmount();
    return total;
}

void LevelsFlow::GetLocationPackIndex(int linearPackIndex, int& locationIndex, int& locationPackIndex) const {
    const int tutorial = tutorLocationPack.GetLevelPacksAmount();
    const int cycle = GetTotalCycledPacksAmount();
    if (linearPackIndex < tutorial || cycle == 0) {
        locationIndex = 0;
        locationPackIndex = tutorial == 0 ? 0 : std::min(linearPackIndex, tutorial - 1);
        return;
    }
    int k = (linearPackIndex - tutorial) % cycle;
    int j = 0;
    while (k >= cycleLocationPacks[j].GetLevelPacksAmount()) k -= cycleLocationPacks[j++].GetLevelPacksAmount();
    locationIndex = j + 1;
    locationPackIndex = k;
    // From the second pass on, runs of lateLocationCycle contracts share a location, the locations taking turns.
    const int pastCycle = linearPackIndex - tutorial - cycle;
    if (pastCycle > 0) {
        locationIndex = (pastCycle / lateLocationCycle) % static_cast<int>(cycleLocationPacks.size()) + 1;
    }
}

Ref<LevelPack> LevelsFlow::GetPackAndLocation(int linearPackIndex, int& locationIndex) const {
    const int tutorial = tutorLocationPack.GetLevelPacksAmount();
    const int cycle = GetTotalCycledPacksAmount();
    int packIndex = 0;
    GetLocationPackIndex(linearPackIndex, locationIndex, packIndex);
    if (linearPackIndex < tutorial || cycle == 0) return tutorLocationPack.GetLevelPack(packIndex);
    // The late cycle changes the location shown, not the contract, which is found by the first pass's walk.
    int k = (linearPackIndex - tutorial) % cycle;
    for (const LocationPack& location : cycleLocationPacks) {
        if (k < location.GetLevelPacksAmount()) return location.GetLevelPack(k);
        k -= location.GetLevelPacksAmount();
    }
    return nullptr;
}

Ref<LevelPack> LevelsFlow::GetPack(int p) const {
    int locationIndex = 0;
    return GetPackAndLocation(p, locationIndex);
}

Ref<LocationSettings> LevelsFlow::GetLocation(int p) const {
    int locationIndex = 0;
    int locationPackIndex = 0;
    GetLocationPackIndex(p, locationIndex, locationPackIndex);
    return locationIndex == 0 ? tutorLocationPack.Location() : cycleLocationPacks[locationIndex - 1].Location();
}

void LevelsFlow::GetAllPacksForCurrentLocation(int p, std::vector<Ref<LevelPack>>& packs, int& currentIndex) const {
    // The furthest the walk forward looks for the end of a location's run.
    constexpr int lastPackLooked = 50'000;
    const Ref<LocationSettings> location = GetLocation(p);
    const auto locationIndexOf = [this](int pack) {
        int locationIndex = 0;
        int locationPackIndex = 0;
        GetLocationPackIndex(pack, locationIndex, locationPackIndex);
        return locationIndex;
    };
    // The walk back never enters the tutorial.
    int start = p;
    while (start - 1 >= 0 && locationIndexOf(start - 1) != 0 && GetLocation(start - 1) == location) --start;
    currentIndex = p - start;
    for (int pack = start; pack <= lastPackLooked; ++pack) {
        if (GetLocation(pack) != location) return;
        packs.push_back(GetPack(pack));
    }
    DLog::Error("Packs overflow! Can't find another location", DLog::Level::Normal, nullptr);
}

int LevelsFlow::GetPackIndexInLocation(int p) const {
    std::vector<Ref<LevelPack>> packs;
    int currentIndex = 0;
    GetAllPacksForCurrentLocation(p, packs, currentIndex);
    return currentIndex;
}

} // namespace topfloor
