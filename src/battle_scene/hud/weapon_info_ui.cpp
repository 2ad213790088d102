/*
 * Draws the player's weapon slots and the popup in which another set is chosen. `SetWeaponData`
 * fills the tabs and keeps the names of the sets, and the popup is drawn from those names alone.
 * `curWeaponIdx` is the raised tab and `WeaponSlotIdx` the set in use. A click in the popup only
 * asks the inventory for a change; the highlight and the letter move when `ChangeWeaponSet` is
 * called. In the event mode the grenade panel is shown instead, and the methods that would update
 * the tabs return at once.
 */
#include "battle_scene/hud/weapon_info_ui.h"

#include "battle/character/character.h"
#include "battle/input/input_manager.h"
#include "battle/protocol/in_game_send.h"
#include "battle/weapons/weapon.h"
#include "battle_scene/hud/grenade_mode_ui.h"
#include "battle_scene/hud/hud_style.h"
#include "battle_scene/hud/in_game_ui.h"
#include "battle_scene/room_members.h"
#include "engine/core/strings.h"
#include "engine/core/template.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/windows/option_ui.h"

#include <algorithm>

namespace corvane::inline Tavo {
namespace {

using enum Inventory::Slot;

/// Whose silhouette an empty slot shows; the first keeps its picture.
constexpr std::array<std::string_view, kSlotCount> kStandIns{"",          "BerettaM92F", "M9", "M67_Grenade",
                                                             "M18_Smoke", "Flashbang"};
// The position of a letter is the index of its set, and the number of letters is the limit that
// `SetOrFirst` checks against.
constexpr std::array<std::string_view, 4> kSetLetters{"A", "B", "C", "D"};
/// The sets from this one on are bought.
constexpr std::size_t kFirstExtraSet = 2;
constexpr std::string_view kSetsTemplate = "UI/InGame/WeaponSets";

const Vec3 kPrimaryTab{-320, 0, 0};
const Vec3 kSniperPrimaryTab{-55, 0, 0};
const Vec2 kPictureSize{256, 159};
const Vec2 kSilhouetteSize{300, 150};
constexpr Color kLowRoundsColor{1, 0.5019608f, 0.1254902f, 1};
constexpr Color kChosenSetColor{1, 1, 1, 1};
constexpr Color kOtherSetColor{1, 1, 1, 0.5f};

std::string PlainName(std::string_view name) {
    return Replace(name, Weapon::kFirstPersonSuffix, "");
}

// With a magazine of 30, no rounds give `kSignalRed`, 1 to 15 the low colour, and 16 or more
// white. The half is rounded down, so a magazine of 7 turns low at 3. A negative count stays
// white.
Color ColorOfRounds(int loaded, int magazine) {
    if (loaded == 0)
        return kSignalRed;
    return loaded > 0 && loaded <= magazine / 2 ? kLowRoundsColor : kWhite;
}

// Sets 0 and 1 are open to everyone. Sets 2 and 3 need the player's `IsAddWeaponType`, and count
// as closed while there is no player.
bool MayUseSet(std::size_t set) {
    return set < kFirstExtraSet || (Character::Player && Character::Player->Status.Current.IsAddWeaponType);
}

// Turns an index from outside into one that the arrays of four can take: 3 stays 3, while -1 and 4
// become 0.
int SetOrFirst(int set) {
    return set >= 0 && set < std::ssize(kSetLetters) ? set : 0;
}

} // namespace

REGISTER_COMPONENT(WeaponInfoUI);

void WeaponInfoUI::Created() {
    Bind(Weapons, "Weapons");
    Bind(SelectImg, "SelectImg");
    Bind(BlindImg, "BlindImg");
    Bind(WeaponImg, "WeaponImg");
    Bind(WeaponName, "WeaponName");
    Bind(grenadeImgs, "grenadeImgs");
    Bind(BulletCount, "BulletCount");
    Bind(uiWeaponSet, "uiWeaponSet");
    Bind(weaponSetObj, "weaponSetObj");
    Bind(weaponSlotPop, "weaponSlotPop");
    Bind(grenadeBG, "grenadeBG");
    Bind(baseObj, "baseObj");
    BindClick("weaponSetObj", &WeaponInfoUI::OnClick_WeaponSlotPop);
    // Read while the battle loads, so that the first opening only makes the items.
    Template::Load(kSetsTemplate);
}

void WeaponInfoUI::MakeSetsPopup() {
    // The first row doubles as the sign that the popup has been made. Without this check each
    // opening would add another copy of the template.
    if (slotObjs.front())
        return;
    Instantiate(kSetsTemplate, weaponSlotPop.get());
    // The rows and the close button come with the template, so they can be bound only after it has
    // been instantiated.
    Bind(slotObjs, "slotObjs");
    BindClick("closeSetsButton", &WeaponInfoUI::ShowPopup, false);
    BindClicks("slotObjs", &WeaponInfoUI::OnClick_ChangeWeaponSet);
}

void WeaponInfoUI::Started() {
    const QV_GAMEROOM_USERINFO* own = FindRoomMember(MyAccount().nick);
    // If the account is not found in the room, the index keeps its value.
    WeaponSlotIdx = own ? SetOrFirst(own->character_type) : WeaponSlotIdx;
    // `InGameSend` holds these flags outside this component, so marks from an earlier battle have
    // to be cleared before the starting set gets its own.
    InGameSend::useType = {};
    InGameSend::useType[WeaponSlotIdx] = true;
    OnClick_WeaponTap(kPrimary, nullptr);
    ShowPopup(false);
    weaponSetObj->SetActive(false);
}

// A locked cursor cannot reach the button, so a key stands in for it.
void WeaponInfoUI::Update() {
    if (weaponSetObj->active() && InputManager::GetKeyDown(KeyEvent::TypeChange))
        OnClick_WeaponSlotPop();
}

void WeaponInfoUI::SetModeInit(EGameModeType mode) {
    const bool isSniperMode = mode == EGameModeType::MODETYPE_SNIPER;
    const bool isEventMode = mode == EGameModeType::MODETYPE_EVENT;
    for (int slot = 0; slot < kSlotCount; ++slot)
        Weapons[slot]->SetActive(!isSniperMode || slot == kPrimary || slot == kMelee);
    // The position is written in both cases, so a switch back from the sniper mode also returns
    // the tab to its usual place.
    Weapons[kPrimary]->SetLocalPosition(isSniperMode ? kSniperPrimaryTab : kPrimaryTab);
    grenadeBG->SetActive(!isSniperMode);
    baseObj->SetActive(!isEventMode);
    GrenadeModeUI& grenades = *InGameUI::instance()->grenadeModeUI;
    grenades.object().SetActive(isEventMode);
    if (isEventMode)
        grenades.Make();
}

void WeaponInfoUI::SetWeaponData(const Inventory::Slots& weapons, std::span<const Inventory::Slots> list) {
    if (Util::IsEventMode())
        return;
    // The names are taken once, and later calls do not change them even if `list` differs. An
    // empty `list` leaves `TypeList` empty, so the next call tries again.
    if (TypeList.empty()) {
        const auto nameOf = [](const Weapon* weapon) { return weapon ? weapon->name : std::string{}; };
        for (const Inventory::Slots& set : list)
            std::ranges::transform(set, TypeList.emplace_back().begin(), nameOf);
    }
    for (int slot = 0; slot < kSlotCount; ++slot) {
        BlindImg[slot]->SetActive(!weapons[slot]);
        if (slot < kExplosive)
            ShowArm(slot, weapons[slot]);
        else
            ShowGrenade(slot, weapons[slot]);
    }
}

void WeaponInfoUI::ShowArm(int slot, const Weapon* weapon) {
    Image& image = *WeaponImg[slot];
    image.rect().SetSize(weapon ? kPictureSize : kSilhouetteSize);
    WeaponName[slot]->SetText(weapon ? weapon->OriginName : "");
    if (weapon) {
        SetWeaponImg(weapon->name, image);
        return;
    }
    if (slot != kPrimary)
        image.SetSprite(InGameUI::GetWhiteWeaponImage(kStandIns[slot]));
    // The knife has no count to write. For a slot with a weapon the method has returned above, and
    // the text is left to `SetBulletCount`.
    if (slot != kMelee) {
        BulletCount[slot]->SetText("- / -");
        BulletCount[slot]->SetColor(kWhite);
    }
}

void WeaponInfoUI::ShowGrenade(int slot, const Weapon* weapon) {
    Image& image = *grenadeImgs[slot - kExplosive];
    if (weapon) {
        SetWeaponImg(weapon->name, image);
        return;
    }
    image.SetSprite(InGameUI::GetWhiteWeaponImage(kStandIns[slot]));
    // The knife has no entry in `BulletCount`, so the slots after it sit one place lower: slot 3,
    // the first grenade, writes count 2.
    BulletCount[slot - 1]->SetText("-");
}

void WeaponInfoUI::InitGrenade(const Weapon* grenade, const Weapon* smoke, const Weapon* flash) {
    int slot = kExplosive;
    for (const Weapon* weapon : {grenade, smoke, flash}) {
        Image& image = *grenadeImgs[slot - kExplosive];
        if (weapon)
            image.SetSprite(InGameUI::GetWhiteWeaponImage(weapon->name));
        else
            SetWeaponImg(kStandIns[slot], image);
        ++slot;
    }
}

void WeaponInfoUI::SetWeaponImg(std::string_view name, Image& image) {
    // Variants share the picture of their base model, so "M9 SILENCE" is looked up as "M9". Both
    // spellings of the flashbang become one, which the test below and the picture's name rely on.
    const std::string model = Replace(Replace(Replace(name, " MOD0", ""), " SILENCE", ""), "FlashBang", "Flashbang");
    const bool isThrown = Contains(model, "Grenade") || Contains(model, "Smoke") || Contains(model, "Flashbang");
    if (SpritePtr picture = UIBase::GetShopImage("Weapon", PlainName(model), !isThrown))
        image.SetSprite(std::move(picture));
}

void WeaponInfoUI::ChangeWeaponSet(int idx) {
    if (Util::IsEventMode())
        return;
    // The index has to be stored first, because `SetAlpha` reads it to decide which row is bright.
    WeaponSlotIdx = SetOrFirst(idx);
    SetAlpha();
    // Marks add up over the battle: after a change from set 0 to set 2, both flags are set.
    InGameSend::useType[WeaponSlotIdx] = true;
    uiWeaponSet->SetText(kSetLetters[WeaponSlotIdx]);
}

void WeaponInfoUI::OnClick_WeaponTap(int index, const Weapon* weapon) {
    if (Util::IsEventMode())
        return;
    curWeaponIdx = index;
    // `Started` passes no weapon, which moves the selection and leaves the pictures alone. For
    // grenades the picture follows the weapon that was tapped.
    if (weapon && index >= kExplosive)
        SetWeaponImg(weapon->name, *grenadeImgs.at(index - kExplosive));
    ShowOnly(SelectImg, curWeaponIdx);
    SetPosSelectedWeapon();
}

void WeaponInfoUI::SetPosSelectedWeapon() {
    for (int slot = 0; slot < kSlotCount; ++slot)
        LiftTab(*Weapons[slot], slot == curWeaponIdx);
}

void WeaponInfoUI::SetBulletCount(const Weapon& weapon, int index) {
    if (Util::IsEventMode())
        return;
    Text& count = *BulletCount.at(index);
    // `index` already leaves out the knife, so everything above the secondary is a grenade, which
    // shows a bare number without a reserve or a warning colour.
    if (index > kSecondary) {
        count.SetText(std::to_string(weapon.CurrentMagazine));
        return;
    }
    count.SetText(fmt::format("{} / {}", weapon.CurrentMagazine, weapon.ExtraBullet));
    if (const Color color = ColorOfRounds(weapon.CurrentMagazine, weapon._Data.Magazine); color != count.color())
        count.SetColor(color);
}

void WeaponInfoUI::AppearChangeBtn(bool active) {
    const bool isOffered = active && !Util::IsEventMode();
    // In the event mode `isOffered` is false, so the button can only be hidden there. In other
    // modes it is left as it is unless `isSlotBtnActive` is set, but the popup closes below either
    // way.
    if (InGameUI::instance()->isSlotBtnActive || Util::IsEventMode())
        weaponSetObj->SetActive(isOffered);
    if (!isOffered)
        ShowPopup(false);
}

void WeaponInfoUI::OnClick_WeaponSlotPop() {
    ShowPopup(!weaponSlotPop->active());
}

void WeaponInfoUI::ShowPopup(bool isShown) {
    // Returning when nothing changes keeps the calls to `LendCursor` in step with the popup: one
    // when it opens and one when it closes, however often a caller asks.
    if (weaponSlotPop->active() == isShown)
        return;
    if (isShown)
        MakeSetsPopup();
    weaponSlotPop->SetActive(isShown);
    if (isShown)
        InitSlotPopup();
    if (Util::IsPC())
        InGameUI::instance()->optionUI->LendCursor(isShown);
}

void WeaponInfoUI::InitSlotPopup() {
    SetAlpha();
    SetSlotData();
}

void WeaponInfoUI::OnClick_ChangeWeaponSet(int index) {
    Character* player = Character::Player;
    // A set without a primary weapon cannot be chosen. This also stops an index beyond `TypeList`,
    // for which `NamesOf` gives empty names.
    if (!player || !MayUseSet(index) || NamesOf(index)[kPrimary].empty())
        return;
    player->Inven->ChangeType(static_cast<Inventory::TypeValue>(index));
    if (player->Status.IsAlive() && Util::IsTraining())
        player->Inven->Revive();
    ShowPopup(false);
}

void WeaponInfoUI::SetAlpha() {
    // Unmade, the popup takes its colours when it is first shown.
    if (!slotObjs.front())
        return;
    for (int set = 0; set < std::ssize(slotObjs); ++set) {
        const Color color = set == WeaponSlotIdx ? kChosenSetColor : kOtherSetColor;
        Object& row = slotObjs[set]->object();
        // Hidden children are included because a row's content or cover may be switched off now
        // and shown later by `ShowSet`, which does not set colours.
        for (Image* image : row.GetComponentsInChildren<Image>(Hidden::Include))
            image->SetColor(color);
        for (Text* text : row.GetComponentsInChildren<Text>(Hidden::Include))
            text->SetColor(color);
    }
}

void WeaponInfoUI::SetSlotData() {
    for (std::size_t set = 0; set < slotObjs.size(); ++set)
        ShowSet(set);
}

void WeaponInfoUI::ShowSet(std::size_t set) {
    const SetNames weapons = NamesOf(set);
    // The cover is only for an extra set with no weapons at all. An extra set that has names but
    // may not be used keeps its content visible, with each picture and name disabled.
    const bool isLocked = set >= kFirstExtraSet && std::ranges::all_of(weapons, &std::string::empty);
    Object& content = *slotObjs[set]->object().Find("content");
    content.SetActive(!isLocked);
    slotObjs[set]->object().Find("lockedCover")->SetActive(isLocked);

    // Pictures and names are matched to slots by position, so the children of both groups have to
    // follow the order of the slots. With too few of them, `at` throws.
    const SLOTDATA row{content.Find("images")->GetComponentsInChildren<Image>(),
                       content.Find("names")->GetComponentsInChildren<Text>()};
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const bool isShown = MayUseSet(set) && !weapons[slot].empty();
        row.images.at(slot)->SetEnabled(isShown);
        row.names.at(slot)->SetEnabled(isShown);
        if (isShown) {
            SetWeaponImg(weapons[slot], *row.images[slot]);
            row.names[slot]->SetText(ToUpper(PlainName(weapons[slot])));
        }
    }
}

WeaponInfoUI::SetNames WeaponInfoUI::NamesOf(std::size_t set) const {
    // `TypeList` is empty until the first `SetWeaponData` with a filled list, and may hold fewer
    // sets than the popup has rows.
    return set < TypeList.size() ? TypeList[set] : SetNames{};
}

} // namespace corvane::inline Tavo
