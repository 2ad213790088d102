#pragma once

#include "network/wire/commands.h"
#include "network/wire/packet.h"
#include "server/core/tap.h"

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>

namespace corvane {

class StandIn;

/// Watches and steers what passes between the client under test and the stand-in on one transport. Puppets' traffic
/// goes past it.
class Wiretap final : public server::Tap {
public:
    struct Message {
        CommandId command = 0;
        Bytes body;
    };

    Wiretap(StandIn& standIn, LinkTraffic::Kind kind) : standIn_(standIn), kind_(kind) {}

    /// What the client has sent, oldest first.
    const std::vector<Message>& requests();
    std::vector<CommandId> commands();
    std::vector<Bytes> Bodies(CommandId command);
    std::size_t Count(CommandId command) { return Bodies(command).size(); }

    /// The client's latest message of that command, to read or to compare by `body()`. Without one the test ends.
    Packet Last(CommandId command);

    /// What the client was sent, oldest first.
    const std::vector<Message>& answers();
    void ClearLog();

    /// Sends the client any message. It has arrived when this returns, and the next frame handles it.
    template <class... Fields>
    void Push(CommandId command, const Fields&... fields) {
        PushBody(command, BodyOf(fields...));
    }

    /// Sends bytes that need not be a frame.
    void PushRaw(ByteView bytes);

    /// The next message of that command goes out with this body instead. Calls queue up. The stand-in still acts as
    /// if its own answer had gone out; to keep it from acting, Ignore the request and Push the answer.
    template <class... Fields>
    void Override(CommandId command, const Fields&... fields) {
        overrides_[command].push_back(BodyOf(fields...));
    }

    /// Keeps messages of that command from the client until Release sends them, in order.
    void Withhold(CommandId command) { withheld_[command]; }
    void Release(CommandId command);
    /// Stops withholding and forgets what was held, for a client that has gone.
    void Forget(CommandId command) { withheld_.erase(command); }

    /// The client's messages of that command are logged but reach no handler, until Heed.
    void Ignore(CommandId command) { ignored_.insert(command); }
    void Heed(CommandId command) { ignored_.erase(command); }

    /// Runs before the handlers of the client's next message of that command.
    void BeforeNext(CommandId command, std::function<void(Packet&)> work);

    /// A bad network, for datagrams: each of the client's and of the stand-in's is lost with this chance, and what the
    /// stand-in sends arrives this many seconds later on the servers' clock. The seed picks the losses.
    void Impair(double loss, double delaySeconds, unsigned seed = 1);
    /// How many of either side's messages were lost so far.
    std::size_t lost() const { return lost_; }
    /// Sends what was delayed and is due by then; Settle calls it.
    void SendDue(double now);

    bool Incoming(const Endpoint& client, CommandId command, const Bytes& body) override;
    bool Outgoing(const Endpoint& client, CommandId command, Bytes& body) override;

private:
    struct Delayed {
        double due = 0;
        Endpoint client;
        Message message;
    };

    Bytes Frame(CommandId command, ByteView body) const;
    void PushBody(CommandId command, Bytes body);
    void SendNow(const Endpoint& client, const Message& message);
    bool IsLost();

    StandIn& standIn_;
    LinkTraffic::Kind kind_;
    std::optional<Endpoint> latestSender_;
    std::vector<Message> requests_;
    std::vector<Message> answers_;
    std::map<CommandId, std::deque<Bytes>> overrides_;
    std::map<CommandId, std::vector<Bytes>> withheld_;
    std::map<CommandId, std::vector<std::function<void(Packet&)>>> beforeNext_;
    std::set<CommandId> ignored_;
    double loss_ = 0;
    std::size_t lost_ = 0;
    double delay_ = 0;
    double now_ = 0;
    std::mt19937 losses_;
    std::deque<Delayed> delayed_;
};

} // namespace corvane
