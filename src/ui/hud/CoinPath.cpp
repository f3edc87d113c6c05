#include "ui/hud/CoinPath.h"

#include "engine/scene/Transform.h"

namespace topfloor {

namespace {
constexpr int pathSubdivisions = 10;
} // namespace

Tween FlyCoinAlongPath(Transform& coin, std::vector<Vec3> path, float duration, int spinDegrees) {
    KillTweens(coin);
    const Vec3 turned = coin.LocalEulerAngles() + Vec3(0, static_cast<float>(spinDegrees), 0);
    coin.TweenLocalEulerAngles(turned, duration).SetEase(Ease::InSine);
    return coin.TweenPath(std::move(path), duration, pathSubdivisions).SetEase(Ease::InQuad);
}

} // namespace topfloor
