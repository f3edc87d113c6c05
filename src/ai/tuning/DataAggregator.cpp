#include "ai/tuning/DataAggregator.h"

#include <algorithm>
#include <exception>

#include "ai/tuning/DataManager.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"

namespace topfloor {

void DataAggregator::Describe(Fields<DataAggregator>& fields) {
    fields.Add("id", &DataAggregator::id);
}

void DataAggregator::Start() {
    ReadGoogleDocConfig();
    SetupAllDataUsers();
}

void DataAggregator::ReadGoogleDocConfig() {
    googleDocParser = std::make_shared<GoogleDocParser>();
    const int index = RemoteConfigInitter::CurrentAdaptiveModeIndex;
    std::optional<std::string> text = LoadText(TextName(index));
    if (!text && index != 0) {
        Log::Warning("There is no difficulty text {}; {} reads {}", TextName(index), id, TextName(0));
        text = LoadText(TextName(0));
    }
    if (!text) return;
    try {
        googleDocParser->ParseData(*text, GetPossibleTables());
    } catch (const std::exception& fault) {
        // The tables read before the fault stay; the others keep their records' values.
        Log::Write(Severity::Error, "Difficulty text " + TextName(index) + ": " + fault.what(), this);
    }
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
    if (!googleDocParser) googleDocParser = std::make_shared<GoogleDocParser>();
    for (const Ref<IDataUser>& user : GetComponents<IDataUser>()) {
        const std::shared_ptr<IDataProvider> record = DataManager::GetDataByTypeAndID(user.Get(), id);
        record->InitFromGoogleDocData(googleDocParser, DataManager::instance->Difficulty());
        user->Setup(record);
    }
}

} // namespace topfloor
