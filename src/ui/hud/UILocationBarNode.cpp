/*
 * Draws one node of a bar from two images: a background whose sprite depends on the state, and a
 * tick that is off, on or animated in. SetState writes both images on every valid state, so they
 * stay in step. SetScale resizes the pair in place.
 */
#include "ui/hud/UILocationBarNode.h"

#include <stdexcept>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace topfloor {

namespace {

constexpr float tickDelay = 0.12f;
constexpr float tickStartScale = 1.6f;
constexpr float tickFadeTime = 0.2f;
constexpr float tickScaleTime = 0.5f;

} // namespace

void UILocationBarNode::Describe(Fields<UILocationBarNode>& fields) {
    fields.Require("backImage", &UILocationBarNode::backImage);
    fields.Require("tickImage", &UILocationBarNode::tickImage);
    fields.Add("backCompleted", &UILocationBarNode::backCompleted);
    fields.Add("backEmpty", &UILocationBarNode::backEmpty);
}

void UILocationBarNode::SetState(State state) {
    switch (state) {
        case State::Empty:
            backImage->SetSprite(backEmpty);
            tickImage->GetObject().SetActive(false);
            break;
        case State::Completed:
            backImage->SetSprite(backCompleted);
            tickImage->GetObject().SetActive(true);
            break;
        case State::ToComplete: {
            backImage->SetSprite(backCompleted);
            tickImage->SetAlpha(0);
            tickImage->GetTransform().SetLocalScale(Vec3(tickStartScale));
            const Ref<Image> tick = tickImage;
            // Alpha and scale are set before this tween is queued, so the tick is already
            // transparent and oversized when the start callback switches its object on.
            tickImage->TweenAlpha(1, tickFadeTime).SetDelay(tickDelay).OnStart({tick, [tick] {
                                                                                    tick->GetObject().SetActive(true);
                                                                                }});
            // Both tweens wait the same 0.12 s, so the fade ends at 0.32 s and the spring at 0.62
            // s.
            tickImage->GetTransform().TweenScale(1, tickScaleTime).SetDelay(tickDelay).SetEase(Ease::OutElastic);
            break;
        }
        default: throw std::out_of_range("state");
    }
}

// Multiplies the current sizes, so calls add up: 1.5 twice gives 2.25. The tick's offset is scaled
// too, which keeps it at the same relative spot on the background.
void UILocationBarNode::SetScale(float scale) {
    RectTransform& back = RectOf(*backImage);
    RectTransform& tick = RectOf(*tickImage);
    back.SetSizeDelta(back.SizeDelta() * scale);
    tick.SetSizeDelta(tick.SizeDelta() * scale);
    tick.SetAnchoredPosition(tick.AnchoredPosition() * scale);
}

Vec2 UILocationBarNode::GetAnchoredPosition() const {
    return Vec2(backImage->GetTransform().Position());
}

} // namespace topfloor
