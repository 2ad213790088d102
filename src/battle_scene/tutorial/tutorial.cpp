/*
 * Keeps the tutorial's stage in one static value and sends each kind of progress to the game
 * server as its own request; of the methods here, only ServerPacketNextStage changes that value.
 */
#include "battle_scene/tutorial/tutorial.h"

#include "network/send.h"

namespace corvane {

bool Tutorial::IsTutorial() {
    return tutorial_Type != Tutorial_Type::Release;
}

void Tutorial::ServerPacketNextStage() {
    // Past the end there is no stage, and 9 would read as a tutorial again.
    if (tutorial_Type == Tutorial_Type::Release)
        return;
    // Title (4) becomes Ingame (5), and 5 is both stored and sent; None (-1) moves on to
    // StartTutorial (0).
    const int next = static_cast<int>(tutorial_Type) + 1;
    tutorial_Type = static_cast<Tutorial_Type>(next);
    ServerPacketTutorialNextStage(next);
}

void Tutorial::ServerPacketTutorialNextStage(int NextStage) {
    SendToGameServer(QV_PLATFORM_TUTORIAL_UPDATE_REQ, I32(NextStage));
}

void Tutorial::ServerPacketEmblem() {
    SendToGameServer(QV_PLATFORM_TUTORIAL_EMBLEM_COMPLETE_REQ);
}

void Tutorial::ServerPacketTitle() {
    SendToGameServer(QV_PLATFORM_TUTORIAL_TITLE_COMPLETE_REQ);
}

void Tutorial::ServerPacketReward() {
    SendToGameServer(QV_PLATFORM_TUTORIAL_REWARD_REQ);
}

} // namespace corvane
