/*
 * Names the fields that the card classes share: the body has to be given, while the reward has a
 * default.
 */
#include "ui/contracts/UIContractCardAbstract.h"

#include "engine/ui/RectTransform.h"

namespace topfloor {

void UIContractCardAbstract::Describe(Fields<UIContractCardAbstract>& fields) {
    fields.Require("baseTransform", &UIContractCardAbstract::baseTransform);
    fields.Add("moneyAmount", &UIContractCardAbstract::moneyAmount);
}

} // namespace topfloor
