/*
 * Passes presses on a page's buttons to whoever listens to the shared event, and gives the screen
 * access to single buttons by index. An index outside `btns` throws, since lookups go through
 * `at`.
 */
#include "ui/customise/CustomizeScrollNode.h"

#include "engine/tween/Tween.h"
#include "ui/customise/CustomizeBtn.h"

namespace topfloor {

void CustomizeScrollNode::Describe(Fields<CustomizeScrollNode>& fields) {
    fields.Add("btns", &CustomizeScrollNode::btns);
    fields.AddHandler("BtnPressed", &CustomizeScrollNode::BtnPressed);
}

void CustomizeScrollNode::BtnPressed(int i) {
    CustomizeBtnPressed(i);
}

void CustomizeScrollNode::SetupNodeBtn(int i, const Ref<Sprite>& bgSpr, bool active) {
    btns.at(i)->SetupBtn(bgSpr, active);
}

void CustomizeScrollNode::ScaleBtn(int i) {
    Transform& button = btns.at(i)->GetTransform();
    // A bounce still running would go on writing the scale, so it is ended before the button jumps
    // to 1.2 and shrinks back to 1 over 0.2 seconds.
    KillTweens(button);
    button.SetLocalScale(Vec3(bounceScale));
    button.TweenScale(1, bounceTime);
}

Vec3 CustomizeScrollNode::BtnPos(int i) const {
    return btns.at(i)->GetTransform().Position();
}

} // namespace topfloor
