#pragma once

#include <string_view>

namespace topfloor {

/// Values that a build is made with rather than written in the code: each is a CMake cache variable, empty unless the
/// build sets it, so that no key is ever kept in the sources.
struct BuildSettings {
    /// The key that the publisher's SDK initialises with (TOPFLOOR_SDK_APPLICATION_KEY).
    static std::string_view SdkApplicationKey();
    /// The address of the game's page in the store, which the rate button opens (TOPFLOOR_STORE_ADDRESS).
    static std::string_view StoreAddress();
    /// The 8-byte key and initialisation vector of the saved texts' cipher (TOPFLOOR_CIPHER_KEY,
    /// TOPFLOOR_CIPHER_VECTOR).
    static std::string_view CipherKey();
    static std::string_view CipherVector();
};

} // namespace topfloor
