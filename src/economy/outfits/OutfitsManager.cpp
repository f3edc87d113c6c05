/*
 * Keeps the outfit catalogue's ownership, selection and prices. Ownership and selection are read
 * from the preference store on each query, keyed by skin id, so a changed id loses its saved
 * state. Prices start as authored and are overwritten once from the remote list, at the first
 * price query or direct call. Selecting an outfit raises an event, through which the agent is
 * dressed again.
 */
#include "economy/outfits/OutfitsManager.h"

#include "economy/PlayerItem.h"
#include "economy/RemoteConfigInitter.h"
#include "economy/outfits/BodySkin.h"
#include "economy/outfits/OutfitsContainer.h"
#include "economy/outfits/PlayerSkin.h"
#include "engine/scene/Objects.h"
#include "engine/storage/Prefs.h"
#include "ui/hud/UICurrencyNode2.h"

namespace topfloor {

namespace {

std::string OwnedKey(const PlayerSkin& skin) {
    return std::string(OutfitsManager::PREF_OUTFIT_PREFIX) + skin.skinId();
}

// skinId() returns a reference, so the fallback for an outfit without a body must outlive the
// call.
const std::string noSkinId;

} // namespace

void OutfitsContainer::Describe(Fields<OutfitsContainer>& fields) {
    fields.Require("skins", &OutfitsContainer::skins);
    fields.Add("skinsForMarketing", &OutfitsContainer::skinsForMarketing);
}

void PlayerSkin::Describe(Fields<PlayerSkin>& fields) {
    fields.Require("defaultWeapon", &PlayerSkin::defaultWeapon);
    fields.Add("excludeWeapons", &PlayerSkin::excludeWeapons);
    fields.Require("bodySkin", &PlayerSkin::bodySkin);
    fields.Add("skinName", &PlayerSkin::skinName);
    fields.Add("availableByDefault", &PlayerSkin::availableByDefault);
    fields.Add("kosichka", &PlayerSkin::kosichka);
    fields.Add("price", &PlayerSkin::price);
}

const std::string& PlayerSkin::skinId() const {
    return bodySkin.IsSet() ? bodySkin->skinId : noSkinId;
}

int PlayerSkin::Price() {
    // Without a manager the authored price stands. CheckSkinCost writes through SetPrice and does
    // not call back into Price.
    if (OutfitsManager::instance) OutfitsManager::instance->CheckSkinCost();
    return price;
}

void OutfitsManager::Describe(Fields<OutfitsManager>& fields) {
    fields.Require("container", &OutfitsManager::container);
}

const std::vector<Ref<PlayerSkin>>& OutfitsManager::GetSkins() const {
    return container->skins;
}

bool OutfitsManager::IsSkinAvailable(const Ref<PlayerSkin>& skin) const {
    // Outfits available by default need no record, so SetSkinAvailable with false cannot take one
    // away.
    return skin->availableByDefault || Prefs::GetInt(OwnedKey(*skin)) == 1;
}

void OutfitsManager::SetSkinAvailable(const Ref<PlayerSkin>& skin, bool available) {
    Prefs::SetInt(OwnedKey(*skin), available ? 1 : 0);
}

Ref<PlayerSkin> OutfitsManager::GetSelectedSkin() const {
    const std::vector<Ref<PlayerSkin>>& skins = GetSkins();
    if (skins.empty()) return {};
    const Ref<PlayerSkin>& first = skins.front();
    // With nothing stored yet the first outfit's id is the default, so the loop finds that outfit
    // and nothing is written.
    const std::string selected = Prefs::GetString(PREF_OUTFIT_SELECTED, first->skinId());
    for (const Ref<PlayerSkin>& skin : skins) {
        if (skin->skinId() == selected) return skin;
    }
    // Reached when the stored id matches no outfit; storing the first one lets the next call match
    // directly.
    Prefs::SetString(PREF_OUTFIT_SELECTED, first->skinId());
    return first;
}

void OutfitsManager::SelectSkin(const Ref<PlayerSkin>& skin) {
    // Stored before the event, so a listener that calls GetSelectedSkin already gets the new
    // outfit. Ownership is not checked here.
    Prefs::SetString(PREF_OUTFIT_SELECTED, skin->skinId());
    EventSkinChanged(skin);
}

Ref<PlayerSkin> OutfitsManager::GetSkinBuyProposal() {
    const int balance = Balance();
    for (const Ref<PlayerSkin>& skin : GetSkins()) {
        // Catalogue order wins over price: with a balance of 500 and unowned outfits at 700, 400
        // and 300, the one at 400 is returned.
        if (skin->Price() <= balance && !IsSkinAvailable(skin)) return skin;
    }
    return {};
}

void OutfitsManager::CheckSkinCost() {
    if (priceInitted) return;
    // Set before parsing, so an unusable list is not tried again and the authored prices stay.
    priceInitted = true;
    const std::optional<std::vector<int>> costs =
        RemoteConfigInitter::ParseNumberList(RemoteConfigInitter::skinCosts, "cost_skins");
    if (!costs) return;
    const std::vector<Ref<PlayerSkin>>& skins = GetSkins();
    // Prices match outfits by position, so reordering the catalogue moves them. With three outfits
    // and two costs, the third keeps its authored price; surplus costs are ignored.
    for (std::size_t i = 0; i < skins.size() && i < costs->size(); ++i) skins[i]->SetPrice((*costs)[i]);
}

} // namespace topfloor

namespace topfloor {

int OutfitsManager::Balance() {
    const Ref<UICurrencyNode2> counter = FindComponent<UICurrencyNode2>();
    // Without a counter in the scene the balance is 0, which leaves only free outfits to propose.
    return counter ? counter->GetCurrency() : 0;
}

} // namespace topfloor
