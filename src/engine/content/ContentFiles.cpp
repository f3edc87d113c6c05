/*
 * Looks up and reads the files of the content directory and keeps parsed YAML documents by their
 * path without the extension. File access by path goes through Exists, which refuses paths that
 * leave the directory, and then Read. FindDocument adds parsing and the store, which AddDocument
 * can also fill from text. The scene lookups build on that store and on List.
 */
#include "engine/content/ContentFiles.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/Application.h"
#include "engine/storage/Disk.h"

namespace topfloor {

namespace fs = std::filesystem;

ContentFiles::ContentFiles() : root(Application::Settings().contentDirectory) {}

bool ContentFiles::Exists(std::string_view file) const {
    const fs::path path(file);
    // An absolute path would replace the root when joined to it. Whole path parts are compared
    // with "..", so a name such as a..b is still allowed.
    if (path.is_absolute() || std::find(path.begin(), path.end(), "..") != path.end()) return false;
    std::error_code ignored;
    return fs::is_regular_file(root / path, ignored);
}

std::optional<std::string> ContentFiles::Read(std::string_view file) const {
    if (!Exists(file)) return std::nullopt;
    std::optional<std::string> bytes = ReadFile(root / file);
    // A missing file is an ordinary answer, but one that exists and cannot be read is an error.
    if (!bytes) throw ContentError(fmt::format("{}: the file cannot be read", file));
    return bytes;
}

const Node* ContentFiles::FindDocument(const std::string& path) {
    // The map does not move its nodes, so returned pointers survive later additions. A missing
    // file is not remembered and is looked for again on each call.
    if (const auto known = documents.find(path); known != documents.end()) return &known->second;
    const std::string file = path + ".yaml";
    const std::optional<std::string> text = Read(file);
    return text ? &documents.emplace(path, Node::Parse(*text, file)).first->second : nullptr;
}

void ContentFiles::AddDocument(const std::string& path, const std::string& text) {
    documents.insert_or_assign(path, Node::Parse(text, path + ".yaml"));
}

std::vector<std::string> ContentFiles::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> names;
    std::error_code noSuchFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder, noSuchFolder)) {
        if (entry.path().extension() != extension) continue;
        names.push_back(entry.path().lexically_relative(root / folder).replace_extension().generic_string());
    }
    std::ranges::sort(names);
    return names;
}

const Node* ContentFiles::GameSetting(std::string_view key) {
    const Node* game = FindDocument("game");
    return game ? game->Find(key) : nullptr;
}

std::optional<std::string> ContentFiles::FindScene(std::string_view name) const {
    // Documents added from code may have no file, so the store is asked first, by full path only.
    if (documents.contains(std::string(name)) && (name.starts_with("scenes/") || name.starts_with("levels/"))) {
        return std::string(name);
    }
    for (const std::string_view folder : {"scenes", "levels"}) {
        const std::string prefix = fmt::format("{}/", folder);
        if (name.starts_with(prefix) && Exists(fmt::format("{}.yaml", name))) return std::string(name);
        for (const std::string& path : List(folder)) {
            // A bare name may lie in a subfolder. The list is sorted and the first match wins: for
            // b, a/b comes before b. Everything in scenes is tried before levels.
            if (path == name || path.ends_with(fmt::format("/{}", name))) return prefix + path;
        }
    }
    return std::nullopt;
}

std::vector<std::string> ContentFiles::IndexedScenes() {
    std::vector<std::string> paths;
    if (const Node* listed = GameSetting("scenes")) {
        for (const Node& scene : listed->Items()) {
            const std::optional<std::string> path = FindScene(scene.Text());
            // Skipping an unknown scene would shift the index of those after it.
            if (!path) scene.Fail(fmt::format("there is no scene '{}'", scene.Text()));
            paths.push_back(*path);
        }
    }
    return paths;
}

std::optional<std::string> LoadText(std::string_view name) {
    return Use<ContentFiles>().Read(fmt::format("tables/{}.csv", name));
}

} // namespace topfloor
