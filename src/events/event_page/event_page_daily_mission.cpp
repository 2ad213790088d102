// The event page's daily mission: today's task, how far the player has come, and the claim of its reward.

#include "engine/ui/widgets.h"
#include "events/event_page/lobby_event_page_ui.h"
#include "foundation/screens/ui_manager.h"
#include "foundation/tables/csv_manager.h"
#include "foundation/widgets/button_animation.h"
#include "lobby/rewards/popup_reward_result_message_ui.h"
#include "lobby/top_bar/lobby_top_ui.h"
#include "network/send.h"

namespace corvane {
namespace {

// Asks the server for the day's mission, shows the answer and sends the claim for its reward.
// OnClick_Get_DailyMission_Info opens the waiting popup; the answer reaches DailyMissionInfo,
// which fills the tab and keeps the completion flag, reward id and reward name in fields.
// OnClick_MissionClear decides from those fields whether to send a claim, and
// DailyMission_Reward_Ack uses them for the result popup, so an info answer has to come before a
// claim.
constexpr TextId kNoReward{1886};
constexpr TextId kClaimRefused{1887};
constexpr TextId kDays{1931};
constexpr TextId kNotCompleteYet{1996};
// The two claim results that change something on the page; with another value
// DailyMission_Reward_Ack just closes the waiting popup.
constexpr std::int32_t kRewarded = 1;
constexpr std::int32_t kRefused = -2;
constexpr Color kCleared = Color::FromBytes(55, 55, 55);

/// How a mission counts its progress.
enum class Measure { OutOf, DoneOrNot, Unshown };
// The goal divides the progress of an OutOf mission, so it must not be 0 there; the other measures
// do not read it.
struct Mission {
    TextId line;
    Measure measure;
    int goal;
};
// The server's mission number is the index into this array, so the order of the entries matters.
constexpr std::array kMissions{
    Mission{TextId{1880}, Measure::OutOf, 10},    Mission{TextId{1881}, Measure::OutOf, 5},
    Mission{TextId{1882}, Measure::OutOf, 10},    Mission{TextId{1883}, Measure::DoneOrNot, 1},
    Mission{TextId{1884}, Measure::DoneOrNot, 1}, Mission{TextId{1885}, Measure::Unshown, 1},
};

std::string Column(std::int32_t id, std::string_view column) {
    return CSVManager::GetStringItem(CSVList::DailyMission, "ITEMID", id, column);
}

/// The claim button invites a press, with its animation, only while a reward waits.
void SetClaimable(Button& button, bool isClaimable) {
    button.SetInteractable(isClaimable);
    if (auto* animation = button.GetComponent<ButtonAnimation>())
        animation->SetEnabled(isClaimable);
}

} // namespace

// The tab is not switched here: the handler of the answer calls PageSetting first and
// DailyMissionInfo after it, which also closes the waiting popup.
void Lobby_EventPageUI::OnClick_Get_DailyMission_Info() {
    missionClearNoticeObj->SetActive(false);
    SendToGameServer(QV_DAILYMISSION_INFO_REQ);
    if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
        UIManager::OpenWaiting();
}

void Lobby_EventPageUI::DailyMissionInfo(bool rewarded, bool complete, std::int32_t mission, std::int32_t rewardItemId,
                                         std::int32_t rewardPeriod, std::int32_t progress) {
    complete_mission = complete;
    // Back to the look of an unfinished mission, since the widgets still carry the state of the
    // previous answer; the block for a complete mission below builds on this.
    missionClearObj->SetActive(false);
    missionClearText->SetColor(kWhite);
    missionCompleteObj->SetActive(false);
    // Pressing an unfinished mission explains why nothing can be claimed yet.
    missionCompleteBtn->SetInteractable(true);

    // A number outside the table leaves the mission's line and bar alone, while the reward below
    // is still shown.
    if (mission >= 0 && static_cast<std::size_t>(mission) < kMissions.size()) {
        const Mission& today = kMissions[static_cast<std::size_t>(mission)];
        missionText[0]->SetTextId(today.line.value);
        // Progress beyond the goal is shown as it is.
        float share = -1;
        if (today.measure == Measure::OutOf)
            share = complete ? 1.f : static_cast<float>(progress) / static_cast<float>(today.goal);
        else if (today.measure == Measure::DoneOrNot)
            share = complete ? 1.f : 0.f;
        // An Unshown mission keeps share at -1 and so skips the bar and the percentage.
        if (share >= 0) {
            percentSlider->SetValue(share);
            percentSlider2->SetFillAmount(share);
            // Progress 3 of 10 gives 30%, and 7 of 5 gives 140%. The 100LL widens the product, so
            // a large progress cannot overflow 32 bits.
            const long long percent = complete                          ? 100
                                      : today.measure == Measure::OutOf ? progress * 100LL / today.goal
                                                                        : 0;
            percentText->SetText(fmt::format("{}%", percent));
        }
    }

    // A day without a reward shows none, rather than yesterday's.
    dailyMissionRewardItemID = rewardItemId;
    std::string itemName = rewardItemId != 0 ? Column(rewardItemId, "ITEM_NAME") : std::string{};
    if (rewardItemId != 0) {
        rewardItemImage->SetSprite(
            GetShopImage(Column(rewardItemId, "IMAGE_TYPE"), Column(rewardItemId, "IMAGE_LOAD_NAME"), true));
        rewardItemImage->object().SetActive(true);
    } else {
        rewardItemImage->SetSprite(nullptr);
        rewardItemImage->object().SetActive(false);
    }
    // The name is kept for the result popup of a later claim. An item without a name in the table
    // gets the text for no reward, and then no period is added either.
    dailyMissionRewardItemName = itemName.empty() ? GetLanguageText(kNoReward) : itemName;
    if (rewardPeriod > 0 && !itemName.empty())
        missionText[1]->SetText(fmt::format("{} {}{}", itemName, rewardPeriod, GetLanguageText(kDays)));
    else
        missionText[1]->SetText(dailyMissionRewardItemName);

    if (complete) {
        missionClearObj->SetActive(true);
        missionClearText->SetColor(kCleared);
        if (rewarded)
            ShowMissionClaimed();
        else
            SetClaimable(*missionCompleteBtn, true);
    }
    UIManager::CloseWaiting();
}

// Hides missionClearObj, which DailyMissionInfo has just shown for a complete mission, so it has
// to run after that step.
void Lobby_EventPageUI::ShowMissionClaimed() {
    missionCompleteObj->SetActive(true);
    SetClaimable(*missionCompleteBtn, false);
    missionClearObj->SetActive(false);
}

// A claim needs both a complete mission and a reward id; otherwise a notice tells which of the two
// is lacking. The request carries the UTC day as yyyymmdd.
void Lobby_EventPageUI::OnClick_MissionClear() {
    if (complete_mission && dailyMissionRewardItemID != 0) {
        SendToGameServer(QV_DAILYMISSION_REWARD_REQ, Get_Day());
        if (!UIManager::IsOpen(eUItype::Popup_LoadingUI))
            UIManager::OpenWaiting();
        return;
    }
    UIManager::OpenTextUI(GetLanguageText(texts::kNotice),
                          GetLanguageText(complete_mission ? kNoReward : kNotCompleteYet));
}

void Lobby_EventPageUI::DailyMission_Reward_Ack(std::int32_t result) {
    if (result == kRefused) {
        UIManager::OpenTextUI(GetLanguageText(texts::kNotice), GetLanguageText(kClaimRefused));
    } else if (result == kRewarded) {
        ShowMissionClaimed();
        UIManager::EnsureOpen<Popup_RewardResultMessageUI>()->Init_DailyMission(dailyMissionRewardItemName,
                                                                                dailyMissionRewardItemID);
        // OnOpen reads this flag to show the page's mission notice, so clearing it keeps the
        // notice away the next time the page opens.
        if (auto* topBar = UIManager::FindUI<LobbyTopUI>())
            topBar->missionNoticeCheck = false;
    }
    UIManager::CloseWaiting();
}

} // namespace corvane
