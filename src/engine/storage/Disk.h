#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace topfloor {

/// A file's bytes; none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Replaces files so that a crash, a power cut or an error at any step leaves them whole: either old or new.
class Disk {
public:
    virtual ~Disk() = default;

    /// Throws std::system_error when it fails.
    void Replace(const std::filesystem::path& file, std::string_view bytes);

protected:
    // The system calls, which answer as those do. Tests make them fail.
    virtual int Open(const char* path, int flags);
    virtual long Write(int descriptor, std::string_view bytes);
    virtual int Sync(int descriptor);
    virtual int Close(int descriptor);
    virtual int Rename(const char* from, const char* to);

private:
    /// Opens a file or a folder, writes the bytes if there are any, and has the system put it on the disk.
    void WriteThrough(const std::filesystem::path& path, int flags, std::string_view bytes);
};

} // namespace topfloor
