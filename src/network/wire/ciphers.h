#pragma once

#include "network/wire/wire_types.h"

#include <memory>
#include <optional>
#include <string>

struct evp_pkey_st;

namespace corvane {

/// RC4 as the session server applies it: the first and the last input byte are passed over, the rest moves one place
/// towards the start, and the output ends in two zeros.
struct RC4 {
    static Bytes Encrypt(ByteView key, ByteView data);
    static Bytes Decrypt(ByteView key, ByteView data) { return Encrypt(key, data); }
};

Bytes Md5(ByteView data);

/// The body of QV_SERVERIP_ACK: the first character in clear, the others enciphered, then a zero.
Bytes HideServerAddress(std::string_view address, std::string_view passPhrase);

/// The address in such a body; empty for an empty body.
std::string RevealServerAddress(ByteView body, std::string_view passPhrase);

/// AES-128 block by block, with zeros as padding; nothing unless the key has 16 bytes.
std::optional<Bytes> AesEncrypt(ByteView key, ByteView data);
std::optional<Bytes> AesDecrypt(ByteView key, ByteView data);

/// A fresh 1024-bit RSA key pair, under whose public half a game server wraps its key.
class RsaKeyPair {
public:
    RsaKeyPair();

    /// The public key as a PKCS #1 DER block of 140 bytes.
    Bytes PublicKeyBlock() const;

    /// Undoes WrapKey; nothing for a block that was not wrapped for this pair.
    std::optional<Bytes> Unwrap(ByteView wrapped) const;

private:
    std::shared_ptr<evp_pkey_st> key_;
};

/// Enciphers `key` with PKCS #1 v1.5 padding; nothing when the block is no RSA public key.
std::optional<Bytes> WrapKey(ByteView key, ByteView publicKeyBlock);

} // namespace corvane
