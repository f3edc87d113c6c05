/*
 * Reads whole files, and replaces one by writing and syncing a draft beside it, renaming that over
 * it and syncing the folder, with failures of those calls thrown as std::system_error.
 */
#include "engine/storage/Disk.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace topfloor {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void Fail(int error, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), path.string());
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code ignored;
    // A folder can be opened as a stream too, so it is turned away here. An empty file still gives
    // an empty string, not none.
    if (!fs::is_regular_file(file, ignored)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void Disk::Replace(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".tmp";
    try {
        // The sync must come before the rename, or a power cut could leave the new name on missing
        // bytes.
        WriteThrough(draft, O_WRONLY | O_CREAT | O_TRUNC, bytes);
        if (Rename(draft.c_str(), file.c_str()) != 0) Fail(errno, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    // The new name is safe only once the folder is.
    WriteThrough(file.parent_path(), O_RDONLY | O_DIRECTORY, {});
}

void Disk::WriteThrough(const fs::path& path, int flags, std::string_view bytes) {
    const int descriptor = Open(path.c_str(), flags | O_CLOEXEC);
    if (descriptor < 0) Fail(errno, path);

    int error = 0;
    while (!bytes.empty() && error == 0) {
        const long written = Write(descriptor, bytes);
        // A write may take only part: of 10 bytes with 6 taken, the last 4 go round again.
        if (written > 0) bytes.remove_prefix(written);
        if (written == 0) error = ENOSPC;
        if (written < 0 && errno != EINTR) error = errno;
    }
    // EINVAL only says that this file system has no syncing.
    if (error == 0 && Sync(descriptor) != 0 && errno != EINVAL) error = errno;
    // The descriptor is closed after an error too, and the first error is the one reported.
    if (Close(descriptor) != 0 && error == 0) error = errno;
    if (error != 0) Fail(error, path);
}

int Disk::Open(const char* path, int flags) {
    return open(path, flags, 0666);
}

long Disk::Write(int descriptor, std::string_view bytes) {
    return write(descriptor, bytes.data(), bytes.size());
}

int Disk::Sync(int descriptor) {
    return fsync(descriptor);
}

int Disk::Close(int descriptor) {
    return close(descriptor);
}

int Disk::Rename(const char* from, const char* to) {
    return rename(from, to);
}

} // namespace topfloor
