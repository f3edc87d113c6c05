#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/tuning/DataCollection.h"
#include "framework/SingletonMono.h"
#include "framework/ValueReferences.h"

namespace topfloor {

/// The level's tuning records, one collection per kind of module, and the difficulty row that the enemies read.
/// It wakes before the enemies start, and makes its working lists then.
class DataManager : public SingletonMono<DataManager> {
public:
    static void Describe(Fields<DataManager>& fields);

    /// Makes the working list of each collection.
    void Init();
    /// The current difficulty row, 0 to 11; a stored value outside that range is taken as the nearest end.
    int Difficulty() const;
    /// The difficulty text of the configured index, read once for the level with the tables of every record that the
    /// collections hold. A missing text falls back to the first one and, failing that, is empty, so that the records
    /// keep their authored values; a malformed table is left out. Each case is one warning.
    const std::shared_ptr<GoogleDocParser>& DifficultyTables();

    /// The record for a module, from the collection of the module's kind, by the enemy's table id. A user of no
    /// known kind, or an id without a record, is an error.
    static std::shared_ptr<IDataProvider> GetDataByTypeAndID(IDataUser* user, const std::string& id);
    /// Puts the record in the place of the working record of its id, in the collection of its kind, until the scene
    /// ends; the authored list stays.
    static void SetDataByType(const std::shared_ptr<IDataProvider>& provider);

private:
    void Awake() override { Init(); }
    static DataManager& Instance();

    std::vector<std::string> AllTableIds() const;

    IntegerReference difficulty;
    std::shared_ptr<GoogleDocParser> difficultyTables;
    Ref<MovementDataCollection> movementSO;
    Ref<ShootingDataCollection> shootingSO;
    Ref<HearAlertDataCollection> hearingSO;
    Ref<BossPhasesDataCollection> bossPhasesSO;
    Ref<TargetingDataCollection> targetingSO;
};

} // namespace topfloor
