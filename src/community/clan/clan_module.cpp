// The clan module of the clan screen: its tabs, the master's management, the lists and the record.

#include "community/chat/chatting_system.h"
#include "community/clan/clan_recruit_obj.h"
#include "community/clan/lobby_clan_ui.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

#include <algorithm>

namespace corvane {
namespace {

using clan::kClanTitle;

// The values are positions in clanModules and are what OnClick_ClanTap receives, so their order
// must match the order in which the tabs and modules are bound.
enum ClanTab { Information, Members, Record, Ranking, Grading, Applicants };

constexpr TextId kGames{1529};
constexpr TextId kWins{1530};
constexpr TextId kLosses{1531};
constexpr TextId kNoTopic{1563};
constexpr TextId kTooLong{1564};
constexpr TextId kRecruitSaved{1565};
constexpr TextId kRecruitNotSaved{1566};
constexpr TextId kTopicSaved{1567};
constexpr TextId kTopicNotSaved{1568};
constexpr TextId kJoinsAtOnce{1507};
constexpr TextId kJoinsByApproval{1518};
constexpr TextId kLimitGrade{1559};
constexpr TextId kAcceptedApplicant{1561};
constexpr TextId kRejectedApplicant{1562};
constexpr TextId kMasterCannotLeave{1587};
constexpr TextId kNotLeft{1588};
constexpr TextId kNotClosed{1589};
constexpr TextId kOnlyTheMaster{1596};
constexpr TextId kBaseInfoNotChanged{1597};
constexpr TextId kBaseInfoChanged{1598};
constexpr TextId kGradeChanged{1313};
constexpr TextId kGradeNotChanged{1314};
constexpr TextId kAlreadyMaster{1311};
constexpr TextId kCannotChangeMaster{1312};
constexpr TextId kQuitTitle{1551};
constexpr TextId kQuitQuestion{1317};
constexpr TextId kCloseTitle{1538};
constexpr TextId kCloseQuestion{1316};
constexpr TextId kOk{15};
constexpr TextId kCancel{13};
constexpr TextId kRegularText{1555};
constexpr TextId kMasterText{1504};
constexpr int kClanNameLargest = 30;
constexpr std::uint16_t kMasterGrade = 3;
constexpr std::uint16_t kAskMaster = 1;
// The arrows run through 0 to 4 and wrap at both ends, which gives five choices.
constexpr std::uint16_t kHighestLimitGrade = 4;

const Color kTopicColor = Color::FromRgb(0xE8EDF2);
const Color kNoTopicColor = Color::FromRgb(0x8A97A6);

// A rank of 0 means that the clan is not ranked, so a dash is shown instead of the number.
std::string RankText(std::uint32_t rank) {
    return rank == 0 ? "- " : std::to_string(rank);
}

// Rows are hidden, not destroyed. The Create methods call this first, so rows left over from a
// longer list do not stay visible below a shorter one.
void ContentClear(Object& content) {
    for (Object* row : content.children())
        row->SetActive(false);
}

std::string Capitalised(TextId id) {
    return UIBase::GetLanguageText(id, Capitals::Yes);
}

} // namespace

void LobbyClanUI::ClanInit() {
    // This has to be settled before OnClick_ClanTap below, which opens the Information tab and so
    // reaches ManageClanInit, where the flag picks the master's page or the plain one.
    isMaster = Check_IsMaster();
    masterTaps->SetActive(isMaster);
    OnClick_ClanTap(Information);
    const ClanData& data = MyClan();
    clanInfo.clanName->SetBestFit(true);
    clanInfo.clanName->SetFontSize(kClanNameLargest);
    clanInfo.clanName->SetText(data.clan_name);
    clanInfo.clanMaster->SetText(data.clan_master_name);
    clanInfo.clanMemberCnt->SetText(std::to_string(data.clan_member_count));
    clanInfo.clanTotalGames->SetText(std::to_string(data.clan_total_count) + GetLanguageText(kGames));
    clanInfo.clanWinCnt->SetText(std::to_string(data.clan_win_count) + GetLanguageText(kWins));
    clanInfo.clanLoseCnt->SetText(std::to_string(data.clan_lose_count) + GetLanguageText(kLosses));
    clanInfo.clanClanPoint->SetText(std::to_string(data.clan_clanpoint) + " P");
    clanInfo.clanRanking->SetText(RankText(data.clan_rank));
    // These two are working copies for the arrows. MyClan() keeps the server's values while the
    // master tries out others.
    curLimitGrade = data.clan_limit_grade;
    curJoinKind = data.clan_joinkind;
}

void LobbyClanUI::ClanInfo_REQ() {
    SendToGameServer(QV_CLAN_INFO_REQ);
}

// Shows one tab and asks for its data. The list tabs follow one order: start the list, drop the
// rows gathered so far, send the request. The answers arrive later in Member_Page, Ranking_Page or
// Apply_Page, which add to what is there.
void LobbyClanUI::OnClick_ClanTap(int index) {
    const auto chosen = static_cast<std::size_t>(index);
    ChooseClanTab(clanTaps, chosen);
    for (std::size_t i = 0; i < clanModules.size(); ++i)
        clanModules[i]->SetActive(i == chosen);
    // All three pages are hidden first and each case brings back the one it needs. The Applicants
    // tab brings back none.
    for (Object* page : {infoPage.get(), recordPage.get(), gradingPage.get()})
        page->SetActive(false);
    switch (index) {
    case Information:
        infoPage->SetActive(true);
        ManageClanInit();
        break;
    case Members:
        infoPage->SetActive(true);
        StartList(ClanList::Members);
        // Member_Page drops a row whose name it already holds, so without this clearing the old
        // rows would win over the fresh ones.
        memberItemList.clear();
        Clan_ClanMember_List_Req();
        break;
    case Record: recordPage->SetActive(true); break;
    case Ranking:
        infoPage->SetActive(true);
        StartList(ClanList::Ranking);
        rankingItemList.clear();
        Clan_ClanRanking_List_Req();
        break;
    case Grading:
        // The members are listed beside the grading buttons.
        clanModules[Members]->SetActive(true);
        // The page must be visible before the answer comes, because CreateMemberItem asks
        // IsGradingPageShown which kind of row to build.
        gradingPage->SetActive(true);
        OnClick_GradingTap(2);
        StartList(ClanList::Members);
        memberItemList.clear();
        Clan_ClanMember_List_Req();
        break;
    case Applicants:
        StartList(ClanList::Applicants);
        applyItemList.clear();
        Clan_AcceptMember_List_Req();
        break;
    default: break;
    }
}

bool LobbyClanUI::IsGradingPageShown() const {
    return gradingPage && gradingPage->active();
}

void LobbyClanUI::ManageClanInit() {
    masterPage->SetActive(isMaster);
    normalPage->SetActive(!isMaster);
    ClanData& data = MyClan();
    // A topic of "0" is taken as no topic. It is cleared in the shared record itself, so ShowTopic
    // and the comparison in OnClick_Clan_Topic_Update_Req see an empty text too.
    if (data.clan_topic == "0")
        data.clan_topic.clear();
    if (isMaster) {
        OnClick_ManageTap(0);
        clanNotice->SetText(data.clan_topic, Notify::No);
        clanAnnouncement->SetText({}, Notify::No);
    } else {
        ShowTopic();
    }
}

void LobbyClanUI::ShowTopic() {
    const std::string& topic = MyClan().clan_topic;
    uiClanNotice->SetText(topic.empty() ? GetLanguageText(kNoTopic) : topic);
    uiClanNotice->SetColor(topic.empty() ? kNoTopicColor : kTopicColor);
}

void LobbyClanUI::OnClick_ManageTap(int index) {
    const auto chosen = static_cast<std::size_t>(index);
    ChooseClanTab(manageTaps, chosen);
    for (std::size_t i = 0; i < manageModules.size(); ++i)
        manageModules[i]->SetActive(i == chosen);
    // Choices made with the arrows but not sent are dropped on every change of tab: both values go
    // back to those in the clan record.
    curJoinKind = MyClan().clan_joinkind;
    curLimitGrade = MyClan().clan_limit_grade;
    if (index == 1) {
        ShowJoinKind();
        ShowLimitGrade();
    }
}

void LobbyClanUI::ShowJoinKind() {
    uiJoinKind->SetText(GetLanguageText(curJoinKind != 0 ? kJoinsByApproval : kJoinsAtOnce));
}

void LobbyClanUI::ShowLimitGrade() {
    uiLimitGrade->SetText(UIUtil::GetLanguageText(kLimitGrade, clan::SetLimitGrade(curLimitGrade)));
}

void LobbyClanUI::OnClick_JoinKindArrow(int index) {
    const int kind = curJoinKind + index;
    // The sum is an int, so stepping down from 0 gives -1 and not a large unsigned number. It
    // wraps to 1, and stepping up from 1 gives 2 and wraps to 0.
    curJoinKind = kind < 0 ? 1 : kind > 1 ? 0 : static_cast<std::uint16_t>(kind);
    ShowJoinKind();
}

void LobbyClanUI::OnClick_LimitGradeArrow(int index) {
    const int grade = curLimitGrade + index;
    // Leaving the range at one end lands on the other: 4 and a step of 1 give 5, which becomes 0,
    // while 0 and a step of -1 become 4.
    curLimitGrade = grade < 0 ? kHighestLimitGrade : grade > kHighestLimitGrade ? 0 : static_cast<std::uint16_t>(grade);
    ShowLimitGrade();
}

void LobbyClanUI::OnClick_Change_Limitgrade_JoinKind() {
    // The flag isMaster dates from the last ClanInit, so the rank is checked again at the moment
    // of sending.
    if (!Check_IsMaster()) {
        UIManager::OpenTextUI(kClanTitle, kOnlyTheMaster);
        return;
    }
    // Both values always travel together, including one that was left unchanged.
    SendToGameServer(QV_CLAN_UPDATE_BASE_INFO_REQ, curLimitGrade, curJoinKind);
}

void LobbyClanUI::Change_Limitgrade_JoinKind_Result(std::uint8_t result) {
    UIManager::OpenTextUI(kClanTitle, result != 0 ? kBaseInfoNotChanged : kBaseInfoChanged);
}

void LobbyClanUI::OnClick_Clan_Topic_Update_Req() {
    const std::string topic = clanNotice->text();
    // An empty or unchanged topic is passed over without a message, so a topic cannot be removed
    // by emptying the field.
    if (topic.empty() || topic == MyClan().clan_topic)
        return;
    // The limit counts UTF-16 units and not bytes or characters: a Hangul syllable counts as one,
    // an emoji beyond the basic plane as two.
    if (Utf16Length(topic) > clan::MAX_CLAN_NOTICE_LENGTH) {
        UIManager::OpenTextUI(kClanTitle, kTooLong);
        return;
    }
    SendToGameServer(QV_CLAN_TOPIC_EDIT_REQ, topic);
}

void LobbyClanUI::Clan_Topic_Update_Ack(std::int8_t result) {
    if (result != 0) {
        UIManager::OpenTextUI(kClanTitle, kTopicNotSaved);
        return;
    }
    UIManager::OpenTextUI(kClanTitle, kTopicSaved);
    // The new topic is not written to MyClan() here. The server is asked for the whole record, and
    // its notice then overwrites the old one and runs ClanInit if this screen is open.
    ClanInfo_REQ();
}

void LobbyClanUI::OnClick_Clan_Recruit_Update() {
    const std::string text = clanAnnouncement->text();
    if (text.empty())
        return;
    if (Utf16Length(text) > clan::MAX_CLAN_NOTICE_LENGTH) {
        UIManager::OpenTextUI(kClanTitle, kTooLong);
        return;
    }
    SendToGameServer(QV_CLAN_WANTEDAD_UPDATE_REQ, text);
}

void LobbyClanUI::Clan_Recruit_Update_Ack(std::int32_t result) {
    // Here 1 means success, whereas the topic, base info, grade, quit and close answers report
    // success as 0.
    constexpr std::int32_t kSaved = 1;
    UIManager::OpenTextUI(kClanTitle, result == kSaved ? kRecruitSaved : kRecruitNotSaved);
}

void LobbyClanUI::Clan_ClanMember_List_Req() {
    SendToGameServer(QV_CLAN_USERLIST_REQ, PageOf(ClanList::Members));
}

void LobbyClanUI::Clan_AcceptMember_List_Req() {
    SendToGameServer(QV_CLAN_APPLY_MEMBER_LIST_REQ, PageOf(ClanList::Applicants));
}

void LobbyClanUI::Clan_ClanRanking_List_Req() {
    if (PageOf(ClanList::Ranking) > clan::kLastRankingPage)
        return;
    // Closed again by Ranking_Page when an answer has no rows, or by CreateRankingItem once the
    // board is built.
    UIManager::OpenWaiting();
    SendToGameServer(QV_CLAN_RANK_REQ, false, U16(0), U16(0), PageOf(ClanList::Ranking), "");
}

void LobbyClanUI::Clan_FightRecord_Req() {
    SendToGameServer(QV_CLAN_FIGHT_RECORD_REQ);
}

void LobbyClanUI::OnClick_GradingTap(int index) {
    curGrading = static_cast<std::uint16_t>(index);
    ChooseClanTab(gradingTaps, curGrading);
}

// Works as a toggle. Choosing another row moves the selection there; choosing the selected row
// again leaves nothing selected.
void LobbyClanUI::SelectForGrading(ClanRecruitOBJ& row) {
    // Must be worked out before the name is cleared below. The test for an empty name keeps a row
    // without a nickname from counting as selected when nothing is.
    const bool wasSelected = !SelectedUserName.empty() && SelectedUserName == row.memberNickname();
    // Hidden rows are included, so that a row which is out of sight now does not keep its mark and
    // show it when it is used again.
    for (ClanRecruitOBJ* other : memberContent->GetComponentsInChildren<ClanRecruitOBJ>(Hidden::Include))
        other->SetSelected(false);
    SelectedUserName.clear();
    SelectedUserGrade.clear();
    SelectedPageIndex = 0;
    if (wasSelected)
        return;
    SelectedUserName = row.memberNickname();
    SelectedPageIndex = row.selectedPageIndex;
    SelectedUserGrade = row.memberGradeText();
    row.SetSelected(true);
}

void LobbyClanUI::OnClick_ClanMember_GradeUpdate() {
    // Page 0 stands for no selection, as SelectForGrading leaves it. The last test admits grading
    // tabs 0 to 3, and a negative index stored by OnClick_GradingTap ends up far above 3, because
    // curGrading is unsigned.
    if (SelectedUserName.empty() || SelectedPageIndex == 0 || curGrading > 3)
        return;
    const std::uint16_t target = clan::GetGradeInClan(curGrading);
    // The grades are told apart by their texts, which is why no two grade texts may be alike.
    if (target == kMasterGrade && SelectedUserGrade == GetLanguageText(kRegularText)) {
        UIManager::OpenTextUI(kClanTitle, kAlreadyMaster);
        return;
    }
    if (SelectedUserGrade == GetLanguageText(kMasterText)) {
        UIManager::OpenTextUI(kClanTitle, kCannotChangeMaster);
        return;
    }
    SendToGameServer(QV_CLAN_CHANGE_MEMBER_GRADE_REQ, SelectedPageIndex, kAskMaster, target, SelectedUserName);
}

void LobbyClanUI::Clan_Change_Member_Grade_Ack(std::int8_t result) {
    // Cleared whatever the result. Without a name OnClick_ClanMember_GradeUpdate does nothing, so
    // the next change needs a new selection.
    SelectedUserName.clear();
    if (result != 0) {
        UIManager::OpenTextUI(kClanTitle, kGradeNotChanged);
        return;
    }
    UIManager::OpenTextUI(kClanTitle, kGradeChanged);
    // The rows are sorted by grade, so after a change the whole list is fetched and built again
    // instead of one row being altered.
    StartList(ClanList::Members);
    memberItemList.clear();
    Clan_ClanMember_List_Req();
    OnClick_GradingTap(2);
}

void LobbyClanUI::OnClick_QuitClan() {
    UIManager::OpenTextUI(Capitalised(kQuitTitle), GetLanguageText(kQuitQuestion), Capitalised(kOk),
                          Capitalised(kCancel), AnswerTo(this, &LobbyClanUI::Start_QuitClan));
}

// Receives the player's answer to the question in OnClick_QuitClan. A master with other members is
// refused. A master who is the only member closes the clan instead, and Start_DeleteClan(true)
// sends that request without asking a second time.
void LobbyClanUI::Start_QuitClan(bool isOk) {
    if (!isOk)
        return;
    if (Check_IsMaster()) {
        if (MyClan().clan_member_count > 1)
            UIManager::OpenTextUI(kClanTitle, kMasterCannotLeave);
        else
            Start_DeleteClan(true);
        return;
    }
    // Opened only on this path, since Clan_QuitAck closes it again and DeleteClan_Result does not.
    UIManager::OpenWaiting();
    QuitClan();
}

void LobbyClanUI::QuitClan() {
    SendToGameServer(QV_CLAN_QUIT_REQ);
}

void LobbyClanUI::Clan_QuitAck(std::int32_t result) {
    // Comes before the result is looked at, so that a refusal does not leave the waiting display
    // open.
    UIManager::CloseWaiting();
    if (result != 0) {
        UIManager::OpenTextUI(kClanTitle, kNotLeft);
        return;
    }
    if (auto* topBar = UIManager::IfOpen<LobbyTopUI>())
        topBar->chat().ClanChattingOnOff(false);
}

void LobbyClanUI::Onclick_DeleteClan() {
    UIManager::OpenTextUI(Capitalised(kCloseTitle), GetLanguageText(kCloseQuestion), Capitalised(kOk),
                          Capitalised(kCancel), AnswerTo(this, &LobbyClanUI::Start_DeleteClan));
}

void LobbyClanUI::Start_DeleteClan(bool isOk) {
    if (isOk)
        SendToGameServer(QV_CLAN_CLOSE_REQ);
}

void LobbyClanUI::DeleteClan_Result(std::uint8_t result) {
    if (result != 0)
        UIManager::OpenTextUI(kClanTitle, kNotClosed);
    else
        Clan_Reset();
}

void LobbyClanUI::AnswerApplicant(const std::string& nickname, bool accepts) {
    // The server expects 0 for accepting and 1 for rejecting, the reverse of the bool.
    SendToGameServer(QV_CLAN_JOIN_ACCEPT_REQ, nickname, U16(accepts ? 0 : 1));
    UIManager::OpenTextUI(GetLanguageText(kClanTitle),
                          UIUtil::GetLanguageText(accepts ? kAcceptedApplicant : kRejectedApplicant, nickname));
    StartList(ClanList::Applicants);
    // Apply_Page adds rows without looking for duplicates, so applicants still in the list would
    // appear twice after the new answer.
    applyItemList.clear();
    Clan_AcceptMember_List_Req();
}

// Gathers the member list page by page and draws it only when no further page is asked for. A name
// already held is not added again, so a page that overlaps an earlier one does no harm to the
// list.
void LobbyClanUI::Member_Page(std::vector<ClanMemberItem> rows) {
    for (ClanMemberItem& row : rows) {
        row.index = PageOf(ClanList::Members);
        // Has to come before the row is moved into the list, which may leave its texts empty. The
        // shared record is updated for names already listed as well.
        MyClan().clan_member.Set(row.nickName, row);
        if (std::ranges::find(memberItemList, row.nickName, &ClanMemberItem::nickName) == memberItemList.end())
            memberItemList.push_back(std::move(row));
    }
    // Only the elements were moved from, so rows.size() still tells how many rows the page had.
    if (clan::AsksNextPage(ClanList::Members, rows.size(), memberItemList.size(), PageOf(ClanList::Members))) {
        // The request reads the page number itself, so it has to be raised first; otherwise the
        // same page would be fetched again.
        ++PageOf(ClanList::Members);
        Clan_ClanMember_List_Req();
    } else {
        CreateMemberItem();
    }
}

void LobbyClanUI::CreateMemberItem() {
    ContentClear(*memberContent);
    // A copy is sorted, which keeps memberItemList in order of arrival. Highest grades come first
    // and equal ones keep that order: grades 1, 3, 2, 3 become 3, 3, 2, 1.
    std::vector<ClanMemberItem> members = memberItemList;
    std::ranges::stable_sort(members, std::ranges::greater{}, &ClanMemberItem::gradeInClan);
    itemObjArr.clear();
    const bool isGrading = IsGradingPageShown();
    for (const ClanMemberItem& member : members) {
        // The array grows by one on each pass, so its size is the position of the next row,
        // starting at 0.
        ClanRecruitOBJ& row = RowAt(*memberContent, itemObjArr.size());
        row.ClanMemberInit(member, isGrading);
        itemObjArr.emplace_back(&row);
    }
    // The figures may have come before the rows were built, so those already kept are filled in
    // now.
    SetMemberKDA();
}

void LobbyClanUI::Kda_Notice(std::vector<ClanMemberKDAItem> entries) {
    const std::size_t count = entries.size();
    for (ClanMemberKDAItem& entry : entries) {
        // The first entry for a name stays, and later ones for the same name are ignored.
        if (std::ranges::find(kdaItemList, entry.nickName, &ClanMemberKDAItem::nickName) == kdaItemList.end())
            kdaItemList.push_back(std::move(entry));
    }
    // A notice with two or more entries only adds to the store. One with a single entry or none
    // also fills the rows, so 20 entries followed by an empty notice are shown on the second.
    if (count <= 1)
        SetMemberKDA();
}

void LobbyClanUI::SetMemberKDA() {
    for (ClanRecruitOBJ* row : itemObjArr) {
        // The member, ranking and applicant lists share itemObjArr, so it may hold rows of another
        // list when the figures arrive. Those rows have no place for them.
        if (!row || (row->kind() != ClanObj_type::ClanMember && row->kind() != ClanObj_type::GradingManage))
            continue;
        for (const ClanMemberKDAItem& entry : kdaItemList) {
            if (entry.nickName == row->memberNickname())
                row->ClanMemberKDA_Init(entry.kill, entry.death, entry.assist);
        }
    }
}

void LobbyClanUI::Ranking_Page(std::vector<ClanRankingItem> rows) {
    if (rows.empty())
        UIManager::CloseWaiting();
    for (ClanRankingItem& row : rows) {
        if (std::ranges::find(rankingItemList, row.clanName, &ClanRankingItem::clanName) == rankingItemList.end())
            rankingItemList.push_back(std::move(row));
    }
    if (clan::AsksNextPage(ClanList::Ranking, rows.size(), rankingItemList.size(), PageOf(ClanList::Ranking))) {
        ++PageOf(ClanList::Ranking);
        Clan_ClanRanking_List_Req();
    } else {
        CreateRankingItem();
    }
}

void LobbyClanUI::CreateRankingItem() {
    ContentClear(*rankingContent);
    // The board and the line that says it is empty take the same place.
    clanModules[Ranking]->child(0)->SetActive(!rankingItemList.empty());
    clanModules[Ranking]->child(1)->SetActive(rankingItemList.empty());
    if (rankingItemList.empty())
        return;
    // The panel takes the first entry as received, before sorting and before unranked clans are
    // removed. With ranks 0, 3, 1 it shows "-" while the board lists 1 and 3.
    RankingInit(rankingItemList.front());

    std::vector<ClanRankingItem> ranked = rankingItemList;
    std::erase_if(ranked, [](const ClanRankingItem& item) { return item.clanRank == 0; });
    std::ranges::stable_sort(ranked, std::ranges::less{}, &ClanRankingItem::clanRank);
    itemObjArr.clear();
    for (const ClanRankingItem& item : ranked) {
        ClanRecruitOBJ& row = RowAt(*rankingContent, itemObjArr.size());
        row.ClanRankingInit(item);
        itemObjArr.emplace_back(&row);
    }
    UIManager::CloseWaiting();
}

void LobbyClanUI::Apply_Page(std::vector<ClanApplyItem> rows) {
    // Apply_Page keeps the applicants in order of arrival, and CreateApplyItem draws them in that
    // order without sorting.
    const std::size_t count = rows.size();
    std::ranges::move(rows, std::back_inserter(applyItemList));
    if (clan::AsksNextPage(ClanList::Applicants, count, applyItemList.size(), PageOf(ClanList::Applicants))) {
        ++PageOf(ClanList::Applicants);
        Clan_AcceptMember_List_Req();
    } else {
        CreateApplyItem();
    }
}

void LobbyClanUI::RankingInit(const ClanRankingItem& item) {
    rankingInfo.rankingRanking->SetText(item.clanRank == 0 ? "-" : std::to_string(item.clanRank));
    rankingInfo.rankingClanName->SetText(item.clanName);
    rankingInfo.rankingMemberCnt->SetText(std::to_string(item.clanMemberCnt));
    rankingInfo.rankingPoint->SetText(std::to_string(item.clanPoint));
    rankingInfo.rankingRecord->SetText(ClanRecordText(item.clanWin, item.clanLose));
}

void LobbyClanUI::CreateApplyItem() {
    ContentClear(*applyContent);
    itemObjArr.clear();
    for (const ClanApplyItem& item : applyItemList) {
        ClanRecruitOBJ& row = RowAt(*applyContent, itemObjArr.size());
        row.ApplyMemberInit(item);
        itemObjArr.emplace_back(&row);
    }
}

void LobbyClanUI::Clan_FightRecord_Ack(const ClanFightRecord& record) {
    // Only the all-time part of the record is shown.
    const ClanFightTally& all = record.allTime;
    recordInfo.recordRanking->SetText(RankText(all.rank));
    recordInfo.recordTotalGames->SetText(std::to_string(all.games) + GetLanguageText(kGames));
    recordInfo.recordWinCnt->SetText(std::to_string(all.wins) + GetLanguageText(kWins));
    recordInfo.recordLoseCnt->SetText(std::to_string(all.losses) + GetLanguageText(kLosses));
    recordInfo.recordKD->SetText(FloatText(all.killsPerDeath));
    recordInfo.recordAR->SetText(FloatText(all.assistRate));
}

void LobbyClanUI::Clan_Top_Record_User_Notice(const ClanTopRecord& record) {
    // Rows are matched to record.allTime by position alone, so this order must stay rifle, sniper,
    // grenade, assist, as the record delivers it.
    const std::array<std::pair<Text*, Text*>, 4> rows{{
        {recordInfo.recordRifleKiller, recordInfo.recordRifleKillCnt},
        {recordInfo.recordSniperKiller, recordInfo.recordSniperKillCnt},
        {recordInfo.recordGrenadeKiller, recordInfo.recordGrenadeKillCnt},
        {recordInfo.recordAssistPlayer, recordInfo.recordAssistPlayCnt},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].first->SetText(record.allTime[i].nickname);
        rows[i].second->SetText(std::to_string(record.allTime[i].count) + " KILL");
    }
}

// Resets the same eight texts that Clan_Top_Record_User_Notice fills. A text added there belongs
// here too, or it would keep the figures of the record shown before.
void LobbyClanUI::Clan_Empty_Record() {
    for (Text* name : {recordInfo.recordRifleKiller, recordInfo.recordSniperKiller, recordInfo.recordGrenadeKiller,
                       recordInfo.recordAssistPlayer})
        name->SetText("-");
    for (Text* count : {recordInfo.recordRifleKillCnt, recordInfo.recordSniperKillCnt, recordInfo.recordGrenadeKillCnt,
                        recordInfo.recordAssistPlayCnt})
        count->SetText("- KILL");
}

} // namespace corvane
