#include "support/wiretap.h"

#include "support/stand_in.h"

#include <fmt/format.h>

namespace corvane {

const std::vector<Wiretap::Message>& Wiretap::requests() {
    standIn_.Settle();
    return requests_;
}

std::vector<CommandId> Wiretap::commands() {
    std::vector<CommandId> all;
    for (const Message& request : requests())
        all.push_back(request.command);
    return all;
}

std::vector<Bytes> Wiretap::Bodies(CommandId command) {
    std::vector<Bytes> bodies;
    for (const Message& request : requests()) {
        if (request.command == command)
            bodies.push_back(request.body);
    }
    return bodies;
}

Packet Wiretap::Last(CommandId command) {
    const std::vector<Bytes> bodies = Bodies(command);
    if (bodies.empty())
        throw std::runtime_error(
            fmt::format("the client has sent no {}, only {}", command, fmt::join(commands(), " ")));
    return Packet(command, bodies.back());
}

const std::vector<Wiretap::Message>& Wiretap::answers() {
    standIn_.Settle();
    return answers_;
}

void Wiretap::ClearLog() {
    standIn_.Settle();
    requests_.clear();
    answers_.clear();
}

Bytes Wiretap::Frame(CommandId command, ByteView body) const {
    return kind_ == LinkTraffic::Kind::Stream ? VoskTCPProtocol().Frame(command, body)
                                              : BrellTCPProtocol().Frame(command, body);
}

// The log entry comes after the send, so a push that throws leaves none.
void Wiretap::PushBody(CommandId command, Bytes body) {
    PushRaw(Frame(command, body));
    answers_.push_back({command, std::move(body)});
}

// The first Settle may bring in the client's first datagram, which is what sets `latestSender_`;
// the second waits until the pushed bytes have arrived.
void Wiretap::PushRaw(ByteView bytes) {
    standIn_.Settle();
    if (kind_ == LinkTraffic::Kind::Stream)
        standIn_.clientConnection().SendRaw(bytes);
    else if (latestSender_)
        standIn_.server().battle().SendRaw(*latestSender_, bytes);
    else
        throw std::runtime_error("the client has sent no datagram, so its port is unknown");
    standIn_.Settle();
}

// The key alone makes Outgoing withhold, even with an empty list, so it is erased before anything
// is sent. Moving the bodies out first also keeps the loop clear of changes to the map while
// PushBody settles.
void Wiretap::Release(CommandId command) {
    standIn_.Settle();
    std::vector<Bytes> bodies = std::move(withheld_[command]);
    withheld_.erase(command);
    for (Bytes& body : bodies)
        PushBody(command, std::move(body));
}

void Wiretap::BeforeNext(CommandId command, std::function<void(Packet&)> work) {
    beforeNext_[command].push_back(std::move(work));
}

void Wiretap::Impair(double loss, double delaySeconds, unsigned seed) {
    loss_ = loss;
    delay_ = delaySeconds;
    losses_.seed(seed);
}

// Without loss no random number is drawn, so the seeded sequence starts with the first message
// that can be lost.
bool Wiretap::IsLost() {
    const bool isLost = loss_ > 0 && std::uniform_real_distribution<double>(0, 1)(losses_) < loss_;
    lost_ += isLost;
    return isLost;
}

// The time is kept because Outgoing reckons from it. Messages queue in sending order, so under an
// unchanged delay the front is the first to fall due.
void Wiretap::SendDue(double now) {
    now_ = now;
    while (!delayed_.empty() && delayed_.front().due <= now) {
        const Delayed late = std::move(delayed_.front());
        delayed_.pop_front();
        SendNow(late.client, late.message);
    }
}

void Wiretap::SendNow(const Endpoint& client, const Message& message) {
    standIn_.server().battle().SendRaw(client, Frame(message.command, message.body));
    answers_.push_back(message);
}

// A message is logged before it can be lost, so `requests` includes those that no handler saw.
bool Wiretap::Incoming(const Endpoint& client, CommandId command, const Bytes& body) {
    if (standIn_.IsPuppet(kind_, client))
        return true;
    latestSender_ = client;
    requests_.push_back({command, body});
    if (IsLost())
        return false;
    // The list is emptied before the work runs, so each piece runs once and may queue more for the
    // following message. A lost message doesn't use it up.
    for (const auto& work : std::exchange(beforeNext_[command], {})) {
        Packet packet(command, body);
        work(packet);
    }
    return !ignored_.contains(command);
}

// The order matters: an override is used up even if the message is then held or lost, and a held
// one escapes loss and delay.
bool Wiretap::Outgoing(const Endpoint& client, CommandId command, Bytes& body) {
    if (standIn_.IsPuppet(kind_, client))
        return true;
    if (std::deque<Bytes>& bodies = overrides_[command]; !bodies.empty()) {
        body = std::move(bodies.front());
        bodies.pop_front();
    }
    if (const auto held = withheld_.find(command); held != withheld_.end()) {
        held->second.push_back(body);
        return false;
    }
    if (IsLost())
        return false;
    // With `now_` at 2 and a delay of 0.5 the message falls due at 2.5. SendNow logs it when it
    // really goes out.
    if (delay_ > 0) {
        delayed_.push_back({now_ + delay_, client, {command, body}});
        return false;
    }
    answers_.push_back({command, body});
    return true;
}

} // namespace corvane
