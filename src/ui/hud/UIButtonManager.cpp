/*
 * The first manager to wake claims `instance`; a played sound kind has no effect.
 */
#include "ui/hud/UIButtonManager.h"

namespace topfloor {

void UIButtonManager::Describe(Fields<UIButtonManager>&) {}

void UIButtonManager::PlaySound(UIButtonSoundType) {}

void UIButtonManager::Awake() {
    if (!instance) instance = this;
}

} // namespace topfloor
