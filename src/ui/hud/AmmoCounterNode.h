#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"

namespace topfloor {

class Image;

/// The row of pips that counts the shots of the weapon in hand, in the play where ammunition runs out and there is no
/// weapon button: bullets, or stars for a thrown weapon. A spent shot pops and greys its pip; once the last is gone
/// the row shrinks away. A refill shows too: the pips it brings back are loaded again.
class AmmoCounterNode : public Behaviour {
public:
    static void Describe(Fields<AmmoCounterNode>& fields);

    /// Picks the row for the weapon in hand and shows its shots, or leaves the counter off when it has no use.
    void Init();
    /// Shows as many pips as the weapon holds; more shots than pips are not shown.
    void InitAmmo(int max);
    /// Colours the pips for `current` shots.
    void UpdateAmmo(std::int32_t current);

    int PrevAmmo() const { return prevAmmo; }

private:
    void Start() override { Init(); }
    /// Pip k counts from the end of the row's list.
    Ref<Image> Pip(int k) const;
    void PipSpent(const Ref<Image>& pip);
    Routine Retire();

    Color ammoColor{1};
    Color noammoColor{0.3f, 0.3f, 0.35f, 0.6f};
    Ref<SceneObject> bulletsPack;
    Ref<SceneObject> shurikenPack;
    std::vector<Ref<Image>> bulletImages;
    std::vector<Ref<Image>> shurikenImages;
    Ref<SceneObject> currentPack;
    std::vector<Ref<Image>> currentAmmo;
    int prevAmmo = -1;
};

} // namespace topfloor
