/*
 * Pins the wire ciphers to fixed bytes. A pass phrase hashed with MD5 keys the RC4 that hides a
 * server's address, an RSA pair unwraps a key that was wrapped for its public block, and AES and
 * SEED are compared with known cipher texts. Input that can't be processed has to come back as
 * nullopt.
 */
#include "network/wire/ciphers.h"
#include "network/wire/seed.h"

#include "support/bytes.h"

#include <gtest/gtest.h>

// The expected cipher texts come from `openssl enc`.

namespace corvane {
namespace {

const Bytes kCountingKey = Hex("000102030405060708090A0B0C0D0E0F");

TEST(Ciphers, Rc4PassesOverBothEndsAndFinishesWithTwoZeros) {
    const Bytes key = Md5(BytesOf("12345678"));
    // Eleven bytes go in and eleven come out: the nine between the x and the y are enciphered, and
    // two zeros follow them. With "xy" nothing lies between the ends, so only the zeros remain.
    EXPECT_EQ(RC4::Encrypt(key, BytesOf("x27.0.0.21y")), Hex("62A2AB7C0C3E9CBEF6 0000"));
    EXPECT_EQ(RC4::Encrypt(key, BytesOf("xy")), Hex("0000"));
    EXPECT_EQ(RC4::Encrypt(key, {}), Bytes());
}

TEST(Ciphers, AServerAddressKeepsItsFirstCharacterInClear) {
    const Bytes body = Hex("'1' 62A2AB7C0C3E9CBEF6 00");
    EXPECT_EQ(HideServerAddress("127.0.0.21", "12345678"), body);
    EXPECT_EQ(RevealServerAddress(body, "12345678"), "127.0.0.21");
    // The key stream starts with 50 (62 xor '2'), so 50 deciphers to zero and is left out, A2
    // gives '7', and the last byte is ignored whatever it holds.
    EXPECT_EQ(RevealServerAddress(Hex("'1' 50 A2 FF"), "12345678"), "17") << "a deciphered zero is dropped";
    EXPECT_EQ(RevealServerAddress(Hex("'1' 00"), "12345678"), "1");
    EXPECT_EQ(RevealServerAddress({}, "12345678"), "");
}

TEST(Ciphers, OnlyTheOwnerOfAPublicKeyBlockUnwrapsWhatWasWrappedForIt) {
    const RsaKeyPair pair;
    const Bytes block = pair.PublicKeyBlock();
    // 140 is 3 bytes of sequence header, 3 of integer header, a zero, 128 of modulus and 5 of
    // exponent. The zero keeps the modulus positive, because its top bit is set.
    ASSERT_EQ(block.size(), 140u);
    EXPECT_EQ(ToHex(ByteView(block).first(7)), "30 81 89 02 81 81 00");
    EXPECT_EQ(ToHex(ByteView(block).last(5)), "02 03 01 00 01");
    EXPECT_GE(block[7], 0x80);

    const Bytes wrapped = WrapKey(kCountingKey, block).value();
    EXPECT_EQ(wrapped.size(), 128u);
    EXPECT_EQ(pair.Unwrap(wrapped), kCountingKey);
    // The length is right here, but as a number this is not below any 1024-bit modulus.
    EXPECT_EQ(pair.Unwrap(Bytes(128, 0xFF)), std::nullopt);
    EXPECT_EQ(pair.Unwrap(Bytes(4000, 1)), std::nullopt);
    EXPECT_EQ(pair.Unwrap({}), std::nullopt);
    EXPECT_EQ(WrapKey(kCountingKey, Bytes(140, 0x30)), std::nullopt);
}

TEST(Ciphers, AesPadsWithZeros) {
    const Bytes enciphered = Hex("7516B2E97D7ECDC3FFD9C47B69C29174");
    EXPECT_EQ(AesEncrypt(kCountingKey, BytesOf("abc")), enciphered);
    // The thirteen zeros stay after deciphering, so whoever reads the text has to know its length.
    EXPECT_EQ(AesDecrypt(kCountingKey, enciphered), Hex("'abc' 00 00000000 00000000 00000000"));
    EXPECT_EQ(AesEncrypt(Hex("01"), BytesOf("abc")), std::nullopt);
}

TEST(Seed, AgreesWithThePublishedCipherInBothModes) {
    const Bytes block = Hex("5EBAC6E0054E166819AFF1CC6D346CDB");
    EXPECT_EQ(SEED::Encrypt(kCountingKey, Bytes(16), false), block);
    EXPECT_EQ(SEED::Decrypt(block, Bytes(16)), kCountingKey);

    const Bytes text = Hex("'Seventeen bytes!!'");
    const Bytes chained = Hex("D152496C113603D5E503D184BF9FE3E9BD8837935BF69DA34BCBE3DDBEA629FC");
    EXPECT_EQ(SEED::Encrypt(text, kCountingKey), chained);
    EXPECT_EQ(SEED::Decrypt(chained, kCountingKey, true), text);
    // A text that fills its block still gains a whole block of padding, so 16 bytes become 32.
    EXPECT_EQ(SEED::Encrypt(kCountingKey, kCountingKey)->size(), 32u);
}

TEST(Seed, LeavesMalformedPaddingInPlace) {
    // The last byte is the padding's count: 00 counts nothing, 11 is seventeen and more than a
    // block, and 02 needs another 02 before it.
    for (const char* ending : {"01 00", "11 11", "01 02"}) {
        const Bytes block = Hex(std::string("'fourteen bytes'") + ending);
        EXPECT_EQ(SEED::Decrypt(*SEED::Encrypt(block, kCountingKey, false), kCountingKey, true), block) << ending;
    }
}

TEST(Seed, RefusesShortKeysAndBrokenBlocks) {
    EXPECT_EQ(SEED::Encrypt(Bytes(16), Bytes(15)), std::nullopt);
    EXPECT_EQ(SEED::Decrypt(Bytes(16), Bytes(15)), std::nullopt);
    EXPECT_EQ(SEED::Encrypt(Bytes(17), Bytes(16), false), std::nullopt);
    EXPECT_EQ(SEED::Decrypt(Bytes(17), Bytes(16), true), std::nullopt);
}

} // namespace
} // namespace corvane
