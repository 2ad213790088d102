#include "battle/protocol/network_ingame.h"
#include "lobby/network_lobby.h"
#include "network/title/network_title.h"
#include "server/feature.h"
#include "support/bytes.h"
#include "support/puppet.h"
#include "whole/source_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

namespace corvane {
namespace {

// What each dispatcher must route. A number missing from its dispatcher is a message that the game drops unread.
constexpr CommandId kTitle[] = {
    49,  51,   53,   55,   99,   101,  103,  105,   111,   117,   119,   205,   609,   610,   611,   612,   616,
    617, 1215, 1231, 2450, 3002, 6000, 7303, 15079, 20701, 24000, 24003, 30001, 30010, 30043, 30046, 30052,
};

// The order carries no meaning, as the test just walks the list; a new message can be added
// anywhere.
constexpr CommandId kLobby[] = {
    49,    57,    77,    95,    99,    101,   103,   105,   111,   201,   400,   401,   609,   610,   611,
    612,   616,   617,   701,   1231,  3002,  6000,  7303,  20701, 24000, 24003, 30009, 30023, 30043, 203,
    205,   402,   403,   404,   406,   407,   408,   409,   411,   1400,  30054, 213,   215,   217,   333,
    1203,  1205,  30077, 31002, 305,   500,   501,   506,   508,   513,   516,   619,   621,   1303,  20724,
    24008, 24021, 30020, 30021, 30055, 30056, 30079, 30094, 615,   301,   319,   321,   323,   329,   331,
    502,   505,   510,   517,   607,   702,   1305,  1309,  1311,  1315,  1319,  1201,  1209,  1211,  1213,
    1215,  1219,  1223,  1401,  1404,  2003,  2201,  2204,  2205,  2206,  2209,  2450,  2456,  3003,  24001,
    24004, 24009, 24010, 117,   211,   307,   603,   7017,  7019,  15002, 15004, 15006, 15008, 15010, 15015,
    15018, 15024, 15025, 15026, 15028, 15029, 15030, 15032, 15033, 15036, 15038, 15040, 15052, 15053, 15054,
    15068, 15072, 15074, 15076, 15077, 15079, 15089, 15097, 20706, 20707, 20711, 20713, 20718, 20720, 20721,
    20722, 20723, 20725, 30038, 30040, 30042, 30093, 32002, 32003, 32004, 32005, 32006, 32101, 32103, 2401,
    2403,  2404,  2431,  2432,  2434,  24027, 24029, 24031, 24033, 24034, 24037, 24038, 30015, 30017, 30027,
    30036, 30060, 30067, 30069, 30073, 30081, 30083, 30085, 30087, 30089, 30091, 30103, 30105, 30107, 30109,
};

constexpr CommandId kBattleServer[] = {2,   48,  51,  801, 804, 805, 806, 807, 808, 809,
                                       810, 811, 812, 813, 814, 815, 816, 819, 901};

// A battle has two connections open, so Network_Ingame has two dispatchers, and some messages of
// the lobby have to be handled here as well.
constexpr CommandId kBattleGameServer[] = {77,   307,   323,   331,   500,   501,   505,   506,  507, 508,
                                           511,  516,   603,   604,   619,   621,   623,   627,  628, 629,
                                           1701, 15079, 15099, 20711, 20713, 30043, 30050, 30079};

TEST(Dispatchers, RouteEveryMessageOfTheirScene) {
    // The spans let lists of different lengths share one table. The handlers are plain function
    // pointers that only answer whether a number is routed, so no scene has to be running.
    const struct {
        const char* scene;
        std::span<const CommandId> commands;
        bool (*handles)(CommandId);
    } dispatchers[] = {
        {"title", kTitle, Network_Title::Handles},
        {"lobby", kLobby, Network_Lobby::Handles},
        {"battle server", kBattleServer, Tavo::Network_Ingame::HandlesBattleServer},
        {"game server in a battle", kBattleGameServer, Tavo::Network_Ingame::HandlesGameServer},
    };
    for (const auto& [scene, commands, handles] : dispatchers) {
        // The check goes one way: a dispatcher may handle more numbers than its list holds, but
        // not fewer.
        for (const CommandId command : commands)
            EXPECT_TRUE(handles(command)) << scene << " drops " << command;
    }
}

/// The number of every command name in the enumerations. The sub-ids of the all-around message come last and give way.
std::map<std::string, CommandId> CommandNumbers() {
    // When a name occurs twice, emplace keeps its first number. That is how the later sub-ids give
    // way, and it depends on the order of the enumerations in the header.
    std::map<std::string, CommandId> numbers;
    const std::string header = ReadSource("src/network/wire/commands.h");
    // Reads entries written exactly as "NAME = 12," with single blanks and a closing comma. An
    // entry in another form gets no number, and the test below then stops at the first send that
    // uses it.
    const std::regex entry(R"((\w+) = (\d+),)");
    for (auto it = std::sregex_iterator(header.begin(), header.end(), entry); it != std::sregex_iterator(); ++it)
        numbers.emplace((*it)[1], static_cast<CommandId>(std::stoi((*it)[2])));
    return numbers;
}

// Requests that need no route: the client waits for nothing after them.
const std::set<std::string> kUnanswered = {
    "NG_ALIVE_CHECK_REQ",             // itself the answer to the battle server's check
    "KILL_INFO",                      // sent only in offline battles, which answer themselves
    "QV_CLAN_USER_SAVEGAMEPOINT_REQ", // clan points of a battle, which the stand-in does not keep
    "QV_SUPPLYBOX_LEAVE",             // the event page has closed
    "QV_PLATFORM_NICKNAME_SEND_REQ",  // the nickname stays as it was
};

TEST(StandIn, RoutesEveryRequestTheClientSends) {
    const std::map<std::string, CommandId> numbers = CommandNumbers();
    const server::Routes routes = server::Feature::AllRoutes();
    // The first argument of a send, up to its first comma or bracket: a command, or a choice of two.
    const std::regex send(R"(\b(SendToGameServer|SendToSessionServer|SendToBattleServer|SendIfReady)\(([^,;)]*))");
    // Run over the whole argument, so that a choice such as "ready ? QV_A : QV_B" yields both
    // commands.
    const std::regex name(R"((?:QV_|Command::)(\w+))");

    int found = 0;
    for (const auto& [path, code] : SourceFiles("src")) {
        for (auto call = std::sregex_iterator(code.begin(), code.end(), send); call != std::sregex_iterator(); ++call) {
            const std::string kind = (*call)[1];
            const std::string argument = (*call)[2];
            // An argument without a command name, like the parameter in a declaration of the send
            // function itself, makes no pass through this loop.
            for (auto it = std::sregex_iterator(argument.begin(), argument.end(), name); it != std::sregex_iterator();
                 ++it) {
                // Names with QV_ carry that prefix in the header, so the whole match is the key.
                // For Command::KILL_INFO the key is only the part after the colons, KILL_INFO.
                const std::string command = (*it)[0].str().starts_with("QV_") ? (*it)[0].str() : (*it)[1].str();
                SCOPED_TRACE(path + ": " + command);
                ++found;
                // Has to end the test when it fails, because at() further down throws for an
                // unknown name. Requests that need no answer must have a number too.
                ASSERT_TRUE(numbers.contains(command));
                if (kUnanswered.contains(command))
                    continue;
                const CommandId number = numbers.at(command);
                // A request to the game server may be routed for signed-in players or for guests.
                // The last branch takes both SendToBattleServer and SendIfReady.
                if (kind == "SendToSessionServer")
                    EXPECT_TRUE(routes.session.contains(number));
                else if (kind == "SendToGameServer")
                    EXPECT_TRUE(routes.player.contains(number) || routes.guest.contains(number));
                else
                    EXPECT_TRUE(routes.battle.contains(number));
            }
        }
    }
    EXPECT_GT(found, 150) << "the sends are no longer found";
}

TEST(StandIn, AnswersTheEmblemStateRequestWithEmptyLists) {
    StandIn standIn;
    Puppet robin(standIn, "Robin");
    // Ask takes the emblem notice, and the title notice is then picked up without a second
    // request. Each body is four zero bytes and nothing more.
    EXPECT_EQ(robin.Ask(QV_EMBLEM_STATE_REQ, QV_EMBLEM_STATELIST_NOTICE).body(), Hex("00000000"));
    EXPECT_EQ(robin.Expect(QV_TITLE_STATELIST_NOTICE).body(), Hex("00000000"));
}

} // namespace
} // namespace corvane
