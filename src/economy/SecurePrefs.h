#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace topfloor {

/// The preference store with typed values, arrays and lists, each kept either plain (`normal`) or enciphered. Plain,
/// a bool is the text "True" or "False" and an array its elements joined with ","; enciphered, the same text (a
/// number's decimal text) is kept as a string in the cipher of the saved texts, under the build's key and vector.
/// Without them the enciphered form stores nothing, and reads as the caller's default; so does a text that does not
/// decipher or parse. A missing or empty array reads as an empty one.
class SecurePrefs {
public:
    static void SetString(std::string_view key, std::string_view value, bool normal);
    static std::string GetString(std::string_view key, std::string_view defaultValue, bool normal);
    static void SetStringArray(std::string_view key, const std::vector<std::string>& value, bool normal);
    static std::vector<std::string> GetStringArray(std::string_view key, const std::vector<std::string>& defaultValue,
                                                   bool normal);
    static void SetInt(std::string_view key, int value, bool normal);
    static int GetInt(std::string_view key, int defaultValue, bool normal);
    static void SetFloat(std::string_view key, float value, bool normal);
    static float GetFloat(std::string_view key, float defaultValue, bool normal);
    static void SetBool(std::string_view key, bool value, bool normal);
    static bool GetBool(std::string_view key, bool defaultValue, bool normal);

    static void SetIntArray(std::string_view key, const std::vector<int>& value, bool normal);
    static void SetIntList(std::string_view key, const std::vector<int>& value, bool normal);
    static void SetFloatArray(std::string_view key, const std::vector<float>& value, bool normal);
    static void SetFloatList(std::string_view key, const std::vector<float>& value, bool normal);
    static std::vector<int> GetIntArray(std::string_view key, bool normal);
    static std::vector<int> GetIntList(std::string_view key, bool normal);
    static std::vector<float> GetFloatArray(std::string_view key, bool normal);
    static std::vector<float> GetFloatList(std::string_view key, bool normal);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    /// The enciphered form of a text; empty, with an error, when the build has no key and vector.
    static std::string encrypt(std::string_view s);
    /// The text back; empty when the build has no key and vector, or `s` is no text of theirs.
    static std::string decrypt(std::string_view s);
};

} // namespace topfloor
