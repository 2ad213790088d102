/*
 * Plays the part of an advertisement by raising its events from posted steps, never from inside
 * Load or Show. Load posts FinishLoading, which sets isLoaded_ and reports the result. Show uses
 * that flag up and posts Play, which raises the remaining events. Both steps read
 * AdService::outcome when they run, not when they are posted.
 */
#include "engine/platform/rewarded_ad.h"

#include "engine/core/world.h"

namespace corvane {
namespace {

bool isInitialized = false;

class LocalRewardedAd final : public RewardedAd, public Referable {
public:
    explicit LocalRewardedAd(std::string_view unitId) : hasUnit_(!unitId.empty()) {}

    void Load() override { InNextFrame(&LocalRewardedAd::FinishLoading); }
    bool isLoaded() const override { return isLoaded_; }
    void Show() override {
        // Clears the flag at once, so a second Show does nothing until another Load has finished.
        if (std::exchange(isLoaded_, false))
            InNextFrame(&LocalRewardedAd::Play);
    }

private:
    void InNextFrame(void (LocalRewardedAd::*step)()) {
        // The Ref tells whether the advertisement still exists when the step's turn comes; if its
        // owner has dropped it, the step is skipped.
        World::Post([ad = Ref<LocalRewardedAd>{this}, step] {
            if (ad)
                (ad.get()->*step)();
        });
    }

    void FinishLoading() {
        isLoaded_ = isInitialized && hasUnit_ && AdService::outcome != AdService::Outcome::FailsToLoad;
        if (isLoaded_)
            loaded.Raise();
        else
            failedToLoad.Raise("no advertisement is available");
    }

    // A listener may replace the advertisement on its last event, so nothing follows one.
    void Play() {
        if (AdService::outcome == AdService::Outcome::FailsToShow) {
            failedToShow.Raise("the advertisement cannot be played");
            return;
        }
        // ClosedEarly takes this path too, and raises opening and closed without a reward.
        opening.Raise();
        if (AdService::outcome == AdService::Outcome::Watched)
            rewardEarned.Raise(1, "reward");
        closed.Raise();
    }

    bool hasUnit_;
    bool isLoaded_ = false;
};

} // namespace

void AdService::Initialize(std::string_view applicationId) {
    isInitialized = !applicationId.empty();
}

std::unique_ptr<RewardedAd> AdService::CreateRewardedAd(std::string_view unitId) {
    return std::make_unique<LocalRewardedAd>(unitId);
}

} // namespace corvane
