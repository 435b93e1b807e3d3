/*
 * Cuts one box out of a list: a box clear of the hole is copied, any other is replaced by the
 * strips left around the cut.
 */
#include "render/BoxSubtract.h"

namespace eng {

std::vector<PixelBox> subtract(const std::vector<PixelBox>& boxes, const PixelBox& hole) {
    std::vector<PixelBox> out;
    for (const PixelBox& box : boxes) {
        const PixelBox cut = overlap(box, hole);
        if (cut.area() == 0) {
            out.push_back(box);
            continue;
        }
        const int top = box.y + box.height, cutTop = cut.y + cut.height;
        const int right = box.x + box.width, cutRight = cut.x + cut.width;
        // The strips below and above take the full width, the side ones only the cut's rows, so
        // none overlap: {0, 0, 10, 10} less {2, 2, 4, 4} leaves 10x2, 10x4, 2x4 and 4x4.
        const PixelBox pieces[4] = {{box.x, box.y, box.width, cut.y - box.y},
                                    {box.x, cutTop, box.width, top - cutTop},
                                    {box.x, cut.y, cut.x - box.x, cut.height},
                                    {cutRight, cut.y, right - cutRight, cut.height}};
        for (const PixelBox& piece : pieces)
            if (piece.width > 0 && piece.height > 0) out.push_back(piece);
    }
    return out;
}

}  // namespace eng
