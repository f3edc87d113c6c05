/*
 * Links a tuning record to the parsed difficulty text. InitFromGoogleDocData keeps the shared
 * parser, and each TryGetValue overload then fetches one cell as text through Read and converts it
 * to the type of its result. ReportWrongData serves the typed GetData template when its cast
 * fails.
 */
#include "ai/tuning/DataProvider.h"

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "framework/DLog.h"
#include "framework/StringExt.h"

namespace topfloor {

void DataProvider::Describe(Fields<DataProvider>& fields) {
    fields.Add("minimize", &DataProvider::minimize);
    fields.Add("id", &DataProvider::id);
}

// Has to run before a record reads its columns: until a parser is stored, Read answers false and
// leaves the result alone. The row number is not kept here, since each read takes its own.
void DataProvider::InitFromGoogleDocData(const std::shared_ptr<GoogleDocParser>& googleDocData, int) {
    googleDocParsedData = googleDocData;
}

template <class T>
bool DataProvider::Read(const std::string& tablename, const std::string& columnName, int rowIndex, T& result) const {
    // An empty text returns before the conversion, because a failed conversion would replace the
    // authored value with zero.
    if (!googleDocParsedData) return false;
    const std::string text = googleDocParsedData->GetValue(tablename, columnName, rowIndex);
    if (text.empty()) return false;
    return StringExt::TryConvert(text, result);
}

bool DataProvider::TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex,
                               float& result) const {
    return Read(tablename, columnName, rowIndex, result);
}

bool DataProvider::TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex,
                               int& result) const {
    return Read(tablename, columnName, rowIndex, result);
}

bool DataProvider::TryGetValue(const std::string& tablename, const std::string& columnName, int rowIndex,
                               bool& result) const {
    return Read(tablename, columnName, rowIndex, result);
}

// `exists` tells a record of another kind from a null one. A component is reported under the name
// of the object that carries it.
void DataProvider::ReportWrongData(bool exists, const Object& target, const std::string& typeName) {
    std::string name = target.Path();
    if (const auto* component = dynamic_cast<const Component*>(&target)) name = component->GetObject().Name();
    if (const auto* object = dynamic_cast<const SceneObject*>(&target)) name = object->Name();
    if (exists) {
        DLog::Error("Data of " + name + " is not of needed type " + typeName + "!", LogContext(&target));
    } else {
        DLog::Error("There is no data at " + typeName + "!", LogContext(&target));
    }
}

} // namespace topfloor
