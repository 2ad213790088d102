#pragma once

#include <cstdint>
#include <string_view>

namespace corvane::art {

inline constexpr std::uint64_t kEmptyHash = 0xcbf29ce484222325;

/// FNV-1a, which is the same on every machine. Pass an earlier result as `hash` to chain texts.
constexpr std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = kEmptyHash) {
    constexpr std::uint64_t kPrime = 0x100000001b3;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * kPrime;
    }
    return (hash ^ bytes.size()) * kPrime;
}

/// Repeatable random numbers; the standard distributions differ between libraries, so makers use these.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    explicit Random(std::string_view seed) : state_(Hash(seed)) {}

    std::uint64_t Next() {
        std::uint64_t value = state_ += 0x9e3779b97f4a7c15;
        value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
        value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
        return value ^ (value >> 31);
    }

    /// From `low` up to, but without, `high`.
    float Range(float low = 0, float high = 1) {
        constexpr int kBits = 24;
        return low + (high - low) * static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>(1 << kBits);
    }

private:
    std::uint64_t state_;
};

} // namespace corvane::art
