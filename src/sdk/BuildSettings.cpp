/*
 * Returns the values that the build defines as TOPFLOOR_ macros, so a change to one takes effect
 * only after compiling again.
 */
#include "sdk/BuildSettings.h"

namespace topfloor {

std::string_view BuildSettings::SdkApplicationKey() {
    return TOPFLOOR_SDK_APPLICATION_KEY;
}

std::string_view BuildSettings::StoreAddress() {
    return TOPFLOOR_STORE_ADDRESS;
}

std::string_view BuildSettings::CipherKey() {
    return TOPFLOOR_CIPHER_KEY;
}

std::string_view BuildSettings::CipherVector() {
    return TOPFLOOR_CIPHER_VECTOR;
}

} // namespace topfloor
