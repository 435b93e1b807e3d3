/*
 * Derives one scale and two rectangles from the frame and the design resolution: the viewport in
 * pixels and the part of the scene that stays visible. Both setters finish in recompute(), so the
 * derived values match the inputs set last, and pixelToScene() uses them to undo the mapping.
 */
#include "director/View.h"

#include <algorithm>

#include "base/Log.h"

namespace eng {

void View::setFrameSize(const Size& pixels) {
    frame_ = pixels;
    recompute();
}

void View::setDesignResolution(const Size& design) {
    if (design.width <= 0 || design.height <= 0) {
        ENG_REPORT(false, "View: design resolution %.2fx%.2f has a zero side; kept %.2fx%.2f", design.width,
                   design.height, design_.width, design_.height);
        return;
    }
    design_ = design;
    recompute();
}

void View::recompute() {
    Size frame = frame_;
    if (frame.width <= 0 || frame.height <= 0) {
        ENG_REPORT(false, "View: frame size %.0fx%.0f has a zero side; using the design size", frame.width,
                   frame.height);
        frame = design_;
    }
    // The larger ratio covers the frame: 1024x768 in 1920x1080 gives max(1.875, 1.406) = 1.875, so
    // the area is 1920x1440, the viewport starts at y -180 and 576 of 768 scene units show.
    scale_ = std::max(frame.width / design_.width, frame.height / design_.height);
    float w = design_.width * scale_, h = design_.height * scale_;
    viewport_ = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
    Size visible(frame.width / scale_, frame.height / scale_);
    visible_ = Rect((design_.width - visible.width) / 2, (design_.height - visible.height) / 2, visible.width,
                    visible.height);
}

Vec2 View::pixelToScene(const Vec2& pixel) const {
    float frameHeight = frame_.height > 0 ? frame_.height : design_.height * scale_;
    return {(pixel.x - viewport_.origin.x) / scale_, (frameHeight - pixel.y - viewport_.origin.y) / scale_};
}

}  // namespace eng
