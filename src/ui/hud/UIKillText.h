#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class Camera;
class RectTransform;
class Text;

/// The words of kill streaks. A small pool of labels takes turns: each word pops in squashed, rises and fades, and a
/// label serves again only 2 s of real time after its last word, so a word that finds every label busy is dropped.
class UIKillText : public SingletonMono<UIKillText> {
public:
    /// Real seconds before a label may show another word.
    static constexpr float reuseTime = 2;

    static void Describe(Fields<UIKillText>& fields);

    /// Shows one word in `color`, larger when `big`, on the first free label.
    void PlaceText(const std::string& text, Color color, bool big);
    /// A world point on `canvas`, measured from its centre.
    Vec2 WorldToCanvas(const Ref<RectTransform>& canvas, Vec3 worldPosition) const;

private:
    void Awake() override;

    Ref<Camera> cam;
    std::vector<Ref<Text>> texts;
    Ref<RectTransform> canvasRect;
    int fontDefaultSize = 90;
    int fontBigSize = 130;
    std::vector<float> textsTime;
};

} // namespace topfloor
