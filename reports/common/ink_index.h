// An index of a figure's ink by the cells of a coarse grid, so that the
// test whether a box stands clear looks only at the lines, texts and marks
// that meet the cells about the box: a place far from any ink costs a few
// cell look-ups instead of a pass over the whole figure. Every item is
// listed in each cell it meets, so the items the index leaves out of a test
// are those the plain test would find clear anyway: it gives the same
// answers as box_is_clear on the whole ink.
//
// The index grows as a figure's texts are placed: ink added after it was
// built goes into per-cell lists beside the built ones, and a checkpoint
// taken before a trial placement lets the trial be undone by dropping what
// was added since, without copying the figure's ink.
#pragma once

#include "figure_placement.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace wtn {

class InkIndex {
  public:
    // The ink as it stands (a copy of its frame and text gap; its lines,
    // texts and reserved room indexed), in cells of about cell page units.
    InkIndex(const FigureInk& ink, double cell);

    // Ink added as the figure's texts are placed: a line, a text's or mark's
    // box, room kept clear, a leader's stroke (a line that later leaders may
    // not cross). Added ink beyond the grid goes to its edge cells.
    void add_line(const InkLine& line);
    void add_box(const LabelBox& box);
    void add_reserved(const LabelBox& box);
    void add_leader(const InkLine& stroke);

    // What the index holds at a moment, to undo what was added after it.
    struct Checkpoint {
        std::size_t lines = 0;
        std::size_t boxes = 0;
        std::size_t reserved = 0;
        std::size_t leaders = 0;
        std::size_t added = 0;
    };
    Checkpoint checkpoint() const;
    // Drops every item added since the checkpoint (taken on this index,
    // nothing undone since).
    void undo_to(const Checkpoint& mark);

    // The boxes of the ink's texts and marks.
    const std::vector<LabelBox>& boxes() const { return boxes_; }

    // The same answer as box_is_clear(ink, box) on the ink indexed.
    bool box_is_clear(const LabelBox& box) const;

    // The same answer as beside_other_level on the ink indexed, for the
    // reach of the figure's texts.
    bool beside_other_level(const LabelBox& box, double own_y, const BesideReach& reach) const;

    // True when test holds for a text or mark box of the ink that meets
    // region (a box may be asked more than once; boxes far from the region
    // may not be asked at all).
    template <typename Test> bool any_box_near(const LabelBox& region, Test test) const {
        return any_near(region, Kind::box, [&](std::size_t at) { return test(boxes_[at]); });
    }

    // The same for the lines of the ink that meet region.
    template <typename Test> bool any_line_near(const LabelBox& region, Test test) const {
        return any_near(region, Kind::line, [&](std::size_t at) { return test(lines_[at]); });
    }

    // True when test holds for a text or mark box of the ink that comes
    // within margin of the line: only the cells along the line's course are
    // looked at, so a long sloping stroke costs the ink beside it, not the
    // ink of the box it spans, and a box wholly beyond the line's extent
    // grown by margin is not asked (a box may be asked more than once).
    template <typename Test>
    bool any_box_along(const InkLine& line, double margin, Test test) const {
        const AlongReach reach = along_reach(line, margin);
        if (unindexed_ || !finite(reach.extent) || cells_.empty())
            return any_box_near(reach.extent, test);
        auto asked = [&](const Entry& e) { return reach.meets(e.extent) && test(boxes_[e.at]); };
        return along_course(line, reach.extent, margin, [&](long c, long row_from, long row_to) {
            // The boxes of the column's cells in one run, then those added.
            for (const Entry& e :
                 box_columns_.run(column_cell(c, row_from), column_cell(c, row_to)))
                if (asked(e)) return true;
            if (added_boxes_.empty() || added_boxes_in_col_[static_cast<std::size_t>(c)] == 0)
                return false;
            for (long r = row_from; r <= row_to; ++r)
                for (const Entry& e : added_boxes_[column_cell(c, r)])
                    if (asked(e)) return true;
            return false;
        });
    }

    // The same for the lines of the ink (leaders among them) that come
    // within margin of the line: those listed in the cells along its course
    // (a line is listed along its own course, so every line that crosses
    // it is met; a line may be asked more than once).
    template <typename Test>
    bool any_line_along(const InkLine& line, double margin, Test test) const {
        const AlongReach reach = along_reach(line, margin);
        if (unindexed_ || !finite(reach.extent) || cells_.empty())
            return any_line_near(reach.extent, test);
        auto asked = [&](const Entry& e) {
            return e.kind == Kind::line && reach.meets(e.extent) && test(lines_[e.at]);
        };
        return along_course(line, reach.extent, margin, [&](long c, long row_from, long row_to) {
            for (long r = row_from; r <= row_to; ++r) {
                const auto cell = static_cast<std::size_t>(r * cols_ + c);
                for (const Entry& e : cells_.run(cell, cell))
                    if (asked(e)) return true;
                if (added_.empty() || added_in_row_[static_cast<std::size_t>(r)] == 0) continue;
                for (const Entry& e : added_[cell])
                    if (asked(e)) return true;
            }
            return false;
        });
    }

    // The ink's frame and text gap, without its lines, texts and marks.
    const FigureInk& frame_only() const { return frame_only_; }

    // The leaders and underlines of the ink's tied texts (not indexed: a
    // figure has few).
    const std::vector<InkLine>& leaders() const { return leaders_; }

  private:
    // Items listed by cell, gathered while the index is built and then laid
    // out one cell after another in one array: one allocation for the whole
    // grid instead of one for each cell.
    template <typename Item> class CellLists {
      public:
        void add(std::size_t cell, Item item) { pending_.push_back({cell, item}); }
        void finish(std::size_t cells) {
            start_.assign(cells + 1, 0);
            for (const auto& p : pending_)
                ++start_[p.first + 1];
            for (std::size_t c = 0; c < cells; ++c)
                start_[c + 1] += start_[c];
            items_.resize(pending_.size());
            std::vector<std::size_t> next(start_.begin(), start_.end() - 1);
            for (const auto& p : pending_)
                items_[next[p.first]++] = p.second;
            pending_.clear();
            pending_.shrink_to_fit();
        }
        bool empty() const { return start_.empty(); }
        // The items of the cells first to last, which follow one another
        // (the cells of one row), in one run.
        std::span<const Item> run(std::size_t first, std::size_t last) const {
            return {items_.data() + start_[first], items_.data() + start_[last + 1]};
        }

      private:
        std::vector<std::pair<std::size_t, Item>> pending_;
        std::vector<std::size_t> start_;
        std::vector<Item> items_;
    };

    // The extent of a line grown by margin, and the reach beyond it, by the
    // slack against rounding, that an item's bounds must meet to come
    // within margin of the line: an item beyond it is passed by on its
    // bounds alone.
    struct AlongReach {
        LabelBox extent;
        double left;
        double right;
        double upper;
        double lower;
        template <typename Bounds> bool meets(const Bounds& e) const {
            return !(e.right < left || e.left > right || e.lower < upper || e.upper > lower);
        }
    };
    static AlongReach along_reach(const InkLine& line, double margin) {
        const LabelBox extent{
            std::min(line.a.x, line.b.x) - margin, std::max(line.a.x, line.b.x) + margin,
            std::max(line.a.y, line.b.y) + margin, std::min(line.a.y, line.b.y) - margin};
        return {extent, extent.left - kAlongSlack, extent.right + kAlongSlack,
                extent.upper - kAlongSlack, extent.lower + kAlongSlack};
    }

    // True when visit(c, row_from, row_to) holds for a column of cells
    // along the line's course, with the rows there that its heights over
    // the column widened by margin meet (extent: the line's, so widened).
    template <typename Visit>
    bool along_course(const InkLine& line, const LabelBox& extent, double margin,
                      Visit visit) const {
        const long col_from = first_looked_at(extent.left - 1.0, origin_x_, cols_);
        const long col_to = last_looked_at(extent.right + 1.0, origin_x_, cols_);
        const double dx = line.b.x - line.a.x;
        const double x_lo = std::min(line.a.x, line.b.x);
        const double x_hi = std::max(line.a.x, line.b.x);
        const double slope = dx != 0.0 ? (line.b.y - line.a.y) / dx : 0.0;
        for (long c = col_from; c <= col_to; ++c) {
            double upper = extent.upper;
            double lower = extent.lower;
            if (dx != 0.0) {
                // The line's heights over the column widened by margin.
                // The edge columns hold the ink beyond the grid too.
                const double x0 =
                    c == 0 ? x_lo
                           : std::clamp(origin_x_ + static_cast<double>(c) * cell_ - margin, x_lo,
                                        x_hi);
                const double x1 =
                    c == cols_ - 1
                        ? x_hi
                        : std::clamp(origin_x_ + static_cast<double>(c + 1) * cell_ + margin, x_lo,
                                     x_hi);
                const double y0 = line.a.y + (x0 - line.a.x) * slope;
                const double y1 = line.a.y + (x1 - line.a.x) * slope;
                upper = std::min(y0, y1) - margin;
                lower = std::max(y0, y1) + margin;
            }
            if (visit(c, first_looked_at(upper - 1.0, origin_y_, rows_),
                      last_looked_at(lower + 1.0, origin_y_, rows_)))
                return true;
        }
        return false;
    }

    enum class Kind : unsigned char { line, box, reserved };
    // Page units the quick reject of a box along a line reaches beyond the
    // line's extent grown by the margin, against rounding.
    static constexpr double kAlongSlack = 1.0;
    // The bounds of an item (a line's ends, a box's sides, least first; a
    // box upside down reaches every height): the clear test passes by an
    // item beyond the reach of the box tested on these alone.
    struct Extent {
        double left;
        double right;
        double upper;
        double lower;
    };
    struct Entry {
        Kind kind;
        std::size_t at;
        Extent extent;
    };
    struct CellRange {
        long col_from;
        long col_to;
        long row_from;
        long row_to;
    };

    template <typename Test> bool any_near(const LabelBox& region, Kind kind, Test test) const {
        const std::size_t count = kind == Kind::box ? boxes_.size() : lines_.size();
        if (unindexed_ || !finite(region)) {
            for (std::size_t at = 0; at < count; ++at)
                if (test(at)) return true;
            return false;
        }
        if (cells_.empty()) return false;
        const CellRange range = cells_of(
            std::min(region.left, region.right) - 1.0, std::max(region.left, region.right) + 1.0,
            std::min(region.upper, region.lower) - 1.0, std::max(region.upper, region.lower) + 1.0);
        return any_in_range(range, [&](const Entry& e) { return e.kind == kind && test(e.at); });
    }
    // True when test holds for an entry of the cells of range, built or
    // added: row by row, the built entries of a row's cells in one run (an
    // item listed in several of them may be asked more than once).
    template <typename Test> bool any_in_range(const CellRange& range, Test test) const {
        for (long r = range.row_from; r <= range.row_to; ++r) {
            const auto first = static_cast<std::size_t>(r * cols_ + range.col_from);
            const auto last = static_cast<std::size_t>(r * cols_ + range.col_to);
            for (const Entry& e : cells_.run(first, last))
                if (test(e)) return true;
            if (added_.empty() || added_in_row_[static_cast<std::size_t>(r)] == 0) continue;
            for (std::size_t cell = first; cell <= last; ++cell)
                for (const Entry& e : added_[cell])
                    if (test(e)) return true;
        }
        return false;
    }
    // The cell of the boxes' lists by column: a column's cells follow one
    // another, so that the cells a stroke passes in a column are one run.
    std::size_t column_cell(long c, long r) const {
        return static_cast<std::size_t>(c * rows_ + r);
    }
    static Extent extent_of(const InkLine& line);
    static Extent extent_of(const LabelBox& box);
    void add_entry(const CellRange& range, Entry entry);
    void add_level(const CellRange& range, std::size_t at);
    void grow_lists();
    static bool finite(const LabelBox& box);
    void list(const CellRange& range, Entry entry);
    void list_levels(const CellRange& range, std::size_t at);
    void list_line(std::size_t at);
    std::vector<CellRange> line_course(const InkLine& line) const;
    // The cells that the closed region meets, cut to the grid: ink and
    // places beyond the grid belong to its edge cells.
    CellRange cells_of(double left, double right, double upper, double lower) const {
        return {std::clamp(col(left), 0L, cols_ - 1), std::clamp(col(right), 0L, cols_ - 1),
                std::clamp(row(upper), 0L, rows_ - 1), std::clamp(row(lower), 0L, rows_ - 1)};
    }
    // The cell's number along one side, held to one before and one after
    // the grid (the edge cells hold what lies beyond): the floor of the
    // cells from the origin, taken once it is known to lie in that span.
    long cell_number(double at, double origin, long count) const {
        const double n = (at - origin) / cell_;
        if (!(n >= -1.0)) return -1;
        if (n >= static_cast<double>(count)) return count;
        long whole = static_cast<long>(n);
        if (static_cast<double>(whole) > n) --whole;
        return whole;
    }
    // The first and the last cell along one side that a test looks at for
    // a region from at: the cell's number as cell_number finds it, cut to
    // the grid, found by a product with the cells' inverse size instead of
    // a quotient and widened by kLookWiden of a cell against its rounding,
    // so that a test looks at every cell the region's ink is listed in (and
    // at most at one cell more each way, whose items the test passes by).
    long first_looked_at(double at, double origin, long count) const {
        return looked_at((at - origin) * inverse_cell_ - kLookWiden, count);
    }
    long last_looked_at(double at, double origin, long count) const {
        return looked_at((at - origin) * inverse_cell_ + kLookWiden, count);
    }
    static long looked_at(double n, long count) {
        if (!(n >= 0.0)) return 0;
        if (n >= static_cast<double>(count)) return count - 1;
        return static_cast<long>(n);
    }
    CellRange cells_looked_at(double left, double right, double upper, double lower) const {
        return {first_looked_at(left, origin_x_, cols_), last_looked_at(right, origin_x_, cols_),
                first_looked_at(upper, origin_y_, rows_), last_looked_at(lower, origin_y_, rows_)};
    }
    static constexpr double kLookWiden = 1.0e-6;
    long col(double x) const { return cell_number(x, origin_x_, cols_); }
    long row(double y) const { return cell_number(y, origin_y_, rows_); }

    // The frame alone, as the plain test takes it: a box beyond the frame's
    // bounds (computed once here, not for every place tested) or struck by
    // one of its sides is not clear.
    bool clear_of_frame(const LabelBox& box) const;

    FigureInk frame_only_;
    LabelBox frame_box_;
    // The frame's sides that reach into the room a box inside the frame,
    // its text gap kept, may take (the others cannot strike such a box).
    std::vector<InkLine> inner_sides_;
    std::vector<InkLine> lines_;
    std::vector<LabelBox> boxes_;
    std::vector<LabelBox> reserved_;
    std::vector<InkLine> leaders_;
    double origin_x_ = 0.0;
    double origin_y_ = 0.0;
    double cell_ = 1.0;
    double inverse_cell_ = 1.0;
    long cols_ = 0;
    long rows_ = 0;
    CellLists<Entry> cells_;
    // The boxes alone again, their cells laid out column after column.
    CellLists<Entry> box_columns_;
    bool unindexed_ = false;
    // The level lines alone, each in every cell its extent meets.
    CellLists<std::size_t> level_cells_;
    // Ink added after the index was built, by cell (none until some is
    // added), and the cells each addition went into, in order, for undo.
    std::vector<std::vector<Entry>> added_;
    std::vector<std::vector<std::size_t>> added_levels_;
    // How many added entries (levels among them) each row's cells hold.
    std::vector<std::size_t> added_in_row_;
    // The boxes added, by cell column after column, and how many each
    // column's cells hold.
    std::vector<std::vector<Entry>> added_boxes_;
    std::vector<std::size_t> added_boxes_in_col_;
    // An addition's cell and list.
    enum class List : unsigned char { entries, levels, box_columns };
    struct Added {
        std::size_t cell;
        List list;
    };
    std::vector<Added> added_log_;
};

} // namespace wtn
