/*
 * Makes the rank-up and supply-key popups wait for each other: each call stores its values, then
 * opens its popup or, if the other one is open, raises a flag that ShowParked acts on.
 */
#include "lobby/rewards/game_result_info_setting.h"

#include "foundation/screens/ui_manager.h"
#include "lobby/rewards/popup_rank_up_ui.h"
#include "lobby/rewards/popup_supply_key_acquisition.h"

namespace corvane {

void GameResultInfoSetting::ShowOrParkRankUp(int before, int after) {
    beforeRank = before;
    afterRank = after;
    rankUp = UIManager::IsOpen<Popup_SupplyKeyAcquisition>();
    if (!rankUp)
        UIManager::EnsureOpen<Popup_RankUPUI>()->Init(before, after);
}

void GameResultInfoSetting::ShowOrParkKeys(int count) {
    keyValue = count;
    acquisition = UIManager::IsOpen<Popup_RankUPUI>();
    if (!acquisition)
        UIManager::EnsureOpen<Popup_SupplyKeyAcquisition>()->Init(count);
}

// The replayed call works out its flag afresh, so news that can now be shown stops being parked.
void GameResultInfoSetting::ShowParked() {
    if (rankUp)
        ShowOrParkRankUp(beforeRank, afterRank);
    else if (acquisition)
        ShowOrParkKeys(keyValue);
}

} // namespace corvane
