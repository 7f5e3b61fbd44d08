#include "figure_labels.h"

#include "candidate_places.h"
#include "figure_drawing.h"
#include "figure_placement.h"
#include "ink_index.h"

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
// half-width cells, and down, in text lines; and how many of a series'
// labels that came off worst the engine places again first.
constexpr double kValueLabelAlongCells = 40.0;
constexpr double kValueLabelFreeLines = 8.0;
constexpr std::size_t kValueLabelRepairs = 2;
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

// True when every text or mark that shares any part of the box's line
// (their inks, past the edges the boxes leave round them, meet in height)
// keeps the ink's full text blank from it along the line. A layer's
// constants end in a value ("φ =30.0°"): a level half a line lower and
// closer than that reads on as its next entry, though the engine's clear
// test sees the two on lines of their own.
bool apart_from_texts_beside(const FigureInk& ink, const LabelBox& box) {
    const double edge = blanks::kBoxEdgeUnits;
    return std::none_of(ink.boxes.begin(), ink.boxes.end(), [&](const LabelBox& other) {
        const double shared = std::min(box.lower, other.lower) - std::max(box.upper, other.upper);
        if (shared <= 2.0 * edge) return false;
        return box.left + edge < other.right + ink.text_gap &&
               other.left < box.right - edge + ink.text_gap;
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
                                : place.y_top + kOpenLayerLabelDepth * level_page_scale(kit);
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
               clear_of_ink_about(kit, b) && !reads_underlined(kit, b) &&
               apart_from_texts_beside(*kit.ink, b);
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

PagePoint value_label_beside(const FigureKit& kit, PagePoint anchor, std::string_view text,
                             LabelSide side) {
    const double w = kit.text_width;
    if (side == LabelSide::right) return {anchor.x + 1.5 * w, anchor.y};
    return {anchor.x - 1.5 * w - label_cells(text) * w * 0.5, anchor.y};
}

namespace {

// The box of a value label whose underline's near end stands at (x, y): its
// one or two lines down to its underline and the blank under it that its
// text keeps over it, as wide as the underline (a text closer under the
// underline would read as struck by it).
LabelBox value_label_box(const FigureKit& kit, const ValueLabel& label, double x, double y) {
    const double h = kit.text_height;
    LabelBox box = text_box(kit, x, y - 0.25 * h, label.text1);
    if (label.text2 != label.text1) {
        const LabelBox second = text_box(kit, x, y + 1.25 * h, label.text2);
        box = {std::min(box.left, second.left), std::max(box.right, second.right), second.lower,
               box.upper};
    }
    box.left = std::min(box.left, x);
    box.right = std::max(box.right, x + label_width(kit, label_cells(label.text1)));
    box.lower = std::max(box.lower, y + 0.25 * h);
    return box;
}

// The candidates of a value label: moved from where it is wanted along its
// underline away from its point, or down (the series run down the figure),
// each costing its move; each with its leader from beside the point to the
// underline's near end.
std::vector<PlaceCandidate> value_label_places(const FigureKit& kit, const ValueLabel& label) {
    const LabelBox wanted = value_label_box(kit, label, label.wanted.x, label.wanted.y);
    LabelMoves moves = label_moves(kit, {label.side == LabelSide::right ? 1.0 : -1.0, 0.0},
                                   kValueLabelAlongCells, {0.0, 1.0}, kValueLabelFreeLines);
    moves.one_way = true;
    return moved_places(wanted, moves);
}

// The last resort of a value label that no move clears: the places of the
// figure's band nearest to where it is wanted, each costing more than any
// move.
std::vector<PlaceCandidate> value_label_band_places(const FigureKit& kit, const ValueLabel& label) {
    std::vector<PlaceCandidate> places;
    if (kit.ink == nullptr) return places;
    const LabelBox wanted = value_label_box(kit, label, label.wanted.x, label.wanted.y);
    const LabelBox band = frame_bounds(*kit.ink);
    const double step = 0.25 * kit.text_height;
    if (band.right <= band.left || band.lower <= band.upper || step <= 0.0) return places;
    const PlaceRange range{static_cast<int>(std::floor((band.left - wanted.left) / step)),
                           static_cast<int>(std::ceil((band.right - wanted.right) / step)),
                           static_cast<int>(std::floor((band.upper - wanted.upper) / step)),
                           static_cast<int>(std::ceil((band.lower - wanted.lower) / step))};
    PlaceMeasure measure;
    measure.step_x = step;
    measure.step_y = step;
    measure.round = true;
    const double beyond_moves = label_width(kit, 1) * (kValueLabelAlongCells + 1.0) +
                                kValueLabelFreeLines * kit.text_height;
    for (const CandidatePlace& p : candidate_places(range, measure)) {
        const LabelShift s{p.i * step, p.j * step};
        places.push_back(
            {shifted(wanted, s), std::nullopt, beyond_moves + std::hypot(s.dx, s.dy), false});
    }
    return places;
}

// Each candidate's leader, from beside the label's point to the near end of
// its underline where the candidate puts it.
void tie_to_point(const FigureKit& kit, const ValueLabel& label,
                  std::vector<PlaceCandidate>& places) {
    const LabelBox wanted = value_label_box(kit, label, label.wanted.x, label.wanted.y);
    const double width = label_width(kit, label_cells(label.text1));
    for (PlaceCandidate& place : places)
        place.leader =
            label_leader(kit, label.anchor, label.wanted.x + place.box.left - wanted.left,
                         label.wanted.y + place.box.upper - wanted.upper, width, label.side);
}

} // namespace

void draw_value_labels(DrawingFile& file, const FigureKit& kit,
                       const std::vector<ValueLabel>& labels) {
    std::vector<PagePoint> at;
    for (const ValueLabel& l : labels)
        at.push_back(l.wanted);
    if (kit.ink != nullptr) {
        InkIndex index(*kit.ink, kit.text_height);
        PlacementEngine engine(index);
        std::vector<TextToPlace> texts;
        for (std::size_t k = 0; k < labels.size(); ++k) {
            TextToPlace text;
            text.candidates = value_label_places(kit, labels[k]);
            tie_to_point(kit, labels[k], text.candidates);
            text.priority = -static_cast<int>(k);
            texts.push_back(std::move(text));
        }
        const auto placed =
            place_with_last_resort(engine, texts, kValueLabelRepairs, [&](std::size_t k) {
                std::vector<PlaceCandidate> places = value_label_band_places(kit, labels[k]);
                tie_to_point(kit, labels[k], places);
                return places;
            });
        for (std::size_t k = 0; k < labels.size(); ++k) {
            // No clear place, not even tied from the band: the figure counts
            // crowded (drawn again smaller where its figure can be); at the
            // last size the label stands where it is wanted.
            if (!placed[k]) {
                ++kit.ink->crowded;
                continue;
            }
            const LabelBox wanted =
                value_label_box(kit, labels[k], labels[k].wanted.x, labels[k].wanted.y);
            at[k] = {labels[k].wanted.x + placed[k]->box.left - wanted.left,
                     labels[k].wanted.y + placed[k]->box.upper - wanted.upper};
        }
    }
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const ValueLabel& l = labels[k];
        const double h = kit.text_height;
        sheet_text(file, kit, at[k].x, at[k].y - 0.25 * h, l.text1);
        draw_label_leader(file, kit, static_cast<int>(l.anchor.x), static_cast<int>(l.anchor.y),
                          at[k].x, at[k].y, label_cells(l.text1), l.side);
        if (l.text2 != l.text1) sheet_text(file, kit, at[k].x, at[k].y + 1.25 * h, l.text2);
    }
}

} // namespace wtn
