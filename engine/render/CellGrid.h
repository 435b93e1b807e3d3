#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

// Cells set or not on a grid whose column and row edges rise in any unit (texel cells, pixels):
// the largest box of set cells, measured by its edges, found row by row with a stack of rising bars.
class CellGrid {
public:
    // Cells [c0, c1) x [r0, r1).
    struct Cells {
        std::size_t c0 = 0, r0 = 0, c1 = 0, r1 = 0;
        bool empty() const { return c0 >= c1 || r0 >= r1; }
    };

    // Every cell unset.
    CellGrid(std::vector<int> xs, std::vector<int> ys);

    std::size_t columns() const { return xs_.empty() ? 0 : xs_.size() - 1; }
    std::size_t rows() const { return ys_.empty() ? 0 : ys_.size() - 1; }
    const std::vector<int>& xs() const { return xs_; }
    const std::vector<int>& ys() const { return ys_; }
    void set(std::size_t column, std::size_t row, bool value) { set_[row * columns() + column] = value; }
    void set(const Cells& cells, bool value);
    bool at(std::size_t column, std::size_t row) const { return set_[row * columns() + column] != 0; }

    long long area(const Cells& cells) const;
    // Empty when no cell is set; of equal ones, the first found.
    Cells largest() const;

private:
    std::vector<int> xs_, ys_;
    std::vector<std::uint8_t> set_;
};

}  // namespace eng
