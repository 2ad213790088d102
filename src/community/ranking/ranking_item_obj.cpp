/*
 * Fills one row of a ranking from a wire record and opens the player's profile on a click. Each
 * fill binds the widgets if needed, picks the background, writes the shared columns and then the
 * numbers of the chosen kind.
 */
#include "community/ranking/ranking_item_obj.h"

#include "community/friends/lobby_friends_ui.h"
#include "engine/core/strings.h"
#include "engine/ui/widgets.h"

namespace corvane {
namespace {

// These values are indices into `bg`, where 1 to 3 are the medal places.
constexpr int kOrdinaryBackground = 0;
constexpr int kLastMedal = 3;
constexpr int kOwnBackground = 4;

// An index outside the list hides every object.
void ShowOnly(const std::vector<Ref<Object>>& objects, int shown) {
    int index = 0;
    for (Object* object : objects)
        object->SetActive(index++ == shown);
}

std::string TwoDecimals(float value) {
    return Format("{0:0.00}", value);
}

} // namespace

REGISTER_COMPONENT(RankingItemObj);

void RankingItemObj::BindWidgets() {
    // `uiRank` doubles as the mark that binding is done. Without this return each refill would add
    // the click handler once more.
    if (uiRank)
        return;
    Bind(bg, "bg");
    Bind(typeToggle, "typeToggle");
    Bind(uiRank, "uiRank");
    Bind(countryImg, "countryImg");
    Bind(rankImg, "rankImg");
    Bind(uiCodeName, "uiCodeName");
    Bind(uiClanName, "uiClanName");
    GetComponent<Button>()->clicked.Add(this, &RankingItemObj::OnClick_Obj);
}

void RankingItemObj::SetData(const RankingData& item, RankingKind kind, bool isMine) {
    BindWidgets();
    const bool isNumbered = item.ranking > kLastMedal;
    // Another player at place 2 gets background 2 and one at place 57 gets 0, while the own row
    // gets 4 at either place. A negative place falls back to 0.
    ShowOnly(bg, isMine ? kOwnBackground : isNumbered ? kOrdinaryBackground : std::max(item.ranking, 0));
    // A medal background stands in for the number, except in the own row.
    uiRank->object().SetActive(isMine || isNumbered);
    uiRank->SetText(std::to_string(item.ranking));
    countryImg->SetSprite(UIBase::GetFlag(item.country));
    rankImg->SetSprite(UIBase::GetImage(item.rank, UIBase::kRankImage, UIBase::kLargeRank));
    uiCodeName->SetText(item.nickName);
    uiClanName->SetText(item.clanName.empty() ? "-" : item.clanName);
    ShowNumbers(item, kind);
}

void RankingItemObj::ShowNumbers(const RankingData& item, RankingKind kind) {
    const auto show = [this](std::string_view name, const std::string& number) {
        object().FindDescendant(name)->GetComponent<Text>()->SetText(number);
    };
    // Makes the kind an index from zero, so Points shows the first group.
    ShowOnly(typeToggle, static_cast<int>(kind) - static_cast<int>(RankingKind::Points));
    switch (kind) {
    case RankingKind::Points:
        show("uiPoint", ThousandsText(item.point));
        show("uiKDp", TwoDecimals(item.kda));
        break;
    case RankingKind::WinsAndLosses:
        show("uiWin", ThousandsText(item.win));
        show("uiLose", ThousandsText(item.lose));
        show("uiWinRate", TwoDecimals(item.winRate));
        break;
    case RankingKind::Kda:
        show("uiKDc", TwoDecimals(item.kda));
        show("uiHeadShot", ThousandsText(item.headshot));
        show("uiAssist", ThousandsText(item.assist));
        break;
    }
}

void RankingItemObj::OnClick_Obj() {
    // Reads the name back from the label, so a reused row asks for the player it shows now.
    LobbyFriendsUI::ProfileInfo_Req(uiCodeName->text());
}

} // namespace corvane
