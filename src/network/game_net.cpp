/*
 * Owns the network channels and the keys for their traffic. MakeChannels builds the box and its
 * indexer anew at construction, on Initialize and on Destroy, so a channel must not be kept across
 * those calls. For encryption, InitRSAKey comes first, then SetServerPublicKey unwraps the
 * server's key, and only then can the Rijndael methods use it. Latency is measured between a begin
 * and an end call.
 */
#include "network/game_net.h"

#include "engine/core/clock.h"
#include "engine/core/settings.h"
#include "engine/core/template.h"
#include "foundation/helpers/util.h"
#include "foundation/screens/ui_base.h"
#include "network/network_box.h"
#include "network/sessions/link.h"

namespace corvane {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr const char* kNoAddress = "0.0.0.0";

bool IsOfflineBattle() {
    // The tutorial test is a replaceable function that may be unset, so it is checked before it is
    // called.
    return (GameNet::isTutorial && GameNet::isTutorial()) || Util::IsTraining();
}

} // namespace

REGISTER_COMPONENT(GameNet);

GameNet::GameNet() {
    MakeChannels();
}

bool GameNet::Initialize() {
    MakeChannels();
    InitRSAKey();
    return true;
}

void GameNet::Destroy() {
    MakeChannels();
}

void GameNet::Created() {
    existing_ = this;
    // TCP() is looked up at each request, so requests reach the present channel even after a
    // rebuild.
    UIBase::requestRaised().Add(this, [this](CommandId command) { TCP().Send(command); });
}

void GameNet::Destroyed() {
    MonoSingleTon::Destroyed();
    Destroy();
}

void GameNet::MakeChannels() {
    // The user-data request names this device's address; it is looked up long before that, off the frame.
    LookUpHostAddress();
    // The indexer is built on the manager and has to go before the manager is replaced.
    indexer_.reset();
    indexer_.emplace(manager_.emplace(OpenNetworkBox));
    // The new channels know nothing of the loopback, so it is set again after every rebuild.
    UDP().SetLoopback({IsOfflineBattle, [this](Packet& answer) { offlineBattleAnswer.Raise(answer); }});
}

void GameNet::InitRSAKey() {
    PublicKey = RSACrypt.emplace().PublicKeyBlock();
}

std::string GameNet::LocalAddress() {
    if (std::string address = HostAddress(); !address.empty())
        return address;
    // While the lookup has given nothing, the local end of the TCP link serves, and without a link
    // the zero address.
    const std::optional<LinkTraffic> link = TCP().traffic();
    return link ? link->local.address : kNoAddress;
}

std::string GameNet::DecryptServerAddress(ByteView body) {
    return RevealServerAddress(body, CharsOf(Decrypt_PW()));
}

void GameNet::Decrypt(Bytes& data, ByteView passPhrase) {
    data = RC4::Decrypt(Md5(passPhrase), data);
}

bool GameNet::EncryptFile(ByteView, int, ByteView) {
    return true;
}

Bytes GameNet::Decrypt_PW() {
    const std::string passPhrase = Settings::String("pass_phrase");
    return {passPhrase.begin(), passPhrase.end()};
}

bool GameNet::SetServerPublicKey(ByteView keyData) {
    // Fails if InitRSAKey has not run. A failure leaves the earlier server key in place.
    std::optional<Bytes> key = RSACrypt ? RSACrypt->Unwrap(keyData) : std::nullopt;
    if (key)
        serverKey_ = std::move(*key);
    return key.has_value();
}

bool GameNet::RijndaelEncryptPacket(Packet& packet) const {
    const std::optional<Bytes> enciphered = AesEncrypt(serverKey_, packet.StreamBuffer());
    // If enciphering fails, the packet keeps its contents and the caller gets false.
    if (enciphered) {
        packet.SetBufferForSending(enciphered->size());
        packet.Write(*enciphered);
    }
    return enciphered.has_value();
}

bool GameNet::RijndaelDecryptPacket(Packet& packet) const {
    const std::optional<Bytes> deciphered = AesDecrypt(serverKey_, packet.body());
    if (deciphered)
        packet.SetBufferForParsing(*deciphered);
    return deciphered.has_value();
}

void GameNet::CheckLatency_Begin() {
    latencyRequestTime_ = Time::now();
}

void GameNet::CheckLatency_End() {
    // The answer is seen up to a frame after it came, which is not the network's doing. The battle reads its answers
    // in a physics step, where delta() is the step and not the frame.
    const double seconds = Time::now() - latencyRequestTime_ - Time::unscaledDelta();
    // With 80.5 ms elapsed and a 16 ms frame, 64.5 remains and 64 is stored. A result of zero or
    // less keeps the previous latency.
    if (const int milliseconds = static_cast<int>(seconds * kMillisecondsPerSecond); milliseconds > 0)
        latency_ = milliseconds;
}

} // namespace corvane
