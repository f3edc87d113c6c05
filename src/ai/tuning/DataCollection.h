#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ai/tuning/DataProvider.h"
#include "ai/tuning/SharedRecord.h"
#include "engine/scene/Asset.h"

namespace topfloor {

/// The authored tuning records of one kind of module, and the working list that the level looks them up in.
///
/// The working list holds the same record objects as the authored one, so refreshing a record from the table is seen
/// through both; replacing an entry of the working list leaves the authored list as it was.
template <std::derived_from<DataProvider> T>
class DataCollection : public Asset {
public:
    static void Describe(Fields<DataCollection>& fields) { fields.Add("dataArray", &DataCollection::dataArray); }

    /// Makes the working list afresh from the authored records.
    void Init() { copyArray = dataArray; }

    /// The first working record of that id; an id that no record has is an error.
    std::shared_ptr<T> GetDataByID(const std::string& id) const {
        for (const std::shared_ptr<T>& data : copyArray) {
            if (data && data->ID() == id) return data;
        }
        throw std::logic_error("No tuning record has the id '" + id + "' in " + Name());
    }

    /// Puts `newData` in the place of every working record of that id.
    void SetDataByID(const std::shared_ptr<T>& newData, const std::string& id) {
        for (std::shared_ptr<T>& data : copyArray) {
            if (data && data->ID() == id) data = newData;
        }
    }

    std::vector<std::shared_ptr<T>> dataArray;
    std::vector<std::shared_ptr<T>> copyArray;
};

class MovementDataCollection : public DataCollection<MovementModData> {};
class ShootingDataCollection : public DataCollection<ShootingModData> {};
class HearAlertDataCollection : public DataCollection<HearAlertModData> {};
class BossPhasesDataCollection : public DataCollection<BossPhasesModData> {};
class TargetingDataCollection : public DataCollection<TargetingModData> {};

} // namespace topfloor
