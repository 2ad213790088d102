#pragma once

#include "support/battle_journey.h"

#include <deque>

namespace corvane::bench {

/// The real client in a full room. Fifteen puppets run, shoot and throw grenades in front of the player, who looks
/// about. All of it passes through the local servers, and every run is the same.
class Firefight final : public BattleJourney {
public:
    /// When things first happen, by the frame that PlayOthers counts.
    static constexpr int kFirstPuppetShot = 10;
    static constexpr int kFirstClientShot = 60;
    static constexpr int kFirstDeath = 120;
    static constexpr int kFirstGrenade = 200;
    static constexpr int kFirstBlast = 380;

    /// Logs in and starts the battle with that many other players, at most a full room.
    explicit Firefight(int puppets = kMaxRoomMembers - 1);

    /// What the others and the servers do between two of the client's frames.
    void PlayOthers();
    /// The client's frame, without drawing.
    void PlayClient();

    int frame() const { return frame_; }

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
