#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ai/tuning/GoogleDocParser.h"
#include "engine/fields/Fields.h"

namespace topfloor {

class Object;

/// A tuning record: its id, which is also the id of its table in the difficulty text, and how it refreshes itself
/// from one row of that table.
class IDataProvider {
public:
    virtual ~IDataProvider() = default;
    virtual const std::string& ID() const = 0;
    /// The record itself.
    virtual Described& GetData() = 0;
    /// Fills the record's fields from the parsed table at the given difficulty row.
    virtual void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficulty) = 0;
};

/// A component that is set up from one tuning record, which it may keep: the record stays the one object that every
/// enemy of the same id shares.
class IDataUser {
public:
    virtual ~IDataUser() = default;
    virtual void Setup(const std::shared_ptr<IDataProvider>& data) = 0;
};

/// The base of every tuning record. A concrete record overrides `InitFromGoogleDocData` to call this one and then
/// read each of its columns with `TryGetValue`, in its own field order.
class DataProvider : public Described, public IDataProvider {
public:
    static void Describe(Fields<DataProvider>& fields);

    const std::string& ID() const override { return id; }
    Described& GetData() override { return *this; }
    void InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int difficultyLevel) override;

    /// Reads one cell into `result`. An empty cell, or a missing table or column, keeps `result` and answers false; a
    /// cell that does not convert sets `result` to zero and answers false.
    bool TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex, float& result) const;
    bool TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex, int& result) const;
    bool TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex, bool& result) const;

    /// The record as the kind that a module expects, or none, with an error naming `target`.
    template <class T>
    static std::shared_ptr<T> GetData(const std::shared_ptr<IDataProvider>& data, const Object& target) {
        if (auto typed = std::dynamic_pointer_cast<T>(data)) return typed;
        ReportWrongData(data != nullptr, target, ClassOf<T>().name);
        return nullptr;
    }

    /// The names of the listed fields of the record kind `T`, in declaration order.
    template <class T>
    static std::vector<std::string> GetFieldNames() {
        std::vector<std::string> names;
        for (const auto& field : ClassOf<T>().fields) names.emplace_back(field.name);
        return names;
    }

    bool minimize = false;
    std::string id;
    std::shared_ptr<GoogleDocParser> googleDocParsedData;

private:
    template <class T>
    bool Read(const std::string& tablename, const std::string& columnName, int rowIndex, T& result) const;
    static void ReportWrongData(bool exists, const Object& target, const std::string& typeName);
};

// The five kinds of record, one per kind of module; every concrete record derives from exactly one of them.
class MovementModData : public DataProvider {};
class ShootingModData : public DataProvider {};
class HearAlertModData : public DataProvider {};
class BossPhasesModData : public DataProvider {};
class TargetingModData : public DataProvider {};

} // namespace topfloor
