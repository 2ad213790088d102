#include "network/wire/seed.h"

#include <algorithm>
#include <array>
#include <bit>
#include <ranges>

namespace corvane {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 16;
constexpr std::size_t kRounds = 16;
constexpr unsigned kFieldPolynomial = 0x163;
constexpr std::uint32_t kGoldenRatio = 0x9E3779B9;
constexpr std::array<std::uint8_t, 4> kMasks{0xFC, 0xF3, 0xCF, 0x3F};

/// An S-box raises its input to a power in GF(2^8) and sends the result through an affine map.
struct SBox {
    int exponent;
    std::uint8_t constant;
    std::array<std::uint8_t, 8> columns;
};

constexpr std::array<SBox, 2> kSBoxes{{
    {247, 0xA9, {0x2C, 0xD0, 0x69, 0xC2, 0x41, 0x44, 0x58, 0xE2}},
    {251, 0x38, {0xD0, 0x2A, 0xE1, 0x2C, 0x21, 0x30, 0xA2, 0x6C}},
}};

/// Sixteen bytes as two big-endian halves.
struct Block {
    std::uint64_t left = 0;
    std::uint64_t right = 0;
};

using RoundKeys = std::array<std::uint64_t, kRounds>;
using SSTables = std::array<std::array<std::uint32_t, 256>, 4>;

constexpr std::uint32_t High(std::uint64_t half) {
    return static_cast<std::uint32_t>(half >> 32);
}

constexpr std::uint32_t Low(std::uint64_t half) {
    return static_cast<std::uint32_t>(half);
}

constexpr std::uint64_t Join(std::uint32_t high, std::uint32_t low) {
    return std::uint64_t{high} << 32 | low;
}

unsigned Multiply(unsigned a, unsigned b) {
    unsigned product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        a <<= 1;
        if (a > 0xFF)
            a ^= kFieldPolynomial;
    }
    return product;
}

unsigned Substitute(const SBox& box, unsigned byte) {
    unsigned power = 1;
    for (int i = 0; i < box.exponent; ++i)
        power = Multiply(power, byte);
    unsigned result = box.constant;
    for (std::size_t bit = 0; bit < box.columns.size(); ++bit) {
        if (power >> bit & 1)
            result ^= box.columns[bit];
    }
    return result;
}

SSTables MakeTables() {
    SSTables tables{};
    for (std::size_t i = 0; i < tables.size(); ++i) {
        for (unsigned byte = 0; byte < tables[i].size(); ++byte) {
            const unsigned substituted = Substitute(kSBoxes[i % kSBoxes.size()], byte);
            for (std::size_t j = 0; j < kMasks.size(); ++j)
                tables[i][byte] |= (substituted & kMasks[(i + j) % kMasks.size()]) << (8 * j);
        }
    }
    return tables;
}

// The bytes of a word, the least significant first.
constexpr std::uint8_t GetB0(std::uint32_t word) {
    return static_cast<std::uint8_t>(word);
}

constexpr std::uint8_t GetB1(std::uint32_t word) {
    return static_cast<std::uint8_t>(word >> 8);
}

constexpr std::uint8_t GetB2(std::uint32_t word) {
    return static_cast<std::uint8_t>(word >> 16);
}

constexpr std::uint8_t GetB3(std::uint32_t word) {
    return static_cast<std::uint8_t>(word >> 24);
}

std::uint32_t G(std::uint32_t word) {
    static const SSTables ss = MakeTables();
    return ss[0][GetB0(word)] ^ ss[1][GetB1(word)] ^ ss[2][GetB2(word)] ^ ss[3][GetB3(word)];
}

std::uint64_t F(std::uint64_t half, std::uint64_t roundKey) {
    const std::uint64_t keyed = half ^ roundKey;
    const std::uint32_t first = G(High(keyed) ^ Low(keyed));
    const std::uint32_t second = G(first + High(keyed));
    const std::uint32_t third = G(second + first);
    return Join(third + second, third);
}

Block Load(const std::uint8_t* bytes) {
    Block block;
    for (std::size_t i = 0; i < kBlockSize / 2; ++i) {
        block.left = block.left << 8 | bytes[i];
        block.right = block.right << 8 | bytes[kBlockSize / 2 + i];
    }
    return block;
}

void Store(Block block, std::uint8_t* bytes) {
    for (std::size_t i = kBlockSize / 2; i-- > 0; block.left >>= 8, block.right >>= 8) {
        bytes[i] = static_cast<std::uint8_t>(block.left);
        bytes[kBlockSize / 2 + i] = static_cast<std::uint8_t>(block.right);
    }
}

std::uint64_t RoundKey(const Block& key, std::size_t round) {
    const std::uint32_t constant = std::rotl(kGoldenRatio, static_cast<int>(round));
    return Join(G(High(key.left) + High(key.right) - constant), G(Low(key.left) - Low(key.right) + constant));
}

/// After an even round the key schedule turns the key's left half a byte to the right.
void EncRoundKeyUpdate0(Block& key) {
    key.left = std::rotr(key.left, 8);
}

/// After an odd round it turns the right half a byte to the left.
void EncRoundKeyUpdate1(Block& key) {
    key.right = std::rotl(key.right, 8);
}

RoundKeys SeedEncRoundKey(ByteView keyBytes) {
    Block key = Load(keyBytes.data());
    RoundKeys keys{};
    for (std::size_t round = 0; round < kRounds; ++round) {
        keys[round] = RoundKey(key, round);
        if (round % 2 == 0)
            EncRoundKeyUpdate0(key);
        else
            EncRoundKeyUpdate1(key);
    }
    return keys;
}

/// One Feistel round.
Block SeedRound(const Block& block, std::uint64_t roundKey) {
    return {block.right, block.left ^ F(block.right, roundKey)};
}

Block SeedEncryptBlock(Block block, const RoundKeys& keys) {
    for (const std::uint64_t key : keys)
        block = SeedRound(block, key);
    return {block.right, block.left};
}

/// The rounds of SeedEncryptBlock with the round keys in reverse.
Block SeedDecryptBlock(Block block, const RoundKeys& keys) {
    for (const std::uint64_t key : std::views::reverse(keys))
        block = SeedRound(block, key);
    return {block.right, block.left};
}

/// XORs `from` into `into`, over the length of `into`.
void XorByte(std::span<std::uint8_t> into, std::span<const std::uint8_t> from) {
    for (std::size_t i = 0; i < into.size(); ++i)
        into[i] ^= from[i];
}

void RemovePadding(Bytes& data) {
    if (data.empty() || data.back() > kBlockSize)
        return;
    const std::uint8_t padding = data.back();
    if (std::count(data.end() - padding, data.end(), padding) == padding)
        data.resize(data.size() - padding);
}

} // namespace

std::optional<Bytes> SEED::Encrypt(ByteView data, ByteView key, bool cbcPad) {
    Bytes output(data.begin(), data.end());
    if (cbcPad) {
        const std::size_t padding = kBlockSize - data.size() % kBlockSize;
        output.resize(data.size() + padding, static_cast<std::uint8_t>(padding));
    }
    if (key.size() < kKeySize || output.size() % kBlockSize != 0)
        return std::nullopt;

    const RoundKeys keys = SeedEncRoundKey(key);
    std::array<std::uint8_t, kBlockSize> chain{};
    for (std::size_t at = 0; at < output.size(); at += kBlockSize) {
        const std::span<std::uint8_t, kBlockSize> block(&output[at], kBlockSize);
        XorByte(block, chain);
        Store(SeedEncryptBlock(Load(block.data()), keys), block.data());
        if (cbcPad)
            std::ranges::copy(block, chain.begin());
    }
    return output;
}

std::optional<Bytes> SEED::Decrypt(ByteView data, ByteView key, bool cbcPad) {
    if (key.size() < kKeySize || data.size() % kBlockSize != 0)
        return std::nullopt;

    const RoundKeys keys = SeedEncRoundKey(key);
    Bytes output(data.size());
    std::array<std::uint8_t, kBlockSize> chain{};
    for (std::size_t at = 0; at < data.size(); at += kBlockSize) {
        const std::span<std::uint8_t, kBlockSize> block(&output[at], kBlockSize);
        Store(SeedDecryptBlock(Load(&data[at]), keys), block.data());
        XorByte(block, chain);
        if (cbcPad)
            std::ranges::copy(data.subspan(at, kBlockSize), chain.begin());
    }
    if (cbcPad)
        RemovePadding(output);
    return output;
}

} // namespace corvane
