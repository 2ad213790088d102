/*
 * Dresses and arms the model on the lobby's main page, with codes from a caller or with those of
 * the account's main character and shown loadout. The way to that model leads through the stage
 * that the UI manager holds; when the main page is missing or of another kind, the helpers give
 * null and the lobby calls leave everything as it is. SetWeapon works on whatever model it is
 * given, and takes the old weapon away before it looks for the new one.
 */
#include "battle/costume/equip_manager.h"
#include "battle/weapons/gun_dual.h"
#include "engine/core/template.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/lobby_roles.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

constexpr int kLoadoutCount = 4;

LobbyCharacterStage* Stage() {
    return dynamic_cast<LobbyCharacterStage*>(UIManager::GetUI(eUItype::Lobby_MainUI));
}

Equip3* LobbyModel() {
    const Object* character = EquipManager::GetLobbyCharacter();
    return character ? character->GetComponent<Equip3>() : nullptr;
}

// The pointer leads into the account's own list, so it must not be kept beyond a change to that
// list. Null means that no character there has the account's fg_usn.
const QV_CHARACTER* MainCharacter() {
    const auto& characters = MyAccount().qv_character;
    const auto found = std::ranges::find(characters, MyAccount().fg_usn, &QV_CHARACTER::ig_usn);
    return found != characters.end() ? &*found : nullptr;
}

// SetEnable brings the second gun back to the pair's own object, so it has to run before Destroy.
// _Weapon is cleared because SetWeapon reads it afterwards to tell whether a new weapon was found.
void Disarm(Equip3& model) {
    // The second gun hangs in the other hand, and would stay there.
    if (auto* pair = dynamic_cast<GunDual*>(model._Weapon.get()))
        pair->SetEnable(pair->object());
    if (model._Weapon)
        model._Weapon->object().Destroy();
    model._Weapon = nullptr;
}

// Leaves _Weapon null when the code has no name in the table or the name has no template. The
// weapon, with all below it, takes the layer of the hand that holds it.
void Arm(Equip3& model, std::string_view itemCode) {
    const std::string name = CSVManager::GetStringItem(CSVList::Weapon, "ITEMCODE", itemCode, "NAME");
    const Template* source = name.empty() ? nullptr : Template::Load("Weapon/" + name, Need::Optional);
    if (!source)
        return;
    const Character& holder = *model.GetComponent<Character>();
    Object& weapon = source->Instantiate(holder.RightHand);
    weapon.SetLayerInTree(holder.RightHand->layer());
    model._Weapon = weapon.GetComponent<Weapon>();
    if (auto* pair = weapon.GetComponent<GunDual>())
        pair->SetEnable(*holder.LeftHand);
}

} // namespace

bool EquipManager::SetWeapon(Equip3& model, std::string_view itemCode) {
    Disarm(model);
    if (!itemCode.empty())
        Arm(model, itemCode);
    // This follows the arming because it needs the new weapon; with empty hands it is given null.
    model.SetAni(model._Weapon);
    return itemCode.empty() || model._Weapon;
}

Object* EquipManager::GetLobbyCharacter() {
    const LobbyCharacterStage* stage = Stage();
    return stage ? stage->characterModel() : nullptr;
}

std::vector<std::string> EquipManager::GetLobbyCloth() {
    std::vector<std::string> codes;
    if (const QV_CHARACTER* character = MainCharacter())
        std::ranges::transform(character->character_equip_item, std::back_inserter(codes), &QV_ITEM::itemcode);
    return codes;
}

std::string EquipManager::GetLobbyWeapon() {
    const LobbyUserData& account = MyAccount();
    // A weaponType of 4 or more falls back to the first loadout. The range check below then covers
    // a negative index and an account with fewer loadouts.
    const int shown = account.weaponType < kLoadoutCount ? account.nowViewWeaponType : 0;
    if (shown < 0 || shown >= std::ssize(account.qv_ware))
        return {};
    const std::int32_t serial = account.qv_ware[shown].iware.front();
    const QV_ITEM* item = serial == 0 ? nullptr : account.qv_item.Find(serial);
    return item && item->duration != 0 ? item->itemcode : std::string{};
}

void EquipManager::SetLobbyCloth(std::span<const std::string> itemCodes) {
    if (Equip3* model = LobbyModel())
        SetCloth(*model, itemCodes);
}

bool EquipManager::SetLobbyWeapon(std::string_view itemCode) {
    Equip3* model = LobbyModel();
    return !model || SetWeapon(*model, itemCode);
}

void EquipManager::SetLobbyOrigin(bool isShopOff) {
    const QV_CHARACTER* character = MainCharacter();
    if (LobbyCharacterStage* stage = character ? Stage() : nullptr)
        stage->SpawnOwnCharacter(CSVManager::GetStringItem(CSVList::CharacterShopList, "CID", character->army, "NAME"),
                                 isShopOff);
}

} // namespace corvane::inline Tavo
