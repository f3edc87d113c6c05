#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Camera;
class RectTransform;
class Text;

/// A white word of praise that pops up and rises, either where its label stands or over a point of the world; with
/// `happy` the word is one of `happyWords` at random. It works like the kill words, from a pool of its own.
class UIHappyText : public Behaviour {
public:
    static void Describe(Fields<UIHappyText>& fields);

    /// A word over the world point `pos`, which stays where it rose to.
    void PlaceText(Vec3 pos, bool happy, const std::string& text);
    /// A word where its label stands, which returns there after rising.
    void PlaceText(bool happy, const std::string& text);
    /// A world point on `canvas`, measured from its centre.
    Vec2 WorldToCanvas(const Ref<RectTransform>& canvas, Vec3 worldPosition) const;

    /// The first that woke while none was alive.
    static inline Ref<UIHappyText> instance;

private:
    void Awake() override;
    void Show(int label, bool happy, const std::string& text, bool returns);
    int FreeLabel() const;

    Ref<Camera> cam;
    std::vector<Ref<Text>> texts;
    Ref<RectTransform> canvasRect;
    std::vector<float> textsTime;
    std::vector<std::string> happyWords{"SUCH WOW!",   "AMAZING!", "EXCELLENT!", "DAAAAAMN!!", "OMG!",
                                        "INCREDIBLE!", "NOICE!",   "WONDERFUL!", "BUT HOW?!",  "UNSTOPPABLE!",
                                        "FANTASTIC!",  "SIC!",     "GODLIKE!",   "AWESOME!"};
};

} // namespace topfloor
