/*
 * Joins the five parts of a profile into one card by looking up each equipped serial in the
 * player's item list.
 */
#include "community/profile/profile_buffer.h"

namespace corvane {

ProfileCard ProfileBuffer::card() const {
    ProfileCard card = ProfileCard::From(*info);
    card.wCountry = character->army;
    card.ClanName = *ClanName;
    card.profile_Ware.resize(ware_info->size());
    for (const QV_ITEM& item : *qv_user_item) {
        for (std::size_t i = 0; i < ware_info->size(); ++i) {
            // A serial that no item carries adds nothing, and an item held by two wares is listed
            // under both.
            if (std::ranges::count((*ware_info)[i].iware, item.iasn) > 0)
                card.profile_Ware[i].weapons.push_back({.itemcode = item.itemcode});
        }
        if (std::ranges::count(character->equip_status, item.iasn) > 0)
            card.profile_Item.push_back({.itemcode = item.itemcode});
    }
    return card;
}

} // namespace corvane
