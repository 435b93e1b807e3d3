#pragma once

#include <cstddef>
#include <vector>

#include "render/InkBoxes.h"

namespace eng {

// What the clip levels opened in a queue surely let through, read off the queue before it runs:
// a level marked whole and shown inside passes everywhere, and content shown outside a mark is
// drawn nowhere the mark surely set its bit.
class ClipMarks {
public:
    // Boxes across what a mark's quads surely set, at most, that content shown outside it leaves
    // out: many marks side by side leave a few large boxes out where each alone leaves out little.
    static constexpr std::size_t kMaxJoined = 4;

    // A level opens; `whole`, when not empty, is the target its mark set all over.
    void begin(float threshold, const PixelBox& whole);
    // The open level's mark surely set `boxes` too.
    void mark(const std::vector<PixelBox>& boxes);
    // The open level's mark is done: its content shows inside it or, inverted, outside.
    void showContent(bool inverted);
    void end();
    // Something changed bits the queue does not tell of (a clear, a command of its own, another
    // target): nothing is surely marked any more.
    void forget();

    // While a level is open: its alpha threshold and what its mark surely set so far.
    float threshold() const { return levels_.back().threshold; }
    const std::vector<PixelBox>& marked() const { return levels_.back().marked; }
    // Every open level's test passes all over the target.
    bool passesAll() const;
    // Where content drawn now is surely not drawn, as an index that stays valid while the queue is
    // read; 0 is nowhere.
    std::size_t holes() const { return current_; }
    const std::vector<PixelBox>& holes(std::size_t index) const { return holeSets_[index]; }

private:
    struct Level {
        float threshold = 1;
        bool passesAll = false;
        std::vector<PixelBox> marked;
        std::vector<PixelBox> holes;
    };
    void refresh();

    std::vector<Level> levels_;
    std::vector<std::vector<PixelBox>> holeSets_ = {{}};
    std::size_t current_ = 0;
};

}  // namespace eng
