/*
 * Fills two popups, one introducing a clan and one showing an invitation, and sends the player's
 * answer to LobbyClanUI::Clan_Join_Req. OnCreate binds the widgets by name, and Init then writes
 * the record into them, so OnCreate has to run first. The clan's name is not kept apart from the
 * screen: the join handlers read it back from the label that Init filled.
 */
#include "community/clan/clan_popups.h"

#include "community/clan/lobby_clan_ui.h"
#include "engine/ui/widgets.h"
#include "foundation/records/user_info.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/texts/ui_util.h"

namespace corvane {
namespace {

constexpr TextId kLimitGrade{1559};
constexpr TextId kGames{1529};
constexpr TextId kWins{1530};
constexpr TextId kLosses{1531};
constexpr TextId kNoIntroduction{7538};

} // namespace

REGISTER_COMPONENT(Popup_SelectClanInfoUI);

void Popup_SelectClanInfoUI::OnCreate() {
    UIBase::OnCreate();
    Bind(info.clan_name, "clan_name");
    Bind(info.clan_master_name, "clan_master_name");
    Bind(info.clan_reg_date, "clan_reg_date");
    Bind(info.clan_member_count, "clan_member_count");
    Bind(info.all_point, "all_point");
    Bind(info.all_rank, "all_rank");
    Bind(info.clan_limit_grade, "clan_limit_grade");
    Bind(info.clan_join_kind, "clan_join_kind");
    Bind(info.clan_introduce, "clan_introduce");
    Bind(Clan_Join_Req_Button, "Clan_Join_Req_Button");
    BindClick("Clan_Join_Req_Button", &Popup_SelectClanInfoUI::OnClick_ClanJoin_Req);
    BindClick("closeButton", &Popup_SelectClanInfoUI::OnClose);
}

// Combines the received introduction with the clan and master names that the clicked row left in
// LobbyClanUI. Those selections must therefore still belong to the clan whose introduction was
// requested.
void Popup_SelectClanInfoUI::Init(const ClanIntroduction& introduction) {
    const LobbyClanUI& screen = *UIManager::GetUI<LobbyClanUI>();
    info.clan_reg_date->SetText(introduction.regDate);
    info.clan_name->SetText(screen.SelectedClanName);
    info.clan_master_name->SetText(screen.SelectedMasterName);
    info.clan_introduce->SetText(introduction.introduce.empty() ? GetLanguageText(kNoIntroduction)
                                                                : introduction.introduce);
    info.clan_member_count->SetText(std::to_string(introduction.memberCount));
    info.clan_limit_grade->SetText(UIUtil::GetLanguageText(kLimitGrade, clan::SetLimitGrade(introduction.limitGrade)));
    info.clan_join_kind->SetText(clan::SetClanJoinKind(introduction.joinKind));
    info.all_point->SetText(std::to_string(introduction.allTime.point));
    // Rank 0 stands for a clan without a rank and is shown as a dash; rank 7 becomes "7 ".
    info.all_rank->SetText(introduction.allTime.rank == 0 ? "- " : std::to_string(introduction.allTime.rank) + " ");
    CloseButtonInit();
}

// Despite its name, this sets the visibility of the join button. The comparison relies on the
// order of GradeInClan: grades up to and including GRADE_AWAITER see the button, higher ones do
// not.
void Popup_SelectClanInfoUI::CloseButtonInit() {
    Clan_Join_Req_Button->SetActive(MyAccount().clan_in_grade <= GradeInClan::GRADE_AWAITER);
}

void Popup_SelectClanInfoUI::OnClick_ClanJoin_Req() {
    // The label must hold the bare clan name, because its text is what gets sent. The false marks
    // an application, where the invitation popup passes true.
    LobbyClanUI::Clan_Join_Req(info.clan_name->text(), false);
}

REGISTER_COMPONENT(Popup_Clan_Invite);

void Popup_Clan_Invite::OnCreate() {
    UIBase::OnCreate();
    Bind(clan_name, "clan_name");
    Bind(clan_member_count, "clan_member_count");
    Bind(clan_reg_date, "clan_reg_date");
    Bind(total_clan_rank, "total_clan_rank");
    Bind(total_clan_game, "total_clan_game");
    Bind(total_clan_point, "total_clan_point");
    Bind(invite_user, "invite_user");
    BindClick("okButton", &Popup_Clan_Invite::OnClick_OK);
    BindClick("closeButton", &Popup_Clan_Invite::OnClose);
}

void Popup_Clan_Invite::Init(const ClanInvitation& invitation) {
    const ClanInviteTally& all = invitation.allTime;
    clan_name->SetText(invitation.clanName);
    clan_member_count->SetText(std::to_string(invitation.memberCount));
    clan_reg_date->SetText(invitation.regDate);
    total_clan_rank->SetText(std::to_string(all.rank));
    // The number of games is derived from wins and losses. With 12 wins and 3 losses the line
    // holds 15, 12 and 3, each followed by its own language text.
    total_clan_game->SetText(std::to_string(all.wins + all.losses) + GetLanguageText(kGames) + " " +
                             std::to_string(all.wins) + GetLanguageText(kWins) + " " + std::to_string(all.losses) +
                             GetLanguageText(kLosses));
    total_clan_point->SetText(std::to_string(all.point));
    invite_user->SetText(invitation.inviter);
}

void Popup_Clan_Invite::OnClick_OK() {
    // Joins by the name on the label, with true because the player is accepting an invitation.
    LobbyClanUI::Clan_Join_Req(clan_name->text(), true);
}

REGISTER_COMPONENT(Popup_ClanUserProfileUI);

} // namespace corvane
