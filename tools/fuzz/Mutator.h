#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace topfloor {

/// The kinds of text that the mutator knows the shape of, beyond bytes and lines.
enum class TextKind { Json, Yaml, Csv };

/// Damages a text as a careless editor, a broken disk or a hostile sender would: truncations, flipped bits, lost and
/// repeated lines, values of the wrong type, huge and negative numbers, deep nesting, repeated and unknown keys. The
/// same seed always damages the same text the same way.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random(seed) {}

    /// One to three damages at once.
    std::string Mutate(const std::string& text, TextKind kind);

private:
    std::string Once(const std::string& text, TextKind kind);
    std::string MutateJson(const std::string& text);
    int Below(int count) { return std::uniform_int_distribution<int>(0, std::max(count, 1) - 1)(random); }
    bool Chance(double odds) { return std::bernoulli_distribution(odds)(random); }
    std::string ExtremeNumber();
    std::string WrongType(TextKind kind);

    std::mt19937_64 random;
};

} // namespace topfloor
