#include <gtest/gtest.h>
#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/AutoreleasePool.h"
#include "kit/CapturedLog.h"
#include "kit/TempDir.h"
#include "render/Image.h"

namespace {

using eng::Image;

// Writes a 2x1 PNG of the given libpng format from `pixels` (and `colormap` for palette kinds).
std::string writePng(const kit::TempDir& dir, const std::string& name, png_uint_32 format,
                     const std::vector<std::uint8_t>& pixels, const std::vector<std::uint8_t>& colormap = {}) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 1;
    png.format = format;
    png.colormap_entries = static_cast<png_uint_32>(colormap.size() / 4);
    std::string path = (dir / name).string();
    EXPECT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0,
                                        colormap.empty() ? nullptr : colormap.data()));
    return path;
}

std::vector<std::uint8_t> bytesOf(const Image& image) {
    return {image.getData(), image.getData() + image.getDataLength()};
}

class ImageTest : public ::testing::Test {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
    kit::TempDir dir;
};

TEST_F(ImageTest, EveryPngKindDecodesToStraightRgba) {
    struct Case {
        const char* name;
        png_uint_32 format;
        std::vector<std::uint8_t> pixels;
        std::vector<std::uint8_t> colormap;
    };
    const std::vector<std::uint8_t> expected = {40, 40, 40, 255, 200, 200, 200, 255};
    const Case cases[] = {
        {"grey.png", PNG_FORMAT_GRAY, {40, 200}, {}},
        {"rgb.png", PNG_FORMAT_RGB, {40, 40, 40, 200, 200, 200}, {}},
        {"rgba.png", PNG_FORMAT_RGBA, {40, 40, 40, 255, 200, 200, 200, 255}, {}},
        {"palette.png", PNG_FORMAT_RGBA_COLORMAP, {1, 0}, {200, 200, 200, 255, 40, 40, 40, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* image = Image::createFromFile(writePng(dir, c.name, c.format, c.pixels, c.colormap));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->getWidth(), 2);
        EXPECT_EQ(image->getHeight(), 1);
        EXPECT_EQ(image->getBytesPerPixel(), 4);
        EXPECT_FALSE(image->hasPremultipliedAlpha());
        EXPECT_EQ(bytesOf(*image), expected);
    }
}

TEST_F(ImageTest, TranslucentPngKeepsStraightColour) {
    Image* image = Image::createFromFile(writePng(dir, "half.png", PNG_FORMAT_RGBA, {255, 0, 0, 128, 0, 0, 0, 0}));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(bytesOf(*image), (std::vector<std::uint8_t>{255, 0, 0, 128, 0, 0, 0, 0}));
}

TEST_F(ImageTest, JpegRoundTripGivesThreeBytesAPixelRowsTopFirst) {
    // 16x16: top half flat sand colour, bottom half flat blue, as the stand-in backgrounds are.
    std::vector<std::uint8_t> rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            std::vector<std::uint8_t> c = y < 8 ? std::vector<std::uint8_t>{231, 200, 150}
                                                : std::vector<std::uint8_t>{20, 60, 200};
            rgb.insert(rgb.end(), c.begin(), c.end());
        }
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithRawData(rgb.data(), rgb.size(), 16, 16, 8, false));
    std::string path = (dir / "band.jpg").string();
    ASSERT_TRUE(source->saveToFile(path, true));

    Image* image = Image::createFromFile(path);
    ASSERT_NE(image, nullptr);
    ASSERT_EQ(image->getBytesPerPixel(), 3);
    ASSERT_EQ(image->getDataLength(), 16u * 16u * 3u);
    const std::uint8_t* top = image->getData() + (2 * 16 + 5) * 3;
    const std::uint8_t* bottom = image->getData() + (13 * 16 + 5) * 3;
    EXPECT_NEAR(top[0], 231, 4);
    EXPECT_NEAR(bottom[0], 20, 4);
    EXPECT_NEAR(bottom[2], 200, 4);
}

TEST_F(ImageTest, DecoderGoesByContentNotByName) {
    std::string png = writePng(dir, "rgb.png", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6});
    std::filesystem::rename(png, dir / "really-png.jpg");
    Image* image = Image::createFromFile((dir / "really-png.jpg").string());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getBytesPerPixel(), 4);
    EXPECT_EQ(bytesOf(*image), (std::vector<std::uint8_t>{1, 2, 3, 255, 4, 5, 6, 255}));
}

TEST_F(ImageTest, UnreadablePicturesAreReportedByPathAndGiveNull) {
    std::ofstream(dir / "junk.png") << "not a picture at all";
    std::ofstream(dir / "cut.png", std::ios::binary) << "\x89PNG\r\n\x1a\n\0\0";
    for (const char* name : {"missing.png", "junk.png", "cut.png"}) {
        SCOPED_TRACE(name);
        kit::CapturedLog log;
        std::string path = (dir / name).string();
        EXPECT_EQ(Image::createFromFile(path), nullptr);
        EXPECT_TRUE(log.contains(path));
    }
}

std::vector<std::uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string writeBack(const kit::TempDir& dir, const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::uint32_t crc32Of(const std::uint8_t* data, std::size_t length) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (size - 1 - i)));
}

// A picture whose header claims another size over the same few bytes of data.
std::vector<std::uint8_t> claimingPng(std::vector<std::uint8_t> png, std::uint32_t width, std::uint32_t height) {
    putBigEndian(png, 16, width, 4);  // IHDR: width, height, then the chunk's CRC over type and data
    putBigEndian(png, 20, height, 4);
    putBigEndian(png, 29, crc32Of(&png[12], 17), 4);
    return png;
}

std::vector<std::uint8_t> claimingJpeg(std::vector<std::uint8_t> jpeg, std::uint32_t side) {
    for (std::size_t i = 0; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            putBigEndian(jpeg, i + 5, side, 2);  // the frame's height, then its width
            putBigEndian(jpeg, i + 7, side, 2);
            break;
        }
    return jpeg;
}

// Damaged or crafted pictures are refused by name: a huge claimed size before anything is
// allocated for it, cut or garbled data instead of a picture filled in grey.
TEST_F(ImageTest, DamagedOrHugeClaimingPicturesAreRefused) {
    std::vector<std::uint8_t> pixels(64 * 64 * 3);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(i * 7);
    Image* source = Image::create();
    ASSERT_TRUE(source->initWithRawData(pixels.data(), pixels.size(), 64, 64, 8, false));
    std::string good = (dir / "good.jpg").string();
    ASSERT_TRUE(source->saveToFile(good));
    const std::vector<std::uint8_t> jpeg = fileBytes(good);
    const std::vector<std::uint8_t> png = fileBytes(writePng(dir, "small.png", PNG_FORMAT_RGB, {1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(claimingPng(png, 2, 1), png);  // the header's checksum is made right

    std::vector<std::uint8_t> garbled = jpeg;
    for (std::size_t i = garbled.size() / 2; i < garbled.size() / 2 + 40; ++i) garbled[i] = 0xD0;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"cut.jpg", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)}, "JPEG"},
        {"garbled.jpg", garbled, "JPEG"},
        {"huge.jpg", claimingJpeg(jpeg, 9000), "too large"},
        {"huge.png", claimingPng(png, 5000, 5000), "too large"},
        {"wide.png", claimingPng(png, 20000, 1), "too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        kit::CapturedLog log;
        std::string path = writeBack(dir, c.name, c.bytes);
        EXPECT_EQ(Image::createFromFile(path), nullptr);
        EXPECT_TRUE(log.contains(path));
        EXPECT_TRUE(log.contains(c.says));
    }
    EXPECT_NE(Image::createFromFile(good), nullptr);
}

TEST_F(ImageTest, RawDataNeedsEnoughBytesAndEightBits) {
    const std::uint8_t pixels[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        std::size_t length;
        int width, height, bits;
        bool ok;
        int bytesPerPixel;
    };
    const Case cases[] = {
        {8, 2, 1, 8, true, 4}, {6, 2, 1, 8, true, 3}, {5, 2, 1, 8, false, 0}, {8, 2, 1, 16, false, 0},
        {8, 0, 1, 8, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        Image* image = Image::create();
        ASSERT_EQ(image->initWithRawData(pixels, c.length, c.width, c.height, c.bits, true), c.ok);
        if (c.ok) {
            EXPECT_EQ(image->getBytesPerPixel(), c.bytesPerPixel);
        }
    }
}

TEST_F(ImageTest, PngSaveRoundTripsAndFailureLeavesNoFile) {
    const std::uint8_t pixels[8] = {255, 0, 0, 255, 0, 0, 255, 90};
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels, 8, 2, 1, 8, false));
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(image->saveToFile(path, false));
    Image* again = Image::createFromFile(path);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(bytesOf(*again), bytesOf(*image));

    // No folder to write in, and a folder where the picture would go (the last rename fails).
    std::filesystem::create_directories(dir / "taken.png" / "inside");
    for (const std::string& refused : {(dir / "no-such-folder" / "shot.png").string(), (dir / "taken.png").string()}) {
        kit::CapturedLog log;
        EXPECT_FALSE(image->saveToFile(refused, false)) << refused;
        EXPECT_TRUE(log.contains(refused)) << refused;
        EXPECT_FALSE(std::filesystem::exists(refused + ".part")) << refused;
    }
}

TEST_F(ImageTest, FlipRowsReversesRowOrder) {
    const std::uint8_t pixels[12] = {1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};  // 1x4 RGB
    Image* image = Image::create();
    ASSERT_TRUE(image->initWithRawData(pixels, 12, 1, 4, 8, false));
    image->flipRows();
    EXPECT_EQ(bytesOf(*image), (std::vector<std::uint8_t>{4, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1}));
}

}  // namespace
