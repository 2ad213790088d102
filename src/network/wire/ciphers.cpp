/*
 * Provides the ciphers and key exchange of the connection on top of OpenSSL, with RC4 written out
 * here. A server address passes through MD5 of a pass phrase, which becomes the RC4 key, and one
 * shared transform both hides and reveals it. For the RSA exchange, one side sends PublicKeyBlock,
 * the other passes it to WrapKey, and Unwrap recovers the key. The AES and RSA helpers report
 * failure as an empty optional and clear OpenSSL's error queue on their failed OpenSSL calls.
 */
#include "network/wire/ciphers.h"

#include "network/wire/iu_converter.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <array>
#include <numeric>

namespace corvane {
namespace {

// The type must stay size_t, because EVP_PKEY_Q_keygen takes the RSA size as a variadic argument
// and reads it as one.
constexpr std::size_t kRsaBits = 1024;
constexpr std::size_t kAesBlockSize = 16;
constexpr std::size_t kAesKeySize = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Our own, because OpenSSL 3 keeps RC4 in a provider that phones do not ship.
class Rc4KeyStream {
public:
    // The key must not be empty, since its length is the divisor that repeats it over the 256
    // state bytes.
    explicit Rc4KeyStream(ByteView key) {
        std::iota(state_.begin(), state_.end(), std::uint8_t{0});
        std::uint8_t j = 0;
        for (std::size_t i = 0; i < state_.size(); ++i) {
            j = static_cast<std::uint8_t>(j + state_[i] + key[i % key.size()]);
            std::swap(state_[i], state_[j]);
        }
    }

    // The indexes are single bytes and wrap from 255 to 0, which keeps them inside the state. Each
    // call advances the stream, so both ends must draw bytes in the same order.
    std::uint8_t Next() {
        j_ = static_cast<std::uint8_t>(j_ + state_[++i_]);
        std::swap(state_[i_], state_[j_]);
        return state_[static_cast<std::uint8_t>(state_[i_] + state_[j_])];
    }

private:
    std::array<std::uint8_t, 256> state_{};
    std::uint8_t i_ = 0;
    std::uint8_t j_ = 0;
};

/// OpenSSL queues its reasons per thread, where they would confuse its next user.
std::nullopt_t Failed() {
    ERR_clear_error();
    return std::nullopt;
}

// The values are the ones EVP_CipherInit expects for its last argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

std::optional<Bytes> Aes(Direction direction, ByteView key, Bytes data) {
    // Padding is switched off below, so only whole blocks can be processed; then the update emits
    // everything and no final call is needed.
    if (key.size() != kAesKeySize || data.size() % kAesBlockSize != 0)
        return std::nullopt;
    const Owned<EVP_CIPHER_CTX> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int length = 0;
    if (!context ||
        !EVP_CipherInit(context.get(), EVP_aes_128_ecb(), key.data(), nullptr, static_cast<int>(direction)) ||
        !EVP_CIPHER_CTX_set_padding(context.get(), 0) ||
        !EVP_CipherUpdate(context.get(), data.data(), &length, data.data(), static_cast<int>(data.size())))
        return Failed();
    return data;
}

std::optional<Bytes> Rsa(Direction direction, EVP_PKEY* key, ByteView data) {
    // A null key comes from a failed key generation or an unparsable public block.
    if (!key)
        return Failed();
    const bool encrypt = direction == Direction::Encrypt;
    const Owned<EVP_PKEY_CTX> context(EVP_PKEY_CTX_new(key, nullptr), EVP_PKEY_CTX_free);
    if (!context || (encrypt ? EVP_PKEY_encrypt_init : EVP_PKEY_decrypt_init)(context.get()) <= 0 ||
        EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0)
        return Failed();
    // From OpenSSL 3.2 on a bad block would otherwise yield random bytes in place of an error.
    EVP_PKEY_CTX_ctrl_str(context.get(), "rsa_pkcs1_implicit_rejection", "0");
    // OpenSSL versions that don't know this option queue an error for it, which is harmless here
    // and is dropped.
    ERR_clear_error();

    // The key size bounds the output, 128 bytes for a 1024-bit key. The call replaces length with
    // the count actually written, which is shorter after decryption removes the padding.
    Bytes result(static_cast<std::size_t>(EVP_PKEY_get_size(key)));
    std::size_t length = result.size();
    const auto transform = encrypt ? EVP_PKEY_encrypt : EVP_PKEY_decrypt;
    if (transform(context.get(), result.data(), &length, data.data(), data.size()) <= 0)
        return Failed();
    result.resize(length);
    return result;
}

/// The first byte, then the RC4 transform of the whole: the same steps hide an address and reveal it.
Bytes ToggleAddress(ByteView body, std::string_view passPhrase) {
    Bytes result = RC4::Encrypt(Md5(BytesOf(passPhrase)), body);
    // For the body A, B, C, 0 the cipher gives B^k0, C^k1, 0, 0. Putting A in front and dropping
    // the last zero gives A, B^k0, C^k1, 0, and a second pass restores the body. The body must
    // have at least one byte.
    result.insert(result.begin(), body.front());
    result.pop_back();
    return result;
}

} // namespace

Bytes RC4::Encrypt(ByteView key, ByteView data) {
    Bytes output(data.size());
    if (key.empty())
        return output;
    Rc4KeyStream stream(key);
    // Adding 2 to the index, instead of subtracting it from the size, keeps inputs shorter than
    // two bytes from wrapping below zero.
    for (std::size_t i = 0; i + 2 < data.size(); ++i)
        output[i] = data[i + 1] ^ stream.Next();
    return output;
}

Bytes Md5(ByteView data) {
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned length = 0;
    EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_md5(), nullptr);
    digest.resize(length);
    return digest;
}

Bytes HideServerAddress(std::string_view address, std::string_view passPhrase) {
    Bytes terminated(address.begin(), address.end());
    // The terminator fills the last place, which the cipher passes over, and gives even an empty
    // address a first byte.
    terminated.push_back(0);
    return ToggleAddress(terminated, passPhrase);
}

std::string RevealServerAddress(ByteView body, std::string_view passPhrase) {
    if (body.empty())
        return {};
    std::string address = iuConverter::DecodeString(ToggleAddress(body, passPhrase));
    std::erase(address, '\0');
    return address;
}

std::optional<Bytes> AesEncrypt(ByteView key, ByteView data) {
    Bytes padded(data.begin(), data.end());
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16. The original length is not
    // recorded, so AesDecrypt returns the zeros too.
    padded.resize((data.size() + kAesBlockSize - 1) / kAesBlockSize * kAesBlockSize);
    return Aes(Direction::Encrypt, key, std::move(padded));
}

std::optional<Bytes> AesDecrypt(ByteView key, ByteView data) {
    return Aes(Direction::Decrypt, key, Bytes(data.begin(), data.end()));
}

RsaKeyPair::RsaKeyPair() : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kRsaBits), EVP_PKEY_free) {}

Bytes RsaKeyPair::PublicKeyBlock() const {
    const int length = key_ ? i2d_PublicKey(key_.get(), nullptr) : 0;
    if (length <= 0)
        return {};
    Bytes block(static_cast<std::size_t>(length));
    // The first call only measured; this one writes and moves the pointer past the end, hence the
    // separate variable.
    std::uint8_t* end = block.data();
    i2d_PublicKey(key_.get(), &end);
    return block;
}

std::optional<Bytes> RsaKeyPair::Unwrap(ByteView wrapped) const {
    return Rsa(Direction::Decrypt, key_.get(), wrapped);
}

std::optional<Bytes> WrapKey(ByteView key, ByteView publicKeyBlock) {
    const std::uint8_t* start = publicKeyBlock.data();
    const auto length = static_cast<long>(publicKeyBlock.size());
    const Owned<EVP_PKEY> publicKey(d2i_PublicKey(EVP_PKEY_RSA, nullptr, &start, length), EVP_PKEY_free);
    return Rsa(Direction::Encrypt, publicKey.get(), key);
}

} // namespace corvane
