#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/fields/Node.h"

namespace topfloor {

/// What a reference field can point to.
struct RefTarget {
    /// For errors: "a Door".
    std::string description;
    std::function<bool(Object&)> accepts;
    /// For an asset: the folder of content/ that names are looked up in, and the class to make when none is written.
    std::string_view assetFolder{};
    const ClassInfo* assetClass = nullptr;
};

/// Turns what content writes for a reference into the object. Field lists know nothing else of scenes and files.
class Reader {
public:
    virtual ~Reader() = default;

    /// The object meant, which the target accepts; null only for a field that is to stay empty.
    virtual Object* Resolve(const Node& node, const RefTarget& target) = 0;

    /// Set once a reference has been left empty until another scene is there. The fields are then read again.
    bool awaitsOtherScene = false;
    /// On while reading over values that a template gave.
    bool overriding = false;
};

} // namespace topfloor
