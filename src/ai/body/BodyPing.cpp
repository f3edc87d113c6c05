/*
 * Adds a fading white material to a body's renderer half a second after `PingBody` is called. The
 * wait is a timer that `Flash` clears when it fires.
 */
#include "ai/body/BodyPing.h"

#include "engine/render/Renderer.h"

namespace topfloor {

void BodyPing::Describe(Fields<BodyPing>& fields) {
    fields.Require("charRenderer", &BodyPing::charRenderer);
    fields.Require("pingMat", &BodyPing::pingMat);
}

void BodyPing::PingBody() {
    if (pingTimer) pingTimer->enabled = false;
    pingTimer = SingletonTimer::AddTimer(0.5f, {this, &BodyPing::Flash});
}

void BodyPing::Flash() {
    pingTimer = nullptr;
    // The fade recolours a copy, so `pingMat` keeps its own colour for the next flash.
    const Ref<Material> flash = CopyAsset(*pingMat);
    std::vector<Ref<Material>> materials = charRenderer->SharedMaterials();
    materials.push_back(flash);
    charRenderer->SetSharedMaterials(std::move(materials));
    flash->SetMainColor(Color(1, 1, 1, 1));
    flash->TweenColor("_Color", Color(1, 1, 1, 0), 0.9f);
}

} // namespace topfloor
