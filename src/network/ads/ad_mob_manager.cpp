/*
 * Runs a cycle around one rewarded ad: it is created and loaded at the start, shown on a click,
 * and replaced once it closes or fails to show. The ad's events drive the cycle and write their
 * progress to the state text. Earning the reward only sends a request to the game server, apart
 * from the closing that prepares the next ad.
 */
#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/platform/rewarded_ad.h"
#include "engine/ui/widgets.h"
#include "network/send.h"

namespace corvane {
namespace {

/// Keeps a rewarded advertisement ready, shows it on request and tells the game server when it was watched.
class AdMobManager final : public WidgetOwner {
private:
    void Started() override {
        // The widgets are bound before the first ad is created, because its event handlers write
        // to them.
        Bind(state, "state");
        Bind(adBG, "adBG");
        BindClick("viewButton", &AdMobManager::OnBtnViewAdClicked);
        AdService::Initialize(Settings::String("ad_application"));
        CreateAndLoadRewardedAd();
    }

    void CreateAndLoadRewardedAd() {
        rewardedAd = AdService::CreateRewardedAd(Settings::String("ad_unit"));
        // The handlers are attached before Load, so that no outcome can come too early to be
        // noticed.
        rewardedAd->loaded.Add([this] { state->SetText("Ad Loaded"); });
        rewardedAd->failedToLoad.Add([this](const std::string& message) {
            Log::Info("HandleRewardedAdFailedToLoad event received with message: {}", message);
            state->SetText("Ad Failed To Load");
        });
        rewardedAd->failedToShow.Add([this](const std::string& message) {
            Log::Info("HandleRewardedAdFailedToShow event received with message: {}", message);
            PrepareNextAd();
        });
        rewardedAd->closed.Add([this] { PrepareNextAd(); });
        rewardedAd->rewardEarned.Add([](int amount, const std::string& type) {
            Log::Info("HandleRewardedAdRewarded event received for {} {}", amount, type);
            AdmobReward_Req();
        });
        rewardedAd->Load();
    }

    void OnBtnViewAdClicked() {
        // A click before loading has finished, or after it failed, changes only the text.
        if (!rewardedAd->isLoaded()) {
            state->SetText("Ad is Not Loaded");
            return;
        }
        state->SetText("View Ad");
        adBG->SetActive(true);
        rewardedAd->Show();
    }

    void PrepareNextAd() {
        // Takes away the background that the click switched on, whether the ad was closed or never
        // appeared.
        adBG->SetActive(false);
        CreateAndLoadRewardedAd();
    }

    /// The server chooses the reward, and delivers it by a message of its own.
    static void AdmobReward_Req() { SendToGameServer(QV_PLATFORM_ADMOB_REWARD_REQ); }

    Ref<Text> state;
    Ref<Object> adBG;
    std::unique_ptr<RewardedAd> rewardedAd;
};

REGISTER_COMPONENT(AdMobManager);

} // namespace
} // namespace corvane
