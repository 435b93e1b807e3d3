#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "base/RefPtr.h"

namespace eng {

// Decoded pixels, rows top first, no padding. PNG decodes to RGBA (4 bytes a pixel, straight alpha);
// JPEG decodes to RGB (3 bytes a pixel). The decoder goes by the file's content, not its name.
class Image : public Ref {
public:
    // A picture's declared size is checked before anything is allocated for it: a few crafted bytes
    // can claim gigabytes. Far beyond any texture a phone takes, far below what would hurt.
    static constexpr int kLargestSide = 8192;

    static Image* create();
    // Not autoreleased: the handle is its only holder, so its reference count says who else has it.
    static RefPtr<Image> createHeld();
    // Null (and a report naming the file) when the file is missing or is not a picture we read.
    static Image* createFromFile(const std::string& path);

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const std::uint8_t* data, std::size_t length);
    // Raw pixels: 8 bits a component, 4 components when `length` covers width x height x 4, else 3.
    bool initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                         int bitsPerComponent, bool premultiplied);

    // Room for width x height RGBA pixels, for a caller that writes them in place (a read-back).
    std::uint8_t* allocateRgba(int width, int height, bool premultiplied);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getBytesPerPixel() const { return bytesPerPixel_; }
    const std::uint8_t* getData() const { return pixels_.data(); }
    std::uint8_t* getData() { return pixels_.data(); }
    std::size_t getDataLength() const { return pixels_.size(); }
    bool hasAlpha() const { return bytesPerPixel_ == 4; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }

    // ".png" writes PNG (RGBA, or RGB when asRgb); anything else writes JPEG (always RGB).
    // Written to a sibling temp file and renamed, so a failure never leaves half a file.
    bool saveToFile(const std::string& path, bool asRgb = true) const;

    // The pixels with rows in reverse order (for read-backs from GL, whose rows start at the bottom).
    void flipRows();

private:
    Image() = default;
    bool decodePng(const std::uint8_t* data, std::size_t length);
    bool decodeJpeg(const std::uint8_t* data, std::size_t length);
    bool writePng(const std::string& path, bool asRgb) const;
    bool writeJpeg(const std::string& path) const;
    std::vector<std::uint8_t> pixelsAs(int bytesPerPixel) const;

    int width_ = 0;
    int height_ = 0;
    int bytesPerPixel_ = 4;
    bool premultiplied_ = false;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace eng
