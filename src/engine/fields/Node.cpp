/*
 * Builds a tree of nodes from the events of yaml-cpp's parser and gives checked access to it.
 * Texts and nulls are added to the tree at once, while lists and maps wait on a stack until their
 * end event. Each finished node goes under the innermost open one, or becomes the result when none
 * is open. Complaints go through Fail, which throws a ContentError with the node's file, line and
 * key.
 */
#include "engine/fields/Node.h"

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

namespace topfloor {

/// Turns the parser's events into nodes.
class NodeBuilder : public YAML::EventHandler {
public:
    // The result gets the file's name at once, so that a text without any document still yields a
    // null node that can say where it came from.
    explicit NodeBuilder(const std::string& name) { result.file = file = std::make_shared<std::string>(name); }

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (std::exchange(started, true)) Begin(mark, Kind::Null).Fail("more than one document, or stray text");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(Begin(mark, Kind::Null), anchor); }

    // The tag is ignored and the scalar stays text, so the type that reads it later decides what
    // `12` or `true` means.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = Begin(mark, Kind::Text);
        node.text = text;
        Add(std::move(node), anchor);
    }

    // The anchored node is copied whole. The copy takes the key and line of the alias, so that a
    // complaint about it points to the place of use, while its children keep their own lines.
    // Anchors are recorded only once their node is complete, which is why an alias within its own
    // anchor finds nothing.
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Node place = Begin(mark, Kind::Null);
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) place.Fail("an alias inside its own anchor");
        Node copy = found->second;
        Count(copy, open.size());
        copy.key = place.key;
        copy.line = place.line;
        Add(std::move(copy), YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Begin(mark, Kind::List), anchor, {}});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Begin(mark, Kind::Map), anchor, {}});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    /// An empty node at `mark`, under the key that is being read.
    Node Begin(const YAML::Mark& mark, Node::Kind kind) {
        Node node;
        node.kind = kind;
        node.file = file;
        node.line = std::max(mark.line, 0) + 1;
        if (!open.empty()) {
            const Open& parent = open.back();
            // A value in a map takes the waiting key. An item of a list has none waiting and takes
            // the list's key, so both items of `onClick: [PlayClick, Close]` have the key
            // `onClick`.
            node.key = parent.key ? parent.key->text : parent.node.key;
            if (parent.key) node.line = parent.key->line;
        }
        Count(node, open.size());
        return node;
    }

    Node result;

private:
    using Kind = Node::Kind;

    /// Aliases of aliases could otherwise blow a few lines up beyond memory, and nesting beyond the stack.
    static constexpr std::size_t maxNodes = 500'000;
    static constexpr std::size_t maxDepth = 100;

    // A list or map whose end has not been reached.
    struct Open {
        Node node;
        YAML::anchor_t anchor;
        /// In a map, the key that waits for its value.
        std::optional<Node> key;
    };

    // Walks the children too, so that an alias is charged for all that it copies: ten aliases of a
    // 1000-node list add over 10,000. The throw at the depth limit also bounds this recursion.
    void Count(const Node& node, std::size_t depth) {
        if (++nodes > maxNodes || depth > maxDepth) node.Fail("the file is too large or too deeply nested");
        for (const Node& child : node.children) Count(child, depth + 1);
    }

    void Close() {
        // Taken off the stack first, so that Add sees the enclosing node as the parent and not the
        // closed node itself.
        Open closed = std::move(open.back());
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            result = std::move(node);
            return;
        }
        Open& parent = open.back();
        // In a map, nodes arrive in turn as key and value. For `leaf: oak` the first call keeps
        // `leaf` in parent.key; the second stores `oak`, which Begin has already put under `leaf`,
        // and clears the key for the next pair.
        if (parent.node.IsMap() && !parent.key) {
            if (!node.IsText()) node.Fail("a key must be a plain text");
            node.key = node.text;
            if (parent.node.Find(node.key)) node.Fail("this key is given twice");
            parent.key = std::move(node);
        } else {
            parent.node.children.push_back(std::move(node));
            parent.key.reset();
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, Node> anchors;
    std::size_t nodes = 0;
    bool started = false;
};

Node Node::Parse(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    NodeBuilder builder(file);
    try {
        YAML::Parser parser(stream);
        // Goes on after the first document so that a second one reaches OnDocumentStart and fails
        // there, rather than being silently dropped.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& exception) {
        // Begin supplies the key being read but also that key's line, so the line is set again to
        // where the parser stopped.
        Node place = builder.Begin(exception.mark, Kind::Null);
        place.line = std::max(exception.mark.line, 0) + 1;
        place.Fail(exception.msg);
    }
    return std::move(builder.result);
}

const std::string& Node::Text() const {
    if (!IsText()) Fail("expected a single value");
    return text;
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected keys with values");
    return children;
}

std::span<const Node> Node::OneOrMore() const {
    // For a single value the span points at this node itself, so it must not outlive the node.
    return IsList() || IsNull() ? Items() : std::span(this, 1);
}

const Node* Node::Find(std::string_view name) const {
    // Items of a list carry the list's key, so without this check a list could be searched as if
    // it were a map.
    if (!IsMap()) return nullptr;
    const auto found = std::ranges::find(children, name, &Node::key);
    return found == children.end() ? nullptr : &*found;
}

const Node& Node::At(std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail(fmt::format("'{}' is missing", name));
    return *found;
}

Node Node::WithText(std::string_view part) const {
    Node node;
    node.kind = Kind::Text;
    node.line = line;
    node.file = file;
    node.key = key;
    node.text = part;
    return node;
}

void Node::Fail(std::string_view complaint) const {
    // A node that was not made by a parse may have no file and shows `?`. An empty key, as at the
    // top of a file, is left out along with its colon.
    throw ContentError(fmt::format("{}:{}: {}{}{}", file ? *file : "?", line, key, key.empty() ? "" : ": ", complaint));
}

} // namespace topfloor
