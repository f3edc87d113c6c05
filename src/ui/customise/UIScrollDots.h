#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;

/// The row of dots under a paged scroll: one per page, the current one lit.
class UIScrollDots : public Behaviour {
public:
    static void Describe(Fields<UIScrollDots>& fields);

    static constexpr float fadeTime = 0.2f;

    /// Shows the first `count` dots and hides the rest.
    void SetupDots(int count);
    /// Lights dot `activeDot` and dims the one lit before, each with a short fade.
    void SetActiveDot(int activeDot);
    void SetActiveDotInstant(int activeDot);

    int UnactiveDot() const { return unactiveDot; }

private:
    std::vector<Ref<Image>> dots;
    Color activeColor{1};
    Color unactiveColor{1, 1, 1, 0.35f};
    /// The dot that is lit now, which the next change dims.
    int unactiveDot = 0;
};

} // namespace topfloor
