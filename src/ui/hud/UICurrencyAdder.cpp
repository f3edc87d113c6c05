/*
 * Turns an income into a stream of pooled coins flying to the counter's mark. `AddCurrency` fixes
 * the ends of the path and the speed, starts `Launches`, and announces the whole income;
 * `Launches` then sends the coins off one by one through `Launch`. The path, the speed and the
 * pool index are shared by the launches, so a later income also steers coins of an earlier one
 * that have not yet left.
 */
#include "ui/hud/UICurrencyAdder.h"

#include "engine/core/Random.h"
#include "ui/hud/CoinPath.h"
#include "ui/rewards/RewardCurrencyBtn.h"

namespace topfloor {

Event<> UICurrencyAdder::UICurrencyFlew;
Event<int> UICurrencyAdder::UICurrencyAdd;

namespace {
constexpr float launchSpacing = 0.1f;
/// The coins leave from just in front of the start and arrive just behind the mark, as seen by the camera.
constexpr float depthShift = 0.2f;
/// Where along the way the curve bends, and how far it bows out sideways and towards the camera.
constexpr float bendShare = 0.3f;
constexpr float bendLeft = -1.4f;
constexpr float bendRight = 0.7f;
constexpr float bendLift = 1.4f;
constexpr float flightTime = 1.5f;
constexpr int spinLow = -720;
constexpr int spinHigh = 720;
} // namespace

void UICurrencyAdder::Describe(Fields<UICurrencyAdder>& fields) {
    fields.Require("gameCurrency", &UICurrencyAdder::gameCurrency);
    fields.Require("currencyTR", &UICurrencyAdder::currencyTR);
    fields.Add("kSpeed", &UICurrencyAdder::kSpeed);
}

void UICurrencyAdder::Start() {
    MakePool();
}

void UICurrencyAdder::OnEnable() {
    // Paired with the removal in `OnDisable`, so a disabled adder takes no reward income.
    RewardCurrencyBtn::AddRewardCurrency += {this, &UICurrencyAdder::AddCurencyDelegate};
}

void UICurrencyAdder::OnDisable() {
    RewardCurrencyBtn::AddRewardCurrency -= {this, &UICurrencyAdder::AddCurencyDelegate};
}

void UICurrencyAdder::MakePool() {
    FillCoinPool(currencyPool, gameCurrency, GetTransform(), poolSize);
}

void UICurrencyAdder::AddCurencyDelegate(int count, Vec3 position) {
    AddCurrency(count, position, 1);
}

void UICurrencyAdder::AddCurrency(int count, Vec3 position, float speed) {
    // Fills the pool here too, since an income can arrive before `Start` has run.
    MakePool();
    startPosition = position;
    points[0] = position - Vec3(0, 0, depthShift);
    points[2] = currencyTR->Position() + Vec3(0, 0, depthShift);
    // Replaces the value bound in `Describe`. It must be above zero, because the flight time is
    // divided by it.
    kSpeed = speed;
    // The pool limits the coins, not the income: a count of 25 flies 10 coins but still announces
    // 25. A count of zero or less flies none, and the event is raised all the same.
    const int coins = std::min(count, poolSize);
    if (coins > 0) StartRoutine(Launches(coins));
    UICurrencyAdd(count);
}

Routine UICurrencyAdder::Launches(int coins) {
    for (int i = 0; i < coins; ++i) {
        // Wraps round the pool: with `i0` at 7, five coins use the indexes 7, 8, 9, 0 and 1.
        Launch((i + i0) % poolSize);
        co_await Seconds(launchSpacing);
    }
    // The next income begins with the coins after these.
    i0 += coins;
}

void UICurrencyAdder::Launch(int index) {
    // The bend is drawn anew for each coin, so the coins of one income spread over different
    // curves between the same two ends.
    points[1] = CoinPathBend(points[0], points[2], bendShare, Random::Range(bendLeft, bendRight), bendLift);

    const Ref<SceneObject> coin = currencyPool[static_cast<std::size_t>(index)];
    Transform& place = coin->GetTransform();
    // Placed before it is switched on, so that a reused coin does not show where its last flight
    // ended.
    place.SetPosition(startPosition);
    coin->SetActive(true);
    const int spin = Random::Range(spinLow, spinHigh);
    // A speed of 2 halves the flight to 0.75 s. On landing the coin first tells the counters, then
    // goes inactive for its next use.
    FlyCoinAlongPath(place, {points.begin(), points.end()}, flightTime / kSpeed, spin).OnComplete({coin, [coin] {
                                                                                                       UICurrencyFlew();
                                                                                                       coin->SetActive(
                                                                                                           false);
                                                                                                   }});
}

} // namespace topfloor
