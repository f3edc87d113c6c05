/*
 * Resets the scale on every enable, so the pop repeats each time.
 */
#include "flow/props/EnableScaler.h"

namespace topfloor {

void EnableScaler::OnEnable() {
    GetTransform().SetLocalScale(startScale);
    GetTransform().TweenScale(1, popTime).SetEase(Ease::OutBack);
}

} // namespace topfloor
