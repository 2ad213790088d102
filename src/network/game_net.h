#pragma once

#include "engine/core/event.h"
#include "foundation/singletons/mono_singleton.h"
#include "network/net_content.h"
#include "network/wire/ciphers.h"

namespace corvane {

/// The client's one network object, kept across scenes: its channels, where they go next, and the login's keys.
class GameNet final : public MonoSingleTon<GameNet> {
public:
    /// Written into the event requests.
    static constexpr std::int32_t eventserial = 1909;

    GameNet();

    /// Unlike Instance, this never makes one.
    static GameNet* Existing() { return existing_; }

    /// Closes every connection without a message, and starts over with channels that have no session and new keys.
    bool Initialize();

    /// Closes every connection and leaves the channels without a session.
    void Destroy();

    /// The session server, then the game server.
    NetContent& TCP() { return indexer_->Item(NetManager::eSessionType::TCP); }

    /// The battle server.
    NetContent& UDP() { return indexer_->Item(NetManager::eSessionType::UDP); }

    /// What the client tells a game server of its own IPv4 address.
    std::string LocalAddress();

    /// The game server's address in the body of QV_SERVERIP_ACK; empty for an empty body.
    static std::string DecryptServerAddress(ByteView body);

    /// Replaces the data by its RC4 transform under the digest of the pass phrase.
    static void Decrypt(Bytes& data, ByteView passPhrase);

    /// Files are kept as they are: nothing is enciphered on disk, so this leaves the data alone and answers true.
    static bool EncryptFile(ByteView data, int length, ByteView passPhrase);

    /// The pass phrase. It is a secret: never log it.
    static Bytes Decrypt_PW();

    /// The 140-byte block that a change of server sends to the new one.
    const Bytes& GetRSAPublicKey() const { return PublicKey; }

    /// Unwraps and keeps the key that the game server sent. When it does not unwrap, the stored key stays.
    [[nodiscard]] bool SetServerPublicKey(ByteView keyData);
    const Bytes& ServerPublicKey() const { return serverKey_; }

    /// Encipher a written body and decipher a received one with the server's key. No message asks for this so far.
    bool RijndaelEncryptPacket(Packet& packet) const;
    bool RijndaelDecryptPacket(Packet& packet) const;

    void CheckLatency_Begin();
    void CheckLatency_End();

    /// The battle's last round trip in milliseconds; 0 until one was measured.
    int Latency() const { return latency_; }

    /// Where the TCP channel connects next.
    std::string IP;
    std::uint16_t Port = 0;

    /// The game server chosen during a change of server.
    std::string ChangeGameServerIP;

    /// The battle server that the room announced.
    std::string dedicate_server_ip;
    std::uint16_t dedicate_port = 0;

    /// In training and in the tutorial nothing leaves the UDP channel: each request is raised here as its own answer,
    /// before the send returns.
    Event<Packet&> offlineBattleAnswer;

    /// The tutorial lives above the network layer and sets this.
    static inline bool (*isTutorial)() = nullptr;

private:
    void Created() override;
    void Destroyed() override;

    void MakeChannels();
    void InitRSAKey();

    static inline Ref<GameNet> existing_;

    // Replaced in place, so that a reference to a channel stays good across Initialize.
    std::optional<NetManager> manager_;
    std::optional<NetIndexer> indexer_;

    std::optional<RsaKeyPair> RSACrypt;
    /// RSACrypt's public half in DER form, 140 bytes.
    Bytes PublicKey;
    Bytes serverKey_;

    double latencyRequestTime_ = 0;
    int latency_ = 0;
};

} // namespace corvane
