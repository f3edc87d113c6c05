/*
 * Builds one CSV export link per sheet by appending the sheet's number to the base address, which
 * must therefore come without a trailing slash or query.
 */
#include "ai/tuning/AdaptiveModeGoogleDocLinks.h"

namespace topfloor {

void AdaptiveModeGoogleDocLinks::Describe(Fields<AdaptiveModeGoogleDocLinks>& fields) {
    fields.Add("baseURL", &AdaptiveModeGoogleDocLinks::baseURL);
    fields.Add("sheets", &AdaptiveModeGoogleDocLinks::sheets);
}

std::vector<std::string> AdaptiveModeGoogleDocLinks::GetURLList() const {
    std::vector<std::string> links;
    for (const int sheet : sheets) links.push_back(baseURL + "/export?format=csv&gid=" + std::to_string(sheet));
    return links;
}

} // namespace topfloor
