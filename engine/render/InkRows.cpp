#include "render/InkRows.h"

#include <algorithm>
#include <cstring>

namespace eng {
namespace {

using Span = InkRows::Span;

// A box must save about this many texels to pay for the draw call it costs.
constexpr long long kBoxCost = 128;
// Rows either side of a band that its pixels' samples may read, rounding included.
constexpr int kReach = 3;

bool inked(const std::uint8_t* texel) {
    std::uint32_t bytes = 0;
    std::memcpy(&bytes, texel, sizeof bytes);
    return bytes != 0;
}

Span meet(Span a, Span b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

// Runs in order, each joined to the last when the gap between them is narrow.
void addRun(std::vector<Span>& runs, std::size_t first, Span run) {
    if (runs.size() > first && run.begin - runs.back().end < InkRows::kMinGap)
        runs.back().end = std::max(runs.back().end, run.end);
    else
        runs.push_back(run);
}

// Too many runs lose their narrowest gaps, which costs the fewest pixels.
void capRuns(std::vector<Span>& runs, std::size_t first, int maxRuns) {
    auto gap = [&runs](std::size_t i) { return runs[i].begin - runs[i - 1].end; };
    while (runs.size() - first > static_cast<std::size_t>(std::max(1, maxRuns))) {
        std::size_t narrowest = first + 1;
        for (std::size_t i = first + 2; i < runs.size(); ++i)
            if (gap(i) < gap(narrowest)) narrowest = i;
        runs[narrowest - 1].end = runs[narrowest].end;
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(narrowest));
    }
}

// Parts of runs in any order as runs left to right.
std::vector<Span> joined(std::vector<Span> parts, int maxRuns) {
    std::sort(parts.begin(), parts.end(), [](Span a, Span b) { return a.begin < b.begin; });
    std::vector<Span> runs;
    for (const Span& part : parts) addRun(runs, 0, part);
    capRuns(runs, 0, maxRuns);
    return runs;
}

// Rows of the same ink, their first and last few rows apart: near a change a band's samples
// reach the ink of its neighbour, and a thin band there keeps that from widening a tall one.
void addGroup(std::vector<Span>& groups, Span rows) {
    if (rows.end - rows.begin <= 2 * kReach) {
        groups.push_back(rows);
        return;
    }
    groups.push_back({rows.begin, rows.begin + kReach});
    groups.push_back({rows.begin + kReach, rows.end - kReach});
    groups.push_back({rows.end - kReach, rows.end});
}

// A band as the choice weighs it: its rows and the runs its pixels may sample.
struct Candidate {
    Span rows;
    std::vector<Span> runs;
};

Candidate together(const Candidate& a, const Candidate& b) {
    std::vector<Span> parts = a.runs;
    parts.insert(parts.end(), b.runs.begin(), b.runs.end());
    return {{a.rows.begin, b.rows.end}, joined(std::move(parts), InkRows::kMaxRuns)};
}

// The runs of `band` that do not go on from a run of the band before it: a box that goes on
// is the same draw call.
int freshRuns(const Candidate* before, const Candidate& band) {
    if (before == nullptr) return static_cast<int>(band.runs.size());
    return static_cast<int>(std::count_if(band.runs.begin(), band.runs.end(), [before](Span run) {
        return std::find(before->runs.begin(), before->runs.end(), run) == before->runs.end();
    }));
}

// What a band adds to the bands: the texels it fills and the draw calls it starts, and the boxes
// it may be drawn through, counted against the bound (one at least: a band drawn at another size
// than the picture's may find ink where the picture's rows have none).
struct Weight {
    long long cost = 0;
    int boxes = 0;
    Weight operator+(const Weight& w) const { return {cost + w.cost, boxes + w.boxes}; }
};

Weight weightOf(const Candidate* before, const Candidate& band) {
    long long width = 0;
    for (const Span& run : band.runs) width += run.end - run.begin;
    const int fresh = freshRuns(before, band);
    return {width * (band.rows.end - band.rows.begin) + kBoxCost * fresh, std::max(1, static_cast<int>(band.runs.size()))};
}

// Joins neighbouring bands, the cheapest join first, while a join costs nothing or the bands
// need more boxes than allowed.
class BandChoice {
public:
    explicit BandChoice(std::vector<Candidate> bands) : bands_(std::move(bands)) {
        for (std::size_t i = 0; i < bands_.size(); ++i) boxes_ += weightOf(at(i - 1), bands_[i]).boxes;
        if (bands_.size() > 1) joins_.resize(bands_.size() - 1);
        for (std::size_t i = 0; i < joins_.size(); ++i) weigh(i);
    }

    std::vector<InkRows::Band> chosen() {
        while (!joins_.empty()) {
            const auto best = std::max_element(joins_.begin(), joins_.end(), [](const Join& a, const Join& b) {
                return a.saved.cost < b.saved.cost;
            });
            if (best->saved.cost < 0 && boxes_ <= InkRows::kMaxBoxes) break;
            join(static_cast<std::size_t>(best - joins_.begin()));
        }
        std::vector<InkRows::Band> out;
        for (const Candidate& band : bands_) out.push_back({band.rows, static_cast<int>(band.runs.size())});
        return out;
    }

private:
    struct Join {
        Candidate band;
        Weight saved;
    };

    // Band i, none past either end (i wraps round below zero).
    const Candidate* at(std::size_t i) const { return i < bands_.size() ? &bands_[i] : nullptr; }

    Weight weightAfter(std::size_t i, const Candidate& band) const {
        return at(i + 1) != nullptr ? weightOf(&band, *at(i + 1)) : Weight{};
    }

    // Joining bands i and i + 1 changes what they add and what the band after them adds.
    void weigh(std::size_t i) {
        Join& j = joins_[i];
        j.band = together(bands_[i], bands_[i + 1]);
        const Weight before = weightOf(at(i - 1), bands_[i]) + weightOf(&bands_[i], bands_[i + 1]) + weightAfter(i + 1, bands_[i + 1]);
        const Weight after = weightOf(at(i - 1), j.band) + weightAfter(i + 1, j.band);
        j.saved = {before.cost - after.cost, before.boxes - after.boxes};
    }

    void join(std::size_t i) {
        boxes_ -= joins_[i].saved.boxes;
        bands_[i] = std::move(joins_[i].band);
        bands_.erase(bands_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        joins_.erase(joins_.begin() + static_cast<std::ptrdiff_t>(i));
        // The joins whose bands or whose bands' neighbours changed.
        for (std::size_t k = i < 2 ? 0 : i - 2; k <= i + 1 && k < joins_.size(); ++k) weigh(k);
    }

    std::vector<Candidate> bands_;
    std::vector<Join> joins_;
    int boxes_ = 0;
};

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
        ink.endRow(first);
    }
    ink.chooseBands();
    return ink;
}

InkRows InkRows::ofRuns(int width, const std::vector<std::vector<Span>>& rows) {
    InkRows ink;
    ink.width_ = width;
    for (const std::vector<Span>& row : rows) {
        const std::size_t first = ink.runs_.size();
        for (const Span& run : row) addRun(ink.runs_, first, run);
        ink.endRow(first);
    }
    ink.chooseBands();
    return ink;
}

void InkRows::endRow(std::size_t first) {
    capRuns(runs_, first, kMaxRuns);
    rowStarts_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool InkRows::sameRuns(int a, int b) const {
    const auto at = [this](int y) { return runs_.begin() + static_cast<std::ptrdiff_t>(rowStarts_[static_cast<std::size_t>(y)]); };
    return std::equal(at(a), at(a + 1), at(b), at(b + 1));
}

void InkRows::chooseBands() {
    std::vector<Span> groups;
    for (int y = 0, begin = 0; y < height(); ++y)
        if (y + 1 == height() || !sameRuns(y, y + 1)) {
            addGroup(groups, {begin, y + 1});
            begin = y + 1;
        }
    std::vector<Candidate> bands;
    for (const Span& rows : groups)
        bands.push_back({rows, columnsWithInk({rows.begin - kReach, rows.end + kReach}, {0, width_})});
    bands_ = BandChoice(std::move(bands)).chosen();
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

std::vector<InkRows::Span> InkRows::columnsWithInk(Span rows, Span columns, int maxRuns) const {
    Span range = clampedRows(rows);
    std::vector<Span> parts;
    if (range.empty()) return parts;
    for (std::uint32_t r = rowStarts_[static_cast<std::size_t>(range.begin)];
         r < rowStarts_[static_cast<std::size_t>(range.end)]; ++r) {
        const Span part = meet(runs_[r], columns);
        if (!part.empty()) parts.push_back(part);
    }
    return joined(std::move(parts), maxRuns);
}

}  // namespace eng
