/*
 * Takes one label through choice, entrance and exit. Init picks one of four texts and stores it in
 * `label`, and Appear and Fade then scale this whole object between 0 and 1. Both throw while
 * `label` is unset, which is the case before Init and also after it when the chosen style has no
 * text assigned.
 */
#include "ui/hud/UIBossFightLabel.h"

#include <stdexcept>

#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace topfloor {

void UIBossFightLabel::Describe(Fields<UIBossFightLabel>& fields) {
    fields.Add("textToxic", &UIBossFightLabel::textToxic);
    fields.Add("textIce", &UIBossFightLabel::textIce);
    fields.Add("textBoss", &UIBossFightLabel::textBoss);
    fields.Add("textGemHoarder", &UIBossFightLabel::textGemHoarder);
}

void UIBossFightLabel::Init(BossType type, const std::string& bossName) {
    Ref<Text> chosen;
    switch (type) {
        case BossType::Normal: chosen = textBoss; break;
        case BossType::Toxic: chosen = textToxic; break;
        case BossType::Ice: chosen = textIce; break;
        case BossType::GemHoarder: chosen = textGemHoarder; break;
        default: throw std::out_of_range("type");
    }
    // Assigned only after the switch, so a throw there leaves the earlier label in place.
    label = chosen;
    if (label) label->SetText(bossName);
}

void UIBossFightLabel::Appear(Callback<> onComplete) {
    if (!label) throw std::logic_error("the boss label appears before a style was chosen");
    GetObject().SetActive(true);
    label->GetObject().SetActive(true);
    Transform& own = GetTransform();
    // The pop grows from whatever scale it finds, so it has to be put at 0 first.
    own.SetLocalScale(Vec3(0));
    Sequence pop(own);
    pop.Append(own.TweenScale(1, popTime).SetEase(Ease::OutElastic, elasticAmplitude, elasticPeriod));
    if (onComplete) pop.AppendCallback(onComplete);
}

void UIBossFightLabel::Fade() {
    if (!label) throw std::logic_error("the boss label fades before a style was chosen");
    Transform& own = GetTransform();
    // Hiding waits for the tween to complete, as an inactive object would not show the shrink.
    own.TweenScale(0, popTime)
        .SetEase(Ease::InElastic, elasticAmplitude, elasticPeriod)
        .OnComplete({this, &UIBossFightLabel::Hide});
}

void UIBossFightLabel::Hide() {
    GetObject().SetActive(false);
    if (label) label->GetObject().SetActive(false);
}

} // namespace topfloor
