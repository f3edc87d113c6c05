/*
 * Turns a contract's linear index into the contract to play and the location that shows it, and
 * looks up that contract's reward and enemy damage. GetLocationPackIndex holds the arithmetic;
 * both GetPackAndLocation overloads build on it, and GetPack, GetLocation and the search for a
 * location's run build on them in turn. OnEnable rejects campaigns that this arithmetic could not
 * handle. The two progression tables may be replaced by remote ones on their first lookup, which
 * is why those lookups are not const.
 */
#include "flow/levels/LevelsFlow.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "economy/RemoteConfigInitter.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "flow/locations/LocationSettings.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {

/// How far the search for the end of a location's run goes before it gives up.
constexpr int packsSearchLimit = LevelsFlow::lastPack;

/// Parses a remote table of whole numbers separated by commas. Any part that is not a whole number spoils the table.
template <class Number>
bool ParseTable(const std::string& text, std::vector<Number>& table) {
    // Values gather here first, so a fault halfway through the text leaves the caller's table
    // untouched.
    std::vector<Number> parsed;
    std::size_t begin = 0;
    // The bound is inclusive so that a trailing comma is noticed: "5," gives "5" and then an empty
    // part, which fails. For "10, 20" the parts are "10" and " 20"; then begin is 7, past the size
    // of 6, and the loop ends.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find(',', begin), text.size());
        std::string_view part(text.data() + begin, end - begin);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        int value = 0;
        const auto [rest, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The parser has to consume the whole part. "1.5" stops at the point and fails, even when
        // the table holds floats.
        if (part.empty() || error != std::errc() || rest != part.data() + part.size()) return false;
        parsed.push_back(static_cast<Number>(value));
        begin = end + 1;
    }
    table = std::move(parsed);
    return true;
}

/// Reads the remote table once; a faulty one leaves the editor's table as it is.
template <class Number>
void InitTable(bool& initted, const std::string& remote, std::vector<Number>& table, std::string_view name) {
    if (initted) return;
    // Set before the text is looked at, so an empty or faulty remote value is not tried again, and
    // a value that arrives after the first lookup is not read.
    initted = true;
    if (remote.empty()) return;
    if (!ParseTable(remote, table)) {
        Log::Warning("The remote table {} is not a list of whole numbers; the built-in one is kept: \"{}\"", name,
                     remote);
    }
}

// The entry for n, held inside the table: with three entries, n = 7 gives the last and n = -1 the
// first. An empty table gives zero.
template <class Number>
Number Entry(const std::vector<Number>& table, int n) {
    if (table.empty()) return Number{};
    return table[std::clamp(n, 0, static_cast<int>(table.size()) - 1)];
}

} // namespace

void LevelInfo::Describe(Fields<LevelInfo>& fields) {
    fields.Require("scene", &LevelInfo::scene);
    fields.Add("overrideLevelType", &LevelInfo::overrideLevelType);
}

void LevelPack::Describe(Fields<LevelPack>& fields) {
    fields.Require("levelsQueue", &LevelPack::levelsQueue);
    fields.Add("bossAvatar", &LevelPack::bossAvatar);
    fields.Add("bossFullSizeAvatar", &LevelPack::bossFullSizeAvatar);
    fields.Add("bossMesh", &LevelPack::bossMesh);
    fields.Add("bossMaterial", &LevelPack::bossMaterial);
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
    fields.Add("contractsRewardProgression", &LevelsFlow::contractsRewardProgression);
    fields.Add("contractsDamageProgression", &LevelsFlow::contractsDamageProgression);
}

void LevelsFlow::OnEnable() {
    // The mapping below divides by both; a campaign without contracts has nothing to play.
    if (tutorLocationPack.levels.empty() && GetTotalCycledPacksAmount() == 0) {
        throw std::invalid_argument("a level flow needs at least one contract");
    }
    // Zero would divide by zero in GetLocationPackIndex, and a negative value could produce a
    // location index below 1.
    if (lateLocationCycle < 1) throw std::invalid_argument("lateLocationCycle must be at least 1");
    for (const LocationPack& location : cycleLocationPacks) {
        // The first pass would step over an empty location, yet the later runs would still give it
        // a turn.
        if (location.levels.empty()) throw std::invalid_argument("every location of the cycle needs a contract");
    }
}

int LevelsFlow::GetTotalCycledPacksAmount() const {
    int total = 0;
    for (const LocationPack& location : cycleLocationPacks) total += location.GetLevelPacksAmount();
    return total;
}

// Take a tutorial of 2 contracts, locations of 3 and 2, and lateLocationCycle 5. Index 6 gives k =
// 4, which passes the first location's 3 and ends as location 2, contract 1. Index 12 gives k = 0,
// the first location's contract 0, but pastCycle is 5, so the location becomes 5 / 5 % 2 + 1 = 2.
// From then on locationPackIndex still counts within the location that owns the contract, so don't
// use it to index the one reported.
void LevelsFlow::GetLocationPackIndex(int linearPackIndex, int& locationIndex, int& locationPackIndex) const {
    const int tutorial = tutorLocationPack.GetLevelPacksAmount();
    const int cycle = GetTotalCycledPacksAmount();
    // Without a cycle, an index past the tutorial stays on its last contract.
    if (linearPackIndex < tutorial || cycle == 0) {
        locationIndex = 0;
        locationPackIndex = tutorial == 0 ? 0 : std::clamp(linearPackIndex, 0, tutorial - 1);
        return;
    }
    // The remainder is below the sum of all the locations' contracts, so the walk stops before j
    // leaves the list.
    int k = (linearPackIndex - tutorial) % cycle;
    int j = 0;
    while (k >= cycleLocationPacks[j].GetLevelPacksAmount()) k -= cycleLocationPacks[j++].GetLevelPacksAmount();
    // Index 0 is kept for the tutorial, so the cycle's locations count from 1.
    locationIndex = j + 1;
    locationPackIndex = k;
    // From the second pass on, runs of lateLocationCycle contracts share a location, the locations taking turns.
    const int pastCycle = linearPackIndex - tutorial - cycle;
    // At exactly 0 the walk has already given location 1, the same as the formula would.
    if (pastCycle > 0) {
        locationIndex = (pastCycle / lateLocationCycle) % static_cast<int>(cycleLocationPacks.size()) + 1;
    }
}

void LevelsFlow::GetPackAndLocation(int linearPackIndex, Ref<LevelPack>& resPack, int& locationIndex) const {
    const int tutorial = tutorLocationPack.GetLevelPacksAmount();
    const int cycle = GetTotalCycledPacksAmount();
    int packIndex = 0;
    GetLocationPackIndex(linearPackIndex, locationIndex, packIndex);
    resPack = nullptr;
    if (linearPackIndex < tutorial || cycle == 0) {
        resPack = tutorLocationPack.GetLevelPack(packIndex);
        return;
    }
    // The late cycle changes the location shown, not the contract, which is found by the first pass's walk.
    int k = (linearPackIndex - tutorial) % cycle;
    // The list is walked again because locationIndex may already name a late location. In the
    // example at GetLocationPackIndex, contract 12 is shown in location 2 but is the first
    // contract of location 1.
    for (const LocationPack& location : cycleLocationPacks) {
        if (k < location.GetLevelPacksAmount()) {
            resPack = location.GetLevelPack(k);
            return;
        }
        k -= location.GetLevelPacksAmount();
    }
}

void LevelsFlow::GetPackAndLocation(int linearPackIndex, Ref<LevelPack>& resPack,
                                    Ref<LocationSettings>& resLocSettings) const {
    int locationIndex = 0;
    GetPackAndLocation(linearPackIndex, resPack, locationIndex);
    // Takes back the shift by one that keeps 0 for the tutorial.
    resLocSettings = locationIndex == 0 ? tutorLocationPack.location : cycleLocationPacks[locationIndex - 1].location;
}

Ref<LevelPack> LevelsFlow::GetPack(int p) const {
    Ref<LevelPack> pack;
    int locationIndex = 0;
    GetPackAndLocation(p, pack, locationIndex);
    return pack;
}

Ref<LocationSettings> LevelsFlow::GetLocation(int p) const {
    Ref<LevelPack> pack;
    Ref<LocationSettings> location;
    GetPackAndLocation(p, pack, location);
    return location;
}

// Runs are told apart by their settings, not by index, so neighbouring cycle entries with the same
// settings form one run. With the example numbers and two different settings, contracts 7 to 11
// share the first location, so p = 9 gives those five and currentIndex 2. The packs are appended
// without clearing, so pass an empty vector or currentIndex will not match it.
void LevelsFlow::GetAllPacksForCurrentLocation(int p, std::vector<Ref<LevelPack>>& packs, int& currentIndex) const {
    const Ref<LocationSettings> location = GetLocation(p);
    const auto locationIndexOf = [this](int pack) {
        int locationIndex = 0;
        int packIndex = 0;
        GetLocationPackIndex(pack, locationIndex, packIndex);
        return locationIndex;
    };
    // The walk back stops at the tutorial even if it shares the settings, and for a p inside the
    // tutorial the list begins at p itself.
    int start = p;
    while (start - 1 >= 0 && locationIndexOf(start - 1) != 0 && GetLocation(start - 1) == location) --start;
    currentIndex = p - start;
    for (int pack = start; pack <= packsSearchLimit; ++pack) {
        if (GetLocation(pack) != location) return;
        packs.push_back(GetPack(pack));
    }
    // Reached when the location never changes, as in a cycle of a single location. The packs found
    // up to the limit stay in the list.
    DLog::Error("Packs overflow! Can't find another location", DLog::Level::Normal, this);
}

// Builds the whole run to learn one position, so the cost grows with the length of the run.
int LevelsFlow::GetPackIndexInLocation(int p) const {
    std::vector<Ref<LevelPack>> packs;
    int currentIndex = 0;
    GetAllPacksForCurrentLocation(p, packs, currentIndex);
    return currentIndex;
}

Ref<LocationSettings> LevelsFlow::GetNextLocationSettings(int p) const {
    if (cycleLocationPacks.empty()) return nullptr;
    int locationIndex = 0;
    int packIndex = 0;
    GetLocationPackIndex(p, locationIndex, packIndex);
    // The index counts from 1, so used as a position from 0 it already points at the next
    // location, and the tutorial's 0 points at the first. With two locations, 1 gives the second,
    // while 2 fails the test and wraps to the front.
    if (locationIndex < static_cast<int>(cycleLocationPacks.size())) return cycleLocationPacks[locationIndex].location;
    return cycleLocationPacks.front().location;
}

int LevelsFlow::GetContractsReward(int n) {
    InitTable(rewardInitted, RemoteConfigInitter::contractRewardCosts, contractsRewardProgression,
              "reward_by_contracts");
    return Entry(contractsRewardProgression, n);
}

float LevelsFlow::GetEnemyDamage(int n) {
    InitTable(difficultyInitted, RemoteConfigInitter::difficultyValues, contractsDamageProgression,
              "difficulty_by_contracts");
    return Entry(contractsDamageProgression, n);
}

Ref<LocationSettings> LevelsFlow::GetLocationForGameMode(GameModeType type) const {
    return type == GameModeType::GemRush ? gemRushLocation : nullptr;
}

} // namespace topfloor
