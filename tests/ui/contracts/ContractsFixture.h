#pragma once

#include <string>

#include "engine/storage/Prefs.h"
#include "flow/levels/LevelManager.h"
#include "ui/menus/MenuFixture.h"

namespace topfloor {

/// The shipped contract screens over a campaign of three locations: the office tower with `officeContracts`
/// contracts, the hotel with one and the laboratory with two. Every contract is a floor and a boss floor, except that
/// the hotel's is a rescue. Contract 1 pays 253, and each after it 50 more.
class ContractsFixture : public MenuFixture {
protected:
    void WriteCampaign(int officeContracts = 2) {
        Write("levels/floor.yaml", "- {name: Floor}");
        const auto contract = [](const std::string& name, const char* lastType) {
            return name + ": {LevelPack: {levelsQueue: [{scene: levels/floor, overrideLevelType: " + lastType +
                   "}, {scene: levels/floor, overrideLevelType: Boss}]}}\n";
        };
        std::string text = "T0: {LevelPack: {levelsQueue: [{scene: levels/floor}]}}\n";
        std::string office;
        for (int i = 1; i <= officeContracts; ++i) {
            text += contract("O" + std::to_string(i), "Default");
            office += (i > 1 ? ", " : "") + std::string("campaign/O") + std::to_string(i);
        }
        text += contract("H1", "Hostages") + contract("L1", "Default") + contract("L2", "Default");
        text +=
            "Flow:\n  LevelsFlow:\n    contractsRewardProgression: [0, 253, 300, 350, 400, 450, 500]\n"
            "    tutorLocationPack: {location: locations/tutorial, levels: [campaign/T0]}\n"
            "    cycleLocationPacks:\n      - {location: locations/office, levels: [" +
            office +
            "]}\n      - {location: locations/hotel, levels: [campaign/H1]}\n"
            "      - {location: locations/lab, levels: [campaign/L1, campaign/L2]}\n";
        Write("assets/campaign.yaml", text);
    }

    /// Saves that the agent is on `level` of contract `pack`.
    static void SaveProgress(int pack, int level) {
        Prefs::SetInt(LevelManager::currentPackKey, pack);
        Prefs::SetInt(LevelManager::currentLevelKey, level);
    }

    /// The contract-done screen and the level's managers, started.
    void LoadContractDone() { LoadScreens("{template: ui/contracts/contract_done}", levelObjects); }
};

} // namespace topfloor
