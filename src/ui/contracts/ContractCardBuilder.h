#pragma once

#include "engine/scene/Behaviour.h"

namespace topfloor {

class Sprite;
class Transform;
class UIContractCardAbstract;
class UIHostagesCard;
class UIKillTargetCard;

/// Makes the right card for a contract, by how its first level is played.
class ContractCardBuilder : public Behaviour {
public:
    static void Describe(Fields<ContractCardBuilder>& fields);

    /// A filled card for the contract, under `parent`.
    Ref<UIContractCardAbstract> Build(int contractNumber, const Ref<Sprite>& location, Transform& parent);

private:
    Ref<UIKillTargetCard> uiDefaultCardPrefab;
    Ref<UIHostagesCard> uiHostagesCard;
};

} // namespace topfloor
