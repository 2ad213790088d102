// What InGameSend tells the game server.

#include "battle/character/character.h"
#include "battle/protocol/in_game_send.h"
#include "foundation/helpers/sort_lobby_ui_item.h"
#include "foundation/records/user_info.h"
#include "foundation/tables/csv_manager.h"
#include "network/game_net.h"
#include "network/send.h"

namespace corvane::inline Tavo {
namespace {

// Finds the weapon's type through its table row, by group and slot. An item code without a row
// gets the type None.
bool IsFirearm(const QV_ITEM& item) {
    const CsvRow* row = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", item.itemcode);
    const weaponType type =
        row ? Sort_LobbyUIItem::GetWeaponType(row->Int("GROUP", 0), row->Int("SLOT", 0)) : weaponType::None;
    // The range relies on the order in which weaponType is declared: a type inserted between these
    // two counts as a firearm and will wear out.
    return type >= weaponType::AssaultRifle && type <= weaponType::SecondaryWeapon;
}

void CreditExperience(int points) {
    std::vector<QV_CHARACTER>& characters = MyAccount().qv_character;
    // Looks for the character whose ig_usn equals the account's fg_usn and falls back on the first
    // one. An account without characters is left as it is, which also keeps front() from being
    // called on an empty list.
    const auto main = std::ranges::find(characters, MyAccount().fg_usn, &QV_CHARACTER::ig_usn);
    if (!characters.empty())
        (main != characters.end() ? *main : characters.front()).exp += points;
}

BattleResultMessage ResultOf(const Character& character, const TeamPoints& roundWins) {
    const GamePlayData& tally = character.PlayData;
    const ProfileStatus& profile = character.Status.Profile;
    BattleResultMessage result{.characterSerial = MyAccount().fg_usn,
                               .roundsWon = tally.RoundWin,
                               .roundsLost = tally.RoundLose,
                               .kills = tally.KillCount,
                               .deaths = tally.DeadCount,
                               .sp = tally.RewardSP,
                               .assists = profile.Assist,
                               .hits = profile.HitAll,
                               .headAndBodyHits = profile.HitHeadBody,
                               .headshotKills = tally.HeadShotKill};
    result.SetPoints(tally.RewardPoint);
    // Round figures are filled in for team battles. With no round wins, or for a player under
    // INDIVIDUAL, they keep the message's defaults.
    if (!roundWins.empty() && tally.TeamFlag != eTEAMFLAG::INDIVIDUAL) {
        for (const auto& [team, wins] : roundWins)
            result.rounds += wins;
        // The rounds played are the sum of the teams' wins. With 5 and 3 wins that makes 8, and a
        // player who died twice survived 6.
        result.roundsSurvived = result.rounds - tally.DeadCount;
        result.missions = tally.MissionCount;
    }
    return result;
}

} // namespace

void InGameSend::EndLoadingDataReqToGameServer() {
    SendToGameServer(QV_ENDDATALOADING_REQ);
}

void InGameSend::ExitGameToGameServer() {
    // Apart from the flag, the message consists of ten 32-bit fields that are sent unused; they
    // keep its layout.
    SendToGameServer(QV_EXITGAME_REQ, false, Unused<std::uint32_t, 10>{});
}

void InGameSend::SUPPLYBOX_KEYREQ(const Character* character) {
    if (character)
        SendToGameServer(QV_SUPPLYBOX_KEY_REQ, GameNet::eventserial, I32(character->GetKillCount()));
}

void InGameSend::SAVEEquipResultToGameServer() {
    LobbyUserData& account = MyAccount();
    std::vector<WeaponWear> entries;
    for (std::size_t set = 0; set < account.qv_ware.size(); ++set) {
        // useType may be shorter than the list of sets. A set beyond its end counts as not used in
        // the battle and wears by 0.
        const std::uint16_t wear = set < useType.size() && useType[set] ? WeaponWear::kPerBattle : 0;
        for (const std::int32_t serial : account.qv_ware[set].iware) {
            // Serials that are missing from the inventory, or that belong to something other than
            // a firearm, are left out. Firearms of an unused set are still reported, with wear 0,
            // and one worn in two sets gets an entry for each.
            if (QV_ITEM* item = account.qv_item.Find(serial); item && IsFirearm(*item)) {
                entries.push_back({serial, wear});
                // The subtraction is done in int, so it can fall below zero and be caught by max.
                // With 3 left and a wear of 5, the item ends at 0, while the entry still reports
                // 5.
                item->duration = std::max(0, item->duration - wear);
            }
        }
    }
    SendToGameServer(QV_SAVEEQUIPDURATIONINDB_REQ, Counted<std::uint8_t>(entries));
}

void InGameSend::SAVEGameResultToGameServer(const Character* character, const TeamPoints& roundWins) {
    if (!character)
        return;
    // The local account is credited here, so the lobby can show the new experience without the
    // server sending it back.
    CreditExperience(character->PlayData.RewardPoint);
    SendToGameServer(QV_SAVEGAMEPOINTINDB_REQ, ResultOf(*character, roundWins));
    MyRoom().success_played_game = true;
    if (character->PlayData.RewardCash > 0) {
        // RewardCash serves as a yes or no: the amount added is the fixed kCashReward, and the
        // request to the server carries no amount.
        MyAccount().cash += BattleResultMessage::kCashReward;
        SendToGameServer(QV_PLATFORM_CASH_REWARD_REQ);
    }
}

void InGameSend::SAVEClanUserSaveGamePointToGameServer(const Character* character) {
    // The character is merely tested for presence. None of its values go into the message, whose
    // fields are all sent unused.
    if (character) {
        SendToGameServer(QV_CLAN_USER_SAVEGAMEPOINT_REQ, Unused<std::string>{}, Unused<std::uint16_t>{},
                         Unused<std::uint32_t, 17>{});
    }
}

} // namespace corvane::inline Tavo
