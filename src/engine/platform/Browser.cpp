#include "engine/platform/Browser.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace topfloor {
namespace {

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

/// The characters that an address may hold as it stands; anything else must come percent-encoded. Quotes are left
/// out too, although they are legal, because the opener is often a script of its own.
bool IsAddressCharacter(char c) {
    if (std::isalnum(static_cast<unsigned char>(c))) return true;
    return std::strchr("-._~:/?#[]@!$&()*+,;=%", c) != nullptr && c != '\0';
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char wanted, char given) {
               return std::tolower(static_cast<unsigned char>(given)) == wanted;
           });
}

} // namespace

// A page still opening at exit is left to finish; the system takes over the child.
Browser::~Browser() {
    Reap();
}

bool Browser::IsWebAddress(std::string_view address) {
    std::string_view rest;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(address, scheme)) rest = address.substr(scheme.size());
    }
    if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') return false;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        if (!IsAddressCharacter(rest[i])) return false;
        if (rest[i] == '%' && (i + 2 >= rest.size() || !IsHex(rest[i + 1]) || !IsHex(rest[i + 2]))) return false;
    }
    return true;
}

bool Browser::Open(std::string_view address) {
    Browser& browser = Use<Browser>();
    browser.Reap();
    if (!IsWebAddress(address)) {
        Log::Warning("Refused to open \"{}\": only plain http and https addresses are opened", address);
        return false;
    }
    std::string program = browser.opener;
    std::string argument(address);
    std::vector<char*> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::Warning("Could not open {}: {} would not start ({})", address, program, std::strerror(failure));
        return false;
    }
    browser.children.push_back(child);
    return true;
}

void Browser::Step(Phase phase) {
    if (phase == Phase::Saving && !children.empty()) Reap();
}

void Browser::Reap() {
    std::erase_if(children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

} // namespace topfloor
