#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;
class Text;

/// A small label with the secondary weapon's picture and its shots, coloured by how full it is.
class UIBulletsCounterProposal : public Behaviour {
public:
    static void Describe(Fields<UIBulletsCounterProposal>& fields);

    /// Shows the secondary weapon and the shots left.
    void UpdateBullets();

private:
    void Start() override;
    void Update() override;

    Ref<Image> bulletsImg;
    Ref<Text> bulletsAmountText;
    Color fullAmmo{1};
    Color highAmmo{1, 0.85f, 0.3f, 1};
    Color lowAmmo{1, 0.3f, 0.25f, 1};
};

} // namespace topfloor
