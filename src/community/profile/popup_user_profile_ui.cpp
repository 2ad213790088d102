/*
 * Shows one player's card, filled by different entry points depending on which messages brought
 * the data. The full-card paths and the clan member notice share ShowCard for names, insignia and
 * numbers, and then overwrite the few numbers they present differently. ShowCard must come first,
 * because the button and character code reads the player's name back from userNickText. The
 * dressed character itself lives on the main page: this popup asks that page to spawn or destroy
 * it and shows it through a camera. Cells of the equipment list are hidden on reset and reused for
 * the next card.
 */
#include "community/profile/popup_user_profile_ui.h"

#include "community/clan/lobby_clan_ui.h"
#include "community/friends/lobby_friends_ui.h"
#include "engine/core/strings.h"
#include "engine/render/camera.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/main_page/lobby_main_ui.h"
#include "lobby/room/lobby_enter_room_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kProfileOf{1824};
constexpr TextId kNoSuchPlayer{2032};

// Groups thousands and keeps two decimals, so 1234.5 reads 1,234.50 and a whole 20 reads 20.00.
std::string Decimal(const auto& value) {
    return Format("{0:#,0.00}", value);
}

// Taking an int widens the byte-sized rates, so they are formatted as numbers and not as
// characters: 57 gives 57.00%.
std::string Percent(int rate) {
    return Decimal(rate) + '%';
}

std::string EquipmentName(const std::string& itemCode) {
    return CSVManager::GetStringItem(CSVList::Equipitems, "ITEMCODE", itemCode, "NAME");
}

// ProfileCharacterSetting takes an empty name to mean that there is no force to dress a character
// for.
std::string ForceName(std::uint16_t id) {
    return CSVManager::GetStringItem(CSVList::Force, "DEFINEID", id, "FORCEFULLNAME");
}

Lobby_MainUI& MainPage() {
    return *UIManager::GetUI<Lobby_MainUI>();
}

// The named descendant must exist in the cell, as the result of the search is dereferenced
// unchecked.
Text* TextIn(const Object& cell, std::string_view name) {
    return cell.FindDescendant(name)->GetComponent<Text>();
}

} // namespace

Text* WeaponSlotText::BySlot(int slot) const {
    switch (slot) {
    case 0: return mainWeaponText;
    case 1: return subWeaponText;
    case 2: return meleeWeaponText;
    default: return nullptr;
    }
}

REGISTER_COMPONENT(EquipItemObj);

// Reached from Created and from SetItemName, whichever runs first; the check makes the second call
// do nothing.
void EquipItemObj::BindName() {
    if (!itemName)
        Bind(itemName, "itemName");
}

void EquipItemObj::SetItemName(std::string_view name) {
    BindName();
    itemName->SetText(name);
}

REGISTER_COMPONENT(Popup_UserProfileUI);

Popup_UserProfileUI& Popup_UserProfileUI::OpenEmpty() {
    Popup_UserProfileUI& popup = *UIManager::EnsureOpen<Popup_UserProfileUI>();
    // Reset explicitly, so that a popup that was already open does not keep parts of the previous
    // player's card.
    popup.ProfileReset();
    // Ends the waiting screen that the profile request opened.
    UIManager::CloseWaiting();
    return popup;
}

void Popup_UserProfileUI::ReportUnknownPlayer() {
    UIManager::CloseWaiting();
    UIManager::OpenTextUI(texts::kNotice, kNoSuchPlayer);
}

void Popup_UserProfileUI::OnCreate() {
    UIBase::OnCreate();
    Bind(userNickText, "userNickText");
    Bind(userClanText, "userClanText");
    Bind(userProfileNick, "userProfileNick");
    Bind(userProfileMemo, "userProfileMemo");
    Bind(userCharacterText, "userCharacterText");
    Bind(equipItemName, "equipItemName");
    Bind(userClassImage, "userClassImage");
    Bind(userEmblemImage, "userEmblemImage");
    Bind(userTitleImage, "userTitleImage");
    Bind(countryImage, "countryImage");
    Bind(rawImage, "rawImage");
    Bind(userIntergration, "userIntergration");
    Bind(userClanInformation, "userClanInformation");
    Bind(InfoBox, "InfoBox");
    std::vector<Ref<Object>> weaponRows;
    // The rows are bound as plain objects and their three texts then looked up by name. The number
    // of rows found here limits how many loadouts ShowWeapons can display.
    Bind(weaponRows, "weaponSlotText");
    weaponSlotText.clear();
    for (const Object* row : weaponRows) {
        weaponSlotText.push_back({.mainWeaponText = TextIn(*row, "mainWeaponText"),
                                  .subWeaponText = TextIn(*row, "subWeaponText"),
                                  .meleeWeaponText = TextIn(*row, "meleeWeaponText")});
    }
    Bind(equipItemContent, "equipItemContent");
    Bind(equipItemObj, "equipItemObj");
    BindButtons();
}

void Popup_UserProfileUI::BindButtons() {
    Bind(tabs_, "tabs");
    Bind(clanToggleObj, "tabs/Clan");
    Bind(clan_invite_button, "clan_invite_button");
    Bind(friend_invite_button, "friend_invite_button");
    Bind(ChangeCountryButton, "ChangeCountryButton");
    // Tab i shows page i of InfoBox, so both must be bound in the same order. Only the toggle
    // going on acts; otherwise the one going off could bring its own page back.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->changed.Add(this, [this, i](bool isOn) {
            if (isOn)
                OnValue_ChangeTabToggle(i);
        });
    }
    BindClick("closeButton", &Popup_UserProfileUI::OnClose);
    BindClick("clan_invite_button", &Popup_UserProfileUI::OnClick_Clan_Invite);
    BindClick("friend_invite_button", &Popup_UserProfileUI::OnClick_Friend_Invite);
    BindClick("ChangeCountryButton", &Popup_UserProfileUI::Touch_Change_Country);
}

void Popup_UserProfileUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    UIManager::CloseWaiting();
    ProfileReset();
}

void Popup_UserProfileUI::OnClose() {
    // isOpen() is asked before UIBase::OnClose, so closing a popup that is not open leaves the
    // main page's character alone. The page returns to its lobby pose only when it is the front
    // screen; another screen in front keeps its own setting.
    if (auto* page = UIManager::FindUI<Lobby_MainUI>(); page && isOpen()) {
        page->DestroyProfileObj();
        if (UIManager::frontLobbyUI() == eUItype::Lobby_MainUI)
            page->CharacterObjSetting(PageState::MainLobby);
    }
    UIBase::OnClose();
}

// Clears the texts and images that a path may leave unset, such as the flag, which UserInfoSetting
// never fills.
void Popup_UserProfileUI::ProfileReset() {
    for (Text* text : {userNickText, userClanText, userProfileNick, userProfileMemo, userCharacterText, equipItemName})
        text->SetText({});
    for (Text* number : userIntergration)
        number->SetText({});
    for (Text* number : userClanInformation)
        number->SetText({});
    for (Image* image : {userClassImage, userEmblemImage, userTitleImage, countryImage})
        image->SetSprite(nullptr);
    for (const WeaponSlotText& row : weaponSlotText) {
        for (Text* text : {row.mainWeaponText, row.subWeaponText, row.meleeWeaponText})
            text->SetText({});
    }
    // Hidden cells stay in the list for ShowEquipment to fill again.
    for (Object* cell : equipItemContent->children())
        cell->SetActive(false);
    ChangeCountryButton->SetActive(false);
    // The toggle is set silently, so the page has to be switched by hand in the next line.
    tabs_.front()->SetOn(true, Notify::No);
    OnValue_ChangeTabToggle(0);
}

void Popup_UserProfileUI::OnValue_ChangeTabToggle(std::size_t tab) {
    for (std::size_t i = 0; i < InfoBox.size(); ++i)
        InfoBox[i]->SetActive(i == tab);
}

// The order matters at the end of the first block: ViewFriendButton reads the nickname from
// userNickText, which must be set by then. The numbers are defaults that callers may replace
// afterwards.
void Popup_UserProfileUI::ShowCard(const ProfileCard& card, const std::string& userNick) {
    // The clan screen knows the member it asked about better than a card that may carry no name.
    const auto* clanScreen = UIManager::IfOpen<LobbyClanUI>();
    const std::string& nickname =
        clanScreen && !clanScreen->SelectedUserName.empty() ? clanScreen->SelectedUserName : userNick;
    userNickText->SetText(nickname);
    userProfileNick->SetText(UIUtil::GetLanguageText(kProfileOf, nickname));
    userProfileMemo->SetText(card.strUserProfile);
    userCharacterText->SetText(ForceName(card.wCountry));
    userClassImage->SetSprite(GetImage(card.byteClass, kRankImage, kSmallRank));
    userEmblemImage->SetSprite(GetImage(card.nMain_Emblem, kEmblemImage));
    userTitleImage->SetSprite(GetImage(card.nMain_Title, kTitleImage));
    ViewFriendButton();

    userIntergration[Wins]->SetText(std::to_string(card.nTotalWin));
    userIntergration[WinRate]->SetText(Percent(card.byteWinRate));
    userIntergration[KillsPerDeath]->SetText(Decimal(card.KillPerDeath));
    userIntergration[Missions]->SetText(std::to_string(card.wTotalSuccess_Mission));
    userIntergration[Accuracy]->SetText(Percent(card.byteCorrectShotRate));
    userIntergration[Survival]->SetText(Percent(card.byteAliveRate));
    userIntergration[Headshots]->SetText(std::to_string(card.dwTotalHeadShot_Kill));
    userIntergration[TeamKills]->SetText(std::to_string(card.dwTotalFriend_Kill));
    userIntergration[Losses]->SetText(std::to_string(card.nTotalLose));
    // Assists per round; SocialUserInfoSetting replaces this with the total.
    userIntergration[Assists]->SetText(Decimal(card.fAssistPerRound));
}

// The total of assists is written after ShowCard, which would otherwise overwrite it with the
// average per round. The character comes last, since it depends on the nickname already shown.
void Popup_UserProfileUI::SocialUserInfoSetting(const ProfileCard& card, const std::string& userNick,
                                                std::int32_t nCode) {
    ShowCard(card, userNick);
    userIntergration[Assists]->SetText(std::to_string(card.nTotalAssist));
    ChangeFLag(nCode);
    Popup_Clan_User_IDCARD_EtcInfo_Notice(card.ClanName);
    SocialProfileCharacterSetting(card);
    MainPage().myProfileOnCheck = false;
}

// Differs from the five-notice path in keeping the assists per round, setting no flag and leaving
// equipment names in their own case.
void Popup_UserProfileUI::UserInfoSetting(const ProfileCard& card, const std::string& userNick) {
    ShowCard(card, userNick);
    Popup_Clan_User_IDCARD_EtcInfo_Notice(card.ClanName);
    ProfileCharacterSetting(card, Capitals::No);
}

// The values must follow the order in which the eight texts are bound. The first is the number of
// battles, which is not sent but added up: 12 wins and 8 losses give 20.00, then 12 and 8.
void Popup_UserProfileUI::UserInfoSetting_Clan(const ClanNumbers& numbers) {
    const std::array<std::string, kClanNumberCount> values{Decimal(numbers.total_win_count + numbers.total_lose_count),
                                                           std::to_string(numbers.total_win_count),
                                                           std::to_string(numbers.total_lose_count),
                                                           Percent(numbers.total_win_rate),
                                                           Decimal(numbers.total_fkd),
                                                           Percent(numbers.total_correct_rate),
                                                           std::to_string(numbers.total_headshot_count),
                                                           Decimal(numbers.total_far)};
    for (std::size_t i = 0; i < values.size(); ++i)
        userClanInformation[i]->SetText(values[i]);
}

void Popup_UserProfileUI::SocialUserInfoSetting_Clan(const ClanNumbers& numbers) {
    UserInfoSetting_Clan(numbers);
}

// Two numbers are rewritten in this card's own format after ShowCard: an accuracy of 45 reads 45%
// instead of 45.00%, and 3 team kills read 3.00. No character is spawned here; the page is only
// switched to its profile state and the view turned on.
void Popup_UserProfileUI::Popup_Clan_User_IDCARD_Game_Notice(const ProfileCard& card, const std::string& userNick) {
    ShowCard(card, userNick);
    userIntergration[Accuracy]->SetText(std::to_string(card.byteCorrectShotRate) + '%');
    userIntergration[TeamKills]->SetText(Decimal(card.dwTotalFriend_Kill));
    MainPage().CharacterObjSetting(PageState::Profile);
    ShowModel(true);
}

// Only the first code is shown, and an empty list clears the text.
void Popup_UserProfileUI::Popup_Clan_User_IDCARD_Game_Arms_Notice(std::span<const std::string> itemCodes) {
    equipItemName->SetText(itemCodes.empty() ? "" : EquipmentName(itemCodes.front()));
}

void Popup_UserProfileUI::Popup_Clan_User_IDCARD_EtcInfo_Notice(const std::string& clanName) {
    userClanText->SetText(clanName);
    ViewClanButton(clanName);
}

std::string Popup_UserProfileUI::ShowWeapons(std::span<const ProfileLoadout> loadouts) {
    std::string heldWeapon;
    // Stops at the shorter of the two: five loadouts on a card with three rows fill three rows.
    for (std::size_t row = 0; row < std::min(loadouts.size(), weaponSlotText.size()); ++row) {
        for (const QV_PROFILE_WARE& ware : loadouts[row].weapons) {
            const CsvRow* weapon = CSVManager::FindRow(CSVList::Weapon, "ITEMCODE", ware.itemcode);
            const int slot = weapon ? weapon->Int("SLOT") : kNoInt;
            // The null check on this text also covers a weapon missing from the table. Such a
            // weapon gets kNoInt as its slot, which must therefore stay outside 0 to 2, because
            // weapon is dereferenced below.
            Text* text = weaponSlotText[row].BySlot(slot);
            if (!text)
                continue;
            text->SetText(weapon->Text("NAME"));
            // Only the first loadout's slot 0 decides what the character holds. The result stays
            // empty if that slot has no known weapon.
            if (row == 0 && slot == 0)
                heldWeapon = ware.itemcode;
        }
    }
    return heldWeapon;
}

// Relies on ProfileReset having hidden the cells. Existing cells are filled by position and new
// ones cloned once they run out: with six cells from an earlier card and four items now, four are
// shown and two stay hidden.
void Popup_UserProfileUI::ShowEquipment(std::span<const QV_PROFILE_ITEM> items, Capitals capitals) {
    int index = 0;
    for (const QV_PROFILE_ITEM& item : items) {
        Object* spare = equipItemContent->child(index++);
        EquipItemObj& cell = spare ? *Ref<EquipItemObj>{spare->GetComponent<EquipItemObj>()}
                                   : CloneCell<EquipItemObj>(*equipItemObj, *equipItemContent);
        const std::string name = EquipmentName(item.itemcode);
        cell.object().SetActive(true);
        cell.SetItemName(capitals == Capitals::Yes ? ToUpper(name) : name);
    }
}

void Popup_UserProfileUI::SocialProfileCharacterSetting(const ProfileCard& card) {
    ProfileCharacterSetting(card, Capitals::Yes);
}

// Handles the player's own card and another's differently. For another player a character is
// spawned with the held weapon and the listed equipment; for the player's own card none is
// spawned, and the page is told so by the flag in the last call.
void Popup_UserProfileUI::ProfileCharacterSetting(const ProfileCard& card, Capitals capitals) {
    const std::string heldWeapon = ShowWeapons(card.profile_Ware);
    ShowEquipment(card.profile_Item, capitals);

    // Compares the name on the card, so ShowCard must already have run.
    const bool isMyProfile = userNickText->text() == MyAccount().nick;
    const std::string force = ForceName(card.wCountry);
    ChangeCountryButton->SetActive(isMyProfile);
    // The previous profile's character goes first, or it could remain when this card spawns none.
    MainPage().DestroyProfileObj();
    ShowModel(isMyProfile || !force.empty());
    if (!isMyProfile) {
        // With no force name there is nothing to dress. The view is already hidden by ShowModel,
        // and the page keeps its present state.
        if (force.empty())
            return;
        std::vector<std::string> worn;
        for (const QV_PROFILE_ITEM& item : card.profile_Item)
            worn.push_back(item.itemcode);
        MainPage().SpawnCharacter(force, false, true, heldWeapon, worn);
    }
    MainPage().CharacterObjSetting(PageState::Profile, isMyProfile);
}

// The view needs the shared character camera, so without one it stays hidden whatever was asked.
void Popup_UserProfileUI::ShowModel(bool isShown) {
    const Object* camera = UIManager::instance().characterCamera;
    rawImage->object().SetActive(isShown && camera);
    if (camera)
        rawImage->SetCamera(camera->GetComponent<Camera>());
}

void Popup_UserProfileUI::ViewClanButton(std::string_view clanName) {
    if (const std::string title = userProfileNick->text(); MyClan().clan_member.contains(title)) {
        UIManager::GetUI<Lobby_EnterRoomUI>()->UserData_ClanChange(title, MyClan().clan_name);
        clan_invite_button->SetActive(false);
        return;
    }
    // The clan tab is offered only for a player who has a clan. The invitation needs the opposite,
    // plus a grade of at least GRADE_STEP, and is withheld while the friends or ranking screen is
    // open.
    clanToggleObj->SetActive(!clanName.empty());
    clan_invite_button->SetActive(clanName.empty() && MyAccount().clan_in_grade >= GradeInClan::GRADE_STEP &&
                                  !UIManager::IsOpen(eUItype::LobbyFriendsUI) &&
                                  !UIManager::IsOpen(eUItype::RankingUI));
}

// Hidden on the player's own card and for anyone already in the friend map, which is keyed by
// nickname.
void Popup_UserProfileUI::ViewFriendButton() {
    const std::string nickname = userNickText->text();
    friend_invite_button->SetActive(nickname != MyAccount().nick && !MyAccount().qv_friend.contains(nickname));
}

std::uint16_t Popup_UserProfileUI::Find_UserId() const {
    for (const auto& [id, member] : MyRoom().room_userdata) {
        // A member whose id is 0 is passed over, since 0 is what callers read as not found.
        if (member.nickname == userNickText->text() && member.id != 0)
            return member.id;
    }
    return 0;
}

void Popup_UserProfileUI::OnClick_Clan_Invite() {
    // Nothing is sent when the player is not in the current room.
    if (const std::uint16_t userId = Find_UserId(); userId != 0)
        SendToGameServer(QV_CLAN_CHECK_REQ, userId);
}

void Popup_UserProfileUI::ChangeFLag(std::int32_t flag) {
    countryImage->SetSprite(GetFlag(flag));
}

void Popup_UserProfileUI::OnClick_Friend_Invite() {
    // Uses the name as displayed, which may be the clan screen's selected member rather than the
    // name the card came with.
    LobbyFriendsUI::InviteFriend_Req(userNickText->text());
}

void Popup_UserProfileUI::Touch_Change_Country() {
    UIManager::OpenUI(eUItype::Popup_Country_Change);
    // Goes through the popup's own OnClose, so the profile character is removed from the main page
    // as well.
    OnClose();
}

} // namespace corvane
