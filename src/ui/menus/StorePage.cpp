/*
 * Passes the store address from the build settings to the platform's browser.
 */
#include "ui/menus/StorePage.h"

#include "engine/platform/Browser.h"
#include "sdk/BuildSettings.h"

namespace topfloor {

void OpenStorePage() {
    const std::string_view address = BuildSettings::StoreAddress();
    if (!address.empty()) Browser::Open(address);
}

} // namespace topfloor
