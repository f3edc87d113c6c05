#pragma once

#include <filesystem>

#include "engine/core/Service.h"

namespace topfloor {

/// The folder of the player's files. It is made if need be, and held against other copies of the game.
class DataDirectory : public Service {
public:
    /// The folder that the system gives the game for this user.
    static std::filesystem::path Usual();

    /// Throws, with a line for the player, when the folder cannot be had.
    DataDirectory();
    ~DataDirectory() override;

    static std::filesystem::path File(std::string_view name) { return Use<DataDirectory>().path / name; }

private:
    std::filesystem::path path;
    int descriptor = -1;
};

} // namespace topfloor
