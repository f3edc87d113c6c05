#pragma once

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Service.h"
#include "engine/fields/Node.h"

namespace topfloor {

/// The files under content/. Paths are relative to it, and cannot lead out of it.
class ContentFiles : public Service {
public:
    ContentFiles();

    bool Exists(std::string_view file) const;
    /// A file's bytes; none when there is no such file.
    std::optional<std::string> Read(std::string_view file) const;
    /// The YAML file at a path without its extension, parsed on first use; null when there is no such file.
    const Node* FindDocument(const std::string& path);
    /// Takes YAML text made in code as the document at a path without its extension, for a scene that no file holds,
    /// such as a floor that a tool lays out. It stands in for any file at that path from then on.
    void AddDocument(const std::string& path, const std::string& text);
    /// The files with that extension in a folder and below it, sorted, without the folder and the extension.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".yaml") const;

    /// The value under a key of game.yaml; null when it is not there.
    const Node* GameSetting(std::string_view key);
    /// The path of the scene that a path or a bare name stands for.
    std::optional<std::string> FindScene(std::string_view name) const;
    /// The scenes that have a build index, in its order.
    std::vector<std::string> IndexedScenes();

private:
    std::filesystem::path root;
    std::map<std::string, Node> documents;
};

/// The text resource of that name in content/tables; none when there is none such.
std::optional<std::string> LoadText(std::string_view name);

} // namespace topfloor
