#pragma once

#include <string>
#include <vector>

#include "framework/SingletonMono.h"

namespace topfloor {

class Text;

/// A text element together with the key of its translations.
struct TextItem {
    static void Describe(Fields<TextItem>& fields);

    std::string KeyValue;
    Ref<Text> TextObject;
};

/// The scene's list of texts that have translations. The game ships in one language and looks nothing up by key
/// while it runs; the list only keeps each text's key beside it.
class LocalizeManager : public SingletonMono<LocalizeManager> {
public:
    static void Describe(Fields<LocalizeManager>& fields);

    const std::vector<TextItem>& TextItems() const { return textItems; }

private:
    std::vector<TextItem> textItems;
};

/// Marks a text element as one to be translated.
class TextAutoLocalizer : public Behaviour {};

} // namespace topfloor
