#pragma once

#include <cstdint>
#include <vector>

namespace eng {

// Where a premultiplied RGBA picture shows anything: for each texel row, a few runs of columns
// that hold every texel not fully transparent (all four bytes zero). Sampling outside them reads
// zero, which the usual blends leave the target unchanged by. Gaps narrower than kMinGap are
// kept inside a run, and a row of more than kMaxRuns runs keeps one from its first ink to its last.
class InkRows {
public:
    static constexpr int kMinGap = 32;
    static constexpr int kMaxRuns = 3;

    // A half-open range of texel rows or columns.
    struct Span {
        int begin = 0, end = 0;
        bool empty() const { return begin >= end; }
        constexpr bool operator==(const Span&) const = default;
    };

    InkRows() = default;
    static InkRows of(const std::uint8_t* rgba, int width, int height);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // The rows in `rows` whose ink meets `columns`, first to last.
    Span rowsWithInk(Span rows, Span columns) const;
    // The columns in `columns` that the ink of `rows` may reach, as runs left to right (gaps
    // narrower than kMinGap closed, more than kMaxRuns made one).
    std::vector<Span> columnsWithInk(Span rows, Span columns) const;

private:
    Span clampedRows(Span rows) const;

    int width_ = 0;
    // Row y's runs are runs_[rowStarts_[y]] up to runs_[rowStarts_[y + 1]].
    std::vector<Span> runs_;
    std::vector<std::uint32_t> rowStarts_{0};
};

}  // namespace eng
