// Stores what the lobby reports of the main character, the costumes and the loadouts. None of it is answered.

#include "server/feature.h"

#include <utility>

namespace corvane::server {
namespace {

constexpr std::size_t kMostLoadouts = 4;

/// A slot may hold only what the account owns.
template <class Slots>
Slots OwnedOnly(Account& account, Slots slots) {
    for (auto& serial : slots) {
        if (!std::in_range<std::int32_t>(serial) || !account.FindItem(static_cast<std::int32_t>(serial)))
            serial = 0;
    }
    return slots;
}

void SaveMainCharacter(Player& player, Packet& packet) {
    if (const QV_CHARACTER* character = player.account.FindCharacter(packet.Read<std::int32_t>()))
        player.account.mainCharacterSerial = character->ig_usn;
}

void SaveCostumes(Player& player, Packet& packet) {
    packet.Repeat(packet.Read<std::int32_t>(), [&] {
        QV_CHARACTER sent;
        packet.Read(sent.ig_usn, sent.equip_status);
        if (QV_CHARACTER* stored = player.account.FindCharacter(sent.ig_usn); stored && !packet.truncated())
            stored->equip_status = OwnedOnly(player.account, sent.equip_status);
    });
}

void SaveLoadouts(Player& player, Packet& packet) {
    const auto sent = packet.ReadList<std::int32_t, QV_WARE>();
    if (packet.truncated())
        return;
    std::vector<QV_WARE>& stored = player.account.loadouts;
    for (std::size_t position = 0; position < std::min(sent.size(), kMostLoadouts); ++position) {
        // Extra loadouts that the client has added by itself have no serial, and are known by their position.
        const auto loadout = sent[position].iwsn != 0 ? std::ranges::find(stored, sent[position].iwsn, &QV_WARE::iwsn)
                                                      : stored.begin() + std::min(position, stored.size());
        if (loadout != stored.end())
            loadout->iware = OwnedOnly(player.account, sent[position].iware);
    }
}

const Feature kEquipment("equipment", [](Routes& routes) {
    routes.player.On(QV_SAVEBASICCHARACTERINDB_REQ, SaveMainCharacter);
    routes.player.On(QV_SAVECHARACTERDATAINDB_REQ, SaveCostumes);
    routes.player.On(QV_SAVEWAREDATAINDB_REQ, SaveLoadouts);
});

} // namespace
} // namespace corvane::server
