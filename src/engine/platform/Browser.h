#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

#include "engine/core/Service.h"

namespace topfloor {

/// Opens web pages, such as the game's page in the store, with the desktop's own opener.
///
/// Only a plain http or https address gets through, and it reaches the opener as one argument, never through a shell.
class Browser : public Service {
public:
    ~Browser() override;

    /// Answers whether the address was handed on. A refused one is logged as a warning.
    static bool Open(std::string_view address);
    /// Whether Open would take the address.
    static bool IsWebAddress(std::string_view address);
    /// The program that opens an address; found on the path unless it holds a slash.
    static void SetOpener(std::string program) { Use<Browser>().opener = std::move(program); }

    void Step(Phase phase) override;

private:
    /// Collects the openers that have finished, so that none lingers as a zombie.
    void Reap();

    std::string opener = "xdg-open";
    std::vector<pid_t> children;
};

} // namespace topfloor
