/*
 * Walks clients through platform login, session server, game server and channel, comparing most
 * answers byte for byte. A login runs in a fixed order: 30000 names the platform account, 50
 * presents the usn and token, 54 yields a game server address, and 100, 102 and 115 sign in there.
 * PlatformLogin and SessionLogin do the first two steps by hand for tests about the handshake,
 * while the others use the puppet's SignIn or LogIn. Usns start at 1001, which appears in the
 * bytes as E9030000.
 */
#include "network/wire/ciphers.h"
#include "support/bytes.h"
#include "support/puppet.h"

#include <gmock/gmock.h>

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Compares as text, so a failed check prints readable bytes. Short expectations written as plain
// strings have to match ToHex's spacing exactly.
std::string Body(const Packet& packet) {
    return ToHex(packet.body());
}

// Goes through bytes and back, which evens out the spacing and turns quoted parts into their
// characters.
std::string Literal(std::string_view bytes) {
    return ToHex(Hex(bytes));
}

class ServerLogin : public testing::Test {
protected:
    // Both kinds of server are told apart by port here: 27930 for the session server and 27931 for
    // the game servers, whose numbers start at 0.
    Endpoint sessionServer() { return {standIn.server().config().address, 27930}; }
    Endpoint gameServer(int number) { return {standIn.server().gameServers()[number].address, 27931}; }

    Packet PlatformLogin() {
        puppet.Connect(sessionServer());
        return puppet.Ask(30000, 30001, Hex("05000000 'robin@example.test' 00 02000000"));
    }

    // The usn is passed as bytes, low one first, and the token comes last. Tests vary just these
    // two to see who is let in.
    Packet SessionLogin(std::string_view usn, const std::string& token) {
        return puppet.Ask(50, 51, Hex("DC04"), Hex(usn), Hex("'rljb_237809' 00 D0CD864400000000 '0010' 00"), token);
    }

    StandIn standIn;
    Puppet puppet{standIn};
    // Initialised from standIn, so it has to stay below it.
    const std::string token = standIn.server().config().loginToken;
};

TEST_F(ServerLogin, ANewPlayerWalksFromTheSessionServerIntoAChannel) {
    EXPECT_EQ(Body(PlatformLogin()), Literal("01000000 E9030000"));
    // Ask has already taken its own answer out of the inbox, so only the unrequested 49 is left.
    EXPECT_THAT(puppet.commands(), ElementsAre(49));
    EXPECT_EQ(Body(SessionLogin("E9030000", token)), "00 01 00");
    EXPECT_EQ(Body(puppet.Ask(52, 53, Hex("0100 00"))),
              Literal("E9030000 0300  00 0000 0000 5802 'Local 1' 00  00 0100 0000 5802 'Local 2' 00"
                      "02 0200 0000 7805 'Local 3' 00"));
    const Packet address = puppet.Ask(54, 55, Hex("0100 0100"));
    // The address is sent enciphered under the configured pass phrase and has to be revealed
    // before comparing.
    EXPECT_EQ(RevealServerAddress(address.body(), standIn.server().config().passPhrase), gameServer(1).address);

    // The exact set of sign-in notices is checked further down, so leftovers from the session
    // server have to go first.
    puppet.Clear();
    puppet.Connect(gameServer(1));
    puppet.Expect(99);
    EXPECT_EQ(Body(puppet.Ask(100, 101, Hex("0100 E9030000"))), "00 01 00");
    EXPECT_EQ(Body(puppet.Ask(102, 103, Hex("00000000 00000000 'gfez_827834' 00 '0010' 00 '10.0.0.2' 00"))), "01");
    puppet.Send(115, Hex("'robin@example.test' 00 05000000"));
    EXPECT_THAT(puppet.commands(),
                UnorderedElementsAre(609, 610, 611, 612, 616, 617, 1231, 2450, 3002, 6000, 7303, 24000, 24003));
    // The order of the notices is left open except for this: 609 must not be the last.
    EXPECT_NE(puppet.commands().back(), 609);
    EXPECT_EQ(puppet.Expect(609).body().front(), 0) << "no nickname yet";
    // Matches the 02000000 that closes the request in PlatformLogin.
    EXPECT_EQ(puppet.account().country, 2);
    EXPECT_EQ(puppet.Ask(110, 111, Hex("01")).body().back(), 0) << "no channel without a nickname";

    // For 116 a zero means the name is free, whereas the leading 01 from 118 means it was
    // accepted.
    EXPECT_EQ(Body(puppet.Ask(116, 117, "Robin")), "00");
    EXPECT_EQ(Body(puppet.Ask(118, 119, "Robin")), Literal("01 'Robin' 00"));
    EXPECT_EQ(puppet.Ask(1214, 1215).Read<std::int32_t>(), puppet.account().cash);
    EXPECT_EQ(Body(puppet.Ask(20700, 20701)), "00 00 00 00");
    EXPECT_THAT(Body(puppet.Ask(104, 105, true)), testing::StartsWith(Literal("06 'Channel 1' 00 0000 6400 00000000")));
    EXPECT_EQ(Body(puppet.Ask(110, 111, Hex("02"))), Literal("02000000 00000000 01"));
}

TEST_F(ServerLogin, TheAccountDataIsExactToTheByte) {
    server::Account& account = standIn.server().accounts().Add(PlatformType::Google, "id");
    account.nickname = "Robin";
    // The plain fields get different small numbers, so two swapped fields would show in the bytes
    // below.
    account.rank = 1;
    account.mainCharacterSerial = 2;
    account.cash = 3;
    account.sp = 4;
    account.clanCoins = 5;
    account.coreCoins = 6;
    account.normalCoins = 7;
    account.tutorialStage = 8;
    account.country = 9;
    account.clanId = "7";
    account.clanName = "Owls";
    account.facebookId = "fb";
    account.facebookAutoLogin = 1;
    account.AddItem("A1110");
    account.webItems = {{1017, 30, 1}};
    // These values return in 24000: 332 is 4C010000, once as the main emblem and once in the list,
    // and 15000 is 983A0000.
    account.emblems = {{332, true, 15000, 2}};
    account.mainEmblem = 332;
    puppet.SignIn("id");

    // The same thirteen commands that a new player's sign-in brings. In 609 the name fills 16
    // bytes: five letters and eleven zeros.
    const std::pair<CommandId, const char*> notices[] = {
        {609, "'Robin' 0000000000000000000000 01000000 00000000 02000000 00000000 03000000 04000000 00000000 00000000"
              "05000000 06000000 07000000 08000000 09000000"},
        {616, "'7' 00 'Owls' 00 FFFF"},
        {612, "0100 00 01000000 'A1110' 000000 10270000 983A 00 00 00 00 00000000 00"},
        {611, "0000"},
        {610, "0000"},
        {3002, "0100 F9030000 1E000000 01  00 00000000 00000000 00000000"},
        {1231, "0000 0000"},
        {6000, "00000000"},
        {617, "00"},
        {7303, "00 'fb' 00 00 01000000"},
        {24000, "4C010000 01000000 4C010000 01 983A0000 02000000"},
        {24003, "00000000 00000000"},
        {2450, "06000000 07000000"},
    };
    for (const auto& [command, bytes] : notices)
        EXPECT_EQ(Body(puppet.Expect(command)), Literal(bytes)) << command;
}

TEST_F(ServerLogin, ANewAccountCanFightAndShop) {
    puppet.SignIn("new");
    server::Account& account = puppet.account();
    ASSERT_NE(account.mainCharacter(), nullptr);
    EXPECT_EQ(account.mainCharacter()->army, 1003);
    EXPECT_GT(account.sp, 0);
    EXPECT_GT(account.cash, 0);
    ASSERT_EQ(account.loadouts.size(), 2u);
    for (const QV_WARE& loadout : account.loadouts) {
        std::vector<std::string> codes;
        // The slots are listed in the order of the expected codes: slot 0 holds A1110, 5 holds
        // A1130, 13 holds A1140, and 10 to 12 the rest. An empty slot yields an empty code, so it
        // fails the comparison instead of dereferencing null.
        for (const std::size_t slot : {0, 5, 13, 10, 11, 12})
            codes.push_back(account.FindItem(loadout.iware[slot]) ? account.FindItem(loadout.iware[slot])->itemcode
                                                                  : "");
        EXPECT_THAT(codes, ElementsAre("A1110", "A1130", "A1140", "A1150", "A1151", "A1152"));
    }
}

TEST_F(ServerLogin, NobodyGetsInWithoutTheTokenOrAsSomebodyElse) {
    // Takes usn 1001 for Victim, so the player logging in below gets 1002, written EA030000.
    ASSERT_EQ(standIn.AccountOf("Victim").usn, 1001);
    PlatformLogin();
    // The right usn with a wrong token, then the right token with Victim's usn. After both
    // failures, the server list request gets no answer.
    EXPECT_EQ(Body(SessionLogin("EA030000", "wrong")), "01");
    EXPECT_EQ(Body(SessionLogin("E9030000", token)), "01");
    puppet.Send(52, Hex("0100 00"));
    EXPECT_FALSE(puppet.Has(53));

    puppet.Connect(gameServer(0));
    EXPECT_EQ(Body(puppet.Ask(100, 101, Hex("0100 E9030000"))), "01");
    EXPECT_EQ(Body(puppet.Ask(102, 103)), "00");
    puppet.Send(115, "Victim@puppet.invalid", 5);
    EXPECT_FALSE(puppet.isConnected());

    // Victim is now really logged in, so its usn belongs to a live player. Naming that usn and
    // then another platform id must still end the connection before account data is sent.
    const Puppet victim(standIn, "Victim");
    puppet.Connect(gameServer(0));
    puppet.Send(100, Hex("0100 E9030000"));
    puppet.Send(115, "robin@example.test", 5);
    EXPECT_FALSE(puppet.isConnected());
    EXPECT_FALSE(puppet.Has(609));
}

TEST_F(ServerLogin, ABannedAccountIsToldSoAndGoesNoFurther) {
    standIn.server().CreateAccount(PlatformType::Google, "robin@example.test").banned = true;
    EXPECT_EQ(PlatformLogin().Read<std::int32_t>(), -2);
    // The usn and the token are both right, so it is the ban that stops this step too.
    EXPECT_EQ(Body(SessionLogin("E9030000", token)), "01");
}

TEST_F(ServerLogin, AFullGameServerRefusesAndNamesAnother) {
    PlatformLogin();
    SessionLogin("E9030000", token);
    // Zero capacity makes the server full without filling it with players. The refused client can
    // still fetch the list and an address over the same connection.
    standIn.server().gameServers()[0].capacity = 0;
    puppet.Connect(gameServer(0));
    EXPECT_EQ(Body(puppet.Ask(100, 101, Hex("0100 E9030000"))), "01");
    EXPECT_EQ(puppet.Ask(52, 53, Hex("0100 00")).Read<std::uint32_t>(), 1001u);
    EXPECT_FALSE(puppet.Ask(54, 55, Hex("0100 0100")).body().empty());
}

TEST_F(ServerLogin, ANicknameMustBeWellFormedFreeAndTheFirst) {
    standIn.AccountOf("Robin");
    puppet.SignIn("new");
    // Here true means taken, and case does not matter. In the answers to 118 below, true means
    // accepted.
    EXPECT_TRUE(puppet.Ask(116, 117, "rOBIN").Read<bool>());
    for (const char* refused : {"ROBIN", "R", "Thirteenchars", "a$b", "가나", ""})
        EXPECT_FALSE(puppet.Ask(118, 119, refused).Read<bool>()) << refused;
    // The refusals have to be tested before this, because the first accepted nickname is final and
    // even a free one fails afterwards.
    EXPECT_TRUE(puppet.Ask(118, 119, "Tiger").Read<bool>());
    EXPECT_FALSE(puppet.Ask(118, 119, "Lion").Read<bool>());
    EXPECT_EQ(puppet.account().nickname, "Tiger");
}

TEST_F(ServerLogin, OnlyKnownCountriesAndOwnedEmblemsAreTaken) {
    puppet.LogIn("Robin");
    EXPECT_EQ(Body(puppet.Ask(30092, 30093, 6)), "01 00 00 00");
    EXPECT_EQ(Body(puppet.Ask(30092, 30093, 7)), "00 00 00 00");
    EXPECT_EQ(puppet.account().country, 6);

    puppet.account().emblems = {{.define_id = 332}};
    // Title 99999 is not owned and ends up as 0, while the owned emblem in the same request is
    // kept.
    puppet.Send(24005, 332, 99999);
    EXPECT_EQ(std::pair(puppet.account().mainEmblem, puppet.account().mainTitle), std::pair(332, 0));
}

TEST_F(ServerLogin, ASecondLoginForcesTheFirstOff) {
    puppet.LogIn("Robin");
    Puppet second(standIn);
    // Logs in on game server 1 while the first client is on 0, so the old login is ended across
    // servers.
    second.LogIn("Robin", 1);
    EXPECT_TRUE(puppet.Has(77));
    EXPECT_FALSE(puppet.isConnected());
    EXPECT_THAT(standIn.server().players(), ElementsAre(&second.player()));
}

TEST_F(ServerLogin, AWithdrawnAccountComesBackAsANewOne) {
    puppet.LogIn("Robin");
    // Copied before the withdrawal, since the account it comes from does not outlive it.
    const std::string platformId = puppet.account().platformId;
    const std::int32_t usn = puppet.account().usn;
    EXPECT_EQ(Body(puppet.Ask(30008, 30009)), "01 00 00 00");

    puppet.SignIn(platformId);
    EXPECT_NE(puppet.account().usn, usn);
    EXPECT_TRUE(puppet.Ask(118, 119, "Robin").Read<bool>());
}

TEST_F(ServerLogin, AChangeOfServerNeedsItsTimestampAndAnswersWithAWrappedKey) {
    puppet.LogIn("Robin");
    Packet list = puppet.Ask(30022, 30023);
    list.Skip<std::uint32_t>();
    EXPECT_EQ((list.ReadList<std::uint16_t, QV_SERVER>().at(0).user_count), 1);
    // Leaves the channel before asking for the move.
    puppet.Ask(200, 201);
    EXPECT_EQ(puppet.Ask(30024, 95, Hex("0200")).body(), BodyOf(0, gameServer(2).address));
    const auto stamp = puppet.Ask(700, 701).Read<std::uint32_t>();

    puppet.Connect(sessionServer());
    // The wrong stamp goes first, which also shows that a failed try does not use up the right
    // one.
    EXPECT_EQ(Body(puppet.Ask(56, 57, 1001, stamp + 1, U16(1))), "00");
    EXPECT_EQ(Body(puppet.Ask(56, 57, 1001, stamp, U16(1))), "01");

    const RsaKeyPair keys;
    puppet.Connect(gameServer(2));
    Packet answer = puppet.Ask(100, 101, Hex("0100 E9030000 8C000000"), keys.PublicKeyBlock());
    // Seven bytes of head, the last four giving 128 as the length of the wrapped key that follows.
    // It unwraps to 16 bytes.
    EXPECT_EQ(answer.ReadBytes(7), Hex("00 0200 80000000"));
    EXPECT_EQ(keys.Unwrap(answer.ReadBytes(128).value()).value().size(), 16u);
}

TEST(ServerChannels, PlayersSeeThoseOfTheirOwnChannelComeAndGo) {
    StandIn standIn;
    Puppet robin(standIn, "Robin");
    Puppet elsewhere(standIn);
    elsewhere.LogIn("Owl", 1, 1);
    Puppet tiger(standIn, "Tiger");
    const std::string decoration = "00000000 00000000 00000000 00 00000000";
    // Ids follow the order of login across game servers: Robin 1, Owl 2, Tiger 3, hence 0300.
    EXPECT_EQ(Body(robin.Expect(400)), Literal("00 'Tiger' 00 00 0300" + decoration));

    // Set directly, without a real room, just to see 0900 in the player list. It is put back
    // before Tiger disconnects.
    tiger.player().roomId = 9;
    EXPECT_EQ(Body(robin.Ask(204, 205, Hex("01 01"))), Literal("0100 0200  0100 'Robin' 00 00 00 0000" + decoration +
                                                               "0300 'Tiger' 00 00 00 0900" + decoration));
    EXPECT_EQ(Body(elsewhere.Ask(204, 205, Hex("01 00"))), Literal("0100 0000"));
    tiger.player().roomId = 0;

    tiger.Disconnect();
    EXPECT_EQ(Body(robin.Expect(401)), "03 00");
    EXPECT_FALSE(elsewhere.Has(400) || elsewhere.Has(401));
}

TEST(ServerChannels, NoticesWaitForTheLobbysFirstRequestAndWhileTheyAreHeld) {
    StandIn standIn;
    Puppet robin(standIn);
    robin.SignIn(standIn.AccountOf("Robin").platformId);
    // Enters the channel but stops short of the 204 request, the point until which notices are
    // held back.
    robin.Ask(110, 111, U8(1));
    robin.Clear();
    Puppet tiger(standIn, "Tiger");
    EXPECT_THAT(robin.commands(), IsEmpty());
    robin.Send(204, Hex("01 01"));
    EXPECT_TRUE(robin.Has(400));

    robin.player().HoldNotices();
    tiger.Ask(200, 201);
    EXPECT_FALSE(robin.Has(401));
    robin.player().ReleaseNotices();
    EXPECT_TRUE(robin.Has(401));
}

TEST(ServerChannels, AChannelRefusesWhenFullUnknownOrForClansOnly) {
    StandIn standIn;
    Puppet robin(standIn);
    robin.LogIn("Robin", 2);
    standIn.server().gameServers()[2].channels[1].capacity = 0;
    // Channel numbers start at 1, so 2 is the one whose capacity was just set to 0. 0 and 15 do
    // not exist, and 12 opens only to a clan member, as the check after the loop shows.
    for (const int refused : {0, 2, 12, 15})
        EXPECT_EQ(robin.Ask(110, 111, U8(refused)).body().back(), 0) << refused;

    robin.account().clanGrade = GradeInClan::GRADE_REGULAR;
    EXPECT_EQ(Body(robin.Ask(110, 111, U8(12))), Literal("0C000000 04000000 01"));
}

} // namespace
} // namespace corvane
