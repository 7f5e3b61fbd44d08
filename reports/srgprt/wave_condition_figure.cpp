#include "wave_condition_figure.h"

#include "drawing_primitives.h"
#include "error_messages.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "report_switches.h"
#include "user_text.h"
#include "wave_chapter.h"
#include "wave_inputs.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace wtn {
namespace {

constexpr int kDrawingColumns = 46;
constexpr int kDrawingLines = 67;
constexpr double kWindowX1 = 100.0;
constexpr double kWindowX2 = 3800.0;
constexpr double kWindowY1 = 600.0;
constexpr double kWindowY2 = 5700.0;
constexpr std::int32_t kTextHeight = 70;
constexpr std::int32_t kTextWidth = 75;
constexpr double kMinLevelRange = 0.0001;
// A layer is drawn only when its bottom lies below the seabed by more than
// this: one that ends at the seabed lies above it.
constexpr double kBelowSeabed = 0.0001;
// The land-side hatching stands this far inside the text's start.
constexpr int kLandHatchingInset = 240;
// How far the crest's text may move to stay clear of the tide levels' lines:
// away from the wall, in half-width cells, and up, in text lines.
constexpr double kCrestAlongCells = 8.0;
constexpr double kCrestFreeLines = 2.0;
// How far a layer's level may move to stay legible: along its line, in
// half-width cells, and down, in text lines.
constexpr double kLevelAlongCells = 16.0;
constexpr double kLevelFreeLines = 5.0;

void set_wave_condition_layout(FigureKit& kit) {
    kit.frame = {};
    kit.frame.x2 = kFrameWidth;
    kit.frame.band_y = kTitleBandDepth;
    kit.frame.y2 = kFrameHeight;
    kit.win_x1 = kWindowX1;
    kit.win_x2 = kWindowX2;
    kit.win_y1 = kWindowY1;
    kit.win_y2 = kWindowY2;
    kit.page_centre_x = (kWindowX1 + kWindowX2) / 2.0;
    kit.page_centre_y = (kWindowY1 + kWindowY2) / 2.0;
    kit.model_cos = 1.0;
    kit.model_sin = 0.0;
    kit.text_height = kTextHeight;
    kit.text_width = kTextWidth;
    set_sheet_stage(kit, false);
}

double layer_bottom(const InputRecord& input, int j) {
    return j + 1 < input.land_layer_count ? input.land_layers[j + 1].top : input.joken.soil_bottom;
}

int land_layer_count(const InputRecord& input) {
    return std::clamp(input.land_layer_count, 0, kMaxSoilLayerRows);
}

struct ConditionMapper {
    const FigureKit& kit;
    FigurePoint point(double level) const {
        const PagePoint p = model_to_page(kit, 0.0, level);
        return {stored_unit(p.x, kWaveConditionFigure), stored_unit(p.y, kWaveConditionFigure)};
    }
    // A line at level from the wall (or from x_from, a window edge) to x_to.
    FigureLine line(double level, int x_from, int x_to) const {
        const FigurePoint p = point(level);
        return {x_from, x_to, p.y, p.y};
    }
};

WaveConditionRecord map_wave_condition_figure(const FigureKit& kit, const WaveReport& report) {
    const InputRecord& input = report.input;
    const ConditionMapper m{kit};
    const int left = static_cast<int>(kit.win_x1);
    const int right = static_cast<int>(kit.win_x2);
    WaveConditionRecord rec;
    const FigurePoint crest = m.point(report.crest);
    const FigurePoint bottom = m.point(input.joken.soil_bottom);
    rec.wall = {crest.x, bottom.x, crest.y, bottom.y};
    const double seabed = input.tjkn1.construction_seabed;
    rec.sea_seabed = m.line(seabed, crest.x, left);
    const int n = land_layer_count(input);
    for (int i = 0; i < n; ++i)
        rec.boundaries[i] = m.line(input.land_layers[i].top, left, right);
    rec.boundaries[n] = m.line(input.joken.soil_bottom, left, right);
    const int tide_from = still_water_on(input) ? crest.x : right;
    for (int k = 0; k < kTideLevelCount; ++k) {
        if (tide_level_drawn(input, k))
            rec.tide_lines[k] = m.line(tide_level_of(input, k), tide_from, left);
    }
    rec.land_seabed = m.line(seabed, crest.x, right);
    return rec;
}

WaveConditionRecord fit_wave_condition_scale(FigureKit& kit, const WaveReport& report) {
    const InputRecord& input = report.input;
    double highest = -999999.9;
    double lowest = 999999.9;
    auto take = [&](double level) {
        highest = std::max(highest, level);
        lowest = std::min(lowest, level);
    };
    for (int k = 0; k < kTideLevelCount; ++k) {
        if (tide_level_drawn(input, k)) take(tide_level_of(input, k));
    }
    take(input.joken.soil_bottom);
    take(report.crest);
    const double range = highest - lowest;
    if (!(range >= kMinLevelRange)) stop_with_error(ErrorCode::ScaleYZero);
    kit.page_scale = (kit.win_y2 - kit.win_y1) / range;
    kit.model_origin_x = 0.0;
    kit.model_origin_y = (highest + lowest) / 2.0;
    return map_wave_condition_figure(kit, report);
}

LabelMoves level_moves(const FigureKit& kit, double free_side) {
    return label_moves(kit, {1.0, 0.0}, kLevelAlongCells, {0.0, free_side}, kLevelFreeLines);
}

// The design seabed's line on one side with its level and hatching. The
// tide levels are drawn before it: a tide level just above the seabed would
// strike its text, which then moves by the level-text rule (along its line,
// else hanging under it clear of the hatching).
void draw_seabed_level(DrawingFile& file, const FigureKit& kit, const FigureLine& line,
                       double text_x, int hatching_x, double seabed) {
    sheet_line(file, kit, line);
    const int y = line.y2;
    note_box(kit, hatching_box(hatching_x, y));
    draw_level_text(file, kit, text_x, y, format_text("D.L. %+1.2f", seabed), y,
                    level_moves(kit, 1.0));
    draw_hatching(file.stream(), sheet_transform(kit), hatching_x, y, 0.0);
}

void draw_sea_seabed(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                     double seabed) {
    const int x = rec.sea_seabed.x2 + 2 * kit.text_width;
    draw_seabed_level(file, kit, rec.sea_seabed, x, x, seabed);
}

void draw_land_seabed(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                      double seabed) {
    const std::string text = format_text("D.L. %+1.2f", seabed);
    const int w = kit.text_width;
    const int x2 = rec.land_seabed.x2;
    draw_seabed_level(file, kit, rec.land_seabed, x2 - 2 * w - printed_width(kit, text),
                      x2 - 2 * w - kLandHatchingInset, seabed);
}

// The crest's text on a short line at the crest level beside the wall top.
// Where a tide level's line runs through it (a crest just above a tide
// level), the text and its line move the least up or away from the wall
// that clears them, and a leader ties them to the wall top.
void draw_crest_label(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                      const WaveReport& report) {
    const char* format = report.system_switch == 0 ? "矢板天端 %+1.2f" : "上部工天端 %+1.2f";
    const std::string text = format_text(format, report.crest);
    const double w = kit.text_width;
    const double x = rec.wall.x1;
    const double y = rec.wall.y1;
    LabelShift shift;
    if (kit.ink != nullptr)
        shift = clear_label_shift(
            *kit.ink, text_box(kit, x + 1.5 * w, y, text),
            label_moves(kit, {1.0, 0.0}, kCrestAlongCells, {0.0, -1.0}, kCrestFreeLines));
    const double line_y = y + shift.dy;
    const double line_x = x + w + shift.dx;
    sheet_line(file, kit, line_x, line_y, line_x + printed_width(kit, text) + w, line_y);
    if (shift.dx != 0.0 || shift.dy != 0.0) sheet_line(file, kit, x, y, line_x, line_y);
    sheet_text(file, kit, x + 1.5 * w + shift.dx, line_y, text);
}

// A tide level's mark on its line and its text after the mark, on the line
// or, where the line holds no clear place, hanging just under it (its head a
// quarter text height under the line, still read as the line's text).
struct TideLabel {
    double mark_x = 0.0;
    double text_x = 0.0;
    double y = 0.0;
    double text_y = 0.0;
    std::string text;
    LabelBox mark;
    LabelBox text_box;
};

// A hanging text's head stands this part of a text height under its line.
constexpr double kHangingGap = 0.25;

TideLabel tide_label(const FigureKit& kit, const FigureLine& line, std::string text, double shift,
                     bool hanging = false) {
    TideLabel label;
    label.mark_x = line.x2 + 2.0 * kit.text_width + shift;
    label.text_x = line.x2 + 3.5 * kit.text_width + shift;
    label.y = line.y2;
    label.text_y = hanging ? label.y + (1.0 + kHangingGap) * kit.text_height : label.y;
    label.text = std::move(text);
    label.mark = water_mark_box(label.mark_x, label.y);
    label.text_box = text_box(kit, label.text_x, label.text_y, label.text);
    return label;
}

bool labels_meet(const TideLabel& a, const TideLabel& b) {
    return boxes_overlap(a.mark, b.mark) || boxes_overlap(a.mark, b.text_box) ||
           boxes_overlap(a.text_box, b.mark) || boxes_overlap(a.text_box, b.text_box);
}

// True when the wall's line runs through the label's mark or text.
bool wall_strikes(const WaveConditionRecord& rec, const TideLabel& label) {
    const InkLine wall{{static_cast<double>(rec.wall.x1), static_cast<double>(rec.wall.y1)},
                       {static_cast<double>(rec.wall.x2), static_cast<double>(rec.wall.y2)}};
    return line_strikes_box(wall, label.mark) || line_strikes_box(wall, label.text_box);
}

// The labels of the tide levels drawn. Levels closer than a text's height
// would print their marks and texts over one another: from the highest level
// down, a label that meets one placed before moves along its own line toward
// the wall, half a cell at a time, until it stands clear of them and of the
// wall (past the wall where the line runs on over the land); where its line
// holds no such place (three levels at once beside a narrow sea side), its
// text hangs under the line, from where it was wanted on the same way.
std::array<TideLabel, kTideLevelCount>
place_tide_labels(const FigureKit& kit, const WaveConditionRecord& rec, const InputRecord& input) {
    std::array<TideLabel, kTideLevelCount> labels{};
    std::vector<int> order;
    for (int k = 0; k < kTideLevelCount; ++k) {
        if (!tide_level_drawn(input, k)) continue;
        const std::string name = escape_user_text(report_level_name(input, k));
        labels[k] = tide_label(kit, rec.tide_lines[k],
                               name + format_text(" %+1.2f", tide_level_of(input, k)), 0.0);
        order.push_back(k);
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return labels[a].y < labels[b].y; });
    const double step = kit.text_width / 2.0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FigureLine& line = rec.tide_lines[order[i]];
        auto clear = [&](const TideLabel& label) {
            for (std::size_t j = 0; j < i; ++j)
                if (labels_meet(label, labels[order[j]])) return false;
            return !wall_strikes(rec, label);
        };
        TideLabel& label = labels[order[i]];
        if (clear(label)) continue;
        bool placed = false;
        for (const bool hanging : {false, true}) {
            for (double shift = hanging ? 0.0 : step; !placed; shift += step) {
                const TideLabel moved = tide_label(kit, line, label.text, shift, hanging);
                if (moved.text_box.right > std::max(line.x1, line.x2)) break;
                if (clear(moved)) {
                    label = moved;
                    placed = true;
                }
            }
            if (placed) break;
        }
    }
    return labels;
}

// The tide lines with their marks and texts; a line gives way behind the
// marks and texts of the other levels that it would strike through.
void draw_tide_lines(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                     const InputRecord& input) {
    const std::array<TideLabel, kTideLevelCount> labels = place_tide_labels(kit, rec, input);
    for (int k = 0; k < kTideLevelCount; ++k) {
        if (!tide_level_drawn(input, k)) continue;
        const FigureLine& l = rec.tide_lines[k];
        std::vector<LabelBox> others;
        for (int other = 0; other < kTideLevelCount; ++other) {
            if (other == k || !tide_level_drawn(input, other)) continue;
            others.push_back(labels[other].mark);
            others.push_back(labels[other].text_box);
        }
        const InkLine whole{{static_cast<double>(l.x1), static_cast<double>(l.y1)},
                            {static_cast<double>(l.x2), static_cast<double>(l.y2)}};
        for (const InkLine& piece : line_pieces_outside(whole, others))
            sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y);
        const TideLabel& label = labels[k];
        const PagePoint mark = to_sheet(kit, label.mark_x, label.y);
        draw_water_mark(file.stream(), sheet_transform(kit), static_cast<int>(mark.x),
                        static_cast<int>(mark.y));
        note_box(kit, label.mark);
        sheet_text(file, kit, label.text_x, label.text_y, label.text);
    }
}

// Every boundary below the seabed, known before any level or soil label is
// placed (the seabed's texts included): a text moved off its line keeps
// clear of the next.
void note_layer_lines(const FigureKit& kit, const WaveConditionRecord& rec,
                      const InputRecord& input) {
    const double seabed = input.tjkn1.construction_seabed;
    for (int j = 0; j < land_layer_count(input); ++j) {
        const FigureLine& l = rec.boundaries[j + 1];
        if (layer_bottom(input, j) < seabed - kBelowSeabed) note_line(kit, l.x1, l.y1, l.x2, l.y2);
    }
}

void draw_layer_lines(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                      const InputRecord& input) {
    const double seabed = input.tjkn1.construction_seabed;
    const int w = kit.text_width;
    bool first = true;
    for (int j = 0; j < land_layer_count(input); ++j) {
        const double bottom = layer_bottom(input, j);
        if (!(bottom < seabed - kBelowSeabed)) continue;
        const std::string text = format_text("%+1.2f", bottom);
        const FigureLine& l = rec.boundaries[j + 1];
        sheet_line(file, kit, l);
        // At both ends of its line, placed legibly (off the line, down, with
        // a leader, where the level above is too close).
        draw_level_text(file, kit, l.x1 + 2 * w, l.y1, text, l.y1, level_moves(kit, 1.0));
        draw_level_text(file, kit, l.x2 - 2 * w - printed_width(kit, text), l.y2, text, l.y2,
                        level_moves(kit, 1.0));
        SoilLabelPlace place;
        place.x_top = rec.wall.x1;
        place.y_top = first ? rec.land_seabed.y1 : rec.boundaries[j].y1;
        place.x_bottom = rec.wall.x1;
        place.y_bottom = l.y1;
        draw_soil_label(file, kit, input, SoilSide::land, j, place);
        first = false;
    }
}

} // namespace

void check_wave_condition_scale(const WaveReport& report) {
    FigureKit kit = report.kit;
    set_wave_condition_layout(kit);
    fit_wave_condition_scale(kit, report);
}

void write_wave_condition_figure(WaveReport& report) {
    FigureKit& kit = report.kit;
    set_wave_condition_layout(kit);
    const WaveConditionRecord rec = fit_wave_condition_scale(kit, report);
    const InputRecord& input = report.input;
    const double seabed = input.tjkn1.construction_seabed;

    DrawingFile file(kWaveConditionFigure, "設計条件図", kDrawingColumns, kDrawingLines);
    draw_figure_frame(file, kit, "（設計条件図）", false);
    const FigureInkScope ink(kit, false);
    const int xs[2] = {rec.wall.x1, rec.wall.x2};
    const int ys[2] = {rec.wall.y1, rec.wall.y2};
    draw_model_line(file, kit, xs, ys);
    draw_tide_lines(file, kit, rec, input);
    note_layer_lines(kit, rec, input);
    draw_sea_seabed(file, kit, rec, seabed);
    draw_land_seabed(file, kit, rec, seabed);
    draw_crest_label(file, kit, rec, report);
    draw_layer_lines(file, kit, rec, input);
    file.close();
}

} // namespace wtn
