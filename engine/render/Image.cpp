/*
 * Decodes PNG and JPEG bytes into a tightly packed pixel buffer, and writes such a buffer back to
 * either format. Loading reads the file, picks a decoder by the first bytes and checks the
 * declared size before making room for the pixels. The decoders fill a local buffer and hand it to
 * the image only on success, so a failed decode leaves the old picture in place. Saving writes a
 * temporary file next to the target and renames it once it is complete.
 */
#include "render/Image.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>

#include <jpeglib.h>

#include "base/Log.h"
#include "platform/AssetFailures.h"
#include "platform/FileUtils.h"

namespace eng {
namespace {

constexpr int kJpegQuality = 95;
constexpr std::uint64_t kLargestSide = Image::kLargestSide;
// 16,777,216 pixels, or 64 MiB as RGBA: 4096x4096 and 8192x2048 just fit, while 8192x8192 passes
// the side limit but not this one.
constexpr std::uint64_t kMostPixels = 16u * 1024 * 1024;

// The sides are checked before they are multiplied, and in 64 bits, so the product cannot
// overflow.
bool plausibleSize(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide &&
           width * height <= kMostPixels;
}

// The length test comes first because the signature check reads 8 bytes.
bool looksLikePng(const std::uint8_t* data, std::size_t length) {
    return length >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool looksLikeJpeg(const std::uint8_t* data, std::size_t length) {
    return length >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// libjpeg reports fatal errors by calling error_exit; we jump back instead of exiting.
struct JpegError {
    // Must stay the first member: libjpeg knows only a pointer to this manager, and jpegErrorExit
    // casts it back to the whole JpegError to find the jump buffer.
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg does not expect error_exit to return, so control goes back to the setjmp of the decoder
// or writer that was running.
void jpegErrorExit(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Sends to the log what libjpeg would otherwise print to stderr.
void jpegOutputMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    log("JPEG: %s", text);
}

// In the same folder as the target, so the rename need not cross file systems.
std::string temporarySibling(const std::string& path) { return path + ".part"; }

// The clean-up has an error of its own: a failed rename must stay failed after the removal.
bool commitTemporary(const std::string& path, bool written) {
    std::error_code renameError;
    // Readers of the path see the old file or the complete new one, since the rename puts the
    // finished file in place in one step.
    if (written) std::filesystem::rename(temporarySibling(path), path, renameError);
    const bool saved = written && !renameError;
    std::error_code removeError;
    if (!saved) std::filesystem::remove(temporarySibling(path), removeError);
    return saved;
}

}  // namespace

Image* Image::create() {
    auto* image = new Image();
    image->autorelease();
    return image;
}

RefPtr<Image> Image::createHeld() {
    RefPtr<Image> image(new Image());
    image->release();  // the handle's reference is the only one
    return image;
}

Image* Image::createFromFile(const std::string& path) {
    auto* image = new Image();
    if (!image->initWithImageFile(path)) {
        // Deleted directly, as it has not been handed to the autorelease pool yet.
        delete image;
        return nullptr;
    }
    image->autorelease();
    return image;
}

bool Image::initWithImageFile(const std::string& path) {
    std::optional<std::vector<std::uint8_t>> bytes;
    try {
        bytes = FileUtils::instance().readBytes(path);
    } catch (const std::bad_alloc&) {
        // A file too big for memory is handled like one that cannot be read, so the caller gets
        // false and not an exception.
        bytes.reset();
    }
    // An empty file is reported as unreadable here and does not reach the decoders.
    if (!bytes || bytes->empty()) {
        ENG_REPORT(false, "cannot read picture \"%s\"", path.c_str());
        AssetFailures::instance().record(path);
        return false;
    }
    if (!initWithImageData(bytes->data(), bytes->size())) {
        ENG_REPORT(false, "cannot decode picture \"%s\"", path.c_str());
        AssetFailures::instance().record(path);
        return false;
    }
    return true;
}

bool Image::initWithImageData(const std::uint8_t* data, std::size_t length) {
    if (data == nullptr) return false;
    try {
        // The signature alone chooses the decoder; bytes that match neither fall through to false.
        if (looksLikePng(data, length)) return decodePng(data, length);
        if (looksLikeJpeg(data, length)) return decodeJpeg(data, length);
    } catch (const std::bad_alloc&) {
        log("a picture of %zu bytes needs more memory than there is", length);
    }
    return false;
}

bool Image::initWithRawData(const std::uint8_t* data, std::size_t length, int width, int height,
                            int bitsPerComponent, bool premultiplied) {
    if (data == nullptr || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The length decides the format. For 2x2 pixels, 16 bytes or more are read as RGBA, 12 to 15
    // as RGB, and fewer are refused; bytes beyond the picture are ignored.
    int bytesPerPixel = length >= pixels * 4 ? 4 : 3;
    if (length < pixels * static_cast<std::size_t>(bytesPerPixel)) return false;
    width_ = width;
    height_ = height;
    bytesPerPixel_ = bytesPerPixel;
    // Without an alpha channel there is nothing to be premultiplied by, so the flag is dropped for
    // RGB.
    premultiplied_ = premultiplied && bytesPerPixel == 4;
    pixels_.assign(data, data + pixels * static_cast<std::size_t>(bytesPerPixel));
    return true;
}

// The pointer holds only until the pixel buffer is next resized or replaced. The caller is
// expected to write all the pixels: bytes from an earlier picture are not cleared.
std::uint8_t* Image::allocateRgba(int width, int height, bool premultiplied) {
    width_ = width;
    height_ = height;
    bytesPerPixel_ = 4;
    premultiplied_ = premultiplied;
    pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    return pixels_.data();
}

bool Image::decodePng(const std::uint8_t* data, std::size_t length) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, data, length)) return false;
    // Only the header has been read at this point, so a refused size costs no pixel memory.
    if (!plausibleSize(png.width, png.height)) {
        log("a PNG says it is %ux%u pixels: too large to load", png.width, png.height);
        png_image_free(&png);
        return false;
    }
    // libpng converts palette, grey and RGB pictures to this format as it reads, so every PNG ends
    // up with 4 bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return false;
    }
    width_ = static_cast<int>(png.width);
    height_ = static_cast<int>(png.height);
    bytesPerPixel_ = 4;
    premultiplied_ = false;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const std::uint8_t* data, std::size_t length) {
    jpeg_decompress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.output_message = jpegOutputMessage;
    std::vector<std::uint8_t> pixels;
    // setjmp gives 0 on the first pass. A fatal error in a libjpeg call below comes back here with
    // 1, and the decode ends as a failure.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    jpeg_read_header(&info, TRUE);
    if (!plausibleSize(info.image_width, info.image_height)) {
        log("a JPEG says it is %ux%u pixels: too large to load", info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Must be set between reading the header, which picks a default, and starting the decoder.
    // Grey pictures then also come out with 3 bytes a pixel, as the row size below assumes.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    std::size_t rowBytes = static_cast<std::size_t>(info.output_width) * 3;
    pixels.resize(rowBytes * info.output_height);
    while (info.output_scanline < info.output_height) {
        // jpeg_read_scanlines moves output_scanline on itself, which both picks the next row and
        // ends the loop.
        JSAMPROW row = pixels.data() + rowBytes * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    // Finishing comes before the warning count is checked, so a warning raised while reading the
    // end of the file counts too.
    jpeg_finish_decompress(&info);
    // Corrupt or cut data is only a warning to libjpeg, which fills in grey and goes on.
    if (error.manager.num_warnings > 0) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    width_ = static_cast<int>(info.output_width);
    height_ = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    bytesPerPixel_ = 3;
    premultiplied_ = false;
    pixels_ = std::move(pixels);
    return true;
}

// Converts between RGB and RGBA only. Going to 4 bytes adds an opaque alpha; going to 3 drops the
// alpha and leaves the colour bytes as they are, so pixel 5 moves from offset 20 to offset 15.
std::vector<std::uint8_t> Image::pixelsAs(int bytesPerPixel) const {
    if (bytesPerPixel == bytesPerPixel_) return pixels_;
    std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    std::vector<std::uint8_t> out(count * static_cast<std::size_t>(bytesPerPixel));
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* from = &pixels_[i * static_cast<std::size_t>(bytesPerPixel_)];
        std::uint8_t* to = &out[i * static_cast<std::size_t>(bytesPerPixel)];
        to[0] = from[0], to[1] = from[1], to[2] = from[2];
        if (bytesPerPixel == 4) to[3] = 255;
    }
    return out;
}

bool Image::saveToFile(const std::string& path, bool asRgb) const {
    // Refused before a temporary file is made.
    if (pixels_.empty()) return false;
    bool png = std::filesystem::path(path).extension() == ".png";
    // The format is chosen from the final path, since the temporary name ends in ".part". A
    // picture without alpha is written as RGB even when the caller asks for RGBA.
    bool written = png ? writePng(temporarySibling(path), asRgb || !hasAlpha()) : writeJpeg(temporarySibling(path));
    bool saved = commitTemporary(path, written);
    ENG_REPORT(saved, "cannot save picture \"%s\"", path.c_str());
    return saved;
}

bool Image::writePng(const std::string& path, bool asRgb) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = asRgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels = pixelsAs(asRgb ? 3 : 4);
    // A row stride of 0 tells libpng the rows are packed without gaps, which is how pixelsAs lays
    // them out.
    return png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

bool Image::writeJpeg(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    std::vector<std::uint8_t> pixels = pixelsAs(3);
    jpeg_compress_struct info{};
    JpegError error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    // An error while writing lands here. The file is closed but left half written; commitTemporary
    // removes it when it sees the failure.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::fclose(file);
        return false;
    }
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(width_);
    info.image_height = static_cast<JDIMENSION>(height_);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first, and they would
    // overwrite a quality set earlier.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::size_t rowBytes = static_cast<std::size_t>(width_) * 3;
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = pixels.data() + rowBytes * info.next_scanline;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here and
    // must count as a failed save.
    return std::fclose(file) == 0;
}

// Swaps rows in pairs from the outside in: with 5 rows, 0 and 4, then 1 and 3, while row 2 stays.
// An empty picture swaps nothing.
void Image::flipRows() {
    std::size_t rowBytes = static_cast<std::size_t>(width_) * static_cast<std::size_t>(bytesPerPixel_);
    std::vector<std::uint8_t> spare(rowBytes);
    // Whole rows by memcpy: a full-frame read-back flips on every screenshot and canvas count.
    for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
        std::uint8_t* upper = pixels_.data() + rowBytes * static_cast<std::size_t>(top);
        std::uint8_t* lower = pixels_.data() + rowBytes * static_cast<std::size_t>(bottom);
        std::memcpy(spare.data(), upper, rowBytes);
        std::memcpy(upper, lower, rowBytes);
        std::memcpy(lower, spare.data(), rowBytes);
    }
}

}  // namespace eng
