/*
 * Plays the tutorial's screens for the tests through taps, waits and steps, so that a test reads
 * as the moves of a new player. The constructor prepares the account, and the stage it sets counts
 * from the next sign-in. Most helpers end with a few steps or a short run, so that the next tap
 * meets a settled screen. In the battle, TakeDown places the player and leaves the shooting to
 * FireUntil.
 */
#include "journeys/tutorial/tutorial_journey.h"

#include "battle/character/training.h"
#include "battle/input/input_manager.h"
#include "battle_scene/tutorial/tutorial_manager.h"
#include "foundation/texts/language_manager.h"
#include "network/send.h"
#include "network/wire/packet_reader.h"
#include "support/bytes.h"

namespace corvane {

TutorialJourney::TutorialJourney() {
    standIn.StartNewAccountsInTheTutorial();
    robin().tutorialStage = static_cast<std::int32_t>(Tutorial_Type::StartTutorial);
}

testing::AssertionResult TutorialJourney::Says(int textId) {
    if (!IsShown("Instructor_Img"))
        return testing::AssertionFailure() << "the instructor is not shown";
    const std::string said = TextOf("SpeechBubble");
    if (said != TLanguageManager::GetText(TextId{textId}))
        return testing::AssertionFailure() << "the instructor says \"" << said << "\"";
    return testing::AssertionSuccess();
}

void TutorialJourney::TapInstructor() {
    Tap("Instructor_Img");
    Step(2);
}

void TutorialJourney::AcknowledgeAward() {
    Wait("Popup_Emblem_TItle_RewardUI");
    Tap("Popup_Emblem_TItle_RewardUI/okButton");
    Step(2);
}

void TutorialJourney::OpenShopWithTheGuide() {
    TapInstructor();
    Tap("shopCopyButton");
    RunUntil([] { return IsOpen("LobbyShopUI") && IsShown("Instructor_Img"); });
    Run(0.5f);
}

void TutorialJourney::Buy(const std::string& code) {
    Tap(code + "/buyButton");
    Wait("Popup_Info");
    // The offer has a buyButton too, so the search starts at the popup.
    Tap(*Shown("Popup_Info").FindDescendant("buyButton"));
    Step(6);
}

void TutorialJourney::EnterTheBattle() {
    TapInstructor();
    RunUntil([] { return Ingame::Instance && !InputBlock::All; }, 30);
    CatchUp();
    Step(2);
}

void TutorialJourney::TakeDown(std::uint16_t dummyId) {
    Character& dummy = *Character::Find(dummyId);
    // A dummy that is still down would satisfy FireUntil's condition at once, without a shot.
    RunUntil([&] { return !dummy.Status.IsDeath(); }, 8);
    const Vec3 facing = dummy.object().forward();
    // Three units in front of the dummy, looking back at it: a dummy at the origin that faces +z
    // puts the player at z = 3, facing -z.
    me().SetPosition(dummy.object().position() + facing * 3.f, ToEuler(LookRotation(-facing)));
    Run(0.5f);
    FireUntil([&] { return dummy.Status.IsDeath(); });
    CatchUp();
}

void TutorialJourney::FireUntil(const std::function<bool()>& isDone) {
    const Vec2 trigger = isPhone() ? Shown<Rect>("shotBtn").screenArea().center() : Vec2{0};
    if (isPhone())
        driver.SetTouch(0, TouchPhase::Began, trigger);
    else
        driver.SetKey(Key::MouseLeft, true);
    RunUntil(isDone, 5);
    if (isPhone())
        driver.SetTouch(0, TouchPhase::Ended, trigger);
    else
        driver.SetKey(Key::MouseLeft, false);
}

void TutorialJourney::SignInAgain() {
    standIn.DropClient();
    // Sent after the drop, so the request meets a lost connection; the popup must be closed before
    // signing in.
    SendToGameServer(QV_CHECKBALANCE_REQ);
    Wait("TextUI");
    Tap("TextUI/okButton");
    EnterLobby();
}

std::vector<std::int32_t> TutorialJourney::ReportedStages() {
    std::vector<std::int32_t> stages;
    for (const Bytes& body : standIn.tcp.Bodies(QV_PLATFORM_TUTORIAL_UPDATE_REQ))
        stages.push_back(PacketReader(body).Read<std::int32_t>());
    return stages;
}

} // namespace corvane
