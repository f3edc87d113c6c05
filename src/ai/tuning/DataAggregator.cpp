/*
 * Hands each tuning user on an enemy's object its record, refreshed for the current difficulty.
 * Start must fetch the shared tables before the users are set up from them.
 */
#include "ai/tuning/DataAggregator.h"

#include <algorithm>

#include "ai/tuning/DataManager.h"

namespace topfloor {

void DataAggregator::Describe(Fields<DataAggregator>& fields) {
    fields.Add("id", &DataAggregator::id);
}

void DataAggregator::Start() {
    ReadGoogleDocConfig();
    SetupAllDataUsers();
}

void DataAggregator::ReadGoogleDocConfig() {
    // The text is read once for the level; every enemy shares what it holds.
    googleDocParser = DataManager::instance ? DataManager::instance->DifficultyTables() : nullptr;
}

std::vector<std::string> DataAggregator::GetPossibleTables() const {
    std::vector<std::string> tables;
    for (const Ref<IDataUser>& user : GetComponents<IDataUser>()) {
        const std::string& table = DataManager::GetDataByTypeAndID(user.Get(), id)->ID();
        if (std::ranges::find(tables, table) == tables.end()) tables.push_back(table);
    }
    return tables;
}

void DataAggregator::SetupAllDataUsers() {
    // Without a data manager an empty parser stands in, so the records are never given a null one.
    if (!googleDocParser) googleDocParser = std::make_shared<GoogleDocParser>();
    for (const Ref<IDataUser>& user : GetComponents<IDataUser>()) {
        const std::shared_ptr<IDataProvider> record = DataManager::GetDataByTypeAndID(user.Get(), id);
        // The lookup above throws when there is no manager, so the pointer is valid here. Enemies
        // with the same id refresh the same record object.
        record->InitFromGoogleDocData(googleDocParser, DataManager::instance->Difficulty());
        user->Setup(record);
    }
}

} // namespace topfloor
