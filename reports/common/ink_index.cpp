#include "ink_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wtn {

namespace {

// The grid holds at most this many cells a side: a figure of wide extent
// gets coarser cells instead of an unbounded grid.
constexpr double kMaxCellsPerSide = 256.0;
// Page units a line's cells reach beyond the line's own course through a
// column of cells, so that rounding in the course computed never leaves out
// a cell the line passes through.
constexpr double kLineCourseSlack = 1.0;
// Page units the clear test's quick reject of an item reaches beyond the
// farthest the exact tests look (a line's blank or the text gap beside the
// box), so that rounding never rejects an item those tests would find.
constexpr double kRejectSlack = 1.0;

} // namespace

InkIndex::Extent InkIndex::extent_of(const InkLine& line) {
    return {std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x),
            std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y)};
}

InkIndex::Extent InkIndex::extent_of(const LabelBox& box) {
    // A box upside down still runs together with a text beside it on its
    // line: it is given every height.
    if (!(box.upper <= box.lower))
        return {std::min(box.left, box.right), std::max(box.left, box.right),
                -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    return {std::min(box.left, box.right), std::max(box.left, box.right), box.upper, box.lower};
}

bool InkIndex::finite(const LabelBox& box) {
    return std::isfinite(box.left) && std::isfinite(box.right) && std::isfinite(box.upper) &&
           std::isfinite(box.lower);
}

InkIndex::InkIndex(const FigureInk& ink, double cell)
    : lines_(ink.lines), boxes_(ink.boxes), reserved_(ink.reserved), leaders_(ink.leaders) {
    frame_only_.frame = ink.frame;
    frame_only_.text_gap = ink.text_gap;
    frame_only_.line_blank = ink.line_blank;
    frame_box_ = frame_bounds(frame_only_);
    {
        // A box that passes the frame's bounds stands its text gap inside
        // them; a side wholly beyond that (a unit more, against rounding)
        // cannot meet it. A frame without area bounds nothing.
        const LabelBox& f = frame_box_;
        const bool bounds = f.right > f.left && f.lower > f.upper;
        const double in = ink.text_gap - kRejectSlack;
        for (const InkLine& side : frame_only_.frame) {
            const Extent x = extent_of(side);
            if (bounds && (x.right < f.left + in || x.left > f.right - in ||
                           x.lower < f.upper + in || x.upper > f.lower - in))
                continue;
            inner_sides_.push_back(side);
        }
    }
    double left = 0.0;
    double right = 0.0;
    double upper = 0.0;
    double lower = 0.0;
    bool any = false;
    auto extend = [&](double l, double r, double u, double d) {
        if (!std::isfinite(l) || !std::isfinite(r) || !std::isfinite(u) || !std::isfinite(d))
            unindexed_ = true;
        if (!any) {
            left = l;
            right = r;
            upper = u;
            lower = d;
            any = true;
            return;
        }
        left = std::min(left, l);
        right = std::max(right, r);
        upper = std::min(upper, u);
        lower = std::max(lower, d);
    };
    for (const InkLine& line : lines_)
        extend(std::min(line.a.x, line.b.x), std::max(line.a.x, line.b.x),
               std::min(line.a.y, line.b.y), std::max(line.a.y, line.b.y));
    for (const std::vector<LabelBox>* list : {&boxes_, &reserved_})
        for (const LabelBox& box : *list)
            extend(std::min(box.left, box.right), std::max(box.left, box.right),
                   std::min(box.upper, box.lower), std::max(box.upper, box.lower));
    if (!any) return;
    // Ink at no finite place (a figure whose input gave it no extent) is
    // left unindexed and judged by the plain tests.
    if (unindexed_ || !std::isfinite(right - left) || !std::isfinite(lower - upper)) {
        unindexed_ = true;
        return;
    }
    // The grid covers the ink within the figure's frame: ink beyond it
    // (a ground line running on past the frame) is listed in the edge cells,
    // which every test of a place beyond the grid looks at too, so a far
    // line costs no grid of its own.
    const LabelBox& frame = frame_box_;
    if (frame.right > frame.left && frame.lower > frame.upper) {
        left = std::clamp(left, frame.left - cell, frame.right + cell);
        right = std::clamp(right, left, frame.right + cell);
        upper = std::clamp(upper, frame.upper - cell, frame.lower + cell);
        lower = std::clamp(lower, upper, frame.lower + cell);
    }
    const double extent = std::max(right - left, lower - upper);
    cell_ = std::max({cell, extent / kMaxCellsPerSide, 1.0});
    inverse_cell_ = 1.0 / cell_;
    origin_x_ = left;
    origin_y_ = upper;
    cols_ = static_cast<long>(std::floor((right - left) / cell_)) + 1;
    rows_ = static_cast<long>(std::floor((lower - upper) / cell_)) + 1;
    for (std::size_t k = 0; k < lines_.size(); ++k) {
        list_line(k);
        const InkLine& l = lines_[k];
        if (is_level_line(l))
            list_levels(cells_of(std::min(l.a.x, l.b.x), std::max(l.a.x, l.b.x),
                                 std::min(l.a.y, l.b.y), std::max(l.a.y, l.b.y)),
                        k);
    }
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const LabelBox& b = boxes_[k];
        list(cells_of(std::min(b.left, b.right), std::max(b.left, b.right),
                      std::min(b.upper, b.lower), std::max(b.upper, b.lower)),
             {Kind::box, k, extent_of(b)});
    }
    for (std::size_t k = 0; k < reserved_.size(); ++k) {
        const LabelBox& b = reserved_[k];
        list(cells_of(std::min(b.left, b.right), std::max(b.left, b.right),
                      std::min(b.upper, b.lower), std::max(b.upper, b.lower)),
             {Kind::reserved, k, extent_of(b)});
    }
    cells_.finish(static_cast<std::size_t>(cols_ * rows_));
    box_columns_.finish(static_cast<std::size_t>(cols_ * rows_));
    level_cells_.finish(static_cast<std::size_t>(cols_ * rows_));
}

void InkIndex::list(const CellRange& range, Entry entry) {
    for (long c = range.col_from; c <= range.col_to; ++c)
        for (long r = range.row_from; r <= range.row_to; ++r) {
            cells_.add(static_cast<std::size_t>(r * cols_ + c), entry);
            if (entry.kind == Kind::box) box_columns_.add(column_cell(c, r), entry);
        }
}

void InkIndex::list_levels(const CellRange& range, std::size_t at) {
    for (long c = range.col_from; c <= range.col_to; ++c)
        for (long r = range.row_from; r <= range.row_to; ++r)
            level_cells_.add(static_cast<std::size_t>(r * cols_ + c), at);
}

// A line is listed in the cells of its course alone (a long sloping ground
// line would otherwise fill the cells of its whole extent): in each column
// of cells it crosses, the rows between its heights at the column's sides.
std::vector<InkIndex::CellRange> InkIndex::line_course(const InkLine& line) const {
    std::vector<CellRange> course;
    const double x_lo = std::min(line.a.x, line.b.x);
    const double x_hi = std::max(line.a.x, line.b.x);
    const double y_lo = std::min(line.a.y, line.b.y);
    const double y_hi = std::max(line.a.y, line.b.y);
    const double dx = line.b.x - line.a.x;
    // A line wholly beyond the grid is listed in its edge column.
    const long first = std::clamp(col(x_lo), 0L, cols_ - 1);
    const long last = std::clamp(col(x_hi), 0L, cols_ - 1);
    for (long c = first; c <= last; ++c) {
        double upper = y_lo;
        double lower = y_hi;
        if (dx != 0.0) {
            // The edge columns hold the line's course beyond the grid too.
            const double from =
                c == 0 ? x_lo : std::max(x_lo, origin_x_ + static_cast<double>(c) * cell_);
            const double to = c == cols_ - 1
                                  ? x_hi
                                  : std::min(x_hi, origin_x_ + static_cast<double>(c + 1) * cell_);
            const double slope = (line.b.y - line.a.y) / dx;
            const double y_from = line.a.y + (from - line.a.x) * slope;
            const double y_to = line.a.y + (to - line.a.x) * slope;
            upper = std::max(y_lo, std::min(y_from, y_to) - kLineCourseSlack);
            lower = std::min(y_hi, std::max(y_from, y_to) + kLineCourseSlack);
        }
        CellRange range = cells_of(x_lo, x_hi, upper, lower);
        range.col_from = range.col_to = c;
        course.push_back(range);
    }
    return course;
}

void InkIndex::list_line(std::size_t at) {
    for (const CellRange& range : line_course(lines_[at]))
        list(range, {Kind::line, at, extent_of(lines_[at])});
}

bool InkIndex::clear_of_frame(const LabelBox& box) const {
    const double gap = frame_only_.text_gap;
    const LabelBox with_blank{box.left - gap, box.right + gap, box.lower + gap, box.upper - gap};
    const LabelBox& f = frame_box_;
    // A frame without area bounds nothing.
    if (f.right > f.left && f.lower > f.upper &&
        !(with_blank.left >= f.left && with_blank.right <= f.right && with_blank.upper >= f.upper &&
          with_blank.lower <= f.lower))
        return false;
    for (const InkLine& side : inner_sides_)
        if (line_strikes_box(side, box)) return false;
    return true;
}

bool InkIndex::box_is_clear(const LabelBox& box) const {
    // The frame's sides and band are few: tested as the plain test does.
    if (!clear_of_frame(box)) return false;
    if (unindexed_ || !finite(box)) {
        FigureInk whole = frame_only_;
        whole.lines = lines_;
        whole.boxes = boxes_;
        whole.reserved = reserved_;
        return wtn::box_is_clear(whole, box);
    }
    if (cells_.empty()) return true;
    // A line or a reserved room meets the box to strike it (a line beside
    // it within the line blank); a text runs together with it only within
    // the text gap across.
    const double gap = std::max({frame_only_.text_gap, frame_only_.line_blank, 0.0}) + 1.0;
    const CellRange range =
        cells_looked_at(std::min(box.left, box.right) - gap, std::max(box.left, box.right) + gap,
                        std::min(box.upper, box.lower) - 1.0, std::max(box.upper, box.lower) + 1.0);
    // An item beyond the farthest each test looks from the box (a line
    // within its blank beside it, a text within the gap on its line, room
    // over it) is passed by on its bounds alone; a box upside down pairs
    // with texts at any height.
    const double line_reach = std::max(frame_only_.line_blank, 0.0) + kRejectSlack;
    const double text_reach = std::max(frame_only_.text_gap, 0.0) + kRejectSlack;
    const bool upright = box.upper <= box.lower;
    auto beyond = [&](const Extent& x, double beside, bool any_height) {
        return x.right < box.left - beside || x.left > box.right + beside ||
               (!any_height &&
                (x.lower < box.upper - kRejectSlack || x.upper > box.lower + kRejectSlack));
    };
    auto meets = [&](const Entry& e) {
        switch (e.kind) {
        case Kind::line:
            return !beyond(e.extent, line_reach, false) &&
                   line_touches_box(lines_[e.at], box, frame_only_.line_blank);
        case Kind::box:
            return !beyond(e.extent, text_reach, !upright) &&
                   boxes_run_together(box, boxes_[e.at], frame_only_.text_gap);
        case Kind::reserved:
            return !beyond(e.extent, kRejectSlack, false) && boxes_overlap(box, reserved_[e.at]);
        }
        return false;
    };
    return !any_in_range(range, meets);
}

bool InkIndex::beside_other_level(const LabelBox& box, double own_y,
                                  const BesideReach& reach) const {
    const LabelBox grown{box.left, box.right, box.lower + reach.up_down, box.upper - reach.up_down};
    if (unindexed_ || !finite(box)) {
        for (const InkLine& line : lines_)
            if (level_line_beside(line, box, own_y, reach)) return true;
        for (const LabelBox& other : boxes_)
            if (boxes_overlap(grown, other)) return true;
        return false;
    }
    if (cells_.empty()) return false;
    // A level's line beside the box has its middle within reach above or
    // below the box and its extent within reach across: its extent meets
    // that region, as does a text that pairs with the box.
    const CellRange range = cells_of(std::min(box.left, box.right) - reach.across - 1.0,
                                     std::max(box.left, box.right) + reach.across + 1.0,
                                     std::min(box.upper, box.lower) - reach.up_down - 1.0,
                                     std::max(box.upper, box.lower) + reach.up_down + 1.0);
    for (long r = range.row_from; r <= range.row_to; ++r) {
        const auto first = static_cast<std::size_t>(r * cols_ + range.col_from);
        const auto last = static_cast<std::size_t>(r * cols_ + range.col_to);
        for (const std::size_t at : level_cells_.run(first, last))
            if (level_line_beside(lines_[at], box, own_y, reach)) return true;
        if (added_.empty() || added_in_row_[static_cast<std::size_t>(r)] == 0) continue;
        for (std::size_t cell = first; cell <= last; ++cell)
            for (const std::size_t at : added_levels_[cell])
                if (level_line_beside(lines_[at], box, own_y, reach)) return true;
    }
    return any_in_range(range, [&](const Entry& e) {
        return e.kind == Kind::box && boxes_overlap(grown, boxes_[e.at]);
    });
}

void InkIndex::grow_lists() {
    if (!added_.empty()) return;
    const auto cells = static_cast<std::size_t>(cols_ * rows_);
    added_.resize(cells);
    added_levels_.resize(cells);
    added_in_row_.assign(static_cast<std::size_t>(rows_), 0);
    added_boxes_.resize(cells);
    added_boxes_in_col_.assign(static_cast<std::size_t>(cols_), 0);
}

void InkIndex::add_entry(const CellRange& range, Entry entry) {
    for (long c = range.col_from; c <= range.col_to; ++c)
        for (long r = range.row_from; r <= range.row_to; ++r) {
            const auto cell = static_cast<std::size_t>(r * cols_ + c);
            added_[cell].push_back(entry);
            ++added_in_row_[static_cast<std::size_t>(r)];
            added_log_.push_back({cell, List::entries});
            if (entry.kind == Kind::box) {
                added_boxes_[column_cell(c, r)].push_back(entry);
                ++added_boxes_in_col_[static_cast<std::size_t>(c)];
                added_log_.push_back({column_cell(c, r), List::box_columns});
            }
        }
}

void InkIndex::add_level(const CellRange& range, std::size_t at) {
    for (long c = range.col_from; c <= range.col_to; ++c)
        for (long r = range.row_from; r <= range.row_to; ++r) {
            const auto cell = static_cast<std::size_t>(r * cols_ + c);
            added_levels_[cell].push_back(at);
            ++added_in_row_[static_cast<std::size_t>(r)];
            added_log_.push_back({cell, List::levels});
        }
}

// Ink added to an index with no grid (built on no ink and no band, or on
// ink at no finite place) is judged by the plain tests, as such ink is.
void InkIndex::add_line(const InkLine& line) {
    lines_.push_back(line);
    const InkLine& l = lines_.back();
    if (!unindexed_ && (cells_.empty() || !finite({l.a.x, l.b.x, l.a.y, l.b.y}))) unindexed_ = true;
    if (unindexed_) return;
    grow_lists();
    const std::size_t at = lines_.size() - 1;
    for (const CellRange& range : line_course(l))
        add_entry(range, {Kind::line, at, extent_of(l)});
    const double x_lo = std::min(l.a.x, l.b.x);
    const double x_hi = std::max(l.a.x, l.b.x);
    const double y_lo = std::min(l.a.y, l.b.y);
    const double y_hi = std::max(l.a.y, l.b.y);
    if (is_level_line(l)) add_level(cells_of(x_lo, x_hi, y_lo, y_hi), at);
}

void InkIndex::add_box(const LabelBox& box) {
    boxes_.push_back(box);
    if (!unindexed_ && (cells_.empty() || !finite(box))) unindexed_ = true;
    if (unindexed_) return;
    grow_lists();
    add_entry(cells_of(std::min(box.left, box.right), std::max(box.left, box.right),
                       std::min(box.upper, box.lower), std::max(box.upper, box.lower)),
              {Kind::box, boxes_.size() - 1, extent_of(box)});
}

void InkIndex::add_reserved(const LabelBox& box) {
    reserved_.push_back(box);
    if (!unindexed_ && (cells_.empty() || !finite(box))) unindexed_ = true;
    if (unindexed_) return;
    grow_lists();
    add_entry(cells_of(std::min(box.left, box.right), std::max(box.left, box.right),
                       std::min(box.upper, box.lower), std::max(box.upper, box.lower)),
              {Kind::reserved, reserved_.size() - 1, extent_of(box)});
}

void InkIndex::add_leader(const InkLine& stroke) {
    leaders_.push_back(stroke);
    add_line(stroke);
}

InkIndex::Checkpoint InkIndex::checkpoint() const {
    return {lines_.size(), boxes_.size(), reserved_.size(), leaders_.size(), added_log_.size()};
}

void InkIndex::undo_to(const Checkpoint& mark) {
    // Entries were pushed onto their cells in the order logged: popping in
    // the reverse order takes each from the back of its cell.
    while (added_log_.size() > mark.added) {
        const Added a = added_log_.back();
        added_log_.pop_back();
        switch (a.list) {
        case List::entries:
            --added_in_row_[a.cell / static_cast<std::size_t>(cols_)];
            added_[a.cell].pop_back();
            break;
        case List::levels:
            --added_in_row_[a.cell / static_cast<std::size_t>(cols_)];
            added_levels_[a.cell].pop_back();
            break;
        case List::box_columns:
            --added_boxes_in_col_[a.cell / static_cast<std::size_t>(rows_)];
            added_boxes_[a.cell].pop_back();
            break;
        }
    }
    lines_.resize(mark.lines);
    boxes_.resize(mark.boxes);
    reserved_.resize(mark.reserved);
    leaders_.resize(mark.leaders);
}

} // namespace wtn
