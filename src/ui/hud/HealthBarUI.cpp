/*
 * Draws health and armour as strips whose width is their scale. UpdateHealth writes the fills of
 * the two main strips when called, while LateUpdate moves the trailing strips after them each
 * frame and then places everything in the world. Appearing and fading both go through SetAlpha,
 * which puts one opacity on the background, the materials and the renderers. Awake has to run
 * before any of this, since it takes the full scale and offset from the background and checks that
 * all four strips exist.
 */
#include "ui/hud/HealthBarUI.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Asset.h"
#include "flow/camera/CameraController2.h"

namespace topfloor {

namespace {

constexpr int barCount = 4;
constexpr float fadeTime = 0.3f;
/// Each frame the trail closes this share of its gap to the bar...
constexpr float trailCatchUp = 0.1f;
/// ...and sinks by this much a second.
constexpr float trailSink = 0.2f;

} // namespace

void HealthBarUI::FillBar::Describe(Fields<FillBar>& fields) {
    fields.Require("mat", &FillBar::mat);
    fields.Require("bar", &FillBar::bar);
    fields.Add("fill", &FillBar::fill);
}

void HealthBarUI::FillBar::SetBar(Vec3 sc0, float f) {
    fill = f;
    mat->SetFloat("_Fill", f);
    bar->GetTransform().SetLocalScale({sc0.x * f, sc0.y, sc0.z});
}

void HealthBarUI::FillBar::Instantiate() {
    // The copy must be in place before the first SetBar: strips sharing one material would also
    // share its "_Fill" and colour. The renderer is then given the same copy, so that later writes
    // to `mat` show.
    mat = CopyAsset(*mat);
    bar->SetMaterial(mat);
}

void HealthBarUI::FillBar::InitAlpha() {
    Color color = mat->MainColor();
    color.a = 1;
    mat->SetMainColor(color);
}

void HealthBarUI::Describe(Fields<HealthBarUI>& fields) {
    fields.Require("barBack", &HealthBarUI::barBack);
    fields.Require("bars", &HealthBarUI::bars);
    fields.Add("faded", &HealthBarUI::faded);
}

void HealthBarUI::Awake() {
    // BarIndex values index `bars` without further checks, so a wrong count has to stop here.
    if (bars.size() != barCount) throw std::invalid_argument("bars must be health, its trail, armour and its trail");
    barSc0 = barBack->GetTransform().LocalScale();
    barLocPos0 = barBack->GetTransform().LocalPosition();
    for (FillBar& bar : bars) {
        bar.Instantiate();
        bar.InitAlpha();
    }
}

void HealthBarUI::UpdateHealth(float h, float a) {
    bars[health].SetBar(barSc0, h);
    bars[armor].SetBar(barSc0, a);
}

void HealthBarUI::AppearHealth() {
    if (!faded) return;
    faded = false;
    // A fade still running would go on writing its falling opacity over the 1 set below.
    KillTweens(*this);
    SetAlpha(1);
}

void HealthBarUI::FadeHealth() {
    if (faded) return;
    // Set as the fade starts, not when it ends, so that a repeated call starts no second tween and
    // AppearHealth can break in halfway.
    faded = true;
    TweenValue(
        *this, [this] { return alpha; }, [this](float a) { SetAlpha(a); }, 0.f, fadeTime);
}

void HealthBarUI::SetAlpha(float a) {
    alpha = a;
    Color back = barBack->GetColor();
    back.a = a;
    barBack->SetColor(back);
    for (FillBar& bar : bars) {
        Color color = bar.mat->MainColor();
        color.a = a;
        bar.mat->SetMainColor(color);
        Color tint = bar.bar->GetColor();
        tint.a = a;
        bar.bar->SetColor(tint);
    }
}

void HealthBarUI::HideForever(bool hide) {
    GetObject().SetActive(!hide);
}

void HealthBarUI::LateUpdate() {
    // The bars face the way the camera's arm looks; without a camera they stay upright along the world's axes.
    const bool camera = CameraController2::instance && CameraController2::instance->armTransform;
    const Vec3 angles = camera ? CameraController2::instance->armTransform->EulerAngles() : Vec3(0);
    // A fill of 1 leaves the background unshifted. The trails move before the loop below, so the
    // strips are placed by this frame's fills.
    SetBar(*barBack, 1, angles);
    Trail(health, healthTrail);
    Trail(armor, armorTrail);
    for (FillBar& bar : bars) SetBar(*bar.bar, bar.fill, angles);
}

void HealthBarUI::Trail(int main, int trail) {
    const float target = bars[main].fill;
    const float current = bars[trail].fill;
    // With the bar at 0.5, the trail at 1 and a frame of 0.02 s, this gives 0.95 and the sink
    // brings it to 0.946. After healing from 0.5 to 0.8 it gives 0.53, which is below the bar, so
    // the trail jumps to 0.8.
    const float t = current + (target - current) * trailCatchUp;
    // The sink never takes the trail below its bar, where it would flicker between the two every other frame.
    bars[trail].SetBar(barSc0, t < target ? target : std::max(target, t - trailSink * Time::Delta()));
}

void HealthBarUI::SetBar(SpriteRenderer& bar, float f, Vec3 eulerAng) {
    Transform& place = bar.GetTransform();
    place.SetEulerAngles(eulerAng);
    Vec3 offset = barLocPos0;
    // An emptier strip moves along negative x by the scale it lost: a full scale of 2 at fill 0.75
    // moves by 0.5, before the parent's scale.
    offset.x -= (1 - f) * barSc0.x;
    const Ref<Transform> parent = place.Parent();
    const Vec3 parentScale = parent.IsSet() ? parent->WorldScale() : Vec3(1);
    const Vec3 parentPosition = parent.IsSet() ? parent->Position() : Vec3(0);
    // The parent's rotation is left out on purpose of the sum, so the bars do not swing round as
    // the parent turns.
    place.SetPosition(parentPosition + offset * parentScale);
}

} // namespace topfloor
