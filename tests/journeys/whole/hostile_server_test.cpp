// A server that sends anything: every command that the title, the lobby and the battle handle, with bodies that are
// truncated, extended and garbled, in states that do not expect them. The client must neither crash nor hang nor
// grow without end, and the player must still be able to play afterwards.
//
// The run is seeded. CORVANE_HOSTILE_MESSAGES sets the messages of each test (a few thousand by default) and
// CORVANE_HOSTILE_SEED the seed; docs/testing.md has the long run.

#include "battle/protocol/network_ingame.h"
#include "engine/core/scenes.h"
#include "engine/core/settings.h"
#include "engine/core/strings.h"
#include "foundation/scenes/load_scene_manager.h"
#include "foundation/screens/ui_manager.h"
#include "lobby/network_lobby.h"
#include "network/game_net.h"
#include "network/send.h"
#include "network/title/network_title.h"
#include "network/wire/ciphers.h"
#include "network/wire/framing.h"
#include "support/battle_journey.h"
#include "support/heap.h"
#include "support/warnings.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

namespace corvane {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kUsualMessages = 2500;
/// A frame's worth: enough to fill the drain, few enough that screens are drawn in between.
constexpr int kStreamBatch = 24;
constexpr int kDatagramBatch = 6;
/// No frame may take this long, however much it was sent.
constexpr auto kLongestFrame = std::chrono::seconds(5);
/// How long a player tries to get back to the title: a lost connection may take some seconds to show.
constexpr int kPatienceFrames = 60 * 60;
constexpr int kCalmFrames = 30;

int FromEnvironment(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : usual;
}

/// Kilobytes, from /proc: "VmRSS" now, "VmHWM" at the peak.
long MemoryKb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field))
            return std::atol(line.c_str() + field.size() + 1);
    }
    return 0;
}

std::vector<CommandId> Merged(std::initializer_list<std::vector<CommandId>> lists) {
    std::vector<CommandId> all;
    for (const auto& list : lists)
        all.insert(all.end(), list.begin(), list.end());
    std::ranges::sort(all);
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

/// These tell the client where to connect. Tests reach loopback only, so their addresses are garbled into loopback
/// addresses, nothing, or text that is no host name, which the client refuses without asking the name service; the
/// rest of the body is as the stand-in sent it.
constexpr CommandId kAddresses[] = {QV_SERVERIP_ACK, QV_USERGAMESERVERIP_ACK, QV_USERREADY_NOTICE};

bool IsAddress(CommandId command) {
    return std::ranges::find(kAddresses, command) != std::end(kAddresses);
}

/// Bodies from the real ones that the stand-in sent, and from nothing.
class Mangler {
public:
    explicit Mangler(unsigned seed) : random_(seed) {}

    void Learn(const std::vector<Wiretap::Message>& messages) {
        for (const Wiretap::Message& message : messages) {
            if (message.body.empty())
                continue;
            std::vector<Bytes>& known = samples_[message.command];
            if (known.size() < 8)
                known.push_back(message.body);
        }
    }

    CommandId Pick(const std::vector<CommandId>& commands) {
        for (;;) {
            // Now and then a command that nobody handles.
            const CommandId command =
                random_() % 32 == 0 ? static_cast<CommandId>(random_()) : commands[random_() % commands.size()];
            if (!IsAddress(command) || samples_.contains(command))
                return command;
        }
    }

    Bytes Body(CommandId command, std::size_t most) {
        if (IsAddress(command)) {
            const std::vector<Bytes>& known = samples_.at(command);
            return WithAddress(command, known[random_() % known.size()]);
        }
        Bytes body = Base(command);
        switch (random_() % 6) {
        case 0: body.resize(random_() % (body.size() + 1)); break;
        case 1: Append(body, random_() % 48); break;
        case 2: Garble(body); break;
        case 3:
            body.resize(random_() % (body.size() + 1));
            Garble(body);
            break;
        case 4:
            body.clear();
            Append(body, random_() % 8 == 0 ? random_() % most : random_() % 64);
            break;
        default: break;
        }
        if (body.size() > most)
            body.resize(most);
        return body;
    }

private:
    std::string Address() {
        switch (random_() % 6) {
        case 0: return {};
        case 1: return fmt::format("127.{}.{}.{}", random_() % 256, random_() % 256, random_() % 256);
        case 2: return std::string(random_() % 400, '9') + "!";
        case 3: {
            // Noise, with a character that no host name has.
            std::string text(1 + random_() % 40, ' ');
            std::ranges::generate(text, [this] { return static_cast<char>(1 + random_() % 255); });
            text.insert(random_() % text.size(), 1, '_');
            return text;
        }
        default: return {}; // As it was sent.
        }
    }

    /// The body with its address replaced, most of the time.
    Bytes WithAddress(CommandId command, Bytes body) {
        if (random_() % 3 == 0)
            return body;
        const std::string address = Address();
        if (command == QV_SERVERIP_ACK)
            return HideServerAddress(address, Settings::String("pass_phrase"));
        // The text and its zero: after a number at the front, or before the port at the end.
        const bool isAtTheEnd = command == QV_USERREADY_NOTICE;
        constexpr std::size_t kFront = sizeof(std::int32_t);
        constexpr std::size_t kPort = sizeof(std::uint16_t);
        if (body.size() < (isAtTheEnd ? kPort + 1 : kFront + 1))
            return body;
        const std::size_t end = isAtTheEnd ? body.size() - kPort - 1 : body.size() - 1;
        std::size_t start = isAtTheEnd ? end : kFront;
        while (isAtTheEnd && start > 0 && (std::isdigit(body[start - 1]) || body[start - 1] == '.'))
            --start;
        Bytes changed(body.begin(), body.begin() + static_cast<long>(start));
        changed.insert(changed.end(), address.begin(), address.end());
        changed.insert(changed.end(), body.begin() + static_cast<long>(end), body.end());
        return changed;
    }

    Bytes Base(CommandId command) {
        // Now and then another command's body, whose layout is wrong here.
        auto known = samples_.find(command);
        if (!samples_.empty() && (known == samples_.end() || random_() % 4 == 0))
            known = std::next(samples_.begin(), static_cast<long>(random_() % samples_.size()));
        if (known == samples_.end())
            return {};
        return known->second[random_() % known->second.size()];
    }

    /// Small numbers and the edges of a field get past more checks than uniform bytes.
    std::uint8_t Noise() {
        static constexpr std::uint8_t kEdges[] = {0x00, 0xFF, 0x7F, 0x80, 0x01, 0xFE};
        switch (random_() % 4) {
        case 0: return static_cast<std::uint8_t>(random_());
        case 1: return kEdges[random_() % std::size(kEdges)];
        default: return static_cast<std::uint8_t>(random_() % 4);
        }
    }

    void Append(Bytes& body, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i)
            body.push_back(Noise());
    }

    void Garble(Bytes& body) {
        for (int flips = 1 + random_() % 4; flips > 0 && !body.empty(); --flips)
            body[random_() % body.size()] = Noise();
    }

    std::mt19937 random_;
    std::map<CommandId, std::vector<Bytes>> samples_;
};

class HostileServer : public BattleJourney {
protected:
    HostileServer()
        : mangler_(FromEnvironment("CORVANE_HOSTILE_SEED", 1)),
          messages_(FromEnvironment("CORVANE_HOSTILE_MESSAGES", kUsualMessages)) {
        // Garbled text ids show as missing texts, which is the noise's doing.
        allowsMissingTexts = true;
    }

    ~HostileServer() override {
        const double seconds = std::chrono::duration<double>(Clock::now() - began_).count();
        std::printf(
            "hostile: %d messages (%d datagrams) in %.1f s, %d sent outside the state, %d times back from the title; "
            "slowest frame %.0f ms; resident %ld MB after warming up, %ld MB at the end, peak %ld MB; heap in "
            "use %ld MB after warming up, %ld MB at the end\n",
            sent_, datagrams_, seconds, wanderings_, returns_, slowestFrame_.count() / 1000.0, warmKb_ / 1024,
            MemoryKb("VmRSS:") / 1024, MemoryKb("VmHWM:") / 1024, warmHeapMb_, static_cast<long>(HeapInUse() >> 20));
    }

    /// The commands of every table: whatever state the client is in, the others' commands are unexpected there.
    static std::vector<CommandId> StreamCommands() {
        return Merged({Network_Title::Commands(), Network_Lobby::Commands(), Network_Ingame::GameServerCommands()});
    }

    /// Sends the test's messages once the client is in the state that `enter` reaches, for as long as the client
    /// stays connected. Datagrams go only to a battle.
    void Barrage(const std::function<void()>& enter, const std::function<bool()>& isInState, bool withDatagrams) {
        Step();
        enter();
        const std::vector<CommandId> stream = StreamCommands();
        const std::vector<CommandId> battle = Network_Ingame::BattleServerCommands();
        ASSERT_FALSE(stream.empty());
        ASSERT_FALSE(battle.empty());
        began_ = Clock::now();
        while (sent_ < messages_) {
            if (!isInState() || !standIn.isClientConnected()) {
                // The noise has led the client elsewhere, perhaps by way of another server; the rest goes to
                // wherever it is, for as long as it listens. Once it has hung up, the player answers the box,
                // starts over from the title and goes back.
                if (!standIn.isClientConnected() && !AwaitsReconnection()) {
                    ++returns_;
                    BackToTitle();
                    enter();
                    ASSERT_TRUE(isInState()) << "the player could not go back after " << sent_ << " messages";
                    continue;
                }
                ++wanderings_;
            }
            mangler_.Learn(standIn.tcp.answers());
            mangler_.Learn(standIn.udp.answers());
            standIn.tcp.ClearLog();
            standIn.udp.ClearLog();

            Bytes frames;
            for (int i = 0; i < kStreamBatch && sent_ < messages_; ++i, ++sent_) {
                const CommandId command = mangler_.Pick(stream);
                const Bytes frame = VoskTCPProtocol().Frame(command, mangler_.Body(command, 600));
                frames.insert(frames.end(), frame.begin(), frame.end());
            }
            standIn.tcp.PushRaw(frames);
            for (int i = 0; withDatagrams && i < kDatagramBatch && sent_ < messages_; ++i, ++sent_, ++datagrams_) {
                const CommandId command = mangler_.Pick(battle);
                standIn.udp.PushRaw(BrellTCPProtocol().Frame(command, mangler_.Body(command, 1392)));
            }
            TimedFrame();
            if (warmKb_ == 0 && sent_ >= messages_ / 10) {
                warmKb_ = MemoryKb("VmRSS:");
                warmHeapMb_ = static_cast<long>(HeapInUse() >> 20);
            }
        }
        for (int i = 0; i < 60; ++i)
            TimedFrame();
        EXPECT_LT(slowestFrame_, kLongestFrame);
    }

    /// A change of server hangs up and connects again by itself.
    bool AwaitsReconnection() {
        for (int i = 0; i < 300 && !standIn.isClientConnected(); ++i)
            TimedFrame();
        return standIn.isClientConnected();
    }

    /// One frame, without the checks of a step: noise may name texts that do not exist, which is no fault.
    void TimedFrame() {
        const auto start = Clock::now();
        driver.RunFrames(1);
        slowestFrame_ =
            std::max(slowestFrame_, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
        // Garbled texts, sprites and numbers are warned about; that is the noise's doing.
        TakeWarnings();
    }

    /// By the network box, as after a lost connection, and as a player would: answers whatever box comes, signs in
    /// again should the noise have signed him out, and when the game has not noticed that its server is gone, asks
    /// for something so that it does.
    void BackToTitle() {
        if (Scenes::current() != "Title" && standIn.isClientConnected())
            standIn.DropClient();
        // Until the title has stood for a moment: a box may still come, as for the game server's hang-up after the
        // battle server's, and one may come even after that moment, which the player answers as well.
        for (int round = 0; round < 3 && !IsAtTheTitle(); ++round)
            AnswerUntilTheTitleStands();
        HurryUntil(IsAtTheTitle);
    }

    void AnswerUntilTheTitleStands() {
        for (int frame = 0, calm = 0; frame < kPatienceFrames && calm < kCalmFrames; ++frame) {
            calm = IsAtTheTitle() ? calm + 1 : 0;
            // A server under inspection leaves only the way out; the player would quit and, at the next start, see
            // the title without it.
            if (Scenes::current() == "Title" && !IsLoading() && UIManager::IsOpen(eUItype::InspectionUI))
                UIManager::DestroyUI(eUItype::InspectionUI);
            if (IsShown("TextUI/okButton"))
                Tap("TextUI/okButton");
            else if (IsShown("LoginUI/googleButton"))
                Tap("LoginUI/googleButton");
            else if (frame % 60 == 0 && !standIn.isClientConnected() && Scenes::current() != "Title" && !IsLoading())
                SendToGameServer(QV_CHECKBALANCE_REQ);
            TimedFrame();
        }
    }

    static bool IsAtTheTitle() { return IsShown("LoginUI/startButton") && !IsOpen("TextUI") && !IsLoading(); }

    static bool IsLoading() { return LoadSceneManager::isLoading() || IsOpen("LoadingUI"); }

    /// From wherever the noise left the game. What the client said to the noise may have upset the server, which
    /// then hangs up on the next sign-in; the player tries again.
    void ToLobby() {
        for (int attempt = 0; attempt < 3 && !IsInTheLobby(); ++attempt) {
            BackToTitle();
            Tap("LoginUI/startButton");
            for (int frame = 0; frame < kPatienceFrames && !IsInTheLobby() && !IsOpen("TextUI"); ++frame)
                TimedFrame();
        }
        WaitForLobby();
    }

    static bool IsInTheLobby() { return Scenes::current() == "Lobby" && !IsLoading(); }

    Puppet tiger{standIn, "Tiger"};

private:
    Mangler mangler_;
    int messages_;
    int sent_ = 0;
    int datagrams_ = 0;
    int wanderings_ = 0;
    int returns_ = 0;
    long warmKb_ = 0;
    long warmHeapMb_ = 0;
    std::chrono::microseconds slowestFrame_{0};
    Clock::time_point began_ = Clock::now();
};

TEST_F(HostileServer, AtTheTitle) {
    Barrage([this] { BackToTitle(); }, [] { return Scenes::current() == "Title"; }, false);
}

TEST_F(HostileServer, InTheLobby) {
    Barrage([this] { ToLobby(); }, [] { return Scenes::current() == "Lobby"; }, false);
}

TEST_F(HostileServer, InTheLobbyWithScreensOpen) {
    const auto enter = [this] {
        ToLobby();
        if (!IsOpen("Lobby_WaitingRoomUI")) {
            Tap("roomListButton");
            Wait("Lobby_WaitingRoomUI");
        }
    };
    Barrage(
        enter, [] { return IsOpen("Lobby_WaitingRoomUI"); }, false);
}

TEST_F(HostileServer, InARoom) {
    const auto enter = [this] {
        ToLobby();
        if (!IsOpen("Lobby_EnterRoomUI"))
            OpenRoom({});
    };
    Barrage(
        enter, [] { return IsOpen("Lobby_EnterRoomUI"); }, false);
}

TEST_F(HostileServer, InABattle) {
    const auto enter = [this] {
        ToLobby();
        if (IsOpen("Lobby_EnterRoomUI"))
            SendToGameServer(QV_LEAVEROOM_REQ);
        if (!Ingame::Instance) {
            if (tiger.isConnected())
                tiger.Disconnect();
            tiger.LogIn("Tiger");
            StartOnlineBattle({}, {&tiger});
        }
    };
    Barrage(
        enter, [] { return Ingame::Instance && Scenes::current() != "Lobby"; }, true);
}

} // namespace
} // namespace corvane
