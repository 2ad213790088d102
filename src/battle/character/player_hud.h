#pragma once

#include "engine/core/maths.h"

namespace corvane::inline Tavo {

class Character;

/// All that characters, their movement and the camera ask of the battle's HUD. Without a HUD nothing happens.
namespace PlayerHud {

/// Makes the HUD if there is none yet.
void Create();
void Update();

void ShowStance(bool isSitting, bool isWalking);
void ShowHit(bool isPoison);
/// `turn` is 0 for a shooter straight ahead and 1 for one straight behind.
void ShowHitDirection(float turn, bool isLeft);
void ShowHeadShotKill();
void ShowDeath();
void ShowAlive(const Character& player);
/// Also clears the flash, and the dead mark on the score board.
void ShowRespawn(Character& player);
void RefreshScores();
/// The targets down in the tutorial's battles so far.
void ShowTutorialCount(int count);

/// Right and forward; of length 1 or 0.
Vec2 StickDirection();
/// Whether a screen position lies on the half away from the stick.
bool IsOnLookingSide(Vec2 position);

} // namespace PlayerHud
} // namespace corvane::inline Tavo
