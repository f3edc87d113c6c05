/*
 * Turns text into Base64 of its DES-CBC encryption and back. Encrypt converts the text to UTF-16
 * little-endian, runs the cipher and encodes the result; Decrypt takes the same steps in reverse.
 * Both share Run, which differs only in its direction flag, and a step that fails makes the whole
 * call answer with none.
 */
#include "engine/storage/Cipher.h"

#include <memory>
#include <vector>

#include <openssl/evp.h>
#include <openssl/provider.h>

namespace topfloor::cipher {
namespace {

using Bytes = std::vector<unsigned char>;

/// DES lives among the library's older ciphers, which are loaded once, beside the default ones, and let go as the
/// program ends, before the library cleans up after itself.
class OldCiphers {
public:
    // Loading any provider by hand stops OpenSSL from loading its default one by itself, so that
    // one is asked for too.
    OldCiphers() : legacy(OSSL_PROVIDER_load(nullptr, "legacy")), standard(OSSL_PROVIDER_load(nullptr, "default")) {}
    ~OldCiphers() {
        // Either may be null when its load failed. They are let go in the reverse order of
        // loading.
        if (standard) OSSL_PROVIDER_unload(standard);
        if (legacy) OSSL_PROVIDER_unload(legacy);
    }
    OldCiphers(const OldCiphers&) = delete;
    OldCiphers& operator=(const OldCiphers&) = delete;

    bool Loaded() const { return legacy && standard; }

private:
    OSSL_PROVIDER* legacy;
    OSSL_PROVIDER* standard;
};

bool LoadOldCiphers() {
    // Built on the first call and shared by later ones. A load that failed is not tried again.
    static const OldCiphers ciphers;
    return ciphers.Loaded();
}

/// Appends `code` as UTF-16 little-endian.
void PutUtf16(Bytes& out, char32_t code) {
    const auto unit = [&out](unsigned value) {
        out.push_back(static_cast<unsigned char>(value & 0xff));
        out.push_back(static_cast<unsigned char>(value >> 8));
    };
    if (code >= 0x10000) {
        // Codes beyond 16 bits become a surrogate pair of 10 bits each. U+1F600 leaves 0xf600,
        // which splits into 0x3d and 0x200 and gives d83d de00.
        code -= 0x10000;
        unit(0xd800 + (code >> 10));
        unit(0xdc00 + (code & 0x3ff));
    } else {
        unit(code);
    }
}

/// The text's UTF-16 little-endian bytes; a broken sequence becomes the replacement character.
Bytes ToUtf16(std::string_view text) {
    Bytes out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits tell the length of the sequence. A byte that cannot begin one,
        // such as a stray continuation byte, gets 0 and counts as broken.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xe ? 3 : lead >> 3 == 0x1e ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1f : length == 3 ? lead & 0x0f : lead & 0x07;
        bool whole = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            whole = next >> 6 == 0x2;
            code = (code << 6) | (next & 0x3f);
        }
        PutUtf16(out, whole ? code : U'\uFFFD');
        // After a broken sequence only one byte is skipped, so a good character right behind it
        // survives: c3 41 gives the replacement character and then "A".
        i += whole ? static_cast<std::size_t>(length) : 1;
    }
    return out;
}

void PutUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // Six bits go in each following byte and the rest in the lead: U+00E9 becomes c3 a9.
        out += static_cast<char>(0xc0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xe0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (code & 0x3f));
    }
}

/// The UTF-8 text of UTF-16 little-endian bytes; none for an odd length or a lone surrogate.
std::optional<std::string> FromUtf16(const Bytes& bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        char32_t code = bytes[i] | (bytes[i + 1] << 8);
        // A low surrogate is valid only behind a high one, and those are consumed in pairs below.
        if (code >= 0xdc00 && code < 0xe000) return std::nullopt;
        if (code >= 0xd800 && code < 0xdc00) {
            if (i + 3 >= bytes.size()) return std::nullopt;
            const char32_t low = bytes[i + 2] | (bytes[i + 3] << 8);
            if (low < 0xdc00 || low >= 0xe000) return std::nullopt;
            // Undoes the split made in PutUtf16: d83d de00 gives 0x10000 + 0xf400 + 0x200 =
            // 0x1f600.
            code = 0x10000 + ((code - 0xd800) << 10) + (low - 0xdc00);
            i += 2;
        }
        PutUtf8(out, code);
    }
    return out;
}

/// Runs the cipher one way over `input`; none when the library refuses it (a wrong padding, for one).
std::optional<Bytes> Run(const Bytes& input, std::string_view key, std::string_view vector, bool encrypt) {
    // The library gets bare pointers to the key and the vector and cannot tell their lengths, so
    // both are checked here. A DES key is as long as a DES block, so one constant serves for both.
    if (key.size() != keySize || vector.size() != keySize || !LoadOldCiphers()) return std::nullopt;
    const std::unique_ptr<EVP_CIPHER, decltype(&EVP_CIPHER_free)> des(EVP_CIPHER_fetch(nullptr, "DES-CBC", nullptr),
                                                                      &EVP_CIPHER_free);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    if (!des || !context) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    const auto* vectorBytes = reinterpret_cast<const unsigned char*>(vector.data());
    if (EVP_CipherInit_ex2(context.get(), des.get(), keyBytes, vectorBytes, encrypt ? 1 : 0, nullptr) != 1) {
        return std::nullopt;
    }
    // Padding always adds between one byte and a whole block, so the output may outgrow the input:
    // 10 bytes become 16, and 16 become 24.
    Bytes output(input.size() + keySize);
    int written = 0;
    int last = 0;
    // The final call writes behind what the first one wrote, so it relies on `written` being set
    // by then. On the way back it is also the call that checks the padding.
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1) {
        return std::nullopt;
    }
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

} // namespace

std::optional<std::string> Encrypt(std::string_view text, std::string_view key, std::string_view vector) {
    const std::optional<Bytes> sealed = Run(ToUtf16(text), key, vector, true);
    if (!sealed) return std::nullopt;
    // Four characters stand for each three bytes or part of them, so 16 bytes take 24.
    // EVP_EncodeBlock also writes a closing zero, which falls on the string's own terminator.
    std::string base64(4 * ((sealed->size() + 2) / 3), '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(base64.data()), sealed->data(),
                                       static_cast<int>(sealed->size()));
    base64.resize(static_cast<std::size_t>(length));
    return base64;
}

std::optional<std::string> Decrypt(std::string_view base64, std::string_view key, std::string_view vector) {
    // Base64 comes in whole groups of four, of which the last may be padded with up to two '='.
    if (base64.empty() || base64.size() % 4 != 0) return std::nullopt;
    Bytes sealed(base64.size() / 4 * 3);
    const int length = EVP_DecodeBlock(sealed.data(), reinterpret_cast<const unsigned char*>(base64.data()),
                                       static_cast<int>(base64.size()));
    if (length < 0) return std::nullopt;
    std::size_t size = static_cast<std::size_t>(length);
    // EVP_DecodeBlock counts padding as zero bytes. For 24 characters ending in "==" it reports
    // 18, and taking one off for each '=' leaves the 16 that were encrypted.
    for (std::size_t i = base64.size(); i > 0 && base64[i - 1] == '='; --i) --size;
    sealed.resize(size);
    const std::optional<Bytes> open = Run(sealed, key, vector, false);
    if (!open) return std::nullopt;
    // Bytes that pass the padding check may still be no valid UTF-16, and then the answer is none
    // as well.
    return FromUtf16(*open);
}

} // namespace topfloor::cipher
