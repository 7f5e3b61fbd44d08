#include "surcharge_levels.h"

#include "figure_drawing.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "level_order.h"
#include "model_extent.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace wtn {

namespace {

// How far a level's text may move near its line's end, in half-width cells
// along its line and in text lines under it.
constexpr double kLevelAlongCells = 32.0;
constexpr double kLevelFreeLines = 4.0;
// The R.W.L. text: along its line, and in text lines under it.
constexpr double kRwlAlongCells = 16.0;
constexpr double kRwlFreeLines = 5.0;
// Page units a text moved off its line keeps under the ground line: the
// surcharge blocks are drawn over the ground after the levels.
constexpr double kUnderGround = 4.0;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The lowest point (largest page Y) of the ground profile over the page X
// range [x1, x2]; before its first point and past its last one the ground
// stands at that point's level (the layer lines run on under it to the
// figure's edge).
double lowest_ground(const EarthPressureReport& report, double x1, double x2) {
    const SurchargeFigure& f = report.figures.surcharge;
    const int count = report.figures.profile.count;
    if (count <= 0) return -std::numeric_limits<double>::infinity();
    const FigurePoint first = f.profile[0];
    const FigurePoint last = f.profile[at(count - 1)];
    double lowest = -std::numeric_limits<double>::infinity();
    if (x1 < first.x) lowest = first.y;
    if (x2 > last.x) lowest = std::max<double>(lowest, last.y);
    for (int i = 0; i + 1 < count; ++i) {
        const FigurePoint a = f.profile[at(i)];
        const FigurePoint b = f.profile[at(i + 1)];
        const double left = std::max<double>(x1, std::min(a.x, b.x));
        const double right = std::min<double>(x2, std::max(a.x, b.x));
        if (left > right) continue;
        auto y_at = [&](double x) {
            if (a.x == b.x) return static_cast<double>(std::max(a.y, b.y));
            return a.y + (b.y - a.y) * (x - a.x) / static_cast<double>(b.x - a.x);
        };
        lowest = std::max({lowest, y_at(left), y_at(right)});
    }
    return lowest;
}

// True when a text moved by shift from wanted stands under the ground (or
// did not move): the surcharge blocks and their arrows are drawn over the
// ground after the levels.
bool stays_under_ground(const EarthPressureReport& report, const LabelBox& wanted,
                        const LabelShift& shift) {
    if (shift.dx == 0.0 && shift.dy == 0.0) return true;
    const LabelBox box = shifted(wanted, shift);
    return box.upper >= lowest_ground(report, box.left, box.right) + kUnderGround;
}

// The last resort of a level's text wanted in box on its line: anywhere in
// the band under the ground, tied to its line between the line's ends. None
// when the band holds no clear place.
std::optional<LevelTextPlace> place_under_ground(const EarthPressureReport& report,
                                                 const LabelBox& wanted, const FigureLine& line) {
    return place_level_text_in_band(
        report.kit, wanted, line.y2, std::min(line.x1, line.x2), std::max(line.x1, line.x2),
        [&](const LabelShift& s) { return stays_under_ground(report, wanted, s); });
}

// A level's text at (x, y) on its line: near the line's end where clear,
// else under the ground wherever the figure leaves room.
// Moved off its line, it keeps the order of levels with the texts in order.
LevelTextPlace place_level(const EarthPressureReport& report, double x, double y,
                           const std::string& text, const LabelMoves& moves, const FigureLine& line,
                           double level, const std::vector<PlacedLevelText>& order) {
    const FigureKit& kit = report.kit;
    const LabelBox wanted = text_box(kit, x, y, text);
    const auto legible = [&](const LabelShift& s) {
        return stays_under_ground(report, wanted, s) &&
               keeps_level_order(shifted(wanted, s), level, order);
    };
    const LevelTextPlace place = place_level_text(kit, wanted, y, moves, legible);
    if (kit.ink == nullptr || box_is_clear(*kit.ink, shifted(wanted, place.shift))) return place;
    if (const std::optional<LevelTextPlace> far = place_level_text_in_band(
            kit, wanted, line.y2, std::min(line.x1, line.x2), std::max(line.x1, line.x2), legible);
        far && box_is_clear(*kit.ink, shifted(wanted, far->shift)))
        return *far;
    // No legible place keeps the order: a text out of order still reads,
    // one printed over another does not.
    const LevelTextPlace unordered =
        place_level_text(kit, wanted, y, moves, [&](const LabelShift& s) {
            return stays_under_ground(report, wanted, s);
        });
    if (box_is_clear(*kit.ink, shifted(wanted, unordered.shift))) return unordered;
    return place_under_ground(report, wanted, line).value_or(unordered);
}

} // namespace

void draw_layer_levels(DrawingFile& file, const EarthPressureReport& report,
                       std::vector<PlacedLevelText> order) {
    const FigureKit& kit = report.kit;
    const LoadModel& model = report.model;
    for (int p = 0; p < model.land_count; ++p) {
        const double top = model.land_calc[at(p)].top;
        if (!has_boundary_level(top)) continue;
        if (std::fabs(top - report.input.joken.residual_level) < kSmallestExtent) continue;
        const FigureLine& line = report.figures.surcharge.layers[at(p)];
        sheet_line(file, kit, line);
        const std::string text = level_text(top);
        // A level the ground line runs through goes back along its own line
        // (it ends short of the line's end) or off it, down, with a leader.
        LabelMoves moves =
            label_moves(kit, {-1.0, 0.0}, kLevelAlongCells, {0.0, 1.0}, kLevelFreeLines);
        moves.one_way = true;
        const double x = line.x2 - 2 * kit.text_width - printed_width(kit, text);
        const LevelTextPlace place = place_level(report, x, line.y2, text, moves, line, top, order);
        order.push_back({top, shifted(text_box(kit, x, line.y2, text), place.shift)});
        draw_level_leader(file, kit, place);
        sheet_text(file, kit, x + place.shift.dx, line.y2 + place.shift.dy, text);
    }
}

RwlLabel note_surcharge_rwl_label(const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    const FigureLine& line = report.figures.surcharge.rwl;
    RwlLabel l;
    l.text = format_text("R.W.L. %+1.2lf", report.input.joken.residual_level);
    l.text_x = line.x2 - 2 * kit.text_width - printed_width(kit, l.text);
    l.text_y = line.y2;
    l.mark_x = l.text_x - 1.5 * kit.text_width;
    // Off a layer line or level close above it: along its line, the mark
    // with it, or down off its line with a leader, the mark staying on it.
    note_line(kit, line.x1, line.y1, line.x2, line.y2);
    const LabelBox words = text_box(kit, l.text_x, l.text_y, l.text);
    const WaterLabelPlace place = place_water_label(
        kit, l.mark_x, l.text_x, l.text_y, l.text, kRwlAlongCells, 1.0, kRwlFreeLines,
        [&](const LabelShift& s) { return stays_under_ground(report, words, s); });
    l.text_x = place.text_x;
    l.text_y = place.text_y;
    l.mark_x = place.mark_x;
    l.place = place.text;
    if (kit.ink != nullptr) {
        // Where the line's end and the room under it hold no clear place
        // (layer lines close under and over the water level), the text goes
        // wherever the figure leaves room under the ground, its mark staying
        // on the line.
        FigureInk& ink = *kit.ink;
        ink.boxes.push_back(water_mark_box(l.mark_x, line.y2));
        const LabelBox placed = text_box(kit, l.text_x, l.text_y, l.text);
        if (!box_is_clear(ink, placed)) {
            const LabelBox wanted = text_box(kit, l.text_x, line.y2, l.text);
            if (const std::optional<LevelTextPlace> far =
                    place_under_ground(report, wanted, line)) {
                l.place = *far;
                l.text_y = line.y2 + far->shift.dy;
                l.text_x += far->shift.dx;
            }
        }
        ink.boxes.pop_back();
    }
    note_box(kit, text_box(kit, l.text_x, l.text_y, l.text));
    note_water_mark(kit, l.mark_x, line.y2);
    note_level_leader(kit, l.place);
    return l;
}

} // namespace wtn
