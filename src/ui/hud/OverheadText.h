#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Sprite;
class SpriteRenderer;
class TextMesh;

/// A short text over a unit, with an optional icon, that rises as it fades at the end of its life. A text of lower
/// priority than the one showing is turned away until that one is over.
class OverheadText : public Behaviour {
public:
    static void Describe(Fields<OverheadText>& fields);

    void SetText(int priority, std::string text, Color color, const Ref<Sprite>& iconSprite, float existTime,
                 bool withIcon);
    void SetText(int priority, std::string text, Color color, float existTime);
    void SetTextWithIcon(int priority, std::string text, Color color, const Ref<Sprite>& iconSprite, float existTime);
    /// Drops the text; any priority is welcome after it.
    void Clear();
    Ref<Transform> GetIconTransform() const;
    /// Hides the text and its icon for good, or brings them back.
    void HideForever(bool hide);

    int Priority() const { return priority; }

private:
    void Start() override;
    void Update() override;
    static void SetAlpha(SpriteRenderer& renderer, float alpha);

    float fadeTime = 0.3f;
    float upShiftHeight = 0.5f;
    Ref<TextMesh> textMesh;
    Ref<SpriteRenderer> icon;
    int priority = 0;
    float existTimer = 0;
    bool withIcon = false;
    float textDefaultLocalY = 0;
};

} // namespace topfloor
