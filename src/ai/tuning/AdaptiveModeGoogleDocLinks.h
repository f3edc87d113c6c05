#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"

namespace topfloor {

/// Where the designers' spreadsheet of difficulty tables is published, and which of its sheets are exported as the
/// difficulty texts. The tooling downloads each link as comma-separated text; the game itself reads only the texts.
class AdaptiveModeGoogleDocLinks : public Asset {
public:
    static void Describe(Fields<AdaptiveModeGoogleDocLinks>& fields);

    /// The export link of each sheet, in order.
    std::vector<std::string> GetURLList() const;

    std::string baseURL;
    std::vector<int> sheets;
};

} // namespace topfloor
