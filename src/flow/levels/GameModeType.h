#pragma once

namespace topfloor {

/// The rules that a level runs under. In a level's entry of its pack, Default means that the level keeps the mode that
/// its scene implies.
enum class GameModeType { Default = 0, Shop = 1, Boss = 2, GemRush = 3, Hostages = 4 };

} // namespace topfloor
