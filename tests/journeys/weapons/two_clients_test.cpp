#include "battle/input/input_manager.h"
#include "battle/movement/player_move.h"
#include "battle/movement/player_sit.h"
#include "engine/physics/collider.h"
#include "journeys/weapons/weapon_journey.h"
#include "network/send.h"
#include "support/drive_process.h"

namespace corvane {
namespace {

/// Robin against Wren, who is a real client too, in a process of her own.
class TwoClients : public WeaponJourney {
protected:
    void StartDuel() {
        standIn.AccountOf("Wren").platformId = "wren@local.invalid";
        OpenRoom({.mode = EGameModeType::MODETYPE_TEAMSLAYER});
        wren.emplace(std::vector<std::string>{"account=wren"}, [this] { Step(); });
        wren->KeepSaleShut();
        wren->Do({"pref ServiceCheck TRUE", "pref AutoLogin 2"});
        for (const char* button : {"LoginUI/startButton", "roomListButton", "Lobby_WaitingRoomUI/TitleText",
                                   "enterRoomButton", "readyButton"})
            Await(button, [&] { return wren->Ask(std::string("tap ") + button)["ok"].AsBool(); });
        wren->Do({"run 0.3"});
        SendToGameServer(QV_GAMESTART_REQ);
        Await("the start", [] { return Character::Player && !InputBlock::All && !InputBlock::Fire; });
    }

    /// Lets both clients run. Wren's runs in real time, so no test counts on how far she has come.
    void Await(const std::string& what, const std::function<bool()>& isDone) {
        for (int turn = 0; !isDone(); ++turn) {
            if (turn == 600 || !wren->Ask("run 0.05")["ok"].AsBool())
                GiveUp("waited in vain for " + what);
        }
    }

    void HoldUntil(const std::string& key, const std::function<bool()>& isDone) {
        wren->Do({"key " + key + " down"});
        Await(key, isDone);
        wren->Do({"key " + key + " up"});
    }

    /// Again and again, because a press is lost while her weapon is busy. The press is one command: between two, her
    /// game runs on in real time, and on a busy machine a key held down that long fires a burst that kills him.
    void PressUntil(const std::string& key, const std::function<bool()>& isDone) {
        Await(key, [&] {
            wren->Do({"key " + key + " press", "run 0.1"});
            return isDone();
        });
    }

    static Character& her() { return *battle().TeamInfo.at(eTEAMFLAG::BLUETEAM).at(0); }

    std::optional<DriveProcess> wren;
};

TEST_F(TwoClients, SeeEachOtherMoveShootDieAndReturn) {
    StartDuel();
    const Object& body = her().object();
    const Vec3 spawn = body.position();
    HoldUntil("Space", [&] { return body.position().y > spawn.y + 0.5f; });
    HoldUntil("W", [&] { return glm::dot(body.position() - spawn, body.forward()) > 1; });
    HoldUntil("Control", [] { return her()._PlayerSit->IsSit; });
    Await("her rest", [] { return her()._PlayerSit->m_sitValue == 0 && her().Move->IsGround; });

    me().SetPosition(body.position() + body.forward() * 2.0f);
    PressUntil("MouseLeft", [] { return me().Status.Current.HP < 100; });
    PressUntil("2", [] { return her().heldWeapon()->OriginName == "BerettaM92F"; });

    Await("her death", [&] {
        AimAt(her().Head->TransformPoint(her().Head->GetComponent<Collider>()->center()));
        Press(Key::MouseLeft);
        return her().Status.IsDeath();
    });
    Run(5.5f);
    EXPECT_EQ(me().GetKillCount(), 1);
    wren->Do({"run 0.3"});
    // Only a client that knows itself to be alive again sends its moves.
    HoldUntil("W", [&] { return her().Move->IsMove(); });
    EXPECT_EQ(her().Status.Current.HP, 100);
    EXPECT_THAT(wren->Ask("dump")["warnings"].items(), testing::IsEmpty());
}

} // namespace
} // namespace corvane
