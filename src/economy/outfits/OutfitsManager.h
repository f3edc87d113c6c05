#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/SingletonMono.h"

namespace topfloor {

class OutfitsContainer;
class PlayerSkin;

/// Which outfits the player owns, which one is worn, what each costs and which to offer after a boss. Ownership and
/// the choice live in the preference store.
class OutfitsManager : public SingletonMono<OutfitsManager> {
public:
    static constexpr std::string_view PREF_OUTFIT_PREFIX = "G_Outfit_";
    static constexpr std::string_view PREF_OUTFIT_SELECTED = "G_SelectedOutfit";

    static void Describe(Fields<OutfitsManager>& fields);

    const std::vector<Ref<PlayerSkin>>& GetSkins() const;
    bool IsSkinAvailable(const Ref<PlayerSkin>& skin) const;
    void SetSkinAvailable(const Ref<PlayerSkin>& skin, bool available);
    /// The outfit worn; a stored choice that the catalogue no longer has falls back to the first, which is stored.
    Ref<PlayerSkin> GetSelectedSkin() const;
    /// Wears the outfit from now on and tells whoever listens.
    void SelectSkin(const Ref<PlayerSkin>& skin);
    /// The first outfit, in catalogue order, that the player can afford and does not own; none when there is none.
    Ref<PlayerSkin> GetSkinBuyProposal();
    /// Puts the remote prices on the catalogue, once.
    void CheckSkinCost();

    Event<Ref<PlayerSkin>> EventSkinChanged;
    Ref<OutfitsContainer> container;
    bool priceInitted = false;

private:
    /// The soft currency that the scene's counter holds.
    static int Balance();
};

} // namespace topfloor
