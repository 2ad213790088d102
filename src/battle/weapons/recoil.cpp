/*
 * Turns shots and movement into a kick of the view, a random deviation of the aim and a spread of
 * the crosshair. Fire sets goals from the weapon's row in Current, and Update passes the frame's
 * length and the player's stance to Advance, which moves the current values towards those goals.
 */
#include "battle/weapons/recoil.h"

#include "battle/character/character.h"
#include "battle/movement/player_move.h"
#include "battle/movement/player_sit.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

namespace corvane::inline Tavo {
namespace {

/// Below so many shots a minute, each one kicks like ten.
constexpr int kHeavyRate = 60;
constexpr float kHeavyKickFactor = 10;

// Degrees a second.
constexpr float kKickRise = 100;
constexpr float kKickSettle = 5;
constexpr float kKickSway = 10;

// What the table's speeds are multiplied by.
constexpr float kImpactPace = 10;
constexpr float kCrossOpenPace = 30;
constexpr float kCrossClosePace = 20;
constexpr float kMovePace = 10;

constexpr float kDeviationPerImpact = 0.01f;

float HalfToFull(float value) {
    return Random::Range(value / 2, value);
}

float EitherWay(float value) {
    return Random::Range(-value, value);
}

Vec2 Step(Vec2 from, Vec2 to, float most) {
    return MoveTowards(Vec3{from, 0}, Vec3{to, 0}, most);
}

// A goal that is reached becomes 0 in that frame and is approached at the closing pace from the
// next. The exact comparison relies on MoveTowards ending on the goal itself.
void Follow(Recoil::Pair<float>& value, float openStep, float closeStep) {
    if (value.goal == value.current)
        value.goal = 0;
    else
        value.current = MoveTowards(value.current, value.goal, value.goal == 0 ? closeStep : openStep);
}

} // namespace

void Recoil::Fire(int firingRate) {
    // The kick starts from the present pitch, so quick shots climb. With an Incline of 2, a rate
    // of 600 lowers y by 1 to 2, and a rate of 40 by 10 to 20.
    Rot.goal.y = Rot.current.y - HalfToFull(Current.Incline * (firingRate < kHeavyRate ? kHeavyKickFactor : 1));
    Rot.goal.x = Rot.current.x + EitherWay(Current.Incline / 2);
    Impact.goal = std::min(Current.ImpactMax, Impact.current + HalfToFull(Current.ImpactIncrease));
    // A shot from rest scatters at once instead of waiting for the next frame. The sign does not
    // matter, as GetImpact takes the absolute value.
    if (Impact.current == 0)
        Impact.current = EitherWay(Current.ImpactDefault);
    CrossFire.goal = std::min(Current.CrossMax, CrossFire.current + HalfToFull(Current.CrossIncrease));
}

Vec3 Recoil::GetImpact() const {
    const float reach = std::abs(Impact.current);
    return Vec3{EitherWay(reach), EitherWay(reach), 0} * kDeviationPerImpact;
}

void Recoil::Update() {
    std::optional<Stance> stance;
    if (const Character* player = Character::Player) {
        const PlayerMove& move = *player->Move;
        stance = Stance{player->_PlayerSit->IsSit, move.IsMove(), move.IsWalk, move.IsJump()};
    }
    Advance(Time::delta(), stance);
}

void Recoil::Advance(float seconds, std::optional<Stance> stance) {
    AdvanceKick(seconds);
    Follow(Impact, seconds * Current.ImpactIncrease * kImpactPace, seconds * Current.ImpactDecrease * kImpactPace);
    Follow(CrossFire, seconds * Current.CrossDiffer * kCrossOpenPace,
           seconds * Current.CrossDecrease * kCrossClosePace);
    if (!stance)
        return;
    // Unlike the other goals, this one does not fall back to 0 when reached: the stance sets it
    // anew, and without a player it is left as it was.
    CrossMove.goal = MovementSpread(*stance);
    CrossMove.current = MoveTowards(CrossMove.current, CrossMove.goal, seconds * Current.MoveValueIncrease * kMovePace);
}

void Recoil::AdvanceKick(float seconds) {
    if (Rot.goal.y == Rot.current.y)
        Rot.goal.y = 0;
    else
        Rot.current = Step(Rot.current, Rot.goal, seconds * (Rot.goal.y == 0 ? kKickSettle : kKickRise));

    // Step moves both axes, so the two blocks add up: while neither goal is reached, the view
    // rises at 100 + 10 degrees a second and settles at 5 + 10.
    if (Rot.goal.x == Rot.current.x)
        Rot.goal.x = 0;
    else
        Rot.current = Step(Rot.current, Rot.goal, seconds * kKickSway);
}

// With Move 4, AddWalk 2 and AddJump 6, standing still gives 4, walking 6, running 8, running in
// the air 14 and moving crouched 2. A jump on the spot adds nothing.
float Recoil::MovementSpread(const Stance& stance) const {
    const float atRest = stance.isCrouched ? 0 : Current.Move;
    if (!stance.isMoving)
        return atRest;
    const float pace = stance.isWalking || stance.isCrouched ? Current.AddWalk : Current.Move;
    return atRest + pace + (stance.isAirborne ? Current.AddJump : 0);
}

} // namespace corvane::inline Tavo
