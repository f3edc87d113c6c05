#include "ui/rewards/UICurrencyAdder2.h"

#include "engine/core/Random.h"
#include "ui/hud/CoinPath.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {

namespace {
constexpr float launchSpacing = 0.1f;
/// The coins leave from just in front of the start, towards the camera.
constexpr float startLift = 0.2f;
/// Where along the way the curve bends, and how far it bows out sideways and towards the camera.
constexpr float bendShare = 0.3f;
constexpr float bendSpread = 25;
constexpr float bendLeft = -0.1f;
constexpr float bendRight = 0.05f;
constexpr float bendLift = 1;
constexpr float flightTime = 1.5f;
constexpr int spinLow = -200;
constexpr int spinHigh = 200;
} // namespace

void UICurrencyAdder2::Describe(Fields<UICurrencyAdder2>& fields) {
    fields.Require("flyingObj", &UICurrencyAdder2::flyingObj);
    fields.Require("currencyNode", &UICurrencyAdder2::currencyNode);
    fields.Add("kSpeed", &UICurrencyAdder2::kSpeed);
}

void UICurrencyAdder2::Start() {
    MakePool();
}

void UICurrencyAdder2::MakePool() {
    FillCoinPool(currencyPool, flyingObj, GetTransform(), poolSize);
}

void UICurrencyAdder2::AddCurrency(int count, Vec3 position, float speed) {
    MakePool();
    startPosition = position;
    points[0] = position - Vec3(0, 0, startLift);
    points[2] = currencyNode->GetDestinationPosition();
    kSpeed = speed;
    currencyNode->AddCurrency(count, poolSize, kSpeed);
    const int coins = std::min(count, poolSize);
    if (coins <= 0) return;
    ++incomes;
    coinsToLand = coins;
    countedByCoins = count < poolSize;
    StartRoutine(Launches(coins, incomes));
}

Routine UICurrencyAdder2::Launches(int coins, int income) {
    for (int i = 0; i < coins; ++i) {
        Launch((i + i0) % poolSize, income);
        co_await Seconds(launchSpacing);
    }
    // The next income begins with the coins after these.
    i0 += coins;
}

void UICurrencyAdder2::Launch(int index, int income) {
    points[1] =
        CoinPathBend(points[0], points[2], bendShare, bendSpread * Random::Range(bendLeft, bendRight), bendLift);

    const Ref<SceneObject> coin = currencyPool[static_cast<std::size_t>(index)];
    Transform& place = coin->GetTransform();
    KillTweens(place);
    coinIncome[static_cast<std::size_t>(index)] = income;
    place.SetPosition(startPosition);
    coin->SetActive(true);
    const int spin = Random::Range(spinLow, spinHigh);
    FlyCoinAlongPath(place, {points.begin(), points.end()}, flightTime / kSpeed, spin)
        .OnComplete({this, [this, index, income] { Landed(index, income); }});
}

void UICurrencyAdder2::Landed(int index, int income) {
    currencyPool[static_cast<std::size_t>(index)]->SetActive(false);
    // A coin of an earlier income still in the air was counted in when the latest income began.
    if (income != incomes) return;
    currencyNode->Flew();
    // A small income is counted in coin by coin; however incomes overlapped, its last coin leaves the number at the
    // balance. A large one is counted by the counter itself.
    if (--coinsToLand == 0 && countedByCoins) currencyNode->TextUpdate(false);
}

} // namespace topfloor
