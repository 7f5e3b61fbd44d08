// An index of a figure's ink by the cells of a coarse grid, so that the
// test whether a box stands clear looks only at the lines, texts and marks
// that meet the cells about the box: a place far from any ink costs a few
// cell look-ups instead of a pass over the whole figure. Every item is
// listed in each cell it meets, so the items the index leaves out of a test
// are those the plain test would find clear anyway: it gives the same
// answers as box_is_clear on the whole ink.
#pragma once

#include "figure_placement.h"

#include <cstddef>
#include <vector>

namespace wtn {

class InkIndex {
  public:
    // The ink as it stands (a copy of its frame and text gap; its lines,
    // texts and reserved room indexed), in cells of about cell page units.
    InkIndex(const FigureInk& ink, double cell);

    // The same answer as box_is_clear(ink, box) on the ink indexed.
    bool box_is_clear(const LabelBox& box) const;

    // The same answer as beside_other_level on the ink indexed, for the
    // reach of the figure's texts.
    bool beside_other_level(const LabelBox& box, double own_y, const BesideReach& reach) const;

  private:
    enum class Kind : unsigned char { line, box, reserved };
    struct Entry {
        Kind kind;
        std::size_t at;
    };
    struct CellRange {
        long col_from;
        long col_to;
        long row_from;
        long row_to;
    };

    void list(const CellRange& range, Entry entry);
    void list_levels(const CellRange& range, std::size_t at);
    void list_line(std::size_t at);
    CellRange cells_of(double left, double right, double upper, double lower) const;
    long cell_number(double at, double origin, long count) const;
    long col(double x) const;
    long row(double y) const;

    FigureInk frame_only_;
    std::vector<InkLine> lines_;
    std::vector<LabelBox> boxes_;
    std::vector<LabelBox> reserved_;
    double origin_x_ = 0.0;
    double origin_y_ = 0.0;
    double cell_ = 1.0;
    long cols_ = 0;
    long rows_ = 0;
    std::vector<std::vector<Entry>> cells_;
    bool unindexed_ = false;
    // The level lines alone, each in every cell its extent meets.
    std::vector<std::vector<std::size_t>> level_cells_;
};

} // namespace wtn
