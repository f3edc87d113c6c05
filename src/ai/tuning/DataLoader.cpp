/*
 * Registers the spreadsheet reference as a field; nothing here reads it.
 */
#include "ai/tuning/DataLoader.h"

#include "ai/tuning/AdaptiveModeGoogleDocLinks.h"

namespace topfloor {

void DataLoader::Describe(Fields<DataLoader>& fields) {
    fields.Add("googleDocConfig", &DataLoader::googleDocConfig);
}

} // namespace topfloor
