#pragma once

namespace topfloor {

/// Opens the game's page in the store. A build that names no page opens nothing.
void OpenStorePage();

} // namespace topfloor
