#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace topfloor {

class RectTransform;
class Text;

/// A bar of tabs, one for each category. The raised tab stands taller than the others.
class CustomizeMark : public Behaviour {
public:
    static void Describe(Fields<CustomizeMark>& fields);

    static constexpr float tabWidth = 260;
    static constexpr float raisedHeight = 140;
    static constexpr float loweredHeight = 116;

    void SetMarkText(int i, const std::string& text);
    /// Raises tab `index` and lowers the others; a bar of one tab is left as it is.
    void SetMarkActive(int index, bool instant);
    /// Gives tab `i` the height `heigth`, at once or with a springy grow.
    void AnimateMark(int i, float heigth, bool instant);

    const std::vector<Ref<RectTransform>>& MarksRT() const { return marksRT; }

private:
    std::vector<Ref<RectTransform>> marksRT;
    std::vector<Ref<Text>> marksText;
};

} // namespace topfloor
