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

}  // namespace

InkRows InkRows::of(const std::uint8_t* rgba, int width, int height) {
    InkRows ink;
    ink.width_ = width;
    ink.rows_.resize(static_cast<std::size_t>(std::max(height, 0)));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
        int first = 0;
        while (first < width && !inked(row + static_cast<std::size_t>(first) * 4)) ++first;
        int last = width;
        while (last > first && !inked(row + static_cast<std::size_t>(last - 1) * 4)) --last;
        ink.rows_[static_cast<std::size_t>(y)] = {first, last};
    }
    return ink;
}

InkRows::Span InkRows::clampedRows(Span rows) const { return meet(rows, {0, height()}); }

InkRows::Span InkRows::rowsWithInk(Span rows, Span columns) const {
    Span range = clampedRows(rows);
    Span found{range.end, range.begin};
    for (int y = range.begin; y < range.end; ++y) {
        if (meet(rows_[static_cast<std::size_t>(y)], columns).empty()) continue;
        found.begin = std::min(found.begin, y);
        found.end = y + 1;
    }
    return found;
}

InkRows::Span InkRows::columnsWithInk(Span rows, Span columns) const {
    Span range = clampedRows(rows);
    Span found{columns.end, columns.begin};
    for (int y = range.begin; y < range.end; ++y) {
        Span part = meet(rows_[static_cast<std::size_t>(y)], columns);
        if (part.empty()) continue;
        found.begin = std::min(found.begin, part.begin);
        found.end = std::max(found.end, part.end);
    }
    return found;
}

}  // namespace eng
