#pragma once

#include "foundation/singletons/mono_singleton.h"

namespace corvane {

/// The stages of the first-play tutorial, as the servers store them.
enum class Tutorial_Type : std::int32_t {
    None = -1,
    StartTutorial = 0,
    CharacterShop = 1,
    WeaponShop = 2,
    Emblem = 3,
    Title = 4,
    Ingame = 5,
    Ingame2 = 6,
    EndTutorial = 7,
    /// Finished or given up.
    Release = 8,
};

/// Keeps the player's place in the tutorial, and reports the progress to the game server.
class Tutorial final : public MonoSingleTon<Tutorial> {
public:
    /// True at every stage but the last, the unknown one before a login included.
    static bool IsTutorial();

    /// Moves on by one stage and reports it; nothing once the tutorial is over.
    static void ServerPacketNextStage();
    /// Reports a stage without moving on.
    static void ServerPacketTutorialNextStage(int NextStage);
    static void ServerPacketEmblem();
    static void ServerPacketTitle();
    static void ServerPacketReward();

    /// Unknown until the account data tells it.
    static inline Tutorial_Type tutorial_Type = Tutorial_Type::None;
    /// The targets shot in all tutorial battles of this run.
    int TargetDeath = 0;
};

} // namespace corvane
