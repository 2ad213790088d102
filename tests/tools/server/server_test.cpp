#include "engine/core/files.h"
#include "server/accounts/stored.h"
#include "server/feature.h"
#include "support/bytes.h"
#include "support/loopback.h"
#include "support/puppet.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <random>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Data that only these tests hang on an account, so that the restart test can see feature data
// come back from the file.
struct Diary {
    static constexpr auto kKey = "diary";
    std::vector<std::string> lines;
};
STORED_FIELDS(Diary, lines)

constexpr CommandId kEchoLater = 60000;

// Constructing this object is all it takes to add the route; no test hands it to a server. Its
// number is also the upper bound of the command sweep further down, which therefore never sends to
// this handler.
const server::Feature kTestFeature("test", [](server::Routes& routes) {
    routes.battle.On(kEchoLater, [](server::Server& host, const Endpoint& sender, Packet& packet) {
        // The timer fires after the handler has returned, so the sender and the body are captured
        // by value. Only the server is held by reference.
        host.After(5, [&host, sender, body = packet.body()] { host.battle().Send(sender, kEchoLater, body); });
    });
});

std::string AccountFile() {
    return ScratchFolder() + "/accounts.json";
}

/// Why servers with the test's settings and these changes do not start.
std::string StartError(const std::function<void(server::Config&)>& change) {
    server::Config config = server::Config::FromSettings();
    config.address = PrivateLoopbackAddress();
    // Built from the address before the change is applied. A case that alters only the address
    // therefore keeps a loopback URL, and each case breaks one setting at a time.
    config.managerUrl = "http://" + config.address + ":27980/manager.txt";
    change(config);
    const server::SystemClock clock;
    std::string error;
    EXPECT_EQ(server::Server::Start(config, clock, error), nullptr);
    EXPECT_EQ(error.find('\n'), std::string::npos);
    return error;
}

TEST(Server, AccountsAndFeatureDataAreOnDiskBeforeTheAnswerAndSurviveRestarts) {
    StandIn standIn(AccountFile());
    Puppet puppet(standIn);
    puppet.SignIn("robin");
    // Set straight on the account, ahead of the nickname request, so that the save made for that
    // request can take the diary along.
    puppet.account().data.Get<Diary>().lines = {"first day"};
    puppet.Ask(QV_SAVENICKNAME_REQ, QV_SAVENICKNAME_ACK, "Robin");
    // Ask has only just returned with the answer, so finding the name in the file now shows that
    // the write came first.
    EXPECT_THAT(Files::Read(AccountFile()).value(), HasSubstr("\"Robin\""));
    const Bytes items = puppet.Expect(QV_ITEMDATAINDB_NOTICE).body();
    const std::int32_t usn = puppet.account().usn;

    standIn.Restart();
    standIn.AccountOf("Tiger");
    standIn.Restart(); // Nothing has asked for the diary in between.
    puppet.SignIn("robin");
    EXPECT_EQ(puppet.account().usn, usn);
    EXPECT_EQ(puppet.account().nickname, "Robin");
    EXPECT_EQ(puppet.Expect(QV_ITEMDATAINDB_NOTICE).body(), items);
    EXPECT_THAT(puppet.account().data.Get<Diary>().lines, ElementsAre("first day"));
    // Tiger first appears after a restart, so a differing number shows that new numbers keep clear
    // of the loaded accounts.
    EXPECT_NE(standIn.AccountOf("Tiger").usn, usn);
}

TEST(Server, ADamagedAccountFileIsReportedAndLeftAlone) {
    // In turn: an empty file, JSON that breaks off, an object without the list, a number given as
    // text, and two accounts with the same number.
    for (const char* text : {"", "{\"accounts\": [", "{}", R"({"accounts": [{"usn": "x"}]})",
                             R"({"accounts": [{"usn": 1}, {"usn": 1}]})"}) {
        ASSERT_TRUE(Files::Write(AccountFile(), text));
        EXPECT_THAT(StartError([](server::Config& config) { config.accountFile = AccountFile(); }),
                    HasSubstr("accounts.json is damaged"));
        // The refused start must write nothing back, or the accounts that could still be rescued
        // from the file would be lost.
        EXPECT_EQ(Files::Read(AccountFile()), text);
    }
}

TEST(Server, RefusesToListenBeyondLoopbackOrOnATakenPort) {
    EXPECT_THAT(StartError([](server::Config& config) { config.address = "0.0.0.0"; }), HasSubstr("loopback"));
    EXPECT_THAT(StartError([](server::Config& config) { config.managerUrl = "http://0.0.0.0:27980/m"; }),
                HasSubstr("loopback"));

    std::string error;
    auto web = server::WebHost::Open("http://" + PrivateLoopbackAddress() + ":27980/", error);
    EXPECT_THAT(StartError([](server::Config&) {}), HasSubstr(":27980"));
    web.reset();
    const StandIn first;
    EXPECT_THAT(StartError([](server::Config&) {}), HasSubstr(":27930"));
}

TEST(Server, ServesTheManagerFileAndCanFailOnRequest) {
    StandIn standIn;
    httplib::Client http(standIn.server().web().url(""));
    // Fails one request only: the first Get receives 503 and the second the file. Both are
    // counted, which makes the 2 at the end.
    standIn.server().web().FailNext("/manager.txt", 1);
    EXPECT_EQ(http.Get("/manager.txt")->status, 503);
    EXPECT_THAT(http.Get("/manager.txt")->body, testing::StartsWith("Android,16,,True,"));
    EXPECT_EQ(http.Get("/../settings.json")->status, 404);
    EXPECT_EQ(standIn.server().web().requestCount("/manager.txt"), 2);
}

TEST(Server, TimersFollowTheInjectedClockAndDatagramsGoBackToTheirSender) {
    StandIn standIn;
    Puppet puppet(standIn);
    puppet.SendToBattle(kEchoLater, Hex("AB"));
    // The echo is due at 5. At 4.9 nothing may have arrived, and 0.2 later, at 5.1, it must be
    // there.
    standIn.Run(4.9);
    EXPECT_FALSE(puppet.battle.Has(kEchoLater));
    standIn.Run(0.2);
    EXPECT_EQ(puppet.battle.Expect(kEchoLater).body(), Hex("AB"));
}

TEST(Server, HangsUpOnFramesThatNoClientSends) {
    StandIn standIn;
    Puppet puppet(standIn);
    // The second frame is built by the protocol class itself, with a body of 9467 bytes. Each
    // frame needs a new connection, because the server has closed the one before.
    for (const Bytes& bytes : {Hex("FFFFFFFF 3200"), VoskTCPProtocol().Frame(50, Bytes(9467))}) {
        puppet.Connect({standIn.server().config().address, kSessionServerPort});
        puppet.SendRaw(bytes);
        EXPECT_FALSE(puppet.isConnected());
    }
}

// Covers every feature's handlers without naming them.
TEST(Server, SurvivesAnyBodyUnderAnyCommand) {
    StandIn standIn;
    Puppet bystander(standIn, "Owl");
    Puppet puppet(standIn, "Robin");
    const server::Routes routes = server::Feature::AllRoutes();
    // The fixed seed gives the same bodies in every run, so a failure can be repeated.
    std::mt19937 random(1);
    // Bodies are 0 to 47 bytes long. Three bytes in four are 0, 1 or 2, and the rest can have any
    // value.
    const auto noise = [&] {
        Bytes body(random() % 48);
        // Small numbers get past more checks than uniform ones.
        std::ranges::generate(body, [&] { return static_cast<std::uint8_t>(random() % 4 ? random() % 3 : random()); });
        return body;
    };

    for (int round = 0; round < 12; ++round) {
        for (CommandId command = 0; command < kEchoLater; ++command) {
            const bool beforeSignIn = routes.session.contains(command) || routes.guest.contains(command);
            if (routes.player.contains(command) || beforeSignIn) {
                // An earlier message may have ended the connection or withdrawn the account. A
                // name made of round and command, such as R3x118, is new each time.
                if (!puppet.isConnected() || puppet.account().withdrawn)
                    puppet.LogIn(fmt::format("R{}x{}", round, command));
                puppet.Send(command, noise());
            }
            // Commands that are open before sign-in are also sent by someone who has not signed
            // in, at the port that serves them.
            if (beforeSignIn) {
                Puppet stranger(standIn);
                stranger.Connect({standIn.server().config().address,
                                  routes.session.contains(command) ? kSessionServerPort : kGameServerPort});
                stranger.Send(command, noise());
            }
            if (routes.battle.contains(command))
                puppet.SendToBattle(command, noise());
        }
        puppet.SendRawToBattle(noise());
        // Lets the timers that the handlers have set run out while the noise goes on.
        standIn.Run(1);
    }
    EXPECT_NO_THROW(bystander.Ask(QV_CHECKBALANCE_REQ, QV_CHECKBALANCE_ACK));
}

TEST(Wiretap, SteersAndLogsTheClientAloneAndLeavesPuppetsBe) {
    StandIn standIn;
    Puppet client(standIn);
    client.PoseAsClient();
    standIn.EditAccountAtLogin([](server::Account& account) { account.cash = 7; });
    Puppet other(standIn, "Owl");
    client.SignIn("robin");
    client.Clear();
    standIn.tcp.ClearLog();

    standIn.tcp.Override(QV_CHECKBALANCE_ACK, 1);
    // Owl signed in after the edit was set and still has more than 7, so neither the edit nor the
    // override touches a puppet that does not pose as the client.
    EXPECT_GT(other.Ask(QV_CHECKBALANCE_REQ, QV_CHECKBALANCE_ACK).Read<std::int32_t>(), 7);
    EXPECT_EQ(client.Ask(QV_CHECKBALANCE_REQ, QV_CHECKBALANCE_ACK).Read<std::int32_t>(), 1);

    standIn.tcp.Withhold(QV_CHECKBALANCE_ACK);
    client.Send(QV_CHECKBALANCE_REQ);
    standIn.tcp.Ignore(QV_SAVENICKNAME_REQ);
    client.Send(QV_SAVENICKNAME_REQ, "Robin");
    standIn.tcp.Push(QV_ENTIREMSG_NOTICE);
    standIn.tcp.Release(QV_CHECKBALANCE_ACK);
    // The pushed notice overtakes the withheld answer, which arrives only on release. It reads 7,
    // so the override was used up by the one answer before.
    EXPECT_THAT(client.commands(), ElementsAre(603, 1215));
    EXPECT_EQ(client.Expect(QV_CHECKBALANCE_ACK).Read<std::int32_t>(), 7);
    EXPECT_EQ(standIn.clientAccount().nickname, "");
    // The ignored nickname request is still logged, after the two balance requests, though the
    // account's nickname stays empty.
    EXPECT_THAT(standIn.tcp.commands(), ElementsAre(1214, 1214, 118));

    standIn.DropClient();
    EXPECT_FALSE(client.isConnected());
    EXPECT_TRUE(other.isConnected());
}

} // namespace
} // namespace corvane
