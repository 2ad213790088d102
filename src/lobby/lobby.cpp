#include "battle/costume/equip_manager.h"
#include "battle/effects/sound_resource.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "foundation/options/game_optione.h"
#include "foundation/records/user_info.h"
#include "foundation/scenes/scene_base.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/equipment_repair.h"
#include "network/send.h"

namespace corvane {
namespace {

void ApplyVolumes() {
    Game_Optione::DoGameSound(Game_Optione::instance().gameSoundValue());
    Game_Optione::DoLobbysound();
}

void DressLobbyCharacter(LobbyUserData& account) {
    std::vector<std::string> costume;
    if (const QV_CHARACTER* character = FindMainCharacter(account)) {
        for (const QV_ITEM& item : WornItems(account, *character))
            costume.push_back(item.itemcode);
    }
    EquipManager::SetLobbyCloth(costume);
    const QV_ITEM* weapon = FindMainWeapon(account, 0);
    EquipManager::SetLobbyWeapon(weapon ? weapon->itemcode : std::string{});
}

void SaveCharacters(LobbyUserData& account) {
    if (FindMainCharacter(account))
        SendToGameServer(QV_SAVEBASICCHARACTERINDB_REQ, account.fg_usn);
    if (account.qv_character.empty())
        return;
    PacketWriter costumes;
    for (const QV_CHARACTER& character : account.qv_character)
        costumes.Write(character.ig_usn, character.equip_status);
    SendToGameServer(QV_SAVECHARACTERDATAINDB_REQ, I32(account.qv_character.size()), costumes.bytes());
}

void ChangeMusic() {
    Object* titleMusic = World::Find("BGMTitle(Clone)");
    if (titleMusic && !UIManager::IsOpen(eUItype::LoadingUI))
        titleMusic->Destroy();
    Instantiate("NoBundle/BGMLobby");
}

/// The lobby scene's controller: it puts the equipment in order, opens the main page and starts the music.
class Lobby final : public SceneBase {
public:
    void Initialize(eSceneType preScene) override {
        ApplyVolumes();
        Game_Optione::DoTexture_Filter_Quilty();
        RemoveTimeleftZeroItem();
        // The main page closes the loading screen, and so has to come before the music.
        if (preScene == eSceneType::Title || IsMapScene(preScene))
            UIManager::OpenUI(eUItype::Lobby_MainUI);
        ChangeMusic();
        ApplyVolumes();
    }

private:
    void Started() override {
        SoundResource::Init();
        EquipManager::Init();
    }

    static void RemoveTimeleftZeroItem() {
        LobbyUserData& account = MyAccount();
        RepairEquipment(account);
        DressLobbyCharacter(account);
        SaveCharacters(account);
        // The game server forgets the choice of loadout at every sign-in, and the client keeps it.
        SendToGameServer(QV_CHANGEWARETYPE_REQ, U8(account.weaponType));
    }
};

REGISTER_COMPONENT(Lobby);

} // namespace
} // namespace corvane
