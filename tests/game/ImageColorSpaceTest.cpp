/*
 * Checks the hue, saturation and brightness filter on tiny images whose expected bytes are written
 * out. imageOf packs pixels into a one-row image, imageWithHSB filters it and pixelsOf unpacks the
 * result. With all three amounts at zero the filter returns the image it was given; otherwise it
 * returns a new one and leaves the source alone. An image that doesn't hold four bytes per pixel
 * gives null and a log line.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "Utils/ImageColorSpace.h"
#include "base/AutoreleasePool.h"
#include "base/Log.h"

namespace {

using Pixel = std::array<int, 4>;

class ImageColorSpaceTest : public ::testing::Test {
protected:
    // Drained after each test, so autoreleased images last through the test body but don't pile up
    // from one test to the next.
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }

    // A one-row RGBA image of the given pixels.
    eng::Image* imageOf(const std::vector<Pixel>& pixels) {
        std::vector<std::uint8_t> bytes;
        for (const Pixel& p : pixels)
            for (int channel : p) bytes.push_back(static_cast<std::uint8_t>(channel));
        eng::Image* image = eng::Image::create();
        image->initWithRawData(bytes.data(), bytes.size(), static_cast<int>(pixels.size()), 1, 8, false);
        return image;
    }

    std::vector<Pixel> pixelsOf(const eng::Image* image) {
        std::vector<Pixel> pixels;
        const std::uint8_t* data = image->getData();
        // Walks in steps of four bytes, so the data length has to be a multiple of four.
        for (std::size_t i = 0; i < image->getDataLength(); i += 4)
            pixels.push_back({data[i], data[i + 1], data[i + 2], data[i + 3]});
        return pixels;
    }
};

TEST_F(ImageColorSpaceTest, AllZeroGivesTheSameImage) {
    eng::Image* image = imageOf({{10, 20, 30, 255}});
    EXPECT_EQ(ImageColorSpace::imageWithHSB(image, 0, 0, 0), image);
}

// One pixel before and after the filter. Hue is in degrees, saturation and brightness are in
// percent, and each may be negative.
struct Filtered {
    const char* name;
    Pixel in;
    int hue, saturation, brightness;
    Pixel out;
};

TEST_F(ImageColorSpaceTest, PixelTable) {
    // The numbers fit an amount of 127/255 for 50 percent, with fractions dropped. Darkening takes
    // 99 from 200 and leaves 101; brightening adds 27 of the 55 left to 255 and gives 227, which
    // at alpha 128 becomes 227 * 128 / 255 = 113. Lightness is the mean of the largest and
    // smallest channel: (200 + 50) / 2 = 125.
    const Filtered table[] = {
        {"black never changes", {0, 0, 0, 200}, 90, 50, 50, {0, 0, 0, 200}},
        {"grey keeps its colour under hue and saturation", {100, 100, 100, 255}, 90, 80, 0, {100, 100, 100, 255}},
        {"grey brightened", {100, 100, 100, 255}, 90, 80, 50, {177, 177, 177, 255}},
        {"red turned 120 degrees is green", {255, 0, 0, 255}, 120, 0, 0, {0, 255, 0, 255}},
        {"green turned -120 degrees is red", {0, 255, 0, 255}, -120, 0, 0, {255, 0, 0, 255}},
        {"saturation -100 gives the lightness", {200, 100, 50, 77}, 0, -100, 0, {125, 125, 125, 77}},
        {"saturation +50 spreads from the lightness", {150, 100, 50, 255}, 0, 50, 0, {199, 100, 1, 255}},
        {"brightening opaque", {200, 0, 0, 255}, 0, 0, 50, {227, 127, 127, 255}},
        {"brightening at alpha 128 is about half", {200, 0, 0, 128}, 0, 0, 50, {113, 63, 63, 128}},
        {"darkening opaque", {200, 100, 0, 255}, 0, 0, -50, {101, 51, 0, 255}},
        {"darkening ignores alpha", {200, 100, 0, 128}, 0, 0, -50, {101, 51, 0, 128}},
    };
    for (const Filtered& row : table) {
        eng::Image* result = ImageColorSpace::imageWithHSB(imageOf({row.in}), row.hue, row.saturation, row.brightness);
        ASSERT_NE(result, nullptr) << row.name;
        EXPECT_EQ(pixelsOf(result), std::vector<Pixel>{row.out}) << row.name;
    }
}

TEST_F(ImageColorSpaceTest, EveryPixelOfTheImageIsFilteredInPlaceOrder) {
    // Four different pixels show a mix-up in order: red turns green, green turns blue, and
    // transparent black and grey stay as they are, alpha included.
    eng::Image* image = imageOf({{0, 0, 0, 0}, {255, 0, 0, 255}, {100, 100, 100, 9}, {0, 255, 0, 1}});
    eng::Image* result = ImageColorSpace::imageWithHSB(image, 120, 0, 0);
    ASSERT_NE(result, nullptr);
    EXPECT_NE(result, image);
    EXPECT_EQ(result->getWidth(), 4);
    EXPECT_EQ(result->getHeight(), 1);
    EXPECT_EQ(pixelsOf(result),
              (std::vector<Pixel>{{0, 0, 0, 0}, {0, 255, 0, 255}, {100, 100, 100, 9}, {0, 0, 255, 1}}));
    // The source still has its red pixel, so the result was written to separate memory.
    EXPECT_EQ(pixelsOf(image)[1], (Pixel{255, 0, 0, 255}));
}

TEST_F(ImageColorSpaceTest, ImageNotFourBytesAPixelGivesNull) {
    // 2 * 2 * 3 = 12 bytes, three for each of four pixels.
    std::vector<std::uint8_t> rgb(2 * 2 * 3, 100);
    eng::Image* image = eng::Image::create();
    ASSERT_TRUE(image->initWithRawData(rgb.data(), rgb.size(), 2, 2, 8, false));
    eng::LogCapture::clear();
    eng::LogCapture::start();
    EXPECT_EQ(ImageColorSpace::imageWithHSB(image, 10, 0, 0), nullptr);
    // An image that was never given data is refused in the same way.
    EXPECT_EQ(ImageColorSpace::imageWithHSB(eng::Image::create(), 10, 0, 0), nullptr);
    eng::LogCapture::stop();
    // One line for each refused image and nothing else, which is why the capture is cleared before
    // it starts.
    EXPECT_EQ(eng::LogCapture::lines(), (std::vector<std::string>{"Create PixelData error!", "Create PixelData error!"}));
    eng::LogCapture::clear();
}

}  // namespace
