#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace topfloor {

/// A fault in a content file. Its text reads "file:line: key: what is wrong".
class ContentError : public std::runtime_error {
    using runtime_error::runtime_error;
};

/// One value of a content file, which knows where it was written. Asking it for the wrong kind throws a ContentError.
class Node {
public:
    /// Parses YAML text; `file` is the name to use in errors.
    static Node Parse(const std::string& text, const std::string& file);

    bool IsNull() const { return kind == Kind::Null; }
    bool IsText() const { return kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The key that this stands under; for an item of a list, the list's key.
    const std::string& Key() const { return key; }
    const std::string& Text() const;
    /// The items of a list, or the values of a map in the order written. Null counts as empty.
    std::span<const Node> Items() const;
    std::span<const Node> Entries() const;
    /// The items of a list; any other value stands for a list of one.
    std::span<const Node> OneOrMore() const;

    /// The value under `name`, or null when this is no map or lacks it.
    const Node* Find(std::string_view name) const;
    /// The value under `name`, which must be there.
    const Node& At(std::string_view name) const;

    /// A text at this node's place, for reading a part of what was written here as a value of its own.
    Node WithText(std::string_view part) const;
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    friend class NodeBuilder;

    enum class Kind { Null, Text, List, Map };

    Kind kind = Kind::Null;
    int line = 1;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<Node> children;
};

/// Runs a step of loading. What it throws becomes a ContentError at `node`, unless it is one already.
template <class Step>
void BlameOn(const Node& node, Step step) {
    try {
        step();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& exception) {
        node.Fail(exception.what());
    }
}

} // namespace topfloor
