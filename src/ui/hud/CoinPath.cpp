/*
 * Three free functions that keep no state of their own: the caller owns the pool, and the copies
 * put in it start inactive, so one has to be activated before its flight can be seen.
 */
#include "ui/hud/CoinPath.h"

#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace topfloor {

namespace {
constexpr int pathSubdivisions = 10;
} // namespace

void FillCoinPool(std::vector<Ref<SceneObject>>& pool, const Ref<SceneObject>& coin, Transform& parent, int size) {
    if (!pool.empty()) return;
    for (int i = 0; i < size; ++i) {
        const Ref<SceneObject> copy = Instantiate(coin, {.parent = Ref<Transform>(&parent)});
        copy->SetActive(false);
        pool.push_back(copy);
    }
}

Vec3 CoinPathBend(Vec3 start, Vec3 end, float share, float sideways, float lift) {
    // Along x, a start of 0, an end of 10, a share of 0.5 and 2 sideways give 0 + 5 + 2 = 7.
    Vec3 bend = start + share * (end - start);
    bend.x += sideways;
    bend.z -= lift;
    return bend;
}

Tween FlyCoinAlongPath(Transform& coin, std::vector<Vec3> path, float duration, int spinDegrees) {
    // Must come before the new tweens, which it would otherwise kill too; it stops what is left of
    // a reused coin's last flight.
    KillTweens(coin);
    const Vec3 turned = coin.LocalEulerAngles() + Vec3(0, static_cast<float>(spinDegrees), 0);
    coin.TweenLocalEulerAngles(turned, duration).SetEase(Ease::InSine);
    return coin.TweenPath(std::move(path), duration, pathSubdivisions).SetEase(Ease::InQuad);
}

} // namespace topfloor
