#pragma once

#include <vector>

#include "engine/fields/Fields.h"
#include "engine/math/Vector.h"

namespace topfloor {

class Rigidbody;
class Transform;

/// Coins that a prop or a hostage holds and throws out all at once: made hidden in advance, then scattered.
struct MoneyDrop {
    static void Describe(Fields<MoneyDrop>& fields);

    /// Makes `LootAmount` hidden coins a little above `position`, under `parent`, after destroying any made before.
    /// Only every `lootValueEveryN`-th coin keeps the template's worth, starting with the first; 0 keeps them all.
    void InstantiateCoins(Vec3 position, const Ref<Transform>& parent);
    /// Shows the coins, takes them out of their holder and throws them up and out. Makes them at `position` first when
    /// their number is not `LootAmount`.
    void DropMoney(Vec3 position);

    int lootValueEveryN = 0;
    float lootDropSpread = 3;
    Ref<Rigidbody> lootTemplate;
    std::vector<Ref<Rigidbody>> lootRBs;
    int LootAmount = 0;
};

/// Whether coin `index` of a set carries gold: with an interval of 0 every one does, else every `interval`-th.
inline bool IsValuedCoin(int index, int interval) {
    return interval == 0 || index % interval == 0;
}

/// Throws a coin up and out, spinning: its velocity is h × (r1 + 0.2) × `spread` + up × `spread` × (0.6 + 0.2 × r2),
/// with h a random point of the unit disc laid on the floor.
void ThrowCoin(Rigidbody& coin, float spread);

} // namespace topfloor
