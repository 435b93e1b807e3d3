/*
 * Compares two frames pixel by pixel and turns the result into a gtest assertion. framesMatch
 * checks the sizes, marks each pixel whose largest channel difference is above the tolerance and,
 * if there are any, can write a picture of where they are.
 */
#include "kit/FrameCompare.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "base/RefPtr.h"

namespace kit {
namespace {

// The largest channel difference of pixel `i`, alpha counting as 255 in 3-byte frames.
int channelDelta(const eng::Image& a, const eng::Image& b, std::size_t i) {
    // Each image uses its own pixel size, so 3-byte and 4-byte frames can be compared. Green of
    // pixel 5 is byte 5 * 3 + 1 = 16 in one and 5 * 4 + 1 = 21 in the other.
    auto channel = [i](const eng::Image& image, int c) {
        int bpp = image.getBytesPerPixel();
        return c < bpp ? image.getData()[i * static_cast<std::size_t>(bpp) + static_cast<std::size_t>(c)] : 255;
    };
    int largest = 0;
    for (int c = 0; c < 4; ++c) largest = std::max(largest, std::abs(channel(a, c) - channel(b, c)));
    return largest;
}

// Needs one flag for each pixel of the expected image, which the size check in framesMatch
// ensures.
void writeDifference(const eng::Image& expected, const std::vector<bool>& differs, const std::string& path) {
    std::vector<std::uint8_t> rgba(differs.size() * 4);
    auto bpp = static_cast<std::size_t>(expected.getBytesPerPixel());
    for (std::size_t i = 0; i < differs.size(); ++i) {
        std::uint8_t* out = &rgba[i * 4];
        const std::uint8_t* in = expected.getData() + i * bpp;
        if (differs[i]) out[0] = 255, out[1] = 0, out[2] = 0;
        else out[0] = in[0] / 4, out[1] = in[1] / 4, out[2] = in[2] / 4;
        out[3] = 255;
    }
    eng::RefPtr<eng::Image> picture = eng::Image::create();
    picture->initWithRawData(rgba.data(), rgba.size(), expected.getWidth(), expected.getHeight(), 8, false);
    picture->saveToFile(path, false);
}

}  // namespace

::testing::AssertionResult framesMatch(const eng::Image& actual, const eng::Image& expected, int tolerance,
                                       const std::string& differencePath) {
    // One index is used for both images below, so different sizes have to be turned away first.
    if (actual.getWidth() != expected.getWidth() || actual.getHeight() != expected.getHeight())
        return ::testing::AssertionFailure() << "frame is " << actual.getWidth() << "x" << actual.getHeight()
                                             << ", expected " << expected.getWidth() << "x" << expected.getHeight();
    std::vector<bool> differs(static_cast<std::size_t>(actual.getWidth()) * static_cast<std::size_t>(actual.getHeight()));
    int count = 0, largest = 0;
    for (std::size_t i = 0; i < differs.size(); ++i) {
        int delta = channelDelta(actual, expected, i);
        // The limit itself still passes: with a tolerance of 2, a difference of 2 is accepted and
        // 3 is counted.
        differs[i] = delta > tolerance;
        count += differs[i] ? 1 : 0;
        largest = std::max(largest, delta);
    }
    if (count == 0) return ::testing::AssertionSuccess();
    // Reached only on a mismatch, so a passing comparison leaves no file behind.
    if (!differencePath.empty()) writeDifference(expected, differs, differencePath);
    return ::testing::AssertionFailure() << count << " pixels differ by more than " << tolerance << " (largest "
                                         << largest << ")"
                                         << (differencePath.empty() ? "" : "; difference written to " + differencePath);
}

}  // namespace kit
