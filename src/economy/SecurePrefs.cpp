/*
 * Turns typed values into text for Prefs and back, either plain or enciphered. The setters format
 * a value and hand it to Put, which stores it as it is or passes it through Seal first; the
 * getters come back through OpenStored and then Parse or Split. Plain single numbers skip the text
 * and use the number calls of Prefs. No marker of the chosen form is stored, so a key has to be
 * read with the same `normal` it was written with. A value that cannot be read becomes the
 * caller's default or an empty list.
 */
#include "economy/SecurePrefs.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Prefs.h"
#include "sdk/BuildSettings.h"

namespace topfloor {
namespace {

// These texts and the separator are the stored format: with other values here, bools already saved
// would read as the default and saved arrays would no longer split.
constexpr std::string_view trueText = "True";
constexpr std::string_view falseText = "False";
constexpr char separator = ',';

// None when the cipher refuses, and each such call logs the error, so callers need no report of
// their own.
std::optional<std::string> Seal(std::string_view text) {
    std::optional<std::string> sealed =
        cipher::Encrypt(text, BuildSettings::CipherKey(), BuildSettings::CipherVector());
    if (!sealed) {
        Log::Error(
            "This build has no 8-byte cipher key and vector (TOPFLOOR_CIPHER_KEY, TOPFLOOR_CIPHER_VECTOR), so "
            "nothing is stored enciphered");
    }
    return sealed;
}

// The reverse of Seal, but it adds no log: a failed read simply ends in the caller's fallback.
std::optional<std::string> Open(std::string_view base64) {
    return cipher::Decrypt(base64, BuildSettings::CipherKey(), BuildSettings::CipherVector());
}

/// Stores `text` as it is, or enciphered; without a cipher the enciphered form stores nothing.
void Put(std::string_view key, std::string_view text, bool normal) {
    if (normal) return Prefs::SetString(key, std::string(text));
    // When sealing fails, whatever was stored under the key before stays there; the new value is
    // dropped, not written plain.
    if (std::optional<std::string> sealed = Seal(text)) Prefs::SetString(key, std::move(*sealed));
}

/// The enciphered text under `key`, deciphered; none when it is missing or does not decipher.
std::optional<std::string> OpenStored(std::string_view key) {
    if (!Prefs::HasKey(key)) return std::nullopt;
    return Open(Prefs::GetString(key));
}

// Accepts a text only when the whole of it is one number in range. For an int, "12" gives 12,
// "12a" stops before its end and gives none, and "99999999999" overflows and gives none; an empty
// text or a leading space fails too.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || at != end) return std::nullopt;
    return value;
}

// Yields one piece more than there are separators, so empty pieces are kept: "a,,b" gives "a", ""
// and "b". An empty text gives one empty piece, which is why the callers test for empty before
// they split.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // With "10,20" the comma is found at 2, the piece is "10" and `start` becomes 3; the next
    // search finds nothing and the rest, "20", is added after the loop.
    for (std::size_t comma = text.find(separator); comma != std::string_view::npos;
         comma = text.find(separator, start)) {
        pieces.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    pieces.emplace_back(text.substr(start));
    return pieces;
}

template <class Number>
void PutNumbers(std::string_view key, const std::vector<Number>& values, bool normal) {
    // The elements 2.5 and 0.25 become "2.5,0.25"; an empty vector becomes an empty text, which
    // GetNumbers reads as an empty list.
    Put(key, fmt::format("{}", fmt::join(values, std::string(1, separator))), normal);
}

/// The numbers kept under `key`; empty when they are missing, empty, or do not decipher or parse.
template <class Number>
std::vector<Number> GetNumbers(std::string_view key, bool normal) {
    const std::optional<std::string> text = normal ? std::optional(Prefs::GetString(key)) : OpenStored(key);
    if (!text || text->empty()) return {};
    std::vector<Number> values;
    for (const std::string& piece : Split(*text)) {
        const std::optional<Number> value = Parse<Number>(piece);
        // One bad piece rejects the whole list, so "3,x,5" gives an empty list, not 3 and 5.
        // Positions in a returned list therefore match those that were stored.
        if (!value) return {};
        values.push_back(*value);
    }
    return values;
}

} // namespace

void SecurePrefs::SetString(std::string_view key, std::string_view value, bool normal) {
    Put(key, value, normal);
}

std::string SecurePrefs::GetString(std::string_view key, std::string_view defaultValue, bool normal) {
    if (normal) return Prefs::GetString(key, std::string(defaultValue));
    return OpenStored(key).value_or(std::string(defaultValue));
}

// The elements are joined without escaping, so they must hold no comma: "a,b" as one element would
// come back as two.
void SecurePrefs::SetStringArray(std::string_view key, const std::vector<std::string>& value, bool normal) {
    Put(key, fmt::format("{}", fmt::join(value, std::string(1, separator))), normal);
}

std::vector<std::string> SecurePrefs::GetStringArray(std::string_view key, const std::vector<std::string>& defaultValue,
                                                     bool normal) {
    const std::optional<std::string> text = normal ? std::optional(Prefs::GetString(key)) : OpenStored(key);
    // In the plain form `text` is always set, so HasKey is what tells a missing key, which gives
    // the default, from a stored empty text, which gives an empty array.
    if (!Prefs::HasKey(key) || !text) return defaultValue;
    if (text->empty()) return {};
    return Split(*text);
}

void SecurePrefs::SetInt(std::string_view key, int value, bool normal) {
    // A plain int goes in as a number, not as text; only the enciphered form needs the decimal
    // text.
    if (normal) return Prefs::SetInt(key, value);
    Put(key, fmt::format("{}", value), normal);
}

int SecurePrefs::GetInt(std::string_view key, int defaultValue, bool normal) {
    if (normal) return Prefs::GetInt(key, defaultValue);
    const std::optional<std::string> text = OpenStored(key);
    // The default covers three cases: no stored key, a text that does not decipher, and one that
    // is not wholly an int.
    return text ? Parse<int>(*text).value_or(defaultValue) : defaultValue;
}

void SecurePrefs::SetFloat(std::string_view key, float value, bool normal) {
    if (normal) return Prefs::SetFloat(key, value);
    // The "{}" format writes the shortest digits that read back as the same float, so no precision
    // is lost on the way through the text.
    Put(key, fmt::format("{}", value), normal);
}

float SecurePrefs::GetFloat(std::string_view key, float defaultValue, bool normal) {
    if (normal) return Prefs::GetFloat(key, defaultValue);
    const std::optional<std::string> text = OpenStored(key);
    return text ? Parse<float>(*text).value_or(defaultValue) : defaultValue;
}

void SecurePrefs::SetBool(std::string_view key, bool value, bool normal) {
    // Unlike the numbers, a bool is kept as text in the plain form as well.
    Put(key, value ? trueText : falseText, normal);
}

bool SecurePrefs::GetBool(std::string_view key, bool defaultValue, bool normal) {
    // The default is turned into text so that a missing key takes the same path as a stored value.
    // Other texts, such as "true" or "1", match neither constant and give the default.
    const std::string fallback(defaultValue ? trueText : falseText);
    const std::string text = normal ? Prefs::GetString(key, fallback) : OpenStored(key).value_or(fallback);
    if (text == trueText) return true;
    if (text == falseText) return false;
    return defaultValue;
}

void SecurePrefs::SetIntArray(std::string_view key, const std::vector<int>& value, bool normal) {
    PutNumbers(key, value, normal);
}

void SecurePrefs::SetIntList(std::string_view key, const std::vector<int>& value, bool normal) {
    PutNumbers(key, value, normal);
}

void SecurePrefs::SetFloatArray(std::string_view key, const std::vector<float>& value, bool normal) {
    PutNumbers(key, value, normal);
}

void SecurePrefs::SetFloatList(std::string_view key, const std::vector<float>& value, bool normal) {
    PutNumbers(key, value, normal);
}

std::vector<int> SecurePrefs::GetIntArray(std::string_view key, bool normal) {
    return GetNumbers<int>(key, normal);
}

std::vector<int> SecurePrefs::GetIntList(std::string_view key, bool normal) {
    return GetNumbers<int>(key, normal);
}

std::vector<float> SecurePrefs::GetFloatArray(std::string_view key, bool normal) {
    return GetNumbers<float>(key, normal);
}

std::vector<float> SecurePrefs::GetFloatList(std::string_view key, bool normal) {
    return GetNumbers<float>(key, normal);
}

bool SecurePrefs::HasKey(std::string_view key) {
    return Prefs::HasKey(key);
}

void SecurePrefs::DeleteKey(std::string_view key) {
    Prefs::DeleteKey(key);
}

// Reaches past the values written here: Prefs also holds keys that other classes set directly,
// such as the first-load flag of TutorialStepsSender.
void SecurePrefs::DeleteAll() {
    Prefs::DeleteAll();
}

// None of the setters calls this; a caller that wants the store saved at a given moment has to ask
// for it.
void SecurePrefs::Save() {
    Prefs::Save();
}

std::string SecurePrefs::encrypt(std::string_view s) {
    return Seal(s).value_or(std::string());
}

std::string SecurePrefs::decrypt(std::string_view s) {
    return Open(s).value_or(std::string());
}

} // namespace topfloor
