#include "level_column.h"

#include <algorithm>
#include <cstddef>

namespace wtn {

namespace {

// A run of texts pushed together: they stand a pitch apart, the block's
// first text at start, which is the mean of the run's shifted wants.
struct Block {
    double sum = 0.0;
    std::size_t count = 0;
    double start() const { return sum / static_cast<double>(count); }
};

} // namespace

LevelColumn stack_level_column(const std::vector<double>& wanted, double pitch, double top,
                               double bottom) {
    LevelColumn column;
    const std::size_t n = wanted.size();
    if (n == 0) return column;
    // Text i at depth z_i + i * pitch: the pitch between neighbours becomes
    // "z never decreases", and the least squared moves is the monotone fit of
    // z to wanted_i - i * pitch, found by pooling adjacent violators.
    std::vector<Block> blocks;
    blocks.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double shifted = wanted[i] - static_cast<double>(i) * pitch;
        blocks.push_back({shifted, 1});
        while (blocks.size() >= 2 && blocks[blocks.size() - 2].start() > blocks.back().start()) {
            Block last = blocks.back();
            blocks.pop_back();
            blocks.back().sum += last.sum;
            blocks.back().count += last.count;
        }
    }
    // One bound for every z: the column's first text no higher than top, its
    // last no deeper than bottom. Clipping the monotone fit to a common bound
    // keeps it the least-moves fit within the bound.
    const double lowest_start = bottom - static_cast<double>(n - 1) * pitch;
    column.fits_band = lowest_start >= top;
    column.depths.reserve(n);
    std::size_t i = 0;
    for (const Block& block : blocks) {
        double z = block.start();
        z = column.fits_band ? std::clamp(z, top, lowest_start) : top;
        for (std::size_t k = 0; k < block.count; ++k, ++i)
            column.depths.push_back(z + static_cast<double>(i) * pitch);
    }
    return column;
}

} // namespace wtn
