#include "engine/animation/animated.h"

#include "engine/core/clock.h"
#include "engine/core/world.h"

namespace corvane {
namespace {

std::vector<Ref<Animated>> listed;

} // namespace

void Animated::Enabled() {
    [[maybe_unused]] static const HandlerId step = World::On(Phase::Animation).Add(AdvanceAll);
    if (!std::exchange(isListed_, true))
        listed.push_back(this);
}

void Animated::AdvanceAll() {
    // A clip may show and hide other animated objects, so the list can grow here and is thinned only afterwards.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (Animated* animated = listed[i]; animated && animated->isLive())
            animated->Advance(Time::delta());
    }
    std::erase_if(listed, [](Animated* animated) {
        if (animated)
            animated->isListed_ = animated->isLive();
        return !animated || !animated->isListed_;
    });
}

} // namespace corvane
