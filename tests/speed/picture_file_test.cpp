/*
 * Paints a small picture, encodes it as PNG and examines the file in two ways: the inflated rows
 * show which predictor each one used, and a full decode by stb_image shows that the pixels
 * survived.
 */
#include "art/core/image.h"

#include <stb/stb_image.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace corvane::art {
namespace {

// The expected row length and the decoder's output both rely on four bytes a pixel.
constexpr int kChannels = 4;

std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    // Each byte passes through unsigned char, since a negative char would set all the bits above
    // it.
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The file's image data, inflated: each row is its predictor's number and then its bytes.
std::string Rows(const std::string& png) {
    constexpr std::size_t kSignature = 8;
    std::string deflated;
    // The image data may be split over several chunks that form one deflated stream, so they are
    // joined before inflating.
    for (std::size_t at = kSignature; at + 8 <= png.size();) {
        const std::uint32_t length = BigEndian(png, at);
        if (png.compare(at + 4, 4, "IDAT") == 0)
            deflated += png.substr(at + 8, length);
        // Besides its data a chunk has 12 bytes: length, type and checksum, four each.
        at += 12 + length;
    }
    int size = 0;
    const std::unique_ptr<char, decltype(&std::free)> rows{
        stbi_zlib_decode_malloc(deflated.data(), static_cast<int>(deflated.size()), &size), &std::free};
    // Data that can't be inflated gives an empty string, which then fails the check of the size.
    return rows ? std::string(rows.get(), static_cast<std::size_t>(size)) : std::string{};
}

TEST(PictureFile, WritesEveryRowUnpredictedAndReadsBackThePixelsThatWerePainted) {
    // A gradient with a hole in it, where every predictor but "none" would pay off.
    Image picture(37, 11);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            picture.at(x, y) = Color(x / 36.0F, y / 10.0F, 0.5F, x == 5 && y == 5 ? 0.0F : 1.0F);
    }
    const std::string png = picture.png();

    const std::string rows = Rows(png);
    // One byte for the predictor and 37 * 4 for the pixels make 149, so eleven rows have 1639
    // bytes.
    const std::size_t stride = 1 + 37 * kChannels;
    ASSERT_EQ(rows.size(), 11 * stride);
    for (std::size_t row = 0; row < 11; ++row)
        EXPECT_EQ(rows[row * stride], 0) << "row " << row;

    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()), &width,
                              &height, nullptr, kChannels),
        &stbi_image_free};
    ASSERT_TRUE(pixels);
    ASSERT_EQ(width, 37);
    ASSERT_EQ(height, 11);
    const auto pixel = [&](int x, int y) { return pixels.get() + (y * width + x) * kChannels; };
    // 0.5 * 255 is 127.5 and is rounded up to 0x80. The length is given because the expected bytes
    // contain zeros.
    EXPECT_EQ(std::memcmp(pixel(0, 0), "\x00\x00\x80\xFF", 4), 0);
    EXPECT_EQ(std::memcmp(pixel(36, 10), "\xFF\xFF\x80\xFF", 4), 0);
    EXPECT_EQ(pixel(5, 5)[3], 0);
    EXPECT_EQ(pixel(18, 5)[0], 128);
}

} // namespace
} // namespace corvane::art
