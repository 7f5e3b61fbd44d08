#include "wave_load_figure.h"

#include "area_numbers.h"
#include "drawing_primitives.h"
#include "error_messages.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ink_index.h"
#include "user_text.h"
#include "wave_inputs.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

namespace wtn {
namespace {

// A half-page upright drawing: 46 cells by 31 lines.
constexpr int kDrawingColumns = 46;
constexpr int kDrawingLines = 31;
constexpr int kFrameDepth = 3100;
constexpr int kLabelSize = 60; // text height and full-width width, page units
// Windows: the wave diagram alone, or the still-water triangle and the wave
// diagram side by side, each kept kDiagramGap inside its neighbour.
constexpr double kWaveWindowX1 = 2000.0;
constexpr double kWaveWindowX2 = 3300.0;
constexpr double kStillWindowX1 = 900.0;
constexpr double kStillWindowX2 = 3500.0;
constexpr double kWindowY1 = 200.0;
constexpr double kWindowY2 = 2900.0;
constexpr double kDiagramGap = 570.0;
// Ranges below these have nothing to draw.
constexpr double kMinValueRange = 0.0001;
constexpr double kMinLevelRange = 0.0001;
constexpr double kArrowHalfCells = 2.75; // half length of the WAVE arrow in full-width cells
constexpr int kArrowDrop = 30;           // the arrow stands this far below the window
constexpr int kArrowTextGap = 10;
// How far the sketch's tide text may move along its stroke to stay clear,
// in half-width cells.
constexpr double kTideTextAlongCells = 6.0;
// How far the tide level's mark may move along its stroke, in half-width
// cells.
constexpr double kTideMarkAlongCells = 8.0;
// How far a sketch text's leader stands past the text's last character when
// it is drawn from the text's far end, in half-width cells.
constexpr double kFarLeaderInsetCells = 0.5;
// How far a text of the sketch may move: along its stroke, in half-width
// cells, and off it, in text lines.
constexpr double kSketchLevelAlongCells = 2.0;
constexpr double kSketchLevelFreeLines = 2.0;
// The force's text may move further along its arrow: hanging under the
// arrow it must clear the lever arm's tip at the arrow's start.
constexpr double kSketchForceAlongCells = 3.0;

// The sketch of the resultant stands at fixed page X, further left when the
// still-water triangle takes the room.
struct SketchColumns {
    int stroke_x1, stroke_x2; // seabed stroke and force arrow
    int arm_x;                // lever-arm arrow, hatching and "h" text
    int level_x1, level_x2;   // level strokes and texts
    int tide_x1, tide_x2;     // still-water stroke
    int tide_text_x;
    int water_mark_x;
};
constexpr SketchColumns kSketchAlone = {950, 1400, 1040, 620, 920, 190, 920, 410, 295};
constexpr SketchColumns kSketchWithStill = {330, 780, 420, 0, 300, 0, 730, 220, 105};

struct Layout {
    bool still = false;
    double p_max = 0.0;
    double p_s = 0.0;
    double top = 0.0;
    double bottom = 0.0;
    DiagramMapping wave;
    DiagramMapping still_water;
};

void set_wave_load_layout(FigureKit& kit, bool still) {
    kit.frame = {};
    kit.frame.x2 = kFrameWidth;
    kit.frame.y2 = kFrameDepth;
    kit.model_cos = 1.0;
    kit.model_sin = 0.0;
    kit.text_height = kLabelSize;
    kit.text_width = kLabelSize;
    set_sheet_stage(kit, false);
    kit.win_x1 = still ? kStillWindowX1 : kWaveWindowX1;
    kit.win_x2 = still ? kStillWindowX2 : kWaveWindowX2;
    kit.win_y1 = kWindowY1;
    kit.win_y2 = kWindowY2;
}

Layout fit_wave_load_scale(FigureKit& kit, const WaveBlock& b, double crest, double seabed,
                           bool still) {
    Layout l;
    l.still = still;
    double p_max = -999999.9;
    double highest = -999999.9;
    double lowest = 999999.9;
    for (int i = 0; i <= b.diagram.count; ++i) {
        const WaveLayerRow& row = b.diagram.rows[i];
        p_max = std::max({p_max, row.top, row.bottom});
        highest = std::max(highest, row.level);
        lowest = std::min(lowest, row.level);
    }
    l.p_max = p_max;
    l.p_s = b.still.width;
    l.top = crest > highest ? crest : highest;
    l.bottom = seabed >= lowest ? lowest : seabed;
    const double value_range = still ? l.p_s + p_max : p_max;
    if (!(value_range >= kMinValueRange)) stop_with_error(ErrorCode::ScaleXZero);
    if (!(l.top - l.bottom >= kMinLevelRange)) stop_with_error(ErrorCode::ScaleYZero);

    kit.page_scale = (kit.win_y2 - kit.win_y1) / (l.top - l.bottom);
    const double middle_level = (l.top + l.bottom) / 2.0;
    const double middle_y = (kit.win_y1 + kit.win_y2) / 2.0;
    if (!still) {
        kit.value_scale = (kit.win_x2 - kit.win_x1) / value_range;
        l.wave.centre = {(kit.win_x1 + kit.win_x2) / 2.0, middle_y};
    } else {
        kit.value_scale = (kit.win_x2 - kit.win_x1 - 2.0 * kDiagramGap) / value_range;
        const double still_x = kit.win_x1 + kDiagramGap + l.p_s * kit.value_scale / 2.0;
        const double wave_x = kit.win_x1 + kDiagramGap + l.p_s * kit.value_scale + kDiagramGap +
                              p_max * kit.value_scale / 2.0;
        l.still_water = {
            -l.p_s / 2.0, middle_level, {still_x, middle_y}, kit.value_scale, kit.page_scale};
        l.wave.centre = {wave_x, middle_y};
    }
    l.wave.origin_value = -p_max / 2.0;
    l.wave.origin_level = middle_level;
    l.wave.value_scale = kit.value_scale;
    l.wave.page_scale = kit.page_scale;
    kit.model_origin_x = l.wave.origin_value;
    kit.model_origin_y = l.wave.origin_level;
    kit.page_centre_x = l.wave.centre.x;
    kit.page_centre_y = l.wave.centre.y;
    return l;
}

WaveLoadRecord map_wave_load_figure(const Layout& l, const WaveBlock& b, double crest,
                                    double seabed, const std::string& name) {
    WaveLoadRecord rec;
    auto wave = [&](double value, double level) {
        return map_diagram_point(l.wave, value, level, name);
    };
    rec.wall_crest = wave(0.0, crest);
    rec.wall_seabed = wave(0.0, seabed);
    rec.wall_resultant = wave(0.0, seabed + b.resultant.resultant_height);
    rec.wall_tide = wave(0.0, b.common.tide_level);
    const int n = b.diagram.count;
    rec.x_left = 9999.0;
    for (int i = 0; i <= n; ++i) {
        const WaveLayerRow& row = b.diagram.rows[i];
        rec.top_corner[i] = wave(-row.top, row.level);
        rec.x_left = std::min<double>(rec.x_left, rec.top_corner[i].x);
        if (i == n) break;
        rec.bottom_corner[i] = wave(-row.bottom, b.diagram.rows[i + 1].level);
        rec.x_left = std::min<double>(rec.x_left, rec.bottom_corner[i].x);
    }
    for (int f = 0; f < b.forces.count; ++f)
        rec.force_number[f] = wave(-b.forces[f].centroid_value, b.forces[f].centroid_level);
    rec.wave_centre_x = l.wave.centre.x;
    if (l.still) {
        auto still = [&](double value, double level) {
            return map_diagram_point(l.still_water, value, level, name);
        };
        rec.still_top = still(0.0, b.common.tide_level);
        rec.still_bottom = still(-l.p_s, seabed);
        rec.still_number = still(-b.still.centroid_value, b.still.centroid_level);
    }
    return rec;
}

// The points of the figure are upright page points; they still pass the
// sheet stage as every figure's do.
void sheet_line(DrawingFile& file, const FigureKit& kit, FigurePoint a, FigurePoint b, int type,
                int pen) {
    sheet_line(file, kit, a.x, a.y, b.x, b.y, type, pen);
}

// Line types of segment r: dashed (1) above the wall top and from the h' row
// down, where the diagram carries no load on the wall; the wall side dashed
// above the wall top only. A row index of -1 names no row.
struct SegmentTypes {
    int outline = 0;
    int wall = 0;
};

SegmentTypes segment_types(const WaveDiagram& d, int r) {
    const bool above_wall = d.wall_top_row >= 0 && r < d.wall_top_row;
    const bool below_h_dash = d.h_dash_row >= 0 && r >= d.h_dash_row;
    return {above_wall || below_h_dash ? 1 : 0, above_wall ? 1 : 0};
}

void draw_wave_diagram(DrawingFile& file, const FigureKit& kit, const WaveLoadRecord& rec,
                       const WaveBlock& b, bool still) {
    const WaveDiagram& d = b.diagram;
    for (int r = 0; r < d.count; ++r) {
        const WaveLayerRow& row = d.rows[r];
        const SegmentTypes t = segment_types(d, r);
        const FigurePoint ct = rec.top_corner[r];
        const FigurePoint cb = rec.bottom_corner[r];
        const FigurePoint wt = {rec.wall_crest.x, ct.y};
        const FigurePoint wb = {rec.wall_crest.x, cb.y};
        if (row.top > 0.0) sheet_line(file, kit, wt, ct, t.outline, 2);
        if (row.bottom > 0.0) sheet_line(file, kit, wb, cb, t.outline, 2);
        sheet_line(file, kit, wt, wb, t.wall, 2);
        sheet_line(file, kit, ct, cb, t.outline, 2);
        if (row.kind >= 0) {
            if (row.kind != 0)
                sheet_line(file, kit, ct, wb, 1, 2);
            else
                sheet_line(file, kit, wt, cb, 1, 2);
        }
    }

    const double centre = still ? rec.wave_centre_x : (kit.win_x1 + kit.win_x2) / 2.0;
    const double y = kit.win_y2 + kArrowDrop;
    const double half = kArrowHalfCells * kit.text_width;
    sheet_arrow(file, kit, centre - half, y, centre + half, y, 1);
    sheet_text(file, kit, std::trunc(centre - half),
               std::trunc(y) + kit.text_height + kArrowTextGap, " ＷＡＶＥ ");

    if (!still) return;
    const SegmentTypes t = d.count > 0 ? segment_types(d, d.count - 1) : SegmentTypes{};
    const FigurePoint a = rec.still_top;
    const FigurePoint bb = {rec.still_top.x, rec.still_bottom.y};
    const FigurePoint c = rec.still_bottom;
    sheet_line(file, kit, bb, c, t.outline, 2);
    sheet_line(file, kit, a, bb, t.wall, 2);
    sheet_line(file, kit, a, c, t.outline, 2);
}

void draw_force_numbers(DrawingFile& file, const FigureKit& kit, const WaveLoadRecord& rec,
                        const WaveBlock& b, bool still) {
    // The diagrams stand left of the wall: a number too thin for its area
    // moves away from the wall.
    std::vector<FigurePoint> centroids(rec.force_number.begin(),
                                       rec.force_number.begin() + b.forces.count);
    if (still) centroids.push_back(rec.still_number);
    std::vector<std::string> numbers;
    for (int f = 0; f < b.forces.count; ++f)
        numbers.push_back(format_text("%d", f + 1));
    if (still) numbers.push_back("1");
    draw_area_numbers(file, kit, centroids, numbers, -1.0);
}

// The level of each boundary, right of the wall at the boundary's level.
void add_level_labels(std::vector<ValueLabel>& labels, const FigureKit& kit,
                      const WaveLoadRecord& rec, const WaveBlock& b) {
    for (int i = 0; i <= b.diagram.count; ++i) {
        const std::string t = format_text(" %+7.3f ", b.diagram.rows[i].level);
        const PagePoint anchor{static_cast<double>(rec.wall_crest.x),
                               static_cast<double>(rec.top_corner[i].y)};
        labels.push_back(
            {anchor, value_label_beside(kit, anchor, t, LabelSide::right), t, t, LabelSide::right});
    }
}

std::string intensity_text(double value) {
    return format_text(" %8.3fkN/m\\U2 ", value);
}

// A label in the column left of the diagram, its right end clear of x_left.
ValueLabel left_label(const FigureKit& kit, double x_left, const std::string& text1,
                      const std::string& text2, FigurePoint anchor) {
    const int cells = label_cells(text1);
    const double w = kit.text_width;
    const int x =
        static_cast<int>(x_left) - static_cast<int>(1.5 * w) - static_cast<int>(cells * w / 2.0);
    return {{static_cast<double>(anchor.x), static_cast<double>(anchor.y)},
            {static_cast<double>(x), static_cast<double>(anchor.y)},
            text1,
            text2,
            LabelSide::left};
}

// The intensities: at each boundary from the first loaded one, the value
// above it and, where the pressure jumps there, the value under it as a
// second line, anchored at the outer corner; the still water's at its
// triangle's foot.
void add_intensity_labels(std::vector<ValueLabel>& labels, const FigureKit& kit,
                          const WaveLoadRecord& rec, const WaveBlock& b, bool still) {
    const WaveDiagram& d = b.diagram;
    if (d.first_loaded_row >= 0) {
        const int k = d.first_loaded_row;
        double previous = d.rows[k].top;
        FigurePoint previous_point = rec.top_corner[k];
        for (int s = k; s <= d.count; ++s) {
            const double current = d.rows[s].top;
            const FigurePoint current_point = rec.top_corner[s];
            const FigurePoint anchor = current > previous ? current_point : previous_point;
            labels.push_back(left_label(kit, rec.x_left, intensity_text(previous),
                                        intensity_text(current), anchor));
            if (s == d.count) break;
            previous = d.rows[s].bottom;
            previous_point = rec.bottom_corner[s];
        }
    }
    if (still) {
        const std::string t = intensity_text(b.still.width);
        labels.push_back(left_label(kit, rec.still_bottom.x, t, t, rec.still_bottom));
    }
}

// The levels and the intensities, placed together: the levels first.
void draw_diagram_labels(DrawingFile& file, const FigureKit& kit, const WaveLoadRecord& rec,
                         const WaveBlock& b, bool still) {
    std::vector<ValueLabel> labels;
    add_level_labels(labels, kit, rec, b);
    add_intensity_labels(labels, kit, rec, b, still);
    draw_value_labels(file, kit, labels);
}

void sketch_stroke(DrawingFile& file, const FigureKit& kit, int x1, int x2, int y) {
    sheet_line(file, kit, {x1, y}, {x2, y}, 0, 2);
}

// How far the tide level's mark, wanted with its tip at (x, y) on the tide
// stroke, moves along the stroke to stand clear of the texts, marks and
// other lines drawn so far (its own stroke does not count), at most
// kTideMarkAlongCells half-width cells either way; 0 where it is clear or no
// place within reach is.
double tide_mark_shift(const FigureKit& kit, double x, double y) {
    if (kit.ink == nullptr) return 0.0;
    const FigureInk& ink = *kit.ink;
    const LabelBox mark = water_mark_box(x, y);
    auto mark_clear = [&](const LabelShift& shift) {
        const LabelBox moved = shifted(mark, shift);
        if (!within_frame(ink, moved)) return false;
        for (const InkLine& line : ink.lines) {
            const bool own_stroke = line.a.y == line.b.y && std::abs(line.a.y - y) < 1.0;
            if (!own_stroke && line_strikes_box(line, moved)) return false;
        }
        for (const LabelBox& other : ink.boxes)
            if (boxes_overlap(moved, other)) return false;
        return true;
    };
    LabelMoves moves = label_moves(kit, {1.0, 0.0}, kTideMarkAlongCells, {0.0, 1.0}, 0.0);
    const LabelShift shift = clear_label_shift({}, mark, moves, mark_clear);
    return mark_clear(shift) ? shift.dx : 0.0;
}

// An arrow of the sketch with its head's two sides in the figure's ink: the
// head stands half its width either side of the shaft, so a text hanging
// under the force arrow or beside the lever arm's tip keeps clear of it.
void sketch_arrow(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                  double y2, int pen) {
    sheet_arrow(file, kit, x1, y1, x2, y2, pen);
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (!(length > 0.0)) return;
    const double ux = (x2 - x1) / length;
    const double uy = (y2 - y1) / length;
    const double base_x = x2 - ux * kArrowHeadLength;
    const double base_y = y2 - uy * kArrowHeadLength;
    const double half = 0.5 * kArrowHeadWidth;
    for (const double side : {1.0, -1.0})
        note_line(kit, x2, y2, base_x - side * uy * half, base_y + side * ux * half);
}

// The side a text of the sketch standing on its stroke at level_y leaves it
// to when it must: away from the nearest of the sketch's other levels, so
// that a tide level close above the resultant sends the resultant's texts
// under their line and the tide level's text over its own (up where the
// nearest lies below or no other level is drawn).
PagePoint away_from_nearest_level(int level_y, std::initializer_list<int> others) {
    int nearest = level_y;
    for (const int y : others)
        if (y != level_y &&
            (nearest == level_y || std::abs(y - level_y) < std::abs(nearest - level_y)))
            nearest = y;
    return {0.0, nearest < level_y ? 1.0 : -1.0};
}

// Where the level-text rule found no clear place (a tide mark standing on
// the start of the text, whose leader would run down through the mark): the
// text moved straight to its free side, the least that clears it, with its
// leader down from its far end to its stroke. None where no such place
// within the moves' free reach is clear.
std::optional<LevelTextPlace> raised_with_far_leader(const FigureKit& kit, const LabelBox& wanted,
                                                     double level_y, const LabelMoves& moves) {
    const FigureInk& ink = *kit.ink;
    const double step = 0.25 * kit.text_height;
    const double leader_x = wanted.right + kFarLeaderInsetCells * kit.text_width;
    for (double off = step; off <= moves.free_reach + 0.5 * step; off += step) {
        const LabelShift shift{0.0, off * moves.free_side.y};
        const LabelBox box = shifted(wanted, shift);
        if (!box_is_clear(ink, box) || !within_frame(ink, box)) continue;
        const double foot = box.lower < level_y ? box.lower : box.upper;
        LevelTextPlace place;
        place.shift = shift;
        place.has_leader = true;
        place.underline = {{box.left, foot}, {leader_x, foot}};
        place.leader = {{leader_x, foot}, {leader_x, level_y}};
        const LabelBox leader_box{leader_x, leader_x, std::max(foot, level_y),
                                  std::min(foot, level_y)};
        if (!box_is_clear(ink, leader_box) || line_strikes_any_box(place.underline, ink.boxes))
            continue;
        return place;
    }
    return std::nullopt;
}

// Where a text of the sketch wanted on its stroke at level_y (its foot a
// quarter text height over it) goes by the level-text rule, once every line
// and mark of the sketch is drawn: along its stroke, else to its free side,
// with an underline and a leader once it no longer touches its stroke. It
// keeps clear of the ink of placing (the figure's kit, or a copy whose ink
// lacks a line that may run through the text's blanks).
LevelTextPlace place_sketch_text(const FigureKit& placing, int x, int level_y,
                                 const std::string& text, const LabelMoves& moves) {
    if (placing.ink == nullptr) return {};
    const double y = level_y - 0.25 * placing.text_height;
    const LabelBox wanted = text_box(placing, x, y, text);
    const LevelTextPlace place = place_level_text(placing, wanted, level_y, moves);
    if (box_is_clear(*placing.ink, shifted(wanted, place.shift))) return place;
    return raised_with_far_leader(placing, wanted, level_y, moves).value_or(place);
}

void draw_sketch_text(DrawingFile& file, const FigureKit& kit, int x, int level_y,
                      const std::string& text, const LevelTextPlace& place) {
    const double y = level_y - 0.25 * kit.text_height;
    draw_level_leader(file, kit, place);
    sheet_text(file, kit, x + place.shift.dx, y + place.shift.dy, text, 0);
}

void sketch_level_text(DrawingFile& file, const FigureKit& kit, int x, int level_y,
                       const std::string& text, const LabelMoves& moves) {
    draw_sketch_text(file, kit, x, level_y, text, place_sketch_text(kit, x, level_y, text, moves));
}

// True when a vertical line at line_x runs through a blank between the
// words of text written at text_x (the tide level's name and its value), a
// quarter cell clear of the characters either side.
bool runs_between_words(const FigureKit& kit, int text_x, const std::string& text, double line_x) {
    const std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos) return false;
    const double cell = label_width(kit, 1);
    const double margin = 0.25 * cell;
    for (std::size_t i = first; i < last; ++i) {
        if (text[i] != ' ') continue;
        const double left = text_x + cell * static_cast<double>(i);
        const double right = left + cell;
        if (line_x > left + (text[i - 1] != ' ' ? margin : 0.0) &&
            line_x < right - (text[i + 1] != ' ' ? margin : 0.0))
            return true;
    }
    return false;
}

// The boxes of the words of text written at (x, y): the runs of characters
// between its blanks.
std::vector<LabelBox> word_boxes(const FigureKit& kit, double x, double y,
                                 const std::string& text) {
    std::vector<LabelBox> words;
    const double cell = label_width(kit, 1);
    std::size_t from = text.find_first_not_of(' ');
    while (from != std::string::npos) {
        const std::size_t end = std::min(text.find(' ', from), text.size());
        words.push_back(
            text_box(kit, x + cell * static_cast<double>(from), y, text.substr(from, end - from)));
        from = text.find_first_not_of(' ', end);
    }
    return words;
}

// The tide level's text kept in its column, where the lever arm runs
// through the blank between the level's name and its value: the places
// straight up or down the column, nearest first and its free side first,
// each judged on one index of the figure's ink word by word, so that the
// arm between the words does not count against it. None where no such
// place is clear and legible.
std::optional<LevelTextPlace> tide_text_in_column(const FigureKit& kit, int x, int tide_y,
                                                  const std::string& text,
                                                  const LabelMoves& moves) {
    const double y = tide_y - 0.25 * kit.text_height;
    const LabelBox wanted = text_box(kit, x, y, text);
    const std::vector<LabelBox> words = word_boxes(kit, x, y, text);
    const InkIndex index(*kit.ink, kit.text_height);
    for (const double side : {moves.free_side.y, -moves.free_side.y})
        for (double off = 0.0; off <= moves.free_reach + 0.5 * moves.step; off += moves.step) {
            const LabelShift shift{0.0, side * off};
            const bool clear = std::all_of(words.begin(), words.end(), [&](const LabelBox& w) {
                return index.box_is_clear(shifted(w, shift));
            });
            if (clear && level_text_legible_off_line(kit, index, wanted, tide_y, shift))
                return level_text_at(kit, wanted, tide_y, shift);
        }
    return std::nullopt;
}

// The tide level's text. With still water the columns put the lever arm
// (at arm_x) through the blank between the level's name and its value: the
// text then keeps its column, moving up or down only; only where no such
// place is clear does it move as any level's text, the arm counting.
void sketch_tide_text(DrawingFile& file, const FigureKit& kit, int x, int tide_y,
                      const std::string& text, const LabelMoves& moves, double arm_x) {
    if (kit.ink != nullptr && runs_between_words(kit, x, text, arm_x))
        if (const std::optional<LevelTextPlace> place =
                tide_text_in_column(kit, x, tide_y, text, moves)) {
            draw_sketch_text(file, kit, x, tide_y, text, *place);
            return;
        }
    sketch_level_text(file, kit, x, tide_y, text, moves);
}

void draw_resultant_sketch(DrawingFile& file, const FigureKit& kit, const WaveLoadRecord& rec,
                           const WaveReport& report, const WaveBlock& b, int level, bool still) {
    const SketchColumns& c = still ? kSketchWithStill : kSketchAlone;
    const int seabed_y = rec.wall_seabed.y;
    const int resultant_y = rec.wall_resultant.y;
    const int tide_y = rec.wall_tide.y;
    const double h = kit.text_height;
    const double seabed = report.input.tjkn1.construction_seabed;
    const SheetTransform sheet = sheet_transform(kit);

    // Every stroke, arrow and mark first: a text placed before a line that
    // is drawn later cannot keep clear of it (a tide level within a text
    // height of the resultant's level runs its stroke through the P text).
    sketch_stroke(file, kit, c.stroke_x1, c.stroke_x2, seabed_y);
    draw_hatching(file.stream(), sheet, c.arm_x, seabed_y, 0.0);
    note_box(kit, hatching_box(c.arm_x, seabed_y));
    sketch_arrow(file, kit, c.arm_x, seabed_y, c.arm_x, resultant_y, 2);
    sketch_arrow(file, kit, c.stroke_x1, resultant_y, c.stroke_x2, resultant_y, 1);
    sketch_stroke(file, kit, c.tide_x1, c.tide_x2, tide_y);
    sketch_stroke(file, kit, c.level_x1, c.level_x2, resultant_y);
    sketch_stroke(file, kit, c.level_x1, c.level_x2, seabed_y);
    // The tide level's mark stands on its stroke, clear of the other strokes
    // and the arrows, moved the least along the stroke; the texts then keep
    // clear of it (a resultant just under the tide level).
    const double mark_x = c.water_mark_x + tide_mark_shift(kit, c.water_mark_x, tide_y);
    draw_water_mark(file.stream(), sheet, static_cast<int>(mark_x), tide_y);
    note_box(kit, water_mark_box(static_cast<int>(mark_x), tide_y));

    // Then the texts, each on its stroke or moved the least away from the
    // level nearest to it: the force first, on its arrow, then the levels'
    // values, then the tide level's name and value.
    auto level_moves = [&](int level_y, double along_cells) {
        return label_moves(kit, {1.0, 0.0}, along_cells,
                           away_from_nearest_level(level_y, {seabed_y, resultant_y, tide_y}),
                           kSketchLevelFreeLines);
    };
    sketch_level_text(file, kit, c.stroke_x1, resultant_y,
                      format_text(" P=%8.3fkN/m", b.resultant.total_force),
                      level_moves(resultant_y, kSketchForceAlongCells));
    sketch_level_text(file, kit, c.level_x1, resultant_y,
                      format_text(" %+7.3fm", seabed + b.resultant.resultant_height),
                      level_moves(resultant_y, kSketchLevelAlongCells));
    sketch_level_text(file, kit, c.level_x1, seabed_y, format_text(" %+7.3fm", seabed),
                      level_moves(seabed_y, kSketchLevelAlongCells));
    static constexpr const char* kTideTexts[] = {"H.H.W.L.", "H.W.L.  ", "L.W.L.  "};
    const std::string name = level == kTideUser ? user_field(report.input.wavsw.user_tide_name, 8)
                                                : std::string(kTideTexts[level]);
    sketch_tide_text(file, kit, c.tide_text_x, tide_y,
                     name + format_text("%+7.3fm", b.common.tide_level),
                     level_moves(tide_y, kTideTextAlongCells), c.arm_x);
    // The lever arm's text last, at the arm's middle, or moved along the arm
    // the least that clears the tide level's stroke and text (a tide level
    // near the middle of the arm).
    const std::string arm_text = format_text("  h=%6.3fm", b.resultant.resultant_height);
    const double arm_y = (seabed_y + resultant_y) / 2.0 + 0.5 * h;
    LabelShift arm_shift;
    if (kit.ink != nullptr) {
        LabelMoves moves;
        moves.along = {0.0, 1.0};
        moves.along_reach = std::max(0.0, std::abs(seabed_y - resultant_y) / 2.0 - h);
        moves.step = 0.25 * h;
        arm_shift = clear_label_shift(*kit.ink, text_box(kit, c.arm_x, arm_y, arm_text), moves);
    }
    sheet_text(file, kit, c.arm_x, arm_y + arm_shift.dy, arm_text, 2);
}

} // namespace

void check_wave_load_scale(const WaveReport& report, const ReportedBlock& reported) {
    FigureKit kit = report.kit;
    const bool still = still_water_on(report.input);
    set_wave_load_layout(kit, still);
    fit_wave_load_scale(kit, reported.block, report.crest, report.input.tjkn1.construction_seabed,
                        still);
}

std::string write_wave_load_figure(WaveReport& report, const ReportedBlock& reported) {
    const WaveBlock& b = reported.block;
    const bool still = still_water_on(report.input);
    const double seabed = report.input.tjkn1.construction_seabed;
    const std::string name =
        format_text("HMOMNTZ%1d.PZK", reported.case_index + 2 * reported.ordinal);

    FigureKit& kit = report.kit;
    set_wave_load_layout(kit, still);
    const Layout layout = fit_wave_load_scale(kit, b, report.crest, seabed, still);
    const WaveLoadRecord rec = map_wave_load_figure(layout, b, report.crest, seabed, name);

    DrawingFile file(name, "波圧荷重図", kDrawingColumns, kDrawingLines);
    const FigureInkScope ink(kit, false);
    draw_wave_diagram(file, kit, rec, b, still);
    draw_diagram_labels(file, kit, rec, b, still);
    draw_resultant_sketch(file, kit, rec, report, b, reported.level, still);
    // The numbers last: they keep clear of the labels' leaders.
    draw_force_numbers(file, kit, rec, b, still);
    file.close();
    return name;
}

} // namespace wtn
