/*
 * Copies the SDK's settings object into a record of typed fields. FromSettings starts from the
 * defaults in the header and lets the two Take overloads, chosen by the field's type, overwrite
 * them key by key. A faulty key affects its own field alone, and the others are still read.
 */
#include "economy/VantorGameConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "sdk/Sdk.h"

namespace topfloor {

namespace {

// Leaves `value` untouched unless the key holds a text, so the caller's default survives. A
// missing key is silent, while a JSON null counts as the wrong kind and is logged.
void Take(const nlohmann::json& settings, const char* key, std::string& value) {
    const auto found = settings.find(key);
    if (found == settings.end()) return;
    if (found->is_string()) {
        value = found->get<std::string>();
    } else {
        Log::Warning("The remote setting {} is not a text; the game keeps \"{}\"", key, value);
    }
}

// The range is tested before the conversion, because get<int>() narrows without an error:
// 3000000000 is refused with a warning and the default stays. A number written with a fraction,
// even 10.0, is not a whole number here.
void Take(const nlohmann::json& settings, const char* key, int& value) {
    const auto found = settings.find(key);
    if (found == settings.end()) return;
    // A number too large for an int is as faulty as one of the wrong kind.
    if (found->is_number_integer() && *found >= std::numeric_limits<int>::min() &&
        *found <= std::numeric_limits<int>::max()) {
        value = found->get<int>();
    } else {
        Log::Warning("The remote setting {} is not a whole number; the game keeps {}", key, value);
    }
}

} // namespace

VantorGameConfig VantorGameConfig::FromSettings(const nlohmann::json& settings) {
    VantorGameConfig config;
    // Settings that are not an object, null among them, give the plain defaults without a warning.
    if (!settings.is_object()) return config;
    // Texts are taken as they come; a list or JSON inside one is not checked here, so faults in it
    // show up only where it is parsed.
    Take(settings, "first_weapon", config.first_weapon);
    Take(settings, "cost_skins", config.cost_skins);
    Take(settings, "reward_by_contracts", config.reward_by_contracts);
    Take(settings, "reward_moneyitem", config.reward_moneyitem);
    Take(settings, "difficulty_by_contracts", config.difficulty_by_contracts);
    Take(settings, "weapons_ammo_data", config.weapons_ammo_data);
    Take(settings, "boss_balance_data", config.boss_balance_data);
    Take(settings, "meta_mode", config.meta_mode);
    Take(settings, "boss_reward_proposal_json", config.boss_reward_proposal_json);
    Take(settings, "boss_reward_ad_gold_items_json", config.boss_reward_ad_gold_items_json);
    Take(settings, "boss_reward_a1_ad_watch_count_max", config.boss_reward_a1_ad_watch_count_max);
    Take(settings, "adaptive_mode", config.adaptive_mode);
    Take(settings, "adaptive_start_level", config.adaptive_start_level);
    Take(settings, "adaptive_avg_per_level", config.adaptive_avg_per_level);
    Take(settings, "levels_flow_index", config.levels_flow_index);
    return config;
}

// Builds a new record at each call and keeps none, so a record already handed out does not follow
// later changes in the SDK.
VantorGameConfig VantorGameConfig::Current() {
    return FromSettings(Sdk::GameSettings());
}

} // namespace topfloor
