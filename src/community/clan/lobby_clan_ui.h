#pragma once

#include "community/clan/clan_records.h"
#include "community/clan/clan_rules.h"
#include "foundation/screens/ui_base.h"
#include "network/wire/social_messages.h"

#include <array>
#include <map>

namespace corvane {

class Button;
class ClanRecruitOBJ;

/// The clan screen, and the one owner of the clan requests: it finds, creates and joins clans for a player without
/// one, and shows and runs the player's clan otherwise.
class LobbyClanUI final : public UIBase {
public:
    using ClanList = clan::ClanList;

    void OnCreate() override;
    void OnOpen(const UIArgs& args = {}) override;
    void OnClose() override;

    static bool Check_HasClan();
    static bool Check_IsMaster();

    // The join module.
    void JoinInit();
    void OnClick_JoinTap(int index);
    void Clan_Recruit_List_Req();
    void OnClick_JoinClanSearch();
    void OnClick_JoinClanRefresh();
    void CreateRecuitItemObj(std::string_view search);
    void JoinClanInit();
    void CreateClanInit();
    void OnClick_JoinKindTap(int index);
    void OnClick_LimitGradeTap(int index);
    void OnClick_CreateClan();
    void CreateClan_Check_Result(std::int8_t result);
    void CreateClan_Result(bool result);
    void Clan_JoinAck(std::int32_t result);
    static void Clan_Join_Req(std::string_view clanName, bool isInvited);
    void Clan_Invite(std::uint16_t _id);
    void Clan_Invite_Ack_OpenPopup(const ClanInvitation& invitation);

    // The clan module.
    void ClanInit();
    static void ClanInfo_REQ();
    void OnClick_ClanTap(int index);
    void OnClick_ManageTap(int index);
    void OnClick_JoinKindArrow(int index);
    void OnClick_LimitGradeArrow(int index);
    void OnClick_Change_Limitgrade_JoinKind();
    void Change_Limitgrade_JoinKind_Result(std::uint8_t result);
    void OnClick_Clan_Topic_Update_Req();
    void Clan_Topic_Update_Ack(std::int8_t result);
    void OnClick_Clan_Recruit_Update();
    void Clan_Recruit_Update_Ack(std::int32_t result);
    void Clan_ClanMember_List_Req();
    void Clan_AcceptMember_List_Req();
    void Clan_ClanRanking_List_Req();
    static void Clan_FightRecord_Req();
    void OnClick_GradingTap(int index);
    void OnClick_ClanMember_GradeUpdate();
    void Clan_Change_Member_Grade_Ack(std::int8_t result);
    void OnClick_QuitClan();
    void Onclick_DeleteClan();
    void Start_QuitClan(bool isOk);
    static void QuitClan();
    void Start_DeleteClan(bool isOk);
    void Clan_QuitAck(std::int32_t result);
    void DeleteClan_Result(std::uint8_t result);
    /// A click on a member row of the grading page.
    void SelectForGrading(ClanRecruitOBJ& row);
    void AnswerApplicant(const std::string& nickname, bool accepts);
    bool IsGradingPageShown() const;

    // The paged lists, one page at a time.
    void Recruit_Page(std::vector<ClanRecuitItem> rows);
    void Member_Page(std::vector<ClanMemberItem> rows);
    void Ranking_Page(std::vector<ClanRankingItem> rows);
    void Apply_Page(std::vector<ClanApplyItem> rows);
    void Kda_Notice(std::vector<ClanMemberKDAItem> entries);
    void CreateMemberItem();
    void SetMemberKDA();
    void CreateRankingItem();
    void RankingInit(const ClanRankingItem& item);
    void CreateApplyItem();

    void Clan_FightRecord_Ack(const ClanFightRecord& record);
    void Clan_Top_Record_User_Notice(const ClanTopRecord& record);
    void Clan_Empty_Record();
    /// The maps' results are not shown.
    void Clan_PlayMap_Info_Notice(const std::map<std::uint16_t, FightRecord_Mapinfo>&,
                                  const std::map<std::uint16_t, FightRecord_Mapinfo>&) {}

    /// A clan notice, in any scene.
    void Clan_PopUp(std::uint16_t popup_enum, const std::string& text, std::uint8_t _type);
    /// Forgets the player's clan.
    void Clan_Reset();

    // The member ID card, which opens once its six notices are in.
    void Clan_User_IDCARD_Game_Notice(const ClanIdCardGame& game);
    void Clan_User_IDCARD_Game_Arms_Notice(const std::vector<std::string>& itemCodes);
    void Clan_User_IDCARD_EtcInfo_Notice(const std::string& clanName);
    void Clan_User_IDCARD_MatchTeam_Notice();
    void Clan_User_IDCARD_ClanGameInfo_Notice(const ClanIdCardTally& allTime);
    void Clan_User_IDCARD_Weapon_Notice();
    void IDCARD_NOTICE_Init();
    void Permit_Open_IDCARD();

    std::string SelectedClanName;
    std::string SelectedMasterName;
    std::string SelectedUserName;
    std::string SelectedUserGrade;
    std::uint16_t SelectedUserID = 0;
    std::uint16_t SelectedPageIndex = 0;

    /// One page counter for each list, so that a fetch of one list never moves another's.
    std::array<std::uint16_t, static_cast<std::size_t>(ClanList::Count)> ReqIndex{1, 1, 1, 1};
    std::uint16_t& PageOf(ClanList list) { return ReqIndex[static_cast<std::size_t>(list)]; }

    std::vector<ClanRecuitItem> recuitItemList;
    std::vector<ClanMemberItem> memberItemList;
    std::vector<ClanMemberKDAItem> kdaItemList;
    std::vector<ClanRankingItem> rankingItemList;
    std::vector<ClanApplyItem> applyItemList;
    std::array<bool, 6> IDCARD_Notice{};

    std::uint16_t curLimitGrade = 0;
    std::uint16_t curJoinKind = 0;
    std::uint16_t curGrading = 0;

private:
    void OpenModules();
    void CreateClan();
    void ShowJoinKind();
    void ShowLimitGrade();
    void ManageClanInit();
    void ShowTopic();
    void StartList(ClanList list);
    /// Row i of `content`: a hidden one reused, or a new copy of the template.
    ClanRecruitOBJ& RowAt(Object& content, std::size_t index);
    void SetIdCardFlag(std::size_t flag);

    Ref<Object> joinClanModule;
    Ref<Object> hasClanModule;
    std::vector<Ref<Button>> joinTaps;
    std::vector<Ref<Object>> joinModules;
    Ref<Object> joinContent;
    Ref<InputField> searchClanName;
    Ref<InputField> createClanName;
    std::vector<Ref<Button>> limitGradeTaps;
    std::vector<Ref<Button>> joinKindTaps;

    std::vector<Ref<Button>> clanTaps;
    std::vector<Ref<Object>> clanModules;
    Ref<Object> masterPage;
    Ref<Object> normalPage;
    Ref<Object> masterTaps;
    std::vector<Ref<Button>> manageTaps;
    std::vector<Ref<Object>> manageModules;
    std::vector<Ref<Button>> gradingTaps;
    Ref<InputField> clanNotice;
    Ref<InputField> clanAnnouncement;
    Ref<Text> uiLimitGrade;
    Ref<Text> uiJoinKind;
    Ref<Text> uiClanNotice;
    Ref<Object> infoPage;
    Ref<Object> recordPage;
    Ref<Object> gradingPage;
    Ref<Object> memberContent;
    Ref<Object> rankingContent;
    Ref<Object> applyContent;
    CLANUIINFO clanInfo;
    RECORDUIINFO recordInfo;
    RANKINGUIINFO rankingInfo;
    Ref<Object> itemObj;

    std::vector<Ref<ClanRecruitOBJ>> itemObjArr;
    bool has_clan = false;
    bool isMaster = false;
    /// The name that passed the checks and went out in 15005; the field may have changed since.
    std::string checkedClanName_;

    /// The parts of the ID card that the six notices have brought so far.
    struct IdCard {
        ProfileCard card;
        std::vector<std::string> arms;
        std::string clanName;
        ClanIdCardTally clanGames;
    };
    IdCard idCard_;
};

/// Marks the chosen one of a row of tabs or choices: child 0 of each is its mark, child 1 its label.
void ChooseClanTab(const std::vector<Ref<Button>>& buttons, std::size_t chosen);

} // namespace corvane
