/*
 * Declares the row widget shared by the clan lists and the kinds it can take. A row starts without
 * a kind; an Init method gives it one, and that kind governs both the visible head and the click.
 * Filling it again with another Init method changes its kind.
 */
#pragma once

#include "community/clan/clan_records.h"
#include "engine/ui/widget_owner.h"

namespace corvane {

class Button;

// The numbers matter: 0 to 3 index the head names in the source file, while 4 and above have no
// head of their own. A new kind with a head needs its name at the same position there.
enum class ClanObj_type {
    Recruit = 0,
    ApplyMember = 1,
    ClanMember = 2,
    Ranking = 3,
    Recommend = 4,
    GradingManage = 5,
    None = 6
};

/// A clan's wins and losses, as "12W 3L".
std::string ClanRecordText(std::uint32_t wins, std::uint32_t losses);

/// One row of every clan list: a recruiting clan, an applicant, a member or a ranked clan. The row shows the header
/// of its kind and hides the others.
class ClanRecruitOBJ final : public WidgetOwner {
public:
    void RecruitInit(const ClanRecuitItem& item);
    void ApplyMemberInit(const ClanApplyItem& item);
    // With isGrading the row looks like a member row, but kind() returns GradingManage.
    void ClanMemberInit(const ClanMemberItem& member, bool isGrading);
    void ClanRankingInit(const ClanRankingItem& item);
    void RecommendMemberInit(const std::string& nickname, std::uint16_t id);
    // Supplies the ratio separately, after ClanMemberInit has put a dash in its place.
    void ClanMemberKDA_Init(std::uint32_t kill, std::uint32_t death, std::uint32_t assist);
    void SetSelected(bool isSelected);

    ClanObj_type kind() const { return clanObj_type; }
    std::string memberNickname() const;
    std::string memberGradeText() const;
    // Set only by ClanMemberInit, from the member's index; other kinds leave the earlier value.
    std::uint16_t selectedPageIndex = 0;

private:
    void BindWidgets();
    void HeadObj_Init(ClanObj_type type);
    void OnClick_Object();
    void OnClick_ClanJoin_Req();
    void OnClick_ApplyMember_Accept();
    void OnClick_ApplyMember_Reject();

    // Filled once by BindWidgets, in the order of the head names; an empty list means the row is
    // still unbound.
    std::vector<Ref<Object>> HeadObj;
    Ref<Text> clan_name;
    Ref<Text> clan_master_name;
    Ref<Text> clan_member_count;
    Ref<Text> clan_limit_grade;
    Ref<Text> clan_join_kind;
    Ref<Text> apply_member_nickname;
    Ref<Image> apply_member_country;
    Ref<Image> apply_member_rank;
    Ref<Text> apply_member_date;
    Ref<Text> clan_member_nickname;
    Ref<Image> clan_member_country;
    Ref<Text> clan_member_server;
    Ref<Image> clan_member_rank;
    Ref<Text> clan_member_gradeinclan;
    Ref<Text> clan_member_KDA;
    Ref<Object> clan_member_select;
    Ref<Text> ranking_clan_ranking;
    Ref<Text> ranking_clan_name;
    Ref<Text> ranking_clan_member_count;
    Ref<Text> ranking_clan_rank_point;
    Ref<Text> ranking_clan_record;
    // This and the two recommend fields hold values that a click needs but that the row does not
    // display.
    std::string ranking_clan_master_name;
    std::string recommend_nickname;
    std::uint16_t recommend_id = 0;
    ClanObj_type clanObj_type = ClanObj_type::None;
};

} // namespace corvane
