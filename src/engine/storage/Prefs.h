#pragma once

#include <string>
#include <string_view>

namespace topfloor {

/// The preference store: all that the game remembers between launches, as integers, floats and texts by key.
///
/// A key that is missing, or holds another type, reads as the fallback. Changes reach the disk by themselves, and only
/// between frames, so whatever one frame changes is saved together or not at all.
class Prefs {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    /// Has the changes on the disk by the end of this frame, instead of within a second.
    static void Save();
};

} // namespace topfloor
