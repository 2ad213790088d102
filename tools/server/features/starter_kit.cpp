// What a new account owns.

#include "server/features/starter_kit.h"

#include "server/feature.h"

namespace corvane::server {
namespace {

// Gives each newly created account its money, tutorial stage, main character and two loadouts with
// the starter weapons already in them. The loadouts must be added before the weapons, which are
// written into whatever loadouts exist by then.
constexpr std::int32_t kStartingSp = 50'000;
constexpr std::int32_t kStartingCash = 10'000;
constexpr std::uint16_t kStarterForce = 1003;
constexpr int kStarterLoadouts = 2;

struct StarterWeapon {
    std::size_t slot;
    int cid;
};

constexpr StarterWeapon kStarterWeapons[] = {
    {LoadoutSlot::Main, 110},    {LoadoutSlot::Secondary, 130}, {LoadoutSlot::Melee, 140},
    {LoadoutSlot::Grenade, 150}, {LoadoutSlot::Smoke, 151},     {LoadoutSlot::Flash, 152},
};

void HandOutStarterKit(Server& server, Account& account) {
    account.sp = kStartingSp;
    account.cash = kStartingCash;
    account.tutorialStage = server.state<NewAccountRules>().tutorialStage;
    account.mainCharacterSerial = account.AddCharacter(kStarterForce).ig_usn;

    for (int i = 0; i < kStarterLoadouts; ++i)
        account.AddLoadout();
    for (const auto& [slot, cid] : kStarterWeapons) {
        // A weapon missing from the table is passed over, and its slot stays as AddLoadout left
        // it.
        const CsvRow* weapon = FindRow("Weapon", "CID", cid);
        if (!weapon)
            continue;
        // One item serves all loadouts through its serial, so six weapons make six items, not
        // twelve.
        const std::int32_t serial = account.AddItem(weapon->Text("ITEMCODE")).iasn;
        for (QV_WARE& loadout : account.loadouts)
            loadout.iware[slot] = serial;
    }
}

const Feature kStarterKit("account starter kit", [](Routes& routes) { routes.accountCreated.Add(HandOutStarterKit); });

} // namespace
} // namespace corvane::server
