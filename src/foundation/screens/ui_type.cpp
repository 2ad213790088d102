/*
 * Gives screens their names and tests their group by comparing a screen's number with the group's
 * two markers.
 */
#include "foundation/screens/ui_type.h"

#include "foundation/helpers/enum_names.h"

namespace corvane {

std::string_view NameOf(eUItype type) {
    return EnumName(type);
}

bool IsInGroup(eUItype type, eUIGroup group) {
    // Both ends are excluded. Pairs may nest: LobbyShopUI is 13, so it lies in TopMenu (12 to 23)
    // and also in Lobby (1 to 24).
    const auto between = [type](eUItype begin, eUItype end) { return begin < type && type < end; };
    switch (group) {
    case eUIGroup::All: return true;
    case eUIGroup::Lobby: return between(eUItype::Lobby_Begin, eUItype::Lobby_End);
    case eUIGroup::TopMenu: return between(eUItype::TopMenu_Begin, eUItype::TopMenu_End);
    case eUIGroup::InGame: return between(eUItype::InGame_Begin, eUItype::InGame_End);
    case eUIGroup::PopUp: return between(eUItype::PopUp_Begin, eUItype::PopUp_End);
    case eUIGroup::Camera: break;
    }
    return false;
}

} // namespace corvane
