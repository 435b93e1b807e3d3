/*
 * Keeps a stack of open clip levels and the boxes each one's mark surely set. Calls follow the
 * queue: begin(), mark() as needed, showContent(), then end(). Content shown outside a mark turns
 * its boxes into holes, and refresh() gathers the holes of all open levels into one numbered set.
 */
#include "render/ClipMarks.h"

#include <algorithm>

#include "render/BoxUnion.h"

namespace eng {

void ClipMarks::begin(float threshold, const PixelBox& whole) {
    Level level;
    level.threshold = threshold;
    level.passesAll = whole.area() > 0;
    if (level.passesAll) level.marked.push_back(whole);
    levels_.push_back(std::move(level));
}

void ClipMarks::mark(const std::vector<PixelBox>& boxes) {
    if (levels_.empty()) return;
    std::vector<PixelBox>& marked = levels_.back().marked;
    marked.insert(marked.end(), boxes.begin(), boxes.end());
}

void ClipMarks::showContent(bool inverted) {
    if (levels_.empty()) return;
    Level& level = levels_.back();
    // Inverted content shows outside the mark, so even a mark over the whole target no longer
    // passes everywhere.
    level.passesAll = level.passesAll && !inverted;
    if (inverted) {
        level.holes = largestWithin(level.marked, kMaxJoined);
        // The joined boxes are few and may leave parts of the union out, so the single marks
        // follow them.
        level.holes.insert(level.holes.end(), level.marked.begin(), level.marked.end());
    }
    refresh();
}

void ClipMarks::end() {
    if (levels_.empty()) return;
    levels_.pop_back();
    refresh();
}

void ClipMarks::forget() {
    for (Level& level : levels_) {
        level.marked.clear();
        level.holes.clear();
    }
    refresh();
}

bool ClipMarks::passesAll() const {
    return std::all_of(levels_.begin(), levels_.end(), [](const Level& level) { return level.passesAll; });
}

// The stencil test of content checks every open level's bit: a hole of any level is one for all
// the content drawn inside it, nested levels' included.
void ClipMarks::refresh() {
    std::vector<PixelBox> holes;
    for (const Level& level : levels_) holes.insert(holes.end(), level.holes.begin(), level.holes.end());
    if (holes.empty()) {
        current_ = 0;
        return;
    }
    // Sets are appended and not changed afterwards, so an index handed out earlier still finds its
    // holes.
    holeSets_.push_back(std::move(holes));
    current_ = holeSets_.size() - 1;
}

}  // namespace eng
