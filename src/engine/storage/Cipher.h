#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace topfloor {

/// The cipher of texts kept in the preference store: the text's UTF-16 little-endian bytes, enciphered with DES in CBC
/// mode with PKCS#7 padding, written as Base64. The key and the initialisation vector are 8 bytes each.
namespace cipher {

constexpr std::size_t keySize = 8;

/// The enciphered form of a UTF-8 text; none when the key or the vector is not 8 bytes long.
std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view vector);
/// The UTF-8 text back; none when the key or the vector is not 8 bytes long, or when `base64` is not a text that this
/// key and vector enciphered.
std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view vector);

} // namespace cipher
} // namespace topfloor
