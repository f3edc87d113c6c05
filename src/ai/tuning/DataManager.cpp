/*
 * Owns the lookup from a module's kind and id to its tuning record, and loads the difficulty
 * tables that refresh those records. Init must run before any lookup, since lookups search the
 * working lists it fills. The module's or record's dynamic type picks the collection, and a kind
 * that none serves is an error. The tables are loaded on first request and then shared by every
 * caller.
 */
#include "ai/tuning/DataManager.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "ai/EnemyFSM.h"
#include "ai/senses/TargetingModFSM.h"
#include "ai/tuning/DataAggregator.h"
#include "economy/RemoteConfigInitter.h"
#include "engine/content/ContentFiles.h"
#include "engine/core/Log.h"

namespace topfloor {
namespace {

template <class Record, class Collection>
bool Replace(const std::shared_ptr<IDataProvider>& provider, const Ref<Collection>& collection) {
    auto record = std::dynamic_pointer_cast<Record>(provider);
    // False means only that the record is of another kind, so the caller can try the next one. A
    // matching kind with no collection throws instead.
    if (!record) return false;
    if (!collection) throw std::logic_error("The data manager has no collection for " + ClassOf<Record>().name);
    // The record's own id selects what it replaces; if no working record has that id, nothing
    // changes.
    collection->SetDataByID(record, record->ID());
    return true;
}

template <class Collection>
std::shared_ptr<IDataProvider> Lookup(const Ref<Collection>& collection, const std::string& id) {
    if (!collection) throw std::logic_error("The data manager lacks a collection that '" + id + "' needs");
    return collection->GetDataByID(id);
}

} // namespace

void DataManager::Describe(Fields<DataManager>& fields) {
    fields.Add("difficulty", &DataManager::difficulty);
    fields.Add("movementSO", &DataManager::movementSO);
    fields.Add("shootingSO", &DataManager::shootingSO);
    fields.Add("hearingSO", &DataManager::hearingSO);
    fields.Add("bossPhasesSO", &DataManager::bossPhasesSO);
    fields.Add("targetingSO", &DataManager::targetingSO);
}

void DataManager::Init() {
    // Running this again drops replacements made through SetDataByType, but values already
    // refreshed inside the shared records stay.
    if (movementSO) movementSO->Init();
    if (shootingSO) shootingSO->Init();
    if (hearingSO) hearingSO->Init();
    if (bossPhasesSO) bossPhasesSO->Init();
    if (targetingSO) targetingSO->Init();
}

int DataManager::Difficulty() const {
    // Keeps the row inside a table: a negative difficulty reads row 0, and one past the end reads
    // the last row.
    return std::clamp(difficulty.Value(), 0, GoogleDocParser::rowsPerTable - 1);
}

std::vector<std::string> DataManager::AllTableIds() const {
    std::vector<std::string> ids;
    const auto gather = [&](const auto& collection) {
        if (!collection) return;
        // Reads the authored lists, so the ids do not depend on Init or on replacements. An id
        // used in several collections is listed once, at its first place.
        for (const auto& record : collection->dataArray) {
            if (record && std::ranges::find(ids, record->ID()) == ids.end()) ids.push_back(record->ID());
        }
    };
    gather(movementSO);
    gather(shootingSO);
    gather(hearingSO);
    gather(bossPhasesSO);
    gather(targetingSO);
    return ids;
}

const std::shared_ptr<GoogleDocParser>& DataManager::DifficultyTables() {
    if (difficultyTables) return difficultyTables;
    // Stored before loading, so a missing text leaves an empty parser that later calls return at
    // once, without trying again or repeating the warnings.
    difficultyTables = std::make_shared<GoogleDocParser>();
    const int index = RemoteConfigInitter::CurrentAdaptiveModeIndex;
    std::optional<std::string> text = LoadText(DataAggregator::TextName(index));
    // If text 3 is missing, text 0 is tried. When the index is already 0 there is nothing else to
    // try, and the next check reports it.
    if (!text && index != 0) {
        Log::Warning("There is no difficulty text {}; the enemies read {} instead", DataAggregator::TextName(index),
                     DataAggregator::TextName(0));
        text = LoadText(DataAggregator::TextName(0));
    }
    if (!text) {
        Log::Warning("There is no difficulty text {}; the enemies keep their authored values",
                     DataAggregator::TextName(0));
        return difficultyTables;
    }
    // Each fault is logged and the loop goes on, so one bad table does not stop the level from
    // using the rest.
    for (const std::string& fault : difficultyTables->ParseEachTable(*text, AllTableIds())) {
        Log::Warning("Difficulty text {}: {}; its enemies keep their authored values", DataAggregator::TextName(index),
                     fault);
    }
    return difficultyTables;
}

DataManager& DataManager::Instance() {
    if (!instance) throw std::logic_error("The level has no data manager");
    return *instance;
}

std::shared_ptr<IDataProvider> DataManager::GetDataByTypeAndID(IDataUser* user, const std::string& id) {
    DataManager& manager = Instance();
    // A cast matches subclasses too, and the first match wins. A null user fails every cast and
    // ends at the throw below.
    if (dynamic_cast<MovementModFSM*>(user)) return Lookup(manager.movementSO, id);
    if (dynamic_cast<ShootingModFSM*>(user)) return Lookup(manager.shootingSO, id);
    if (dynamic_cast<HearAlertModFSM*>(user)) return Lookup(manager.hearingSO, id);
    if (dynamic_cast<BossPhasesModFSM*>(user)) return Lookup(manager.bossPhasesSO, id);
    if (dynamic_cast<TargetingModFSM*>(user)) return Lookup(manager.targetingSO, id);
    throw std::logic_error("No collection of tuning records serves this kind of module, for '" + id + "'");
}

void DataManager::SetDataByType(const std::shared_ptr<IDataProvider>& provider) {
    DataManager& manager = Instance();
    // The kinds are tried in turn until one accepts the record. A null provider matches none and
    // reaches the throw.
    if (Replace<MovementModData>(provider, manager.movementSO)) return;
    if (Replace<ShootingModData>(provider, manager.shootingSO)) return;
    if (Replace<HearAlertModData>(provider, manager.hearingSO)) return;
    if (Replace<BossPhasesModData>(provider, manager.bossPhasesSO)) return;
    if (Replace<TargetingModData>(provider, manager.targetingSO)) return;
    throw std::logic_error("A tuning record of no known kind cannot be put in a collection");
}

} // namespace topfloor
