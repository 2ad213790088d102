// The lobby's 3D models: making them, and placing them for each page.

#include "battle/costume/equip_manager.h"
#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/template.h"
#include "engine/core/world.h"
#include "engine/ui/text.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "items/capsule/capsule_shop_ui.h"
#include "items/shop/lobby_shop_ui.h"
#include "lobby/equipment_repair.h"
#include "lobby/main_page/lobby_cameras.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/main_page/model_placement.h"
#include "lobby/main_page/raw_image_control.h"

namespace corvane {
namespace {

void Show(Object* object, bool isShown) {
    if (object)
        object->SetActive(isShown);
}

// Clears the reference as well, so that SpawnCharacter's check for a missing model holds at once
// and a new one is made.
void Discard(Ref<Object>& object) {
    if (object)
        object->Destroy();
    object = nullptr;
}

void Place(Object* model, const ModelPlacement& placement) {
    if (!model)
        return;
    model->SetPosition(placement.position);
    model->SetLocalScale(Vec3{placement.scale});
    model->SetActive(true);
}

// Any other screen gives None, at which CharacterObjSetting hides the model.
PageState PageOf(eUItype screen) {
    switch (screen) {
    case eUItype::Lobby_MainUI: return PageState::MainLobby;
    case eUItype::LobbyShopUI: return PageState::Shop;
    case eUItype::InventoryUI: return PageState::Inventory;
    default: return PageState::None;
    }
}

} // namespace

// Hides the capsule machine first, even when no character follows. It ends early in the tutorial's
// character shop, for a negative fg_usn, without a main character, or when its army has no row in
// the Force table; an existing model is then left as it was.
void Lobby_MainUI::ViewCharacter(bool destroyCheck) {
    if (auto* shop = UIManager::FindUI<LobbyShopUI>())
        shop->CapsuleShop->HideMachine();
    if (Tutorial::tutorial_Type == Tutorial_Type::CharacterShop)
        return;
    LobbyUserData& account = MyAccount();
    Show(characterLightObj, account.fg_usn >= 0);
    if (account.fg_usn < 0)
        return;
    UIManager::instance().characterCamera->SetActive(true);

    QV_CHARACTER* character = FindMainCharacter(account);
    const CsvRow* force = character ? CSVManager::FindRow(CSVList::Force, "DEFINEID", character->army) : nullptr;
    if (!force)
        return;
    const std::string name = force->Text("FORCEFULLNAME");
    characterNameText->SetText(name);
    // First, because the new model is dressed from this list.
    WearClothCharacter(*character);
    SpawnCharacter(name, destroyCheck);
}

void Lobby_MainUI::WearClothCharacter(QV_CHARACTER& character) {
    character.character_equip_item = WornItems(MyAccount(), character);
}

void Lobby_MainUI::SpawnCharacter(std::string_view objName, bool DestroyCheck, bool profileCheck,
                                  const std::string& weaponCode, const std::vector<std::string>& itemCode) {
    if (profileCheck) {
        SpawnProfileModel(objName, weaponCode, itemCode);
        return;
    }
    // Without the flag a standing model is kept whatever objName says, and just gets its clothes
    // and weapon set again; changing to a different character needs the flag.
    if (DestroyCheck) {
        Discard(characterObj);
        Discard(characterObjBottom);
    }
    if (!characterObj)
        characterObj = EquipManager::Create(objName);
    if (!characterObj)
        return;
    EquipManager::SetLobbyCloth();
    EquipManager::SetLobbyWeapon();
    if (!characterObjBottom)
        characterObjBottom = Instantiate("Effect/Indicate");
    characterObj->SetEulerAngles(kFacingTheCamera);
    // Placed for the page in front at this moment, so a model made under a screen that has none is
    // hidden at once.
    CharacterObjSetting(PageOf(UIManager::frontLobbyUI()));
}

void Lobby_MainUI::SpawnProfileModel(std::string_view forceName, const std::string& weaponCode,
                                     const std::vector<std::string>& itemCodes) {
    // Made anew for each profile, and not placed here: that takes CharacterObjSetting with the
    // Profile page and isMyProfile false.
    Discard(profileCharObj);
    profileCharObj = EquipManager::Create(forceName);
    if (!profileCharObj)
        return;
    Equip3& model = *profileCharObj->GetComponent<Equip3>();
    EquipManager::SetWeapon(model, weaponCode);
    EquipManager::SetCloth(model, itemCodes);
    profileCharObj->SetEulerAngles(kFacingTheCamera);
}

void Lobby_MainUI::CharacterObjSetting(PageState state, bool isMyProfile) {
    if (!characterObj)
        return;
    dragControl_->StateReset();
    // Comes before the return for None, so the cameras are told of that page as well.
    if (auto* cameras = World::FindComponent<LobbyCameras>())
        cameras->AimFor(state);
    if (state == PageState::None) {
        CharacterObjOnOff(false);
        return;
    }

    const bool isProfile = state == PageState::Profile;
    // Another player's profile takes the separate model, and the next line then hides the player's
    // own. In the other cases this is characterObj, which stays shown.
    Object* model = isProfile && !isMyProfile ? profileCharObj : characterObj;
    Show(characterObj, model == characterObj);
    Show(characterObjBottom, !isProfile);
    Place(model, PlacementOn(state));
    if (!isProfile)
        Place(characterObjBottom, PlacementOn(state));
    // The model is null when no profile model could be made; Place and the drag control both
    // accept that.
    dragControl_->CharacterSetting(model, state);
}

void Lobby_MainUI::CharacterObjOnOff(bool isShown) {
    Show(characterObj, isShown);
    Show(characterObjBottom, isShown);
}

// Hides both and destroys nothing; the profile model is discarded when SpawnProfileModel makes the
// next one.
void Lobby_MainUI::DestroyProfileObj() {
    Show(profileCharObj, false);
    Show(characterObj, false);
}

} // namespace corvane
