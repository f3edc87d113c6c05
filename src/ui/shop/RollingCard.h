#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class CanvasGroup;
class Image;
class PlayerItem;
class RollingCardBackgroundSO;
class Text;

/// A plain card view: the item's picture on its kind's background, with its name that fades in and out.
class RollingCard : public Behaviour {
public:
    static void Describe(Fields<RollingCard>& fields);

    void Setup(const Ref<PlayerItem>& item);
    void ShowDescription(Callback<> onFinished = nullptr);
    void HideDescription(Callback<> onFinished = nullptr);

    const Ref<PlayerItem>& Item() const { return item; }
    const Ref<CanvasGroup>& Group() const { return canvasGroup; }

private:
    void Fade(float alpha, float duration, Callback<> onFinished);

    Ref<Image> backImg;
    Ref<Image> cardIconImg;
    Ref<Text> descriptionText;
    float descriptionTextFadeInDuration = 0.3f;
    float descriptionTextFadeOutDuration = 0.3f;
    Ref<RollingCardBackgroundSO> rollingCardBackgroundData;
    Ref<CanvasGroup> canvasGroup;
    Ref<PlayerItem> item;
};

} // namespace topfloor
