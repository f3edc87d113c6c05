#pragma once

#include "engine/fields/Fields.h"

namespace topfloor {

/// How many coins a generator lays out, and which carry gold.
struct MoneyGenerationInfo {
    static void Describe(Fields<MoneyGenerationInfo>& fields);

    int count = 0;
    int valueOfEach = 1;
    /// Every how many coins one carries gold; 0 makes every coin count.
    int valueInterval = 0;
};

/// Lays coins out in a level.
class IMoneyGenerator {
public:
    virtual ~IMoneyGenerator() = default;
    virtual void Generate(MoneyGenerationInfo info) = 0;
};

} // namespace topfloor
