#include "render/InkRows.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

bool inked(const std::uint8_t* texel) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, texel, sizeof bytes);
    return bytes != 0;
}

InkRows::Span meet(InkRows::Span a, InkRows::Span b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

// Runs in order, each joined to the last when the gap between them is narrow; too many become one.
void addRun(std::vector<InkRows::Span>& runs, std::size_t first, InkRows::Span run) {
    if (runs.size() > first && run.begin - runs.back().end < InkRows::kMinGap)
        runs.back().end = std::max(runs.back().end, run.end);
    else
        runs.push_back(run);
}

void capRuns(std::vector<InkRows::Span>& runs, std::size_t first) {
    if (runs.size() - first <= static_cast<std::size_t>(InkRows::kMaxRuns)) return;
    const InkRows::Span all{runs[first].begin, runs.back().end};
    runs.resize(first);
    runs.push_back(all);
}

}  // namespace

InkRows InkRows::of(const std::uint8_t* rgba, int width, int height) {
    InkRows ink;
    ink.width_ = width;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        const std::size_t first = ink.runs_.size();
        for (int x = 0; x < width;) {
            if (!inked(row + static_cast<std::size_t>(x) * 4)) {
                ++x;
                continue;
            }
            const int begin = x;
            while (x < width && inked(row + static_cast<std::size_t>(x) * 4)) ++x;
            addRun(ink.runs_, first, {begin, x});
        }
        capRuns(ink.runs_, first);
        ink.rowStarts_.push_back(static_cast<std::uint32_t>(ink.runs_.size()));
    }
    return ink;
}

InkRows::Span InkRows::clampedRows(Span rows) const { return meet(rows, {0, height()}); }

InkRows::Span InkRows::rowsWithInk(Span rows, Span columns) const {
    Span range = clampedRows(rows);
    Span found{range.end, range.begin};
    for (int y = range.begin; y < range.end; ++y) {
        for (std::uint32_t r = rowStarts_[static_cast<std::size_t>(y)]; r < rowStarts_[static_cast<std::size_t>(y) + 1]; ++r) {
            if (meet(runs_[r], columns).empty()) continue;
            found.begin = std::min(found.begin, y);
            found.end = y + 1;
            break;
        }
    }
    return found;
}

std::vector<InkRows::Span> InkRows::columnsWithInk(Span rows, Span columns) const {
    Span range = clampedRows(rows);
    std::vector<Span> parts;
    if (range.empty()) return parts;
    for (std::uint32_t r = rowStarts_[static_cast<std::size_t>(range.begin)];
         r < rowStarts_[static_cast<std::size_t>(range.end)]; ++r) {
        const Span part = meet(runs_[r], columns);
        if (!part.empty()) parts.push_back(part);
    }
    std::sort(parts.begin(), parts.end(), [](Span a, Span b) { return a.begin < b.begin; });
    std::vector<Span> merged;
    for (const Span& part : parts) addRun(merged, 0, part);
    capRuns(merged, 0);
    return merged;
}

}  // namespace eng
