#pragma once

#include "ai/EnemyFSM.h"

namespace topfloor {

/// The hearing kind that shows what the guard is up to over its head while it hears, searches or is alerted. It is
/// the one kind that an enemy takes as its hearing module.
class HearAlertMarkerModFSM : public HearAlertModFSM {};

} // namespace topfloor
