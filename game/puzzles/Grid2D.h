#pragma once

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

// A cell of a board: column x, row y.
struct GridCell {
    int x = 0;
    int y = 0;
    friend bool operator==(GridCell, GridCell) = default;
    friend auto operator<=>(GridCell, GridCell) = default;
};

// A board of width x height cells, stored row by row: fuse boards, lamp grids, tile locks,
// cabinet blocks.  Reads outside the board are refused by Contains, never wrapped.
//
//     Grid2D<int> tiles(4, 4, kinds);                    // the chest lock's tiles, row by row
//     tiles.Swap({0, 0}, {3, 2});                        // two tapped tiles change places
//     if (tiles == correct) OnComplete();
//     Grid2D<int> gears(3, 2, ids);
//     gears.SlideIntoHole({1, 0}, HOLE);                 // a gear beside the hole moves in
template <class T> class Grid2D {
public:
    Grid2D(int width, int height, T fill = {})
        : width_(std::max(width, 0)), height_(std::max(height, 0)),
          cells_(static_cast<size_t>(width_ * height_), fill) {}
    // Row by row; a list of the wrong length is cut or padded with T{}.
    Grid2D(int width, int height, std::vector<T> rows) : Grid2D(width, height) {
        rows.resize(cells_.size());
        cells_ = std::move(rows);
    }

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<T>& cells() const { return cells_; }

    bool Contains(GridCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
    int IndexOf(GridCell c) const { return c.y * width_ + c.x; }
    GridCell CellAt(int index) const { return {index % width_, index / width_}; }
    T& operator[](GridCell c) { return cells_[static_cast<size_t>(IndexOf(c))]; }
    const T& operator[](GridCell c) const { return cells_[static_cast<size_t>(IndexOf(c))]; }

    // The orthogonal neighbours on the board, in the order left, right, down (y - 1), up; none
    // for a cell off the board.
    std::vector<GridCell> Neighbours(GridCell c) const {
        std::vector<GridCell> out;
        if (!Contains(c))
            return out;
        for (GridCell n :
             std::array<GridCell, 4>{{{c.x - 1, c.y}, {c.x + 1, c.y}, {c.x, c.y - 1}, {c.x, c.y + 1}}})
            if (Contains(n))
                out.push_back(n);
        return out;
    }
    static bool Adjacent(GridCell a, GridCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1; }

    std::optional<GridCell> Find(const T& value) const {
        auto it = std::find(cells_.begin(), cells_.end(), value);
        if (it == cells_.end())
            return std::nullopt;
        return CellAt(static_cast<int>(it - cells_.begin()));
    }

    // Two cells change contents; false (and nothing changes) if either is off the board.
    bool Swap(GridCell a, GridCell b) {
        if (!Contains(a) || !Contains(b))
            return false;
        std::swap((*this)[a], (*this)[b]);
        return true;
    }
    // The value at from moves into the neighbouring cell that holds hole, and the hole takes its
    // place.  Returns the cell it moved to, or nothing when no neighbour is the hole.
    std::optional<GridCell> SlideIntoHole(GridCell from, const T& hole) {
        if (!Contains(from) || (*this)[from] == hole)
            return std::nullopt;
        for (GridCell n : Neighbours(from))
            if ((*this)[n] == hole) {
                Swap(from, n);
                return n;
            }
        return std::nullopt;
    }

    friend bool operator==(const Grid2D&, const Grid2D&) = default;

private:
    int width_;
    int height_;
    std::vector<T> cells_;
};
