// Pictures from bytes: PNG, JPEG or anything else decodes or is refused, within the size caps.
#include "FuzzTarget.h"
#include "base/AutoreleasePool.h"
#include "render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    eng::Image::create()->initWithImageData(data, size);
    eng::AutoreleasePool::instance().drain();
    return 0;
}
