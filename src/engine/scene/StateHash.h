#pragma once

#include <cstdint>

namespace topfloor {

/// A fingerprint of every loaded object: its name, whether it is switched on, and its world pose, bit for bit. Two
/// runs that played the same game give the same number, and runs that drifted apart almost surely do not.
std::uint64_t StateHash();

} // namespace topfloor
