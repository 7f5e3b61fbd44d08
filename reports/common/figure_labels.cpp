#include "figure_labels.h"

#include "figure_drawing.h"
#include "figure_placement.h"
#include "tied_labels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace wtn {

namespace {

// A text standing on no line keeps this part of the text blank between it
// and a mark or another text above, under or beside it.
constexpr double kMarkBlankShare = 0.3;
// A level line this many text heights under a text's foot at most, its ends
// within this many text heights of the text's, reads as its underline.
constexpr double kUnderlineDepthShare = 0.75;
constexpr double kUnderlineEndsShare = 1.25;

// Layers with a friction angle below this are cohesive.
constexpr double kSandyFrictionAngle = 0.0001;
// Page depth below the layer top of a label whose layer has no lower line,
// in metres of the figure's scale.
constexpr double kOpenLayerLabelDepth = 2.5;
// How far a value label may move to stay clear: along its underline, in
// half-width cells, and down, in text lines.
constexpr double kValueLabelAlongCells = 40.0;
constexpr double kValueLabelFreeLines = 8.0;
// How far a soil label may move: along its layer, in half-width cells, and
// down within it, in text lines.
constexpr double kSoilLabelAlongCells = 8.0;
constexpr double kSoilLabelFreeLines = 2.0;
// The label's first character stands this part of a full-width cell
// inside its side of the wall.
constexpr double kLeaderInsetCells = 0.25;
// The leader of a value label from its anchor to the underline's near end
// at (x, y): from half a cell beside the anchor to half a cell before the
// underline.
InkLine label_leader(const FigureKit& kit, PagePoint anchor, double x, double y, double width,
                     LabelSide side) {
    const double w = kit.text_width;
    if (side == LabelSide::right) return {{anchor.x + 0.5 * w, anchor.y}, {x - 0.5 * w, y}};
    return {{anchor.x - 0.5 * w, anchor.y}, {x + width + 0.5 * w, y}};
}

// Keeps a value label whose underline starts at (x, y) clear of the
// figure's ink: it moves away from its anchor along its underline, or down
// (the label series run down the figure). Its underline and its leader from
// the anchor may run along or across a line but must not strike through a
// text or mark. The last label box moves with it. Where no place of the band
// leaves its usual leader clear, tied holds the strokes of a straight or
// once-bent leader from the anchor to the label's nearest point instead.
PagePoint clear_value_label(FigureKit& kit, PagePoint anchor, PagePoint at, std::string_view text1,
                            std::string_view text2, int cells, LabelSide side,
                            std::vector<InkLine>& tied) {
    if (kit.ink == nullptr) return at;
    const double h = kit.text_height;
    const double width = label_width(kit, cells);
    LabelBox wanted = text_box(kit, at.x, at.y - 0.25 * h, text1);
    // The underline runs the label's whole width, its blanks too.
    LabelBox underline = underline_box(wanted, at.y);
    underline.left = at.x;
    underline.right = at.x + width;
    if (text1 != text2) {
        const LabelBox second = text_box(kit, at.x, at.y + 1.25 * h, text2);
        wanted = {std::min(wanted.left, second.left), std::max(wanted.right, second.right),
                  second.lower, wanted.upper};
    }
    const FigureInk& ink = *kit.ink;
    auto marks_clear = [&](const LabelShift& shift) {
        const LabelBox strip = shifted(underline, shift);
        const double x = at.x + shift.dx;
        const double y = at.y + shift.dy;
        const InkLine leader = label_leader(kit, anchor, x, y, width, side);
        // The joint from the leader's end to the underline's near end.
        const InkLine joint{leader.b, {side == LabelSide::right ? x : x + width, y}};
        for (const LabelBox& other : ink.boxes)
            if (boxes_overlap(strip, other) || line_strikes_box(leader, other) ||
                line_strikes_box(joint, other))
                return false;
        return true;
    };
    LabelMoves moves = label_moves(kit, {side == LabelSide::right ? 1.0 : -1.0, 0.0},
                                   kValueLabelAlongCells, {0.0, 1.0}, kValueLabelFreeLines);
    moves.one_way = true;
    LabelShift shift = clear_label_shift(ink, wanted, moves, marks_clear);
    if (!box_is_clear(ink, shifted(wanted, shift)) || !marks_clear(shift)) {
        // Nothing clear on along its underline or down (a level close under
        // a caption, a thin strip of texts): the nearest clear place of the
        // figure's band, its leader from the anchor telling what it labels
        // (and, from there, passing no character of the label itself).
        auto own_clear = [&](const LabelShift& s) {
            const InkLine leader = label_leader(kit, anchor, at.x + s.dx, at.y + s.dy, width, side);
            return !line_strikes_box(leader, shifted(wanted, s));
        };
        shift = {};
        bool placed = false;
        for (const LabelShift& s : band_shifts_nearest_first(ink, wanted, moves.step))
            if (box_is_clear(ink, shifted(wanted, s)) && marks_clear(s) && own_clear(s)) {
                shift = s;
                placed = true;
                break;
            }
        if (!placed) {
            LabelBox with_underline = wanted;
            with_underline.left = std::min(wanted.left, underline.left);
            with_underline.right = std::max(wanted.right, underline.right);
            with_underline.lower = std::max(wanted.lower, underline.lower);
            const TiedLabelPlace far = place_tied_label(kit, with_underline, anchor);
            if (far.placed) {
                shift = far.shift;
                tied = far.leader;
            }
        }
    }
    kit.last_label_box = shifted(kit.last_label_box, shift);
    return {at.x + shift.dx, at.y + shift.dy};
}

} // namespace

void draw_model_line(DrawingFile& file, const FigureKit& kit, const int xs[2], const int ys[2]) {
    sheet_line(file, kit, xs[0], ys[0], xs[1], ys[1]);
}

void draw_model_line(DrawingFile& file, const FigureKit& kit, const FigureLine& line) {
    sheet_line(file, kit, line.x1, line.y1, line.x2, line.y2);
}

SoilLabelTexts soil_label_texts(const InputRecord& input, SoilSide side, int layer) {
    const SoilLayerRow& row =
        side == SoilSide::land ? input.land_layers.at(layer) : input.sea_layers.at(layer);
    char first[160];
    char second[160];
    SoilLabelTexts texts;
    if (row.friction_angle >= kSandyFrictionAngle) {
        std::snprintf(first, sizeof first, "γ =%8.3lf,γ'=%8.3lf,φ =%4.1lfﾟ", row.wet_weight,
                      row.submerged_weight, row.friction_angle);
        texts.first = first;
        return texts;
    }
    std::snprintf(first, sizeof first, "γ =%8.3lf,γ'=%8.3lf", row.wet_weight, row.submerged_weight);
    std::snprintf(second, sizeof second, "ｃ =%8.3lf・Ｚ+%8.3lf", row.cohesion_increase,
                  row.cohesion);
    texts.first = first;
    texts.second = second;
    return texts;
}

bool clear_of_ink_about(const FigureKit& kit, const LabelBox& box) {
    if (kit.ink == nullptr) return true;
    const FigureInk& ink = *kit.ink;
    const double blank = line_text_blank(kit);
    if (std::any_of(ink.lines.begin(), ink.lines.end(),
                    [&](const InkLine& line) { return line_near_box(line, box, blank); }))
        return false;
    // The marks noted as boxes (a seabed's hatching, a water mark) and the
    // texts keep the blank off its head and foot as well as its sides.
    const double m = kMarkBlankShare * blank;
    const LabelBox grown{box.left - m, box.right + m, box.lower + m, box.upper - m};
    return std::none_of(ink.boxes.begin(), ink.boxes.end(),
                        [&](const LabelBox& other) { return boxes_overlap(grown, other); });
}

TextBlanks free_text_blanks(const FigureKit& kit) {
    TextBlanks blanks;
    blanks.free_line_blank = line_text_blank(kit);
    blanks.box_blank = kMarkBlankShare * line_text_blank(kit);
    return blanks;
}

std::vector<PlaceCandidate> moved_places(const LabelBox& box, const LabelMoves& moves) {
    // Of two places as many steps off, the one less off its line costs a
    // hair less, and the one forth along it less than the one back.
    constexpr double kOffLineTieBreak = 1e-3;
    constexpr double kBackTieBreak = 1e-4;
    std::vector<PlaceCandidate> places;
    if (moves.step <= 0.0) return {{box, std::nullopt, 0.0, false}};
    const int along_steps = static_cast<int>(moves.along_reach / moves.step + 1e-9);
    const int free_steps = static_cast<int>(moves.free_reach / moves.step + 1e-9);
    for (int f = 0; f <= free_steps; ++f)
        for (int a = moves.one_way ? 0 : -along_steps; a <= along_steps; ++a) {
            const double along = a * moves.step;
            const double off = f * moves.step;
            const LabelShift s{moves.along.x * along + moves.free_side.x * off,
                               moves.along.y * along + moves.free_side.y * off};
            places.push_back(
                {shifted(box, s), std::nullopt,
                 std::fabs(along) + off + kOffLineTieBreak * f + (a < 0 ? kBackTieBreak : 0.0),
                 false});
        }
    return places;
}

// True when a level line runs close under the box's foot about as long as
// the text: the text reads as underlined by it, tied to wherever the line
// leads.
bool reads_underlined(const FigureKit& kit, const LabelBox& box) {
    if (kit.ink == nullptr) return false;
    const double depth = kUnderlineDepthShare * kit.text_height;
    const double reach = kUnderlineEndsShare * kit.text_height;
    return std::any_of(kit.ink->lines.begin(), kit.ink->lines.end(), [&](const InkLine& l) {
        if (l.a.y != l.b.y || l.a.y < box.lower || l.a.y > box.lower + depth) return false;
        return std::fabs(std::min(l.a.x, l.b.x) - box.left) <= reach &&
               std::fabs(std::max(l.a.x, l.b.x) - box.right) <= reach;
    });
}

PlacedSoilLabel place_soil_label(const FigureKit& kit, const InputRecord& input, SoilSide side,
                                 int layer, const SoilLabelPlace& place) {
    const SoilLabelTexts texts = soil_label_texts(input, side, layer);
    const bool sandy = texts.second.empty();
    const int x_left = std::min(place.x_top, place.x_bottom);
    const double text_x = side == SoilSide::land ? x_left + 2.5 * kit.text_width
                                                 : static_cast<double>(x_left + 5 * kit.text_width);
    const double centre_y = place.has_lower_line
                                ? (place.y_top + place.y_bottom) * 0.5
                                : place.y_top + kOpenLayerLabelDepth * kit.page_scale;
    // A sandy layer's one line stands half a text height below the layer's
    // middle; a cohesive layer's two lines stand about it.
    const double first_y = centre_y + (sandy ? 0.5 : -0.25) * kit.text_height;
    const double second_y = centre_y + 1.25 * kit.text_height;
    PlacedSoilLabel placed_label;
    placed_label.first = texts.first;
    placed_label.second = texts.second;
    placed_label.x = text_x;
    placed_label.first_y = first_y;
    placed_label.second_y = second_y;
    if (kit.ink == nullptr) return placed_label;
    // Clear of the lines and marks about it (a water mark at the level of
    // the label): along its layer, or down within it; where nothing there is
    // clear (a water level just above the layer's bottom), up within it. A
    // label with no clear place in its layer is left to the caller, which
    // numbers the layer instead.
    LabelBox box = soil_label_box(kit, placed_label);
    // The texts print at whole page units, truncated: up to a unit higher
    // and further left than placed.
    box.upper -= 1.0;
    box.left -= 1.0;
    const double layer_top = std::min(place.y_top, place.y_bottom);
    const double layer_bottom = std::max(place.y_top, place.y_bottom);
    auto within_layer = [&](const LabelShift& s) {
        const LabelBox b = shifted(box, s);
        const double start = b.left - kLeaderInsetCells * kit.text_width;
        return start >= place.x_from && start <= place.x_to && b.upper >= layer_top - 1.0 &&
               (!place.has_lower_line || b.lower <= layer_bottom + 1.0) &&
               clear_of_ink_about(kit, b) && !reads_underlined(kit, b);
    };
    auto placed = [&](const LabelShift& s) {
        return box_is_clear(*kit.ink, shifted(box, s)) && within_layer(s);
    };
    LabelShift shift;
    for (const double side_y : {1.0, -1.0}) {
        shift = clear_label_shift(
            *kit.ink, box,
            label_moves(kit, {1.0, 0.0}, kSoilLabelAlongCells, {0.0, side_y}, kSoilLabelFreeLines),
            within_layer);
        if (placed(shift)) break;
    }
    if (!placed(shift)) {
        placed_label.off_its_layer = true;
        placed_label.clear = false;
        return placed_label;
    }
    placed_label.x += shift.dx;
    placed_label.first_y += shift.dy;
    placed_label.second_y += shift.dy;
    note_box(kit, soil_label_box(kit, placed_label));
    return placed_label;
}

LabelBox soil_label_box(const FigureKit& kit, const PlacedSoilLabel& label) {
    LabelBox box = text_box(kit, label.x, label.first_y, label.first);
    if (!label.second.empty()) {
        box.right = std::max(box.right, text_box(kit, label.x, 0, label.second).right);
        box.lower = label.second_y;
    }
    return box;
}

void draw_placed_soil_label(DrawingFile& file, const FigureKit& kit, const PlacedSoilLabel& label) {
    sheet_text(file, kit, label.x, label.first_y, label.first);
    if (!label.second.empty()) sheet_text(file, kit, label.x, label.second_y, label.second);
}

void draw_soil_label(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                     SoilSide side, int layer, const SoilLabelPlace& place) {
    draw_placed_soil_label(file, kit, place_soil_label(kit, input, side, layer, place));
}

bool soil_label_fits(const FigureKit& kit, const InputRecord& input, SoilSide side, int layer,
                     const SoilLabelPlace& place) {
    if (!place.has_lower_line) return true;
    const SoilLayerRow& row =
        side == SoilSide::land ? input.land_layers.at(layer) : input.sea_layers.at(layer);
    const bool sandy = row.friction_angle >= kSandyFrictionAngle;
    // One text line, or two lines 1.5 apart, with room over and under.
    const double needed = (sandy ? 1.5 : 3.0) * kit.text_height;
    return std::abs(place.y_bottom - place.y_top) >= needed;
}

PagePoint avoid_label_overlap(FigureKit& kit, double x, double y, int cells, bool two_lines) {
    const double width = label_width(kit, cells);
    const double h = kit.text_height;
    const LabelBox last = kit.last_label_box;
    const double left = x;
    const double right = x + width;
    const double upper = y - 1.5 * h;
    const bool overlap_x =
        (left >= last.left && left <= last.right) || (right >= last.left && right <= last.right);
    // Only the upper edge is tested: a label wholly above the last one also
    // counts as overlapping, and moves down below it.
    const bool overlap_y = upper <= last.lower;
    PagePoint out{x, y};
    if (overlap_x && overlap_y) out.y = y + (last.lower - upper);
    kit.last_label_box = {out.x, out.x + width, two_lines ? out.y + 1.5 * h : out.y,
                          out.y - 1.5 * h};
    return out;
}

void draw_label_leader(DrawingFile& file, const FigureKit& kit, int anchor_x, int anchor_y,
                       double x, double y, int cells, LabelSide side) {
    const double width = label_width(kit, cells);
    const InkLine leader = label_leader(
        kit, {static_cast<double>(anchor_x), static_cast<double>(anchor_y)}, x, y, width, side);
    if (side == LabelSide::right) {
        sheet_line(file, kit, x, y, x + width, y);
        sheet_line(file, kit, leader.a.x, leader.a.y, leader.b.x, leader.b.y);
        sheet_line(file, kit, leader.b.x, y, x, y);
        return;
    }
    sheet_line(file, kit, x + width, y, x, y);
    sheet_line(file, kit, leader.a.x, leader.a.y, leader.b.x, leader.b.y);
    sheet_line(file, kit, leader.b.x, y, x + width, y);
}

int place_value_label(DrawingFile& file, FigureKit& kit, std::string_view text1,
                      std::string_view text2, int anchor_x, int anchor_y, int pos_x, int pos_y,
                      int cells, LabelSide side) {
    double x = pos_x;
    double y = pos_y;
    if (pos_x == anchor_x && pos_y == anchor_y) {
        x = side == LabelSide::right
                ? anchor_x + 1.5 * kit.text_width
                : anchor_x - 1.5 * kit.text_width - cells * kit.text_width * 0.5;
        y = anchor_y;
    }
    const bool two_lines = text1 != text2;
    std::vector<InkLine> tied;
    const PagePoint at = clear_value_label(
        kit, {static_cast<double>(anchor_x), static_cast<double>(anchor_y)},
        avoid_label_overlap(kit, x, y, cells, two_lines), text1, text2, cells, side, tied);
    sheet_text(file, kit, at.x, at.y - 0.25 * kit.text_height, text1);
    if (tied.empty()) {
        draw_label_leader(file, kit, anchor_x, anchor_y, at.x, at.y, cells, side);
    } else {
        sheet_line(file, kit, at.x, at.y, at.x + label_width(kit, cells), at.y);
        draw_tied_leader(file, kit, TiedLabelPlace{{}, true, tied});
    }
    if (two_lines) sheet_text(file, kit, at.x, at.y + 1.25 * kit.text_height, text2);
    return 0;
}

} // namespace wtn
