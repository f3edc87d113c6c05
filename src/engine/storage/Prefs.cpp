/*
 * Passes typed reads and writes on to the one PrefsStore service and keeps no state itself.
 */
#include "engine/storage/Prefs.h"

#include "engine/storage/PrefsStore.h"

namespace topfloor {
namespace {

template <class T>
T Get(std::string_view key, T fallback) {
    // A missing key and another type both give null here: a stored int 3 read as a float yields
    // the fallback, not 3.0.
    const T* value = std::get_if<T>(Use<PrefsStore>().Find(key));
    return value ? *value : fallback;
}

} // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
    return Get(key, fallback);
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    return Get(key, fallback);
}

std::string Prefs::GetString(std::string_view key, std::string fallback) {
    return Get(key, std::move(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
    Use<PrefsStore>().Set(key, value);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Use<PrefsStore>().Set(key, value);
}

void Prefs::SetString(std::string_view key, std::string value) {
    Use<PrefsStore>().Set(key, std::move(value));
}

bool Prefs::HasKey(std::string_view key) {
    // True whatever the type, so GetInt may still answer with its fallback.
    return Use<PrefsStore>().Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
    Use<PrefsStore>().Erase(key);
}

void Prefs::DeleteAll() {
    Use<PrefsStore>().Clear();
}

void Prefs::Save() {
    // Only marks the save as urgent; the store writes in its Saving phase.
    Use<PrefsStore>().SaveThisFrame();
}

} // namespace topfloor
