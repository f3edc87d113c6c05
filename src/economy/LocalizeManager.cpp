/*
 * Registers under their names the key and text element of an entry, and the manager's list of
 * entries.
 */
#include "economy/LocalizeManager.h"

#include "engine/ui/Text.h"

namespace topfloor {

void TextItem::Describe(Fields<TextItem>& fields) {
    fields.Add("KeyValue", &TextItem::KeyValue);
    fields.Add("TextObject", &TextItem::TextObject);
}

void LocalizeManager::Describe(Fields<LocalizeManager>& fields) {
    fields.Add("textItems", &LocalizeManager::textItems);
}

} // namespace topfloor
