#pragma once

#include <string_view>

namespace topfloor {

/// Where the table tooling keeps the exported difficulty texts, and the name they share: each is stored as the name,
/// an underscore and its index.
struct GameConstants {
    static constexpr std::string_view AdaptiveDataSavePath = "Assets/Resources/";
    static constexpr std::string_view AdaptiveDataFilename = "AdaptiveData";
};

} // namespace topfloor
