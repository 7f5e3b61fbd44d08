#include "wedge_angle_table.h"

#include "degrees_minutes_seconds.h"
#include "figure_drawing.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ink_index.h"
#include "tied_labels.h"

#include <algorithm>
#include <cmath>

namespace wtn {

namespace {

// Bends whose levels stand closer than this many text heights leave no room
// for an angle on each level between the next level's line and its own.
constexpr double kCrowdedLevelLines = 1.5;
// A run of this many crowded bends or more goes into a table: a text on the
// lower level of two has the upper one's line through it, and wherever else
// it stands it reads as another layer's or hangs on a long leader.
constexpr std::size_t kAngleTableMarks = 2;
// From one row to the next, in text heights, and the blanks a row keeps
// over its head and under its foot, where the ζ's tail hangs, and beside
// its ends, in full-width cells (a number beside it on its line would read
// as one with its level or its seconds).
constexpr double kRowPitchLines = 1.5;
constexpr double kRowSideBlankCells = 1.0;
constexpr double kRowHeadBlankLines = 0.15;
constexpr double kRowFootBlankLines = 0.3;
// The table is wanted this many full-width cells past the rightmost mark,
// its middle at the marks' middle level.
constexpr double kTableOffsetCells = 3.0;
// Full-width cells past a row's own blank that the other texts on its line
// keep from it.
constexpr double kRowApartCells = 3.0;

// A level line just under a row, at most this many half-width cells under
// its foot, its ends within the other count of cells of the row's ends,
// reads as the row's underline: the row would name that line (the ground's,
// run from the wall to the figure's side under a table as wide).
constexpr double kUnderlineDepthCells = 1.5;
constexpr double kUnderlineEndCells = 2.5;

// A row's text: the level its bend stands on, padded to the longest of the
// table's, then the angle.
std::vector<std::string> row_texts(const std::vector<WedgeAngleMark>& marks) {
    std::size_t widest = 0;
    for (const WedgeAngleMark& m : marks)
        widest = std::max(widest, level_text(m.level).size());
    std::vector<std::string> texts;
    // The highest bend first: the last of the marks.
    for (auto m = marks.rbegin(); m != marks.rend(); ++m) {
        std::string level = level_text(m->level);
        level.insert(0, widest - level.size(), ' ');
        texts.push_back(level + "  " + failure_angle_text(m->angle));
    }
    return texts;
}

// The rows' boxes with their blanks, the table's top left at (left, top).
std::vector<LabelBox> row_boxes(const FigureKit& kit, const std::vector<std::string>& texts,
                                double left, double top) {
    const double h = kit.text_height;
    std::vector<LabelBox> boxes;
    for (std::size_t r = 0; r < texts.size(); ++r) {
        LabelBox box = text_box(
            kit, left, top + (static_cast<double>(r) + 1.0) * kRowPitchLines * h, texts[r]);
        box.upper -= kRowHeadBlankLines * h;
        box.lower += kRowFootBlankLines * h;
        box.left -= kRowSideBlankCells * kit.text_width;
        box.right += kRowSideBlankCells * kit.text_width;
        boxes.push_back(box);
    }
    return boxes;
}

// True when a level line of the ink runs under the text's box as its
// underline would.
bool reads_as_underlined(const FigureKit& kit, const LabelBox& text) {
    const double cell = label_width(kit, 1);
    for (const InkLine& line : kit.ink->lines) {
        if (line.a.y != line.b.y) continue;
        if (line.a.y < text.lower || line.a.y > text.lower + kUnderlineDepthCells * cell) continue;
        const double low = std::min(line.a.x, line.b.x);
        const double high = std::max(line.a.x, line.b.x);
        if (std::fabs(low - text.left) <= kUnderlineEndCells * cell &&
            std::fabs(high - text.right) <= kUnderlineEndCells * cell)
            return true;
    }
    return false;
}

} // namespace

std::string failure_angle_text(double angle) {
    const DegreesMinutesSeconds d = to_degrees_minutes_seconds(angle);
    return format_text("ζ=%3d°%2d′%2d″", d.degrees, d.minutes, d.seconds);
}

PagePoint angle_arc_middle(const FigureKit& kit, double x, double y, double angle) {
    const double leg = 1.5 * kit.text_width;
    return {x + leg * std::cos(0.5 * angle), y - leg * std::sin(0.5 * angle)};
}

std::vector<bool> crowded_angle_marks(const FigureKit& kit,
                                      const std::vector<WedgeAngleMark>& marks) {
    std::vector<bool> crowded(marks.size(), false);
    const double close = kCrowdedLevelLines * kit.text_height;
    std::size_t from = 0;
    for (std::size_t k = 0; k <= marks.size(); ++k) {
        const bool goes_on =
            k < marks.size() && marks[k].has_level &&
            (k == from || std::fabs(marks[k - 1].level_y - marks[k].level_y) < close);
        if (goes_on) continue;
        if (k - from >= kAngleTableMarks)
            std::fill(crowded.begin() + static_cast<long>(from),
                      crowded.begin() + static_cast<long>(k), true);
        // A bend on no drawn level starts no run; one too far from the last
        // starts the next.
        from = k < marks.size() && marks[k].has_level ? k : k + 1;
    }
    return crowded;
}

namespace {

// True when a row at box (its own blanks included) stands further than
// kRowApartCells from every text on its line: a width or a level beside the
// row reads as one more column of it ("5.8656m +3.35 ζ= 57°13′37″").
bool apart_from_texts(const FigureKit& kit, const InkIndex& index, const LabelBox& box) {
    const double gap = kRowApartCells * kit.text_width;
    const LabelBox region{box.left - gap, box.right + gap, box.lower, box.upper};
    return !index.any_box_near(region, [&](const LabelBox& o) {
        const double shared = std::min(box.lower, o.lower) - std::max(box.upper, o.upper);
        const double lower = std::min(box.lower - box.upper, o.lower - o.upper);
        return shared > 0.5 * lower && o.left < box.right + gap && box.left < o.right + gap;
    });
}

} // namespace

bool on_one_line(const LabelBox& a, const LabelBox& b) {
    const double shared = std::min(a.lower, b.lower) - std::max(a.upper, b.upper);
    const double lower = std::min(a.lower - a.upper, b.lower - b.upper);
    return shared > blanks::kSameLineShare * lower;
}

bool draw_angle_table(DrawingFile& file, const FigureKit& kit,
                      const std::vector<WedgeAngleMark>& marks, AngleTableLines* lines) {
    if (kit.ink == nullptr || marks.empty()) return false;
    const double h = kit.text_height;
    double right = marks.front().point.x;
    double middle = 0.0;
    for (const WedgeAngleMark& m : marks) {
        right = std::max(right, m.point.x);
        middle += m.level_y;
    }
    middle /= static_cast<double>(marks.size());
    const std::vector<std::string> texts = row_texts(marks);
    const double left = right + kTableOffsetCells * kit.text_width;
    const double top = middle - 0.5 * static_cast<double>(texts.size()) * kRowPitchLines * h;
    const std::vector<LabelBox> wanted = row_boxes(kit, texts, left, top);
    LabelBox whole = wanted.front();
    for (const LabelBox& b : wanted)
        whole = {std::min(whole.left, b.left), std::max(whole.right, b.right),
                 std::max(whole.lower, b.lower), std::min(whole.upper, b.upper)};
    const InkIndex index(*kit.ink, kLabelShiftCell);
    for (const LabelShift& s : band_shifts_nearest_first(*kit.ink, whole, 0.25 * h)) {
        // Every row clear of the ink first, the cheaper test, which most
        // places fail; then each apart from the texts on its line.
        const bool clear =
            std::all_of(wanted.begin(), wanted.end(),
                        [&](const LabelBox& b) { return index.box_is_clear(shifted(b, s)); }) &&
            std::all_of(wanted.begin(), wanted.end(), [&](const LabelBox& b) {
                return apart_from_texts(kit, index, shifted(b, s));
            });
        if (!clear) continue;
        auto row_y = [&](std::size_t r) {
            return top + s.dy + (static_cast<double>(r) + 1.0) * kRowPitchLines * h;
        };
        // A row on the line kept for another bend's angle, anywhere along
        // it, reads as giving that level a second angle.
        bool on_kept = false;
        for (std::size_t r = 0; lines != nullptr && r < texts.size() && !on_kept; ++r) {
            const LabelBox row = text_box(kit, left + s.dx, row_y(r), texts[r]);
            on_kept = std::any_of(lines->kept_lines.begin(), lines->kept_lines.end(),
                                  [&](const LabelBox& kept) { return on_one_line(row, kept); });
        }
        if (on_kept) continue;
        bool underlined = false;
        for (std::size_t r = 0; r < texts.size() && !underlined; ++r)
            underlined = reads_as_underlined(kit, text_box(kit, left + s.dx, row_y(r), texts[r]));
        if (underlined) continue;
        for (std::size_t r = 0; r < texts.size(); ++r) {
            sheet_text(file, kit, left + s.dx, row_y(r), texts[r]);
            if (lines != nullptr)
                lines->rows.push_back(text_box(kit, left + s.dx, row_y(r), texts[r]));
        }
        return true;
    }
    return false;
}

std::vector<bool> draw_angle_tables(DrawingFile& file, const FigureKit& kit,
                                    const std::vector<WedgeAngleMark>& marks,
                                    AngleTableLines* lines) {
    std::vector<bool> written(marks.size(), false);
    // A long run of thin layers makes a table taller than any free room
    // beside the wedge: its halves, each beside its own bends, fit sooner.
    auto write = [&](auto& self, std::size_t from, std::size_t to) -> void {
        if (to - from < kAngleTableMarks) return;
        const std::vector<WedgeAngleMark> run(marks.begin() + static_cast<long>(from),
                                              marks.begin() + static_cast<long>(to));
        if (draw_angle_table(file, kit, run, lines)) {
            std::fill(written.begin() + static_cast<long>(from),
                      written.begin() + static_cast<long>(to), true);
            return;
        }
        const std::size_t middle = from + (to - from) / 2;
        self(self, from, middle);
        self(self, middle, to);
    };
    write(write, 0, marks.size());
    return written;
}

} // namespace wtn
