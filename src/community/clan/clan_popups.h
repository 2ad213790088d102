#pragma once

#include "community/clan/clan_records.h"
#include "foundation/screens/ui_base.h"

namespace corvane {

/// A recruiting or ranked clan's introduction, from which a player without a clan applies.
class Popup_SelectClanInfoUI final : public UIBase {
public:
    void OnCreate() override;
    void Init(const ClanIntroduction& introduction);

private:
    void CloseButtonInit();
    void OnClick_ClanJoin_Req();

    /// The introduction's texts.
    struct ClanInfo_Text {
        Ref<Text> clan_name;
        Ref<Text> clan_master_name;
        Ref<Text> clan_reg_date;
        Ref<Text> clan_member_count;
        Ref<Text> all_point;
        Ref<Text> all_rank;
        Ref<Text> clan_limit_grade;
        Ref<Text> clan_join_kind;
        Ref<Text> clan_introduce;
    };

    ClanInfo_Text info;
    Ref<Object> Clan_Join_Req_Button;
};

/// An invitation into a clan, which the player accepts or lets go.
class Popup_Clan_Invite final : public UIBase {
public:
    void OnCreate() override;
    void Init(const ClanInvitation& invitation);

private:
    void OnClick_OK();

    Ref<Text> clan_name;
    Ref<Text> clan_member_count;
    Ref<Text> clan_reg_date;
    Ref<Text> total_clan_rank;
    Ref<Text> total_clan_game;
    Ref<Text> total_clan_point;
    Ref<Text> invite_user;
};

/// The clan's own member card. The member cards are shown on the profile popup, so this one stays empty and closed.
class Popup_ClanUserProfileUI final : public UIBase {
public:
    void Popup_Clan_User_IDCARD_Game_Notice(const ClanIdCardGame&) {}
    void Popup_Clan_User_IDCARD_Game_Arms_Notice(const std::vector<std::string>&) {}
    void Popup_Clan_User_IDCARD_EtcInfo_Notice(const std::string&) {}
    void Popup_Clan_User_IDCARD_MatchTeam_Notice() {}
    void Popup_User_IDCARD_ClanGameInfo_Notice(const ClanIdCardTally&, const ClanIdCardTally&) {}
    void Popup_Clan_User_IDCARD_Weapon_Notice() {}
};

} // namespace corvane
