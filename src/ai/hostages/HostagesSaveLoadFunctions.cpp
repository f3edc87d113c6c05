/*
 * Writes the hostage queue to the preference store as a count and a string of letters, and reads
 * both back. The letters are matched to hostages purely by position, so the queue must be in the
 * same order when LoadSexes runs as it was in SaveState. Writing is strict and throws on a sex
 * without a letter, while loading logs a bad entry and moves on.
 */
#include "ai/hostages/HostagesSaveLoadFunctions.h"

#include <algorithm>
#include <stdexcept>

#include "ai/hostages/QueuePositionsCalculator.h"
#include "engine/storage/Prefs.h"
#include "framework/DLog.h"

namespace topfloor {
namespace {

constexpr char maleChar = 'M';
constexpr char femaleChar = 'F';

} // namespace

int HostagesSaveLoadFunctions::GetHostagesAmount() {
    // A damaged store must not ask for more hostages than a queue holds, nor for a negative number.
    return std::clamp(Prefs::GetInt(amountKey, 0), 0, QueuePositionsCalculator::maxQueue);
}

void HostagesSaveLoadFunctions::SaveState(const std::vector<Ref<HostageAI>>& hostageQueue) {
    // Male, female, male becomes "MFM". An Unassigned hostage throws while the string is being
    // built, before the store is touched, so the earlier record stays whole.
    std::string sexes;
    for (const Ref<HostageAI>& hostage : hostageQueue) sexes += FromSexToChar(hostage->GetSex());
    Prefs::SetString(sexesKey, sexes);
    Prefs::SetInt(amountKey, static_cast<int>(hostageQueue.size()));
    Prefs::Save();
}

void HostagesSaveLoadFunctions::LoadSexes(const std::vector<Ref<HostageAI>>& hostageQueue) {
    const std::string sexes = Prefs::GetString(sexesKey, "");
    for (std::size_t i = 0; i < hostageQueue.size(); ++i) {
        // An empty slot is skipped but still uses up its letter: with "MF" and slot 0 empty, slot
        // 1 gets F.
        if (hostageQueue[i]) SetHostageSex(*hostageQueue[i], sexes, static_cast<int>(i));
    }
}

void HostagesSaveLoadFunctions::SetHostageSex(HostageAI& hostage, const std::string& prefStr, int index) {
    if (index < 0 || index >= static_cast<int>(prefStr.size())) {
        DLog::Error("There no sex written for spawned hostage", DLog::Level::Normal, LogContext(), "");
        return;
    }
    const char sexChar = prefStr[static_cast<std::size_t>(index)];
    // A damaged store leaves the hostage to draw its own sex, rather than stopping the level's start.
    if (sexChar != maleChar && sexChar != femaleChar) {
        DLog::Error("Unsupported character", DLog::Level::Normal, LogContext(), "");
        return;
    }
    hostage.SetSex(FromCharToSex(sexChar));
}

char HostagesSaveLoadFunctions::FromSexToChar(HostageAI::Sex sex) {
    switch (sex) {
        case HostageAI::Sex::Male: return maleChar;
        case HostageAI::Sex::Female: return femaleChar;
        default: throw std::out_of_range("sex");
    }
}

HostageAI::Sex HostagesSaveLoadFunctions::FromCharToSex(char sexChar) {
    if (sexChar == maleChar) return HostageAI::Sex::Male;
    if (sexChar == femaleChar) return HostageAI::Sex::Female;
    // SetHostageSex filters out other characters first, so this throw concerns direct callers.
    throw std::invalid_argument("Unsupported character");
}

} // namespace topfloor
