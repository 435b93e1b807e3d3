#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Where a premultiplied RGBA picture shows anything: for each texel row, the columns from its first
// to its last texel that is not fully transparent (all four bytes zero). Sampling outside these
// reads zero, which the usual blends leave the target unchanged by.
class InkRows {
public:
    // A half-open range of texel rows or columns.
    struct Span {
        int begin = 0, end = 0;
        bool empty() const { return begin >= end; }
    };

    InkRows() = default;
    static InkRows of(const std::uint8_t* rgba, int width, int height);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rows_.size()); }
    // The rows in `rows` whose ink meets `columns`, first to last.
    Span rowsWithInk(Span rows, Span columns) const;
    // The columns in `columns` that the ink of `rows` may reach: the union of their row ranges.
    Span columnsWithInk(Span rows, Span columns) const;

private:
    Span clampedRows(Span rows) const;

    int width_ = 0;
    std::vector<Span> rows_;
};

}  // namespace eng
