/*
 * Runs the clan screen for a player who is still looking for a clan, and sets up the widgets of
 * both its halves. Opening the screen picks the join half or the clan half from the player's grade
 * in the account record. The recruit list arrives page by page into recuitItemList, and rows are
 * drawn from that list, so a search filters what is already here and sends nothing. Founding a
 * clan takes two round trips, a name check and then the creation, and a success opens the screen
 * again through OnOpen. Answers to join requests end up here too, and the popup that is open
 * decides how they are shown.
 */
#include "community/clan/lobby_clan_ui.h"

#include "community/clan/clan_popups.h"
#include "community/clan/clan_recruit_obj.h"
#include "community/profile/popup_user_profile_ui.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "network/send.h"

namespace corvane {
namespace {

using clan::kClanTitle;

constexpr TextId kCreated{1585};
constexpr TextId kNotCreated{1586};
constexpr TextId kJoined{1573};
constexpr TextId kInvitationTitle{1323};
constexpr TextId kInvitationTaken{1315};
constexpr TextId kNotice{18};
constexpr TextId kInvited{2325};
constexpr std::uint16_t kApplication = 0;
constexpr std::uint16_t kAcceptedInvitation = 1;

const Color kChosenText = Color::FromRgb(0xE8EDF2);
const Color kOtherText = Color::FromRgb(0x8A97A6);

/// Shows child 0 of the chosen button, the mark, and brightens its child 1, the label.
void ChooseAmong(const std::vector<Ref<Button>>& buttons, std::size_t chosen) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Object& button = buttons[i]->object();
        // A chosen index past the end of the row matches no button and leaves them all unmarked.
        const bool isChosen = i == chosen;
        buttons[i]->SetSelected(isChosen);
        if (Object* mark = button.child(0))
            mark->SetActive(isChosen);
        // The mark and the label may both be missing, but a child 1 that exists must carry a Text,
        // because the component is used without a check.
        if (const Object* label = button.child(1))
            label->GetComponent<Text>()->SetColor(isChosen ? kChosenText : kOtherText);
    }
}

// A refusal comes in two shapes. Without a part, its text id is shown as it is. With a part, the
// message is built around that part, and colour tags are switched on only after OpenTextUI, since
// the text widget is looked up in the popup that this call opens.
void ShowRefusal(const clan::NameRefusal& refusal) {
    if (refusal.part.empty()) {
        UIManager::OpenTextUI(kClanTitle, refusal.text);
        return;
    }
    UIManager::OpenTextUI(UIBase::GetLanguageText(kClanTitle), clan::failed_text(refusal.part));
    // The refused part is drawn in red; everything else in the message stays plain text.
    if (UIBase* message = UIManager::FindUI(eUItype::TextUI))
        message->object().FindDescendant("text")->GetComponent<Text>()->SetColorTags(true);
}

} // namespace

// Lets code outside this file mark a row of tabs in the same way, as ChooseAmong is local to it.
void ChooseClanTab(const std::vector<Ref<Button>>& buttons, std::size_t chosen) {
    ChooseAmong(buttons, chosen);
}

REGISTER_COMPONENT(LobbyClanUI);

void LobbyClanUI::OnCreate() {
    UIBase::OnCreate();
    Bind(joinClanModule, "joinClanModule");
    Bind(hasClanModule, "hasClanModule");
    Bind(joinTaps, "joinTaps");
    Bind(joinModules, "joinModules");
    Bind(joinContent, "joinContent");
    Bind(searchClanName, "searchClanName");
    Bind(createClanName, "createClanName");
    Bind(limitGradeTaps, "limitGradeTaps");
    Bind(joinKindTaps, "joinKindTaps");
    // The number in the widget's name is also the tab's place in clanTaps and the argument of its
    // click, so clanTab3 is clanTaps[3] and calls OnClick_ClanTap(3). All three have to stay in
    // step.
    for (int i = 0; i < 6; ++i) {
        Ref<Button>& tab = clanTaps.emplace_back();
        Bind(tab, "clanTab" + std::to_string(i));
        BindClick("clanTab" + std::to_string(i), &LobbyClanUI::OnClick_ClanTap, i);
    }
    Bind(clanModules, "clanModules");
    Bind(masterPage, "masterPage");
    Bind(normalPage, "normalPage");
    Bind(masterTaps, "masterTaps");
    Bind(manageTaps, "manageTaps");
    Bind(manageModules, "manageModules");
    Bind(gradingTaps, "gradingTaps");
    Bind(clanNotice, "clanNotice");
    Bind(clanAnnouncement, "clanAnnouncement");
    Bind(uiLimitGrade, "uiLimitGrade");
    Bind(uiJoinKind, "uiJoinKind");
    Bind(uiClanNotice, "uiClanNotice");
    Bind(infoPage, "infoPage");
    Bind(recordPage, "recordPage");
    Bind(gradingPage, "gradingPage");
    Bind(memberContent, "memberContent");
    Bind(rankingContent, "rankingContent");
    Bind(applyContent, "applyContent");
    Bind(itemObj, "itemObj");
    Bind(clanInfo.clanName, "clanName");
    Bind(clanInfo.clanMaster, "clanMaster");
    Bind(clanInfo.clanMemberCnt, "clanMemberCnt");
    Bind(clanInfo.clanTotalGames, "clanTotalGames");
    Bind(clanInfo.clanWinCnt, "clanWinCnt");
    Bind(clanInfo.clanLoseCnt, "clanLoseCnt");
    Bind(clanInfo.clanClanPoint, "clanClanPoint");
    Bind(clanInfo.clanRanking, "clanRanking");
    Bind(clanInfo.clanMark, "clanMark");
    Bind(recordInfo.recordRanking, "recordRanking");
    Bind(recordInfo.recordTotalGames, "recordTotalGames");
    Bind(recordInfo.recordWinCnt, "recordWinCnt");
    Bind(recordInfo.recordLoseCnt, "recordLoseCnt");
    Bind(recordInfo.recordKD, "recordKD");
    Bind(recordInfo.recordAR, "recordAR");
    Bind(recordInfo.recordRifleKiller, "recordRifleKiller");
    Bind(recordInfo.recordRifleKillCnt, "recordRifleKillCnt");
    Bind(recordInfo.recordSniperKiller, "recordSniperKiller");
    Bind(recordInfo.recordSniperKillCnt, "recordSniperKillCnt");
    Bind(recordInfo.recordAssistPlayer, "recordAssistPlayer");
    Bind(recordInfo.recordAssistPlayCnt, "recordAssistPlayCnt");
    Bind(recordInfo.recordGrenadeKiller, "recordGrenadeKiller");
    Bind(recordInfo.recordGrenadeKillCnt, "recordGrenadeKillCnt");
    Bind(rankingInfo.rankingRanking, "rankingRanking");
    Bind(rankingInfo.rankingClanName, "rankingClanName");
    Bind(rankingInfo.rankingMemberCnt, "rankingMemberCnt");
    Bind(rankingInfo.rankingPoint, "rankingPoint");
    Bind(rankingInfo.rankingRecord, "rankingRecord");

    BindClicks("joinTaps", &LobbyClanUI::OnClick_JoinTap);
    BindClicks("limitGradeTaps", &LobbyClanUI::OnClick_LimitGradeTap);
    BindClicks("joinKindTaps", &LobbyClanUI::OnClick_JoinKindTap);
    BindClicks("manageTaps", &LobbyClanUI::OnClick_ManageTap);
    BindClicks("gradingTaps", &LobbyClanUI::OnClick_GradingTap);
    BindClick("searchButton", &LobbyClanUI::OnClick_JoinClanSearch);
    BindClick("refreshButton", &LobbyClanUI::OnClick_JoinClanRefresh);
    BindClick("createButton", &LobbyClanUI::OnClick_CreateClan);
    // Each pair of arrows shares one handler and differs only in the -1 or 1 it passes.
    BindClick("joinKindLeft", &LobbyClanUI::OnClick_JoinKindArrow, -1);
    BindClick("joinKindRight", &LobbyClanUI::OnClick_JoinKindArrow, 1);
    BindClick("limitGradeLeft", &LobbyClanUI::OnClick_LimitGradeArrow, -1);
    BindClick("limitGradeRight", &LobbyClanUI::OnClick_LimitGradeArrow, 1);
    BindClick("changeBaseInfoButton", &LobbyClanUI::OnClick_Change_Limitgrade_JoinKind);
    BindClick("topicButton", &LobbyClanUI::OnClick_Clan_Topic_Update_Req);
    BindClick("recruitButton", &LobbyClanUI::OnClick_Clan_Recruit_Update);
    BindClick("gradeButton", &LobbyClanUI::OnClick_ClanMember_GradeUpdate);
    BindClick("quitButton", &LobbyClanUI::OnClick_QuitClan);
    BindClick("deleteButton", &LobbyClanUI::Onclick_DeleteClan);
    // Swaps the first page of module 2 for the second before the record is asked for. OpenModules
    // swaps them back the next time the screen opens.
    BindClick("recordButton", [this] {
        clanModules[2]->child(0)->SetActive(false);
        clanModules[2]->child(1)->SetActive(true);
        Clan_FightRecord_Req();
    });
    // Submitting the field does the same as the search button. The submitted text is ignored
    // because the handler reads the field itself.
    searchClanName->submitted.Add(this, [this](const std::string&) { OnClick_JoinClanSearch(); });
}

// Also called directly by CreateClan_Result to switch halves after a clan is founded, so
// everything that depends on the clan has to be worked out again here and not in OnCreate.
void LobbyClanUI::OnOpen(const UIArgs& args) {
    UIBase::OnOpen(args);
    has_clan = Check_HasClan();
    curLimitGrade = curJoinKind = curGrading = 0;
    joinClanModule->SetActive(!has_clan);
    hasClanModule->SetActive(has_clan);
    OpenModules();
    if (has_clan)
        ClanInfo_REQ();
    else
        JoinInit();
}

// Modules 2 and 3 hold two pages each, and this brings both back to their first. clanModules
// therefore needs at least four entries, and each of these two at least two children.
void LobbyClanUI::OpenModules() {
    for (const std::size_t module : {2U, 3U}) {
        clanModules[module]->child(0)->SetActive(true);
        clanModules[module]->child(1)->SetActive(false);
    }
}

void LobbyClanUI::OnClose() {
    // The return to the first tab is skipped for a player without a clan and for a screen that is
    // not open.
    if (Check_HasClan() && isOpen())
        OnClick_ClanTap(0);
    UIBase::OnClose();
}

// A player whose application is still waiting has GRADE_AWAITER and counts as having no clan. The
// comparison relies on the order of the enum: each grade of a real member must come after
// GRADE_AWAITER.
bool LobbyClanUI::Check_HasClan() {
    return MyAccount().clan_in_grade > GradeInClan::GRADE_AWAITER;
}

bool LobbyClanUI::Check_IsMaster() {
    return MyAccount().clan_in_grade == GradeInClan::GRADE_ADMIN;
}

// The first tab is drawn from whatever the list still holds. Then the page counter goes back to 1
// and the list is emptied, both before the request, because the request sends the counter and the
// answers are added to the list.
void LobbyClanUI::JoinInit() {
    OnClick_JoinTap(0);
    StartList(ClanList::Recruit);
    recuitItemList.clear();
    Clan_Recruit_List_Req();
}

// Pages count from 1, not from 0.
void LobbyClanUI::StartList(ClanList list) {
    PageOf(list) = 1;
}

// Index 0 prepares the search page, and any other index prepares the page for founding a clan.
void LobbyClanUI::OnClick_JoinTap(int index) {
    const auto chosen = static_cast<std::size_t>(index);
    ChooseAmong(joinTaps, chosen);
    for (std::size_t i = 0; i < joinModules.size(); ++i)
        joinModules[i]->SetActive(i == chosen);
    if (index == 0)
        JoinClanInit();
    else
        CreateClanInit();
}

void LobbyClanUI::JoinClanInit() {
    CreateRecuitItemObj("");
    searchClanName->SetText({}, Notify::No);
}

// Asks for the page the counter stands at and leaves the counter alone. Callers set or raise it
// first.
void LobbyClanUI::Clan_Recruit_List_Req() {
    SendToGameServer(QV_CLAN_WANTEDADLIST_REQ, I32(0), PageOf(ClanList::Recruit), I16(0), I16(2), "", I16(0));
}

void LobbyClanUI::OnClick_JoinClanSearch() {
    CreateRecuitItemObj(searchClanName->text());
}

// The rows on show are not hidden here. They stay until the fresh list is drawn, which
// Recruit_Page does after the last page.
void LobbyClanUI::OnClick_JoinClanRefresh() {
    StartList(ClanList::Recruit);
    recuitItemList.clear();
    Clan_Recruit_List_Req();
    searchClanName->SetText({}, Notify::No);
}

// Callers hide the old rows first and then ask for indexes upwards from 0 without gaps. With three
// children in the content, indexes 0 to 2 reuse them and index 3 makes a copy. This relies on
// child() giving null past the end.
ClanRecruitOBJ& LobbyClanUI::RowAt(Object& content, std::size_t index) {
    Object* spare = content.child(static_cast<int>(index));
    Object& row = spare ? *spare : CloneCell(*itemObj, content);
    row.SetActive(true);
    row.SetLocalScale(Vec3{1, 1, 1});
    return *row.GetComponent<ClanRecruitOBJ>();
}

void LobbyClanUI::CreateRecuitItemObj(std::string_view search) {
    for (Object* row : joinContent->children())
        row->SetActive(false);
    const std::string wanted = ToLower(search);
    itemObjArr.clear();
    for (const ClanRecuitItem& item : recuitItemList) {
        // Both sides are in lower case, so the search ignores case and matches any part of a name.
        // An empty search keeps every clan.
        if (!wanted.empty() && !Contains(ToLower(item.clanName), wanted))
            continue;
        // The number of rows filled so far is the next free index, so matches are packed without
        // gaps. If only the first and third clans match, they get rows 0 and 1.
        ClanRecruitOBJ& row = RowAt(*joinContent, itemObjArr.size());
        row.RecruitInit(item);
        itemObjArr.emplace_back(&row);
    }
}

// Takes in one page and either asks for the next or draws the whole list. Since the next request
// goes out only after an answer, pages are fetched one after another. A clan that turns up again
// on a later page is not added twice.
void LobbyClanUI::Recruit_Page(std::vector<ClanRecuitItem> rows) {
    for (ClanRecuitItem& row : rows) {
        if (std::ranges::find(recuitItemList, row) == recuitItemList.end())
            recuitItemList.push_back(std::move(row));
    }
    // The two sizes can differ. rows still counts every entry of the page, as moving an entry out
    // does not shrink the vector, while recuitItemList counts distinct clans over all pages.
    if (clan::AsksNextPage(ClanList::Recruit, rows.size(), recuitItemList.size(), PageOf(ClanList::Recruit))) {
        ++PageOf(ClanList::Recruit);
        Clan_Recruit_List_Req();
    } else {
        CreateRecuitItemObj("");
    }
}

// Goes through the click handlers so that the stored choices and the marked buttons agree.
void LobbyClanUI::CreateClanInit() {
    OnClick_JoinKindTap(0);
    OnClick_LimitGradeTap(0);
    createClanName->SetText({}, Notify::No);
}

// The index of the button is itself the value that CreateClan sends, so the order of the buttons
// matters.
void LobbyClanUI::OnClick_JoinKindTap(int index) {
    curJoinKind = static_cast<std::uint16_t>(index);
    ChooseAmong(joinKindTaps, curJoinKind);
}

void LobbyClanUI::OnClick_LimitGradeTap(int index) {
    curLimitGrade = static_cast<std::uint16_t>(index);
    ChooseAmong(limitGradeTaps, curLimitGrade);
}

// First step of founding a clan. The local checks come before any request, and only a name that
// passes them goes to the server. CreateClan_Check_Result takes the answer.
void LobbyClanUI::OnClick_CreateClan() {
    has_clan = Check_HasClan();
    const std::string name = createClanName->text();
    if (const auto refusal = clan::CheckNewClan(MyAccount().salary, has_clan, name)) {
        ShowRefusal(*refusal);
        return;
    }
    checkedClanName_ = name;
    SendToGameServer(QV_CLAN_OVERLAPNAME_REQ, name);
}

// Only the success code leads on to the creation. A code for which CreationRefusal has no text
// shows nothing.
void LobbyClanUI::CreateClan_Check_Result(std::int8_t result) {
    if (result == clan::CLAN_CREATE_SUCCESS)
        CreateClan();
    else if (const auto refusal = clan::CreationRefusal(result))
        UIManager::OpenTextUI(kClanTitle, *refusal);
}

// Unlike the name, the grade limit and the join kind are read at this moment, so a choice changed
// while the name check was under way still counts.
void LobbyClanUI::CreateClan() {
    // The name that the server has just approved, whatever the field holds by now.
    SendToGameServer(QV_CLAN_CREATE_REQ, checkedClanName_, curLimitGrade, curJoinKind);
}

void LobbyClanUI::CreateClan_Result(bool result) {
    if (!result) {
        UIManager::OpenTextUI(kClanTitle, kNotCreated);
        return;
    }
    UIManager::OpenTextUI(kClanTitle, kCreated);
    // Must come before OnOpen, which reads the grade from the account to pick the half to show.
    // With the old grade it would show the join half again.
    MyAccount().clan_in_grade = GradeInClan::GRADE_ADMIN;
    OnOpen();
}

// The last field tells the two ways in apart: 1 for an accepted invitation, 0 for the player's own
// application.
void LobbyClanUI::Clan_Join_Req(std::string_view clanName, bool isInvited) {
    SendToGameServer(QV_CLAN_JOIN_REQ, clanName, isInvited ? kAcceptedInvitation : kApplication);
}

// The result does not say which request it answers, so the open popup decides. The clan info popup
// is tested first and wins if both are open. A refusal leaves either popup open.
void LobbyClanUI::Clan_JoinAck(std::int32_t result) {
    if (const auto refusal = clan::JoinRefusal(result)) {
        UIManager::OpenTextUI(kClanTitle, *refusal);
    } else if (UIManager::IsOpen(eUItype::Popup_SelectClanInfoUI)) {
        UIManager::OpenTextUI(kClanTitle, kJoined);
        UIManager::CloseUI(eUItype::Popup_SelectClanInfoUI);
    } else if (UIManager::IsOpen(eUItype::Popup_Clan_Invite)) {
        UIManager::OpenTextUI(kInvitationTitle, kInvitationTaken);
        ClanInfo_REQ();
        UIManager::CloseUI(eUItype::Popup_Clan_Invite);
    } else {
        UIManager::OpenTextUI(kClanTitle, kJoined);
    }
}

void LobbyClanUI::Clan_Invite(std::uint16_t _id) {
    // The answer names whom the check was for; an id kept from an earlier click may be someone else's.
    if (_id == 0)
        return;
    SendToGameServer(QV_CLAN_INVITE_REQ, _id);
    // Shown as soon as the request is sent, without waiting for an answer.
    UIManager::OpenTextUI(kNotice, kInvited);
}

// Clan_JoinAck later looks for this popup to recognise the answer to an accepted invitation.
void LobbyClanUI::Clan_Invite_Ack_OpenPopup(const ClanInvitation& invitation) {
    UIManager::EnsureOpen<Popup_Clan_Invite>()->Init(invitation);
}

} // namespace corvane
