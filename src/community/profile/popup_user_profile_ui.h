#pragma once

#include "engine/ui/widget_owner.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/social_messages.h"

#include <span>

namespace corvane {

/// A player's record in clan battles.
struct ClanNumbers {
    std::uint32_t total_win_count = 0;
    std::uint32_t total_lose_count = 0;
    std::uint32_t total_headshot_count = 0;
    std::int8_t total_win_rate = 0;
    std::int8_t total_correct_rate = 0;
    float total_fkd = 0;
    float total_far = 0;
};

/// The texts of one loadout's row on the card.
struct WeaponSlotText {
    Ref<Text> mainWeaponText;
    Ref<Text> subWeaponText;
    Ref<Text> meleeWeaponText;

    /// The text of the Weapon table's SLOT, or null for a slot the row does not show.
    Text* BySlot(int slot) const;
};

/// One cell of the card's equipment list.
class EquipItemObj final : public WidgetOwner {
public:
    /// Also on a cell that has never been shown, as the cells of a tab not chosen yet are.
    void SetItemName(std::string_view name);

private:
    void Created() override { BindName(); }
    void BindName();

    Ref<Text> itemName;
};

/// One player's card: insignia, numbers, weapons, equipment and the dressed character.
class Popup_UserProfileUI final : public UIBase {
public:
    /// Opens the popup, or empties it when it is open.
    static Popup_UserProfileUI& OpenEmpty();
    static void ReportUnknownPlayer();

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    /// From the five notices of a profile.
    void SocialUserInfoSetting(const ProfileCard& card, const std::string& userNick, std::int32_t nCode);
    /// From the answer to a request for character information.
    void UserInfoSetting(const ProfileCard& card, const std::string& userNick);
    void UserInfoSetting_Clan(const ClanNumbers& numbers);
    /// The clan numbers of a card that came from the five notices.
    void SocialUserInfoSetting_Clan(const ClanNumbers& numbers);

    // From the notices of a clan member's card.
    void Popup_Clan_User_IDCARD_Game_Notice(const ProfileCard& card, const std::string& userNick);
    void Popup_Clan_User_IDCARD_Game_Arms_Notice(std::span<const std::string> itemCodes);
    void Popup_Clan_User_IDCARD_EtcInfo_Notice(const std::string& clanName);

    void ViewClanButton(std::string_view clanName);
    void ViewFriendButton();

private:
    enum Summary : std::size_t {
        Wins,
        WinRate,
        KillsPerDeath,
        Missions,
        Accuracy,
        Survival,
        Headshots,
        TeamKills,
        Losses,
        Assists,
        SummaryCount
    };
    static constexpr std::size_t kClanNumberCount = 8;

    void BindButtons();
    void ProfileReset();
    void OnValue_ChangeTabToggle(std::size_t tab);
    void ShowCard(const ProfileCard& card, const std::string& userNick);
    /// Gives the code of the first loadout's main weapon.
    std::string ShowWeapons(std::span<const ProfileLoadout> loadouts);
    void ShowEquipment(std::span<const QV_PROFILE_ITEM> items, Capitals capitals);
    /// The character and equipment of a card from the five notices, its names in capitals.
    void SocialProfileCharacterSetting(const ProfileCard& card);
    void ProfileCharacterSetting(const ProfileCard& card, Capitals capitals);
    void ShowModel(bool isShown);
    void OnClick_Clan_Invite();
    /// The id of the room member with the card's nickname, or 0: an invitation needs it, and only a room tells it.
    std::uint16_t Find_UserId() const;
    void ChangeFLag(std::int32_t flag);
    void OnClick_Friend_Invite();
    void Touch_Change_Country();

    Ref<Text> userNickText;
    Ref<Text> userClanText;
    Ref<Text> userProfileNick;
    Ref<Text> userProfileMemo;
    Ref<Text> userCharacterText;
    Ref<Text> equipItemName;
    Ref<Image> userClassImage;
    Ref<Image> userEmblemImage;
    Ref<Image> userTitleImage;
    Ref<Image> countryImage;
    Ref<ModelView> rawImage;
    std::array<Ref<Text>, SummaryCount> userIntergration;
    std::array<Ref<Text>, kClanNumberCount> userClanInformation;
    std::vector<Ref<Toggle>> tabs_;
    std::vector<Ref<Object>> InfoBox;
    std::vector<WeaponSlotText> weaponSlotText;
    Ref<Object> equipItemContent;
    Ref<Object> equipItemObj;
    Ref<Object> clanToggleObj;
    Ref<Object> clan_invite_button;
    Ref<Object> friend_invite_button;
    Ref<Object> ChangeCountryButton;
};

} // namespace corvane
