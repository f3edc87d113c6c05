#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ai/tuning/GameConstants.h"
#include "ai/tuning/GoogleDocParser.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

/// What gathers an enemy's tuning: at its start it reads the difficulty text of the configured index, refreshes the
/// records of its object's modules from the current difficulty row, and hands each module its record.
class DataAggregator : public Behaviour {
public:
    static void Describe(Fields<DataAggregator>& fields);

    const std::string& ID() const { return id; }

    /// Takes the level's difficulty tables, which the data manager reads once (see DataManager::DifficultyTables).
    void ReadGoogleDocConfig();
    /// Refreshes the record of each data user of the object, in component order, and sets the user up with it.
    void SetupAllDataUsers();
    /// The record ids of the object's data users, each once.
    std::vector<std::string> GetPossibleTables() const;

    /// The name of the difficulty text of an index.
    static std::string TextName(int index) { return std::string(textPrefix) + std::to_string(index); }

    /// What every difficulty text's name begins with; the tooling stores them under the same name.
    static constexpr std::string_view textPrefix = "AdaptiveData_";
    static_assert(textPrefix.starts_with(GameConstants::AdaptiveDataFilename));

protected:
    void Start() override;

    std::string id;
    std::shared_ptr<GoogleDocParser> googleDocParser;
};

} // namespace topfloor
