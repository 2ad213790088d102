#pragma once

#include "support/battle_journey.h"

#include <deque>

namespace corvane::bench {

/// The real client in a full room. Fifteen puppets run, shoot and throw grenades in front of the player, who looks
/// about. All of it passes through the local servers, and every run is the same.
class Firefight final : public BattleJourney {
public:
    /// Logs in and starts the battle.
    Firefight();

    /// What the others and the servers do between two of the client's frames.
    void PlayOthers();
    /// The client's frame, without drawing.
    void PlayClient();

private:
    void TestBody() override {}

    void Move(int index);
    void Fire(int index);
    void Bombard();
    /// Where a puppet is now.
    Vec3 PlaceOf(int index) const;

    std::deque<Puppet> puppets_;
    int frame_ = 0;
};

} // namespace corvane::bench
