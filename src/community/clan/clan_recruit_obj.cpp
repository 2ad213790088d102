/*
 * Fills one list row for whichever kind of entry it is given and decides what a click on it does.
 * Each Init method binds the widgets if needed, selects the kind through HeadObj_Init and writes
 * its texts and images. The stored kind later steers OnClick_Object, which records the selection
 * in the shared LobbyClanUI and then sends a request or starts grading. Replies are handled
 * elsewhere and read that selection, so it is set before the request goes out.
 */
#include "community/clan/clan_recruit_obj.h"

#include "community/clan/lobby_clan_ui.h"
#include "community/friends/lobby_friends_ui.h"
#include "engine/ui/widgets.h"
#include "foundation/helpers/util.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"

namespace corvane {
namespace {

constexpr TextId kOffline{1557};
constexpr TextId kChannel{1558};
constexpr TextId kWins{1530};
constexpr TextId kLosses{1531};
// Channels from this number on are written by Util::ChangeClanChannelText and in a smaller font;
// lower ones show their plain number.
constexpr std::uint16_t kFirstClanChannel = 12;
constexpr int kChannelFontSize = 26;
constexpr int kClanChannelFontSize = 22;

// The order must match ClanObj_type 0 to 3, because HeadObj_Init uses the kind as an index here.
// The strings are also the object names that Bind looks up.
constexpr std::string_view kHeadNames[] = {"Recruit", "ApplyMember", "ClanMember", "Ranking"};

LobbyClanUI& Screen() {
    return *UIManager::GetUI<LobbyClanUI>();
}

// Gives GRADE_ADMIN and GRADE_STEP colours of their own; other numbers, including ones outside the
// enum, fall to white.
Color SetColorGrade(int grade) {
    switch (static_cast<GradeInClan>(grade)) {
    case GradeInClan::GRADE_ADMIN: return Color{1, 0.7529412F, 0, 1};
    case GradeInClan::GRADE_STEP: return Color{0.6156863F, 0.7647059F, 0.9019608F, 1};
    default: return kWhite;
    }
}

// Rank 0 means unranked and shows a dash, as in the introduction popup.
std::string RankText(std::uint32_t rank) {
    return rank == 0 ? "-" : std::to_string(rank);
}

} // namespace

std::string ClanRecordText(std::uint32_t wins, std::uint32_t losses) {
    return std::to_string(wins) + UIBase::GetLanguageText(kWins) + " " + std::to_string(losses) +
           UIBase::GetLanguageText(kLosses);
}

REGISTER_COMPONENT(ClanRecruitOBJ);

// Called at the start of the row's Init methods, so a row can be filled again with another entry
// or another kind.
void ClanRecruitOBJ::BindWidgets() {
    // A bound clan_name shows that binding is done. Without this return, a second fill would
    // append the heads to HeadObj again and add the click handler once more.
    if (clan_name)
        return;
    for (const std::string_view name : kHeadNames) {
        Ref<Object>& head = HeadObj.emplace_back();
        Bind(head, name);
    }
    Bind(clan_name, "clan_name");
    Bind(clan_master_name, "clan_master_name");
    Bind(clan_member_count, "clan_member_count");
    Bind(clan_limit_grade, "clan_limit_grade");
    Bind(clan_join_kind, "clan_join_kind");
    Bind(apply_member_nickname, "apply_member_nickname");
    Bind(apply_member_country, "apply_member_country");
    Bind(apply_member_rank, "apply_member_rank");
    Bind(apply_member_date, "apply_member_date");
    Bind(clan_member_nickname, "clan_member_nickname");
    Bind(clan_member_country, "clan_member_country");
    Bind(clan_member_server, "clan_member_server");
    Bind(clan_member_rank, "clan_member_rank");
    Bind(clan_member_gradeinclan, "clan_member_gradeinclan");
    Bind(clan_member_KDA, "clan_member_KDA");
    Bind(clan_member_select, "clan_member_select");
    Bind(ranking_clan_ranking, "ranking_clan_ranking");
    Bind(ranking_clan_name, "ranking_clan_name");
    Bind(ranking_clan_member_count, "ranking_clan_member_count");
    Bind(ranking_clan_rank_point, "ranking_clan_rank_point");
    Bind(ranking_clan_record, "ranking_clan_record");
    GetComponent<Button>()->clicked.Add(this, &ClanRecruitOBJ::OnClick_Object);
    BindClick("joinButton", &ClanRecruitOBJ::OnClick_ClanJoin_Req);
    BindClick("Accept_Button", &ClanRecruitOBJ::OnClick_ApplyMember_Accept);
    BindClick("Reject_Button", &ClanRecruitOBJ::OnClick_ApplyMember_Reject);
}

// Stores the kind and shows the head whose object name matches it, hiding the rest. BindWidgets
// must have filled HeadObj before.
void ClanRecruitOBJ::HeadObj_Init(ClanObj_type type) {
    clanObj_type = type;
    const std::size_t shown = static_cast<std::size_t>(type);
    // Kinds from Recommend (4) on have no entry in kHeadNames, and the size check keeps them from
    // indexing past its end.
    const std::string_view wanted = shown < std::size(kHeadNames) ? kHeadNames[shown] : "";
    for (const Ref<Object>& head : HeadObj)
        head->SetActive(head->name() == wanted);
}

void ClanRecruitOBJ::RecruitInit(const ClanRecuitItem& item) {
    BindWidgets();
    HeadObj_Init(ClanObj_type::Recruit);
    clan_name->SetText(item.clanName);
    clan_master_name->SetText(item.clanMaster);
    clan_member_count->SetText(std::to_string(item.clanMemberCnt));
    clan_limit_grade->SetText(clan::SetLimitGrade(item.limitGrade));
    clan_join_kind->SetText(clan::SetClanJoinKind(item.joinKind));
}

void ClanRecruitOBJ::ApplyMemberInit(const ClanApplyItem& item) {
    BindWidgets();
    HeadObj_Init(ClanObj_type::ApplyMember);
    apply_member_nickname->SetText(item.nickname);
    apply_member_country->SetSprite(UIBase::GetFlag(item.country));
    apply_member_rank->SetSprite(UIBase::GetImage(item.rank, UIBase::kRankImage, UIBase::kLargeRank));
    apply_member_date->SetText(clan::ApplyDateText(item.date));
}

// Fills a member row, either for the plain member list or for the grading page. Both look the same
// and differ only in what a click does.
void ClanRecruitOBJ::ClanMemberInit(const ClanMemberItem& member, bool isGrading) {
    BindWidgets();
    HeadObj_Init(ClanObj_type::ClanMember);
    clan_member_select->SetActive(false);
    // Has to follow HeadObj_Init: the member head is chosen under ClanMember, and only then is the
    // kind switched. Passing GradingManage (5) to HeadObj_Init would find no head name.
    if (isGrading)
        clanObj_type = ClanObj_type::GradingManage;
    clan_member_nickname->SetText(member.nickName);
    clan_member_country->SetSprite(UIBase::GetFlag(member.country));
    // Channel 0 means the member is offline, 1 to 11 are shown as a number, and 12 or more as a
    // clan channel.
    if (member.channelID == 0) {
        clan_member_server->SetText(UIBase::GetLanguageText(kOffline));
    } else if (member.channelID < kFirstClanChannel) {
        clan_member_server->SetText(UIBase::GetLanguageText(kChannel) + " " + std::to_string(member.channelID));
        clan_member_server->SetFontSize(kChannelFontSize);
    } else {
        clan_member_server->SetText(Util::ChangeClanChannelText(member.channelID, false));
        clan_member_server->SetFontSize(kClanChannelFontSize);
    }
    clan_member_rank->SetSprite(UIBase::GetImage(member.rank, UIBase::kRankImage, UIBase::kLargeRank));
    clan_member_gradeinclan->SetText(clan::SetGradeInClan(member.gradeInClan));
    clan_member_gradeinclan->SetColor(SetColorGrade(member.gradeInClan));
    // A placeholder until ClanMemberKDA_Init supplies the figures, which are not taken from the
    // member record here.
    clan_member_KDA->SetText("-");
    selectedPageIndex = member.index;
}

void ClanRecruitOBJ::ClanRankingInit(const ClanRankingItem& item) {
    BindWidgets();
    HeadObj_Init(ClanObj_type::Ranking);
    ranking_clan_ranking->SetText(RankText(item.clanRank));
    ranking_clan_name->SetText(item.clanName);
    // Kept as a string because this head has no label for the master; OnClick_Object needs it for
    // the introduction popup.
    ranking_clan_master_name = item.clanMaster;
    ranking_clan_member_count->SetText(std::to_string(item.clanMemberCnt));
    ranking_clan_rank_point->SetText(std::to_string(item.clanPoint));
    ranking_clan_record->SetText(ClanRecordText(item.clanWin, item.clanLose));
}

// Writes no widget: the nickname and id are only kept for the click, which asks for the player by
// id.
void ClanRecruitOBJ::RecommendMemberInit(const std::string& nickname, std::uint16_t id) {
    BindWidgets();
    HeadObj_Init(ClanObj_type::Recommend);
    recommend_nickname = nickname;
    recommend_id = id;
}

// Needs a row that has been through one of the Init methods, since the label is used without a
// check.
void ClanRecruitOBJ::ClanMemberKDA_Init(std::uint32_t kill, std::uint32_t death, std::uint32_t assist) {
    clan_member_KDA->SetText(clan::KdaText(kill, death, assist));
}

void ClanRecruitOBJ::SetSelected(bool isSelected) {
    clan_member_select->SetActive(isSelected);
    GetComponent<Button>()->SetSelected(isSelected);
}

// Can be called on a row that was never filled: the label is tested first, as it is bound only by
// the first Init.
std::string ClanRecruitOBJ::memberNickname() const {
    return clan_member_nickname ? clan_member_nickname->text() : "";
}

std::string ClanRecruitOBJ::memberGradeText() const {
    return clan_member_gradeinclan ? clan_member_gradeinclan->text() : "";
}

// Acts on the kind set by the last Init. A row that was never filled is still None, and its click
// does nothing.
void ClanRecruitOBJ::OnClick_Object() {
    LobbyClanUI& screen = Screen();
    switch (clanObj_type) {
    case ClanObj_type::Recruit:
        // Both names are stored before the request, because Popup_SelectClanInfoUI::Init takes
        // them from the screen and not from the introduction.
        screen.SelectedClanName = clan_name->text();
        screen.SelectedMasterName = clan_master_name->text();
        SendToGameServer(QV_CLAN_INTRODUCE_REQ, screen.SelectedClanName);
        break;
    case ClanObj_type::ApplyMember:
    case ClanObj_type::ClanMember: {
        // Applicants and members share this path, but their nicknames sit in different labels, so
        // the kind picks which one to read.
        const std::string nickname =
            clanObj_type == ClanObj_type::ApplyMember ? apply_member_nickname->text() : clan_member_nickname->text();
        screen.SelectedUserName = nickname;
        LobbyFriendsUI::ProfileInfo_Req(nickname);
        break;
    }
    case ClanObj_type::Ranking:
        screen.SelectedClanName = ranking_clan_name->text();
        screen.SelectedMasterName = ranking_clan_master_name;
        SendToGameServer(QV_CLAN_INTRODUCE_REQ, screen.SelectedClanName);
        break;
    case ClanObj_type::Recommend:
        screen.SelectedUserName = recommend_nickname;
        screen.SelectedUserID = recommend_id;
        SendToGameServer(QV_CHARACTERINFOC_REQ, recommend_id);
        break;
    // Grading sends nothing from here; the row hands itself to the screen, which keeps track of
    // the choice.
    case ClanObj_type::GradingManage: screen.SelectForGrading(*this); break;
    case ClanObj_type::None: break;
    }
}

// Applies straight from the list, without opening the introduction. As there, false marks an
// application and not an accepted invitation.
void ClanRecruitOBJ::OnClick_ClanJoin_Req() {
    LobbyClanUI::Clan_Join_Req(clan_name->text(), false);
}

// Accept and reject differ only in the flag. The applicant is identified by the nickname shown in
// the row.
void ClanRecruitOBJ::OnClick_ApplyMember_Accept() {
    Screen().AnswerApplicant(apply_member_nickname->text(), true);
}

void ClanRecruitOBJ::OnClick_ApplyMember_Reject() {
    Screen().AnswerApplicant(apply_member_nickname->text(), false);
}

} // namespace corvane
