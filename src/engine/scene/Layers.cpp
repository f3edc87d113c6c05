/*
 * Turns the layer names in the game settings into indexes and bit masks. A name's place in the
 * list is its layer number, so reordering the setting renumbers the layers.
 */
#include "engine/scene/Layers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/content/ContentFiles.h"

namespace topfloor {

Layers::Layers() {
    const Node* listed = Use<ContentFiles>().GameSetting("layers");
    if (!listed) return;
    if (listed->Items().size() > count) listed->Fail(fmt::format("there can be at most {} layers", count));
    names.clear();
    for (const Node& name : listed->Items()) names.push_back(name.Text());
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto& names = Use<Layers>().names;
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<int>(found - names.begin());
}

int Layers::Index(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw std::invalid_argument(fmt::format("unknown layer '{}'", name));
}

int Layers::Read(const Node& node) {
    if (const auto layer = Find(node.Text())) return *layer;
    node.Fail(fmt::format("unknown layer '{}'", node.Text()));
}

void ReadPlain(const Node& node, LayerMask& mask) {
    // The exception is itself read as a mask, so `{except: all}` gives no layers at all.
    if (node.IsMap()) {
        ReadPlain(node.At("except"), mask);
        // Layers without a name are flipped as well: excepting layer 0 alone gives 0xFFFFFFFE.
        mask = ~mask;
    } else if (node.IsText() && node.Text() == "all") {
        mask = LayerMask::All();
    } else {
        // Emptied first, since the names are added to what the mask holds.
        mask = {};
        for (const Node& name : node.OneOrMore()) mask = mask | LayerMask::Only(Layers::Read(name));
    }
}

} // namespace topfloor
