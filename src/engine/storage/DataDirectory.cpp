/*
 * Makes the folder that holds the player's files and keeps an exclusive lock on it while the
 * service lives, so that a second copy of the game stops with an error.
 */
#include "engine/storage/DataDirectory.h"

#include <cstring>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Application.h"

namespace topfloor {

std::filesystem::path DataDirectory::Usual() {
    const std::unique_ptr<char, void (*)(void*)> found(SDL_GetPrefPath("", "TopFloor"), SDL_free);
    if (!found) throw std::runtime_error(fmt::format("there is no folder for saved games: {}", SDL_GetError()));
    return found.get();
}

DataDirectory::DataDirectory() : path(Application::Settings().dataDirectory) {
    // A failure here is kept, not thrown, because only the open decides. It explains more, such as
    // a refused permission where open would just find no folder.
    std::error_code problem;
    std::filesystem::create_directories(path, problem);
    descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        throw std::runtime_error(fmt::format("{} cannot hold saved games: {}", path.string(),
                                             problem ? problem.message() : std::strerror(errno)));
    }

    // The system lets go of the lock when the process ends, however it ends. Where it has no locks, we do without.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(descriptor);
        throw std::runtime_error(fmt::format("another copy of the game is using {}", path.string()));
    }
}

DataDirectory::~DataDirectory() {
    close(descriptor);
}

} // namespace topfloor
