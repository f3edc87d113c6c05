#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace topfloor {

/// The game's remote tuning as the publisher's SDK delivers it, one field a key of its "game_settings" object. Only
/// RemoteConfigInitter reads it; the rest of the game reads what that keeps.
struct VantorGameConfig {
    std::string first_weapon;
    std::string cost_skins;
    std::string reward_by_contracts = "100,100,110,120,130,140,150,160,170";
    std::string reward_moneyitem;
    std::string difficulty_by_contracts;
    std::string weapons_ammo_data;
    /// Delivered, but nothing in the game reads it.
    std::string boss_balance_data;
    int meta_mode = 0;
    std::string boss_reward_proposal_json;
    std::string boss_reward_ad_gold_items_json;
    int boss_reward_a1_ad_watch_count_max = 1;
    int adaptive_mode = 0;
    int adaptive_start_level = 10;
    int adaptive_avg_per_level = 2;
    int levels_flow_index = 0;

    /// The record filled from a settings object. A key that is missing keeps its default; one of the wrong kind keeps
    /// it too, with a warning that names the key.
    static VantorGameConfig FromSettings(const nlohmann::json& settings);
    /// The record of what the SDK holds now.
    static VantorGameConfig Current();
};

} // namespace topfloor
