#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ai/hostages/HostageAI.h"

namespace topfloor {

/// Carries the hostages who reached the exit into the next level: how many they were, and each one's sex in queue
/// order, kept in the preference store.
class HostagesSaveLoadFunctions {
public:
    static constexpr std::string_view amountKey = "G_Mode_HostagesAmount";
    static constexpr std::string_view sexesKey = "G_HOSTAGE_SEXES";

    /// How many hostages the next level's start cabin brings, never below 0 nor beyond a full queue.
    static int GetHostagesAmount();
    /// Keeps the queue's count and sexes for the next level.
    static void SaveState(const std::vector<Ref<HostageAI>>& hostageQueue);
    /// Gives each hostage of the queue its kept sex.
    static void LoadSexes(const std::vector<Ref<HostageAI>>& hostageQueue);
    /// Gives `hostage` the sex at `index` of `prefStr`; without a readable one it keeps its own.
    static void SetHostageSex(HostageAI& hostage, const std::string& prefStr, int index);
    static char FromSexToChar(HostageAI::Sex sex);
    static HostageAI::Sex FromCharToSex(char sexChar);
};

} // namespace topfloor
