#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Where a premultiplied RGBA picture shows anything: for each texel row, a few runs of columns
// that hold every texel not fully transparent (all four bytes zero). Sampling outside them reads
// zero, which the usual blends leave the target unchanged by. Gaps narrower than kMinGap are
// kept inside a run, and a row of more than kMaxRuns runs has its narrowest gaps closed.
//
// The rows are also cut into bands, at the rows where the ink changes, each drawn through one box a
// run: few enough bands that a picture needs at most kMaxBoxes boxes, each box saving enough
// to pay for the draw call it costs.
class InkRows {
public:
    static constexpr int kMinGap = 32;
    static constexpr int kMaxRuns = 8;
    // Each box is a draw call of its own, which the software rasteriser takes about as long over
    // as filling a hundred-odd pixels: this many stay well under the pixels a cut must save to be
    // made at all, and within the boxes the renderer lets a later opaque picture cut a quad into.
    // A band without ink counts as one.
    static constexpr int kMaxBoxes = 16;

    // A half-open range of texel rows or columns.
    struct Span {
        int begin = 0, end = 0;
        bool empty() const { return begin >= end; }
        constexpr bool operator==(const Span&) const = default;
    };

    // Rows drawn together, through at most `boxes` runs of columns (its own rows' ink and the ink
    // that samples a few rows either side of it may reach).
    struct Band {
        Span rows;
        int boxes = 0;
    };

    InkRows() = default;
    static InkRows of(const std::uint8_t* rgba, int width, int height);
    // Ink already known as runs of columns, one list a texel row (first row first), each left to
    // right and apart: the runs are joined and capped as a picture's are.
    static InkRows ofRuns(int width, const std::vector<std::vector<Span>>& rows);

    int width() const { return width_; }
    int height() const { return static_cast<int>(rowStarts_.size()) - 1; }
    // Every row once, top to bottom of the texel rows, together at most kMaxBoxes boxes.
    const std::vector<Band>& bands() const { return bands_; }
    // The rows in `rows` whose ink meets `columns`, first to last.
    Span rowsWithInk(Span rows, Span columns) const;
    // The columns in `columns` that the ink of `rows` may reach, as runs left to right (gaps
    // narrower than kMinGap closed, the narrowest closed past `maxRuns`).
    std::vector<Span> columnsWithInk(Span rows, Span columns, int maxRuns = kMaxRuns) const;

private:
    // Caps the runs of the row begun at runs_[first] and closes it.
    void endRow(std::size_t first);
    Span clampedRows(Span rows) const;
    bool sameRuns(int a, int b) const;
    void chooseBands();

    int width_ = 0;
    // Row y's runs are runs_[rowStarts_[y]] up to runs_[rowStarts_[y + 1]].
    std::vector<Span> runs_;
    std::vector<std::uint32_t> rowStarts_{0};
    std::vector<Band> bands_;
};

}  // namespace eng
