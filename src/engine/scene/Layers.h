#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace topfloor {

class Node;

/// The names of the 32 layers that objects can be on, from `layers` in content/game.yaml.
class Layers : public Service {
public:
    static constexpr int count = 32;

    Layers();

    static std::optional<int> Find(std::string_view name);
    /// For a name that the code relies on: throws when there is no such layer.
    static int Index(std::string_view name);
    /// The layer that content names.
    static int Read(const Node& node);

private:
    std::vector<std::string> names{"Default"};
};

/// A set of layers.
struct LayerMask {
    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < Layers::count ? 1u << layer : 0}; }
    /// Throws when there is no such layer.
    static LayerMask Only(std::string_view name) { return Only(Layers::Index(name)); }

    constexpr bool Includes(int layer) const { return (bits & Only(layer).bits) != 0; }

    friend constexpr bool operator==(LayerMask, LayerMask) = default;
    friend constexpr LayerMask operator|(LayerMask a, LayerMask b) { return {a.bits | b.bits}; }
    friend constexpr LayerMask operator&(LayerMask a, LayerMask b) { return {a.bits & b.bits}; }
    friend constexpr LayerMask operator~(LayerMask a) { return {~a.bits}; }

    std::uint32_t bits = 0;
};

/// A layer's name, a list of names, `all`, or `{except: names}`.
void ReadPlain(const Node& node, LayerMask& mask);

} // namespace topfloor
