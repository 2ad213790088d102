#pragma once

#include "engine/core/event.h"

#include <memory>
#include <string>

namespace corvane {

/// One advertisement that rewards whoever watches it to its end. It can be shown once, and raises its events on the
/// main thread.
class RewardedAd {
public:
    virtual ~RewardedAd() = default;

    virtual void Load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void Show() = 0;

    Event<> loaded;
    /// Both failures carry the service's message.
    Event<const std::string&> failedToLoad;
    Event<> opening;
    Event<const std::string&> failedToShow;
    Event<> closed;
    /// With the amount and its kind; before `closed`.
    Event<int, const std::string&> rewardEarned;
};

/// Stands in for an advertising service. Its advertisements show nothing, and end a frame later as `outcome` says.
struct AdService {
    enum class Outcome { Watched, ClosedEarly, FailsToLoad, FailsToShow };

    static inline Outcome outcome = Outcome::Watched;

    /// Before this no advertisement loads.
    static void Initialize(std::string_view applicationId);
    static std::unique_ptr<RewardedAd> CreateRewardedAd(std::string_view unitId);
};

} // namespace corvane
