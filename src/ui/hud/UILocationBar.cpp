/*
 * Keeps a row of contract nodes and a marker, `lastFull`, for the last one ticked. `Init` sets the
 * marker from the filled amount, `GetNextBarNodePos` looks one node past it, and `FillNext` ticks
 * that node and moves on. A caller that wants the place of the node about to be filled must
 * therefore ask before filling it.
 */
#include "ui/hud/UILocationBar.h"

#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "ui/hud/UILocationBarNode.h"

namespace topfloor {

namespace {

/// Bars of few contracts have larger nodes.
float NodeScale(int nodes) {
    // One node, or four and more, keep the plain scale.
    return nodes == 3 ? 1.25f : nodes == 2 ? 1.5f : 1;
}

} // namespace

void UILocationBar::Describe(Fields<UILocationBar>& fields) {
    fields.Require("locationBarNode", &UILocationBar::locationBarNode);
    fields.Require("leftLocImage", &UILocationBar::leftLocImage);
    fields.Require("rightLocImage", &UILocationBar::rightLocImage);
}

void UILocationBar::Init(const Ref<Sprite>& leftLocation, const Ref<Sprite>& rightLocation, int filledAmount,
                         int fullAmount) {
    nodes.clear();
    for (int i = 0; i < fullAmount; ++i) {
        const Ref<UILocationBarNode> node = Instantiate(locationBarNode, {.parent = Ref<Transform>(&GetTransform())});
        // The pictures of the two locations stay at either end.
        node->GetTransform().SetSiblingIndex(i + 1);
        if (NodeScale(fullAmount) != 1) node->SetScale(NodeScale(fullAmount));
        node->SetState(i < filledAmount ? UILocationBarNode::State::Completed : UILocationBarNode::State::Empty);
        nodes.push_back(node);
    }
    // With 2 of 5 filled this is 1 and node 2 comes next; with none filled it is -1 and node 0
    // comes next.
    lastFull = filledAmount - 1;
    leftLocImage->SetSprite(leftLocation);
    rightLocImage->SetSprite(rightLocation);
}

void UILocationBar::Clear() {
    for (const Ref<UILocationBarNode>& node : nodes) Destroy(Ref<SceneObject>(&node->GetObject()));
    nodes.clear();
}

void UILocationBar::FillNext() {
    // On a full bar `at` throws before the marker moves.
    nodes.at(lastFull + 1)->SetState(UILocationBarNode::State::ToComplete);
    ++lastFull;
}

Vec2 UILocationBar::GetNextBarNodePos() const {
    return nodes.at(lastFull + 1)->GetAnchoredPosition();
}

void UILocationBar::FadeNextLocation(float time) {
    rightLocImage->TweenAlpha(0, time);
}

Vec2 UILocationBar::GetNextLocationPos() const {
    // A world position without its depth, unlike `GetNextBarNodePos`, which gives an anchored one.
    return Vec2(rightLocImage->GetTransform().Position());
}

Ref<Sprite> UILocationBar::GetNextLocationSprite() const {
    return rightLocImage->GetSprite();
}

} // namespace topfloor
