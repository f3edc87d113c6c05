#include "ui/rewards/UICurrencyAdder2D.h"

#include "economy/AudioPack.h"
#include "engine/core/Random.h"
#include "ui/hud/CoinPath.h"
#include "ui/hud/UICurrencyNode2.h"
#include "ui/menus/MenuFx.h"

namespace topfloor {

namespace {
constexpr float launchSpacing = 0.02f;
/// The coin has grown to full size a little before it stops scattering.
constexpr float growShare = 0.7f;
/// Flights into the counter differ by up to a tenth, so that the coins arrive as a trickle.
constexpr float flyInBase = 0.95f;
constexpr float flyInSpread = 0.1f;
} // namespace

void UICurrencyAdder2D::Describe(Fields<UICurrencyAdder2D>& fields) {
    fields.Require("flyingObj", &UICurrencyAdder2D::flyingObj);
    fields.Require("currencyNode", &UICurrencyAdder2D::currencyNode);
    fields.Add("startScale", &UICurrencyAdder2D::startScale);
    fields.Add("scatterTime", &UICurrencyAdder2D::scatterTime);
    fields.Add("flyInTime", &UICurrencyAdder2D::flyInTime);
    fields.Add("scatterRadius", &UICurrencyAdder2D::scatterRadius);
}

void UICurrencyAdder2D::Start() {
    MakePool();
}

void UICurrencyAdder2D::MakePool() {
    FillCoinPool(currencyPool, flyingObj, GetTransform(), poolSize);
}

void UICurrencyAdder2D::AddCurrency(Vec3 startPos, int count) {
    // A screen may pay in the frame that it appears, before this adder has started.
    MakePool();
    startPosition = startPos;
    destination = currencyNode->GetDestinationPosition();
    PlayUiSound(AudioPack::AudioPlace::UI_Result_MoneyFall);
    currencyNode->AddCurrencyReal(count);
    const int coins = std::min(count, poolSize);
    if (coins <= 0) return;
    ++incomes;
    coinsLaunched = coins;
    coinsLanded = 0;
    StartRoutine(Launches(coins, incomes));
}

Routine UICurrencyAdder2D::Launches(int coins, int income) {
    for (int i = 0; i < coins; ++i) {
        Launch(i, income);
        co_await Seconds(launchSpacing);
    }
}

void UICurrencyAdder2D::Launch(int index, int income) {
    const Ref<SceneObject> coin = currencyPool[static_cast<std::size_t>(index)];
    Transform& place = coin->GetTransform();
    KillTweens(place);
    coinIncome[static_cast<std::size_t>(index)] = income;
    place.SetPosition(startPosition);
    coin->SetActive(true);
    place.SetLocalScale(startScale);

    Vec2 direction = Random::InsideUnitCircle();
    direction = SquaredLength(direction) > 0 ? Normalized(direction) : Vec2(1, 0);
    const Vec3 scatter = startPosition + Vec3(direction.x, direction.y, 0) * scatterRadius;
    const float flyIn = flyInTime * (flyInBase + flyInSpread * Random::Value());
    Sequence(place)
        .Append(place.TweenPosition(scatter, scatterTime).SetEase(Ease::OutQuad))
        .Join(place.TweenScale(1, growShare * scatterTime).SetEase(Ease::OutQuad))
        .Append(place.TweenPosition(destination, flyIn).SetEase(Ease::InQuad))
        .AppendCallback({this, [this, index, income] { Landed(index, income); }});
}

void UICurrencyAdder2D::Landed(int index, int income) {
    currencyPool[static_cast<std::size_t>(index)]->SetActive(false);
    // A coin of an earlier income still in the air shows nothing: the latest income's coins count from the balance
    // that already holds it.
    if (income != incomes) return;
    ++coinsLanded;
    // The share goes by the order of landing, not by the coin, so that the last coin in, whichever it is, brings the
    // number to the whole income.
    const float share =
        coinsLaunched == 1 ? 1.0f : static_cast<float>(coinsLanded - 1) / static_cast<float>(coinsLaunched - 1);
    currencyNode->Flew(share);
    // A spending while the coins flew, such as a card bought meanwhile, is in the balance but not in the shares.
    if (coinsLanded == coinsLaunched) currencyNode->TextUpdate(false);
}

} // namespace topfloor
