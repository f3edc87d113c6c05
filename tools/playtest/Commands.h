#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "Session.h"

namespace topfloor {

/// Each command plays its part and answers with what it found; the caller adds the errors and prints it.
/// A command that cannot reach its goal logs an error saying why.
nlohmann::json RunContent(Session& session);
/// Draws off-screen, so the session needs a window.
nlohmann::json RunGallery(Session& session, const std::filesystem::path& folder);

} // namespace topfloor
