#include "network/game_net.h"

#include "battle_scene/tutorial/tutorial.h"
#include "engine/core/settings.h"
#include "foundation/helpers/util.h"
#include "foundation/screens/ui_base.h"
#include "network/send.h"
#include "support/bytes.h"
#include "support/stand_in.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GameNetTest : public testing::Test {
protected:
    GameNetTest() {
        // net() dereferences the instance, so the load comes first. The standIn member is built
        // before this body runs.
        GameNet::Load("Core");
        net().Initialize();
    }

    static GameNet& net() { return *GameNet::Instance(); }

    // A failed ASSERT returns from this helper only; the calling test goes on.
    void ConnectBothChannels() {
        const std::string& address = standIn.server().config().address;
        net().TCP().CreateSession();
        net().UDP().CreateSession();
        ASSERT_TRUE(net().TCP().Connect(address, kSessionServerPort, NetContent::eServerType::SessionServer));
        ASSERT_TRUE(net().UDP().Connect(address, server::BattleSocket::kPort, NetContent::eServerType::GameServer));
    }

    StandIn standIn;
};

TEST_F(GameNetTest, RequestsLeaveOnTheirChannels) {
    // A player who has finished the tutorial, whose battles are played with the battle server.
    Tutorial::tutorial_Type = Tutorial_Type::Release;
    ConnectBothChannels();
    SendToGameServer(QV_USERLISTINCHANNEL_REQ, U8(3), true);
    UIBase::CheckBalance();
    SendToBattleServer(IngameProtocol::SitWalk, std::uint16_t{7}, true, false);

    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(204, 1214));
    EXPECT_EQ(standIn.tcp.Last(204).body(), Hex("03 01"));
    // The 16-bit 7 travels low byte first as 07 00, and each bool takes one byte.
    EXPECT_EQ(standIn.udp.Last(714).body(), Hex("0700 01 00"));
}

TEST_F(GameNetTest, InTrainingAndInTheTutorialTheBattleAnswersItself) {
    ConnectBothChannels();
    std::vector<std::pair<CommandId, Bytes>> answers;
    net().offlineBattleAnswer.Add([&](Packet& packet) { answers.emplace_back(packet.CommandID(), packet.body()); });

    GameNet::isTutorial = [] { return true; };
    SendToBattleServer(IngameProtocol::NG_ENTER_REQ);
    // Cleared so that the Move below is answered because of the training mode alone.
    GameNet::isTutorial = nullptr;
    Util::battleSource().gameMode = [] { return EGameModeType::MODETYPE_TRAINING; };
    SendToBattleServer(IngameProtocol::Move, Hex("01 02 03"));
    SendToGameServer(QV_EXITGAME_REQ);

    // The battle requests come back as 101 and 804, the latter with its body unchanged, while the
    // exit request still reaches the session server as 326.
    EXPECT_THAT(answers, ElementsAre(std::pair(101, Bytes()), std::pair(804, Hex("01 02 03"))));
    EXPECT_THAT(standIn.udp.commands(), IsEmpty());
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(326));
}

TEST_F(GameNetTest, InitializeHangsUpAndMakesNewKeys) {
    ConnectBothChannels();
    const Bytes earlierKey = net().GetRSAPublicKey();
    net().Initialize();
    EXPECT_FALSE(standIn.isClientConnected());
    EXPECT_NE(net().GetRSAPublicKey(), earlierKey);
    // Two sessions were made before, so a count carried over would give 3 here.
    EXPECT_EQ(net().TCP().CreateSession(), 1);
}

TEST_F(GameNetTest, AServerKeyThatDoesNotUnwrapIsRefusedAndTheStoredOneStays) {
    const Bytes key = Hex("000102030405060708090A0B0C0D0E0F");
    EXPECT_TRUE(net().SetServerPublicKey(WrapKey(key, net().GetRSAPublicKey()).value()));
    EXPECT_FALSE(net().SetServerPublicKey(Bytes(128, 0xFF)));
    EXPECT_EQ(net().ServerPublicKey(), key);

    Packet packet;
    packet.Write("abc");
    ASSERT_TRUE(net().RijndaelEncryptPacket(packet));
    // Built from the raw stream, so decrypting starts from the encrypted bytes alone. The text and
    // its closing zero, 4 bytes, fill one 16-byte block.
    Packet received(0, packet.StreamBuffer());
    EXPECT_EQ(received.body(), Hex("7516B2E97D7ECDC3FFD9C47B69C29174"));
    ASSERT_TRUE(net().RijndaelDecryptPacket(received));
    EXPECT_EQ(received.ReadText(), "abc");
}

TEST_F(GameNetTest, TheServerAddressIsDecipheredWithThePassPhraseOfTheSettings) {
    ASSERT_EQ(Settings::Override("pass_phrase=12345678"), std::nullopt);
    EXPECT_EQ(GameNet::DecryptServerAddress(Hex("'1' 62A2AB7C0C3E9CBEF6 00")), "127.0.0.21");
}

TEST_F(GameNetTest, LatencyLeavesOutTheLastFrameAndKeepsItsValueWhenNothingRemains) {
    net().CheckLatency_Begin();
    // Two frames of 125 ms pass and the last is left out: 250 - 125 = 125. The second measurement
    // spans no frame, so 125 stays.
    World::Step(0.125f);
    World::Step(0.125f);
    net().CheckLatency_End();
    EXPECT_EQ(net().Latency(), 125);

    net().CheckLatency_Begin();
    net().CheckLatency_End();
    EXPECT_EQ(net().Latency(), 125);
}

/// Takes the latency answer in a physics step, as the battle does.
class LatencyAnswer final : public Component {
public:
    bool arrived = false;

private:
    void FixedUpdate() override {
        // Reading and clearing the flag together ends the measurement once, even if a frame runs
        // several physics steps.
        if (std::exchange(arrived, false))
            GameNet::Instance()->CheckLatency_End();
    }
};

TEST_F(GameNetTest, LatencyTakenInAPhysicsStepLeavesOutTheFrameNotTheStep) {
    LatencyAnswer& answer = Object::Create("Battle").AddComponent<LatencyAnswer>();
    World::Step(0.125f);
    net().CheckLatency_Begin();
    World::Step(0.125f);
    answer.arrived = true;
    World::Step(0.125f);
    EXPECT_EQ(net().Latency(), 125);
}

} // namespace
} // namespace corvane
