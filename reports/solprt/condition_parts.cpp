#include "condition_parts.h"

#include "band_placement.h"
#include "cp932_codec.h"
#include "drawing_primitives.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "level_order.h"
#include "report_switches.h"
#include "surcharge_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace wtn {

namespace {

// A slope below this (radians) is a level seabed.
constexpr double kLevelSeabed = 0.0001;
// How far a level's text may move to stay clear, in half-width cells along
// its line and in text lines to its free side.
constexpr double kLevelAlongCells = 16.0;
constexpr double kLevelFreeLines = 5.0;

// The soil labels' arrangements tried on a side, in order: {a layer a water
// level cuts too short for its label placed as a thinner one, the thinner
// ones looking twice as far, the thinner ones wanted at the side's far end,
// the layers that hold their labels placed first}.
constexpr std::array<std::array<bool, 4>, 4> kSoilArrangements = {{
    {false, false, false, true},
    {false, false, false, false},
    {false, true, true, true},
    {true, true, true, false},
}};
// The arrangement last tried where labels go anywhere in the band.
constexpr std::array<bool, 4> kWidestThinFirst = {true, true, true, false};

// X of a level text that ends two characters short of a line's end.
double before_line_end(const FigureKit& kit, double x_end, const std::string& text) {
    return x_end - 2 * kit.text_width - printed_width(kit, text);
}

LabelMoves level_moves(const FigureKit& kit, double free_side) {
    return label_moves(kit, {1.0, 0.0}, kLevelAlongCells, {0.0, free_side}, kLevelFreeLines);
}

// Where a water level's mark is wanted: two characters beyond its line's
// end.
double water_mark_x(const FigureKit& kit, const FigureLine& line) {
    return line.x2 + 2.0 * kit.text_width;
}

// The nearest legible place of the band for a water or residual water
// level's text, tied by a leader (bent round the texts where no straight one
// reaches) to its line and kept to the line's own side of the wall: a line's
// blank above and below other texts first, then none.
bool place_in_band_by_line(const FigureKit& kit, const LabelBox& wanted, const FigureLine& line,
                           LevelTextPlace& place, std::vector<InkLine>& bends) {
    for (const double spacing : {1.0, 0.0}) {
        const BandRule rule{static_cast<double>(std::min(line.x1, line.x2)),
                            static_cast<double>(std::max(line.x1, line.x2)),
                            static_cast<double>(kit.text_width), spacing * kit.text_height};
        bends.clear();
        if (place_in_band(kit, wanted, line.y2, rule, place, &bends)) return true;
    }
    bends.clear();
    return false;
}

// The water line's mark and text: mark two characters beyond the line's
// end, text one and a half characters after the mark. Where another level's
// line or text is in the way, mark and text move along the line together;
// where the line holds no clear place, the text leaves it to the free side
// (the H.W.L. up, the L.W.L. down) with a leader, its mark staying on its
// line. Noted in the ink ahead of their drawing.
// A text moved off its line keeps the order of levels with the texts of its
// side in order.
WaterLevelLabel note_water_label(const FigureKit& kit, const FigureLine& line,
                                 const std::string& text, double free_side, double level,
                                 const std::vector<PlacedLevelText>& order) {
    const double a = water_mark_x(kit, line);
    const LabelBox words = text_box(kit, a + 1.5 * kit.text_width, line.y2, text);
    WaterLevelLabel l{
        text, place_water_label(kit, a, a + 1.5 * kit.text_width, line.y2, text, kLevelAlongCells,
                                free_side, kLevelFreeLines, [&](const LabelShift& s) {
                                    return keeps_level_order(shifted(words, s), level, order);
                                })};
    // Where the reach about its line holds no legible place (the marks and
    // texts of close levels about it), the mark stays where it was placed
    // and the text takes the nearest legible place of the band, its leader
    // dropped (or bent round the texts) onto its line.
    if (kit.ink != nullptr &&
        !box_is_clear(*kit.ink, text_box(kit, l.place.text_x, l.place.text_y, text))) {
        note_water_mark(kit, l.place.mark_x, line.y2);
        const double wanted_x = a + 1.5 * kit.text_width;
        const LabelBox wanted = text_box(kit, wanted_x, line.y2, text);
        LevelTextPlace far;
        if (place_in_band_by_line(kit, wanted, line, far, l.bends)) {
            l.place.text = far;
            l.place.text_x = wanted_x + far.shift.dx;
            l.place.text_y = line.y2 + far.shift.dy;
        }
        for (const InkLine& stroke : l.bends)
            note_line(kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
    }
    note_box(kit, text_box(kit, l.place.text_x, l.place.text_y, text));
    note_water_mark(kit, l.place.mark_x, line.y2);
    note_level_leader(kit, l.place.text);
    return l;
}

void draw_water_label(DrawingFile& file, const FigureKit& kit, const FigureLine& line,
                      const WaterLevelLabel& l) {
    sheet_line(file, kit, line);
    draw_water_mark(file.stream(), sheet_transform(kit), file.page_unit(l.place.mark_x), line.y2);
    draw_level_leader(file, kit, l.place.text);
    for (const InkLine& stroke : l.bends)
        sheet_line(file, kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
    sheet_text(file, kit, l.place.text_x, l.place.text_y, l.text);
}

// A level's text wanted at (x, y) on its line, which runs over x_from to
// x_to, drawn legibly: moved the least along its line or off it with a
// leader; where nothing within that reach is legible (a stack of thin
// layers' texts and leaders about it), at the nearest legible place of the
// figure's band, its leader dropped (or bent round the texts) onto its line.
// With order, the text keeps the order of levels with the texts of its side
// placed before it (it is then added to them).
void draw_legible_level_text(DrawingFile& file, const FigureKit& kit, double x, double y,
                             const std::string& text, const LabelMoves& moves, double x_from,
                             double x_to, double level = 0.0,
                             std::vector<PlacedLevelText>* order = nullptr) {
    const LabelBox wanted = text_box(kit, x, y, text);
    LevelTextPlace place = place_level_text(kit, wanted, y, moves, [&](const LabelShift& s) {
        return order == nullptr || keeps_level_order(shifted(wanted, s), level, *order);
    });
    // No legible place within reach keeps the order: a text out of order
    // still reads, one printed over another does not.
    if (order != nullptr && kit.ink != nullptr &&
        !box_is_clear(*kit.ink, shifted(wanted, place.shift)))
        place = place_level_text(kit, wanted, y, moves);
    std::vector<InkLine> bends;
    if (kit.ink != nullptr && !box_is_clear(*kit.ink, shifted(wanted, place.shift))) {
        for (const double spacing : {1.0, 0.0}) {
            const BandRule rule{std::min(x_from, x_to), std::max(x_from, x_to),
                                static_cast<double>(kit.text_width), spacing * kit.text_height};
            LevelTextPlace far;
            if (!place_in_band(kit, wanted, y, rule, far, &bends)) continue;
            place = far;
            break;
        }
    }
    if (order != nullptr) order->push_back({level, shifted(wanted, place.shift)});
    draw_level_leader(file, kit, place);
    for (const InkLine& stroke : bends)
        sheet_line(file, kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
    sheet_text(file, kit, x + place.shift.dx, y + place.shift.dy, text);
}

// A level on its mark line; where the crown and the ground top stand close,
// the second one moves along or up off its line, tied to it by a leader.
void level_mark(DrawingFile& file, const FigureKit& kit, const FigureLine& mark, double level) {
    sheet_line(file, kit, mark);
    draw_legible_level_text(file, kit, mark.x2 + 0.5 * kit.text_width, mark.y2, level_text(level),
                            level_moves(kit, -1.0), mark.x1, mark.x2);
}

// A level's text at (x, y) of its line drawn legibly.
void clear_level_label(DrawingFile& file, const FigureKit& kit, const FigureLine& line, double x,
                       const std::string& text, double free_side, double level = 0.0,
                       std::vector<PlacedLevelText>* order = nullptr) {
    draw_legible_level_text(file, kit, x, line.y2, text, level_moves(kit, free_side), line.x1,
                            line.x2, level, order);
}

// The Y at the far end of the design seabed's line drawn from the wall at
// the seabed's angle.
double seabed_far_y(double angle_degrees, const FigureLine& line) {
    const double theta = angle_degrees * std::numbers::pi / 180.0;
    return line.y2 + std::tan(theta) * (line.x1 - line.x2);
}

SoilLabelPlace label_place(int x_top, int y_top, int x_bottom, int y_bottom) {
    SoilLabelPlace p;
    p.x_top = x_top;
    p.y_top = y_top;
    p.x_bottom = x_bottom;
    p.y_bottom = y_bottom;
    return p;
}

// True when the layer holds its label between its lines and, with
// cut_by_levels, where a level line (a water level) runs across it, above or
// below that line: a layer just tall enough for its label but cut by the
// R.W.L. holds it nowhere, and is then placed with the thinner ones.
bool layer_holds_label(const FigureKit& kit, const InputRecord& input, SoilSide side, int layer,
                       const SoilLabelPlace& place, bool cut_by_levels) {
    if (!soil_label_fits(kit, input, side, layer, place)) return false;
    if (!cut_by_levels || kit.ink == nullptr || !place.has_lower_line) return true;
    const int top = std::min(place.y_top, place.y_bottom);
    const int bottom = std::max(place.y_top, place.y_bottom);
    // The column the label is wanted in.
    const double x = std::min(place.x_top, place.x_bottom) + 5.0 * kit.text_width;
    std::vector<int> cuts{top, bottom};
    for (const InkLine& line : kit.ink->lines) {
        const bool level = std::fabs(line.a.y - line.b.y) < 1.0;
        const bool across = std::min(line.a.x, line.b.x) <= x && std::max(line.a.x, line.b.x) >= x;
        if (level && across && line.a.y > top + 1.0 && line.a.y < bottom - 1.0)
            cuts.push_back(static_cast<int>(line.a.y));
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
        SoilLabelPlace part = place;
        part.y_top = cuts[k];
        part.y_bottom = cuts[k + 1];
        if (soil_label_fits(kit, input, side, layer, part)) return true;
    }
    return false;
}

// The soil labels of layers first to count - 1 of one side, between their
// boundary lines: the labels of the layers that hold them first, then the
// thinner ones next to their layers. Where a thinner one then finds no
// clear place (the layers about it full with their own labels), the side is
// placed again with the thinner ones first, so that the labels of the
// layers that hold them move within their layers; then with the thinner
// ones looking twice as far and wanted at the far end of their side (a
// stack of them steps across the side's whole width); then with a layer
// that a water level's line cuts too short for its label placed as a
// thinner one too (kSoilArrangements). The first arrangement that leaves no
// label unclear is drawn, else the one that leaves fewest. The search costs
// at most six passes over the labels (kSoilArrangements and two anywhere in
// the band), each label trying places within fixed reaches. Each label
// stands at the start of the
// land side's lines and at the end of the sea side's, as the figure draws them. far_floor is the
// lowest a layer's top stands at the lines' far end (a seabed sloping down away from the wall): a
// layer it cuts has its label and leader in what is left of it there.
void draw_soil_labels(DrawingFile& file, const FigureKit& kit, const InputRecord& input,
                      SoilSide side, const std::array<FigureLine, kBoundaryLineRoom>& lines,
                      int first, int count, const std::vector<const FigureLine*>& water_lines,
                      double far_floor = std::numeric_limits<double>::lowest()) {
    bool look_far = false;
    bool cut_by_levels = false;
    bool from_far_end = false;
    bool anywhere = false;
    auto place_of = [&](int i) {
        const FigureLine& top = lines[static_cast<std::size_t>(i)];
        const FigureLine& below = lines[static_cast<std::size_t>(i) + 1];
        SoilLabelPlace place = side == SoilSide::land
                                   ? label_place(top.x1, top.y1, below.x1, below.y1)
                                   : label_place(top.x2, top.y2, below.x2, below.y2);
        if (side == SoilSide::sea && far_floor > place.y_top && far_floor < place.y_bottom)
            place.y_top = static_cast<int>(far_floor);
        // Its side of the wall, where the lines start (the frame bounds the
        // far side).
        if (side == SoilSide::land) {
            place.x_from = below.x1;
        } else {
            place.x_to = below.x1;
        }
        place.may_look_far = look_far;
        place.from_far_end = from_far_end;
        place.anywhere_in_band = anywhere;
        return place;
    };
    // The water marks are placed after the labels: a label placed within
    // its layer keeps clear of the bands they hang in along their lines, a
    // label off its layer at least of the places they are wanted at.
    std::vector<LabelBox> bands;
    std::vector<LabelBox> marks;
    for (const FigureLine* line : water_lines) {
        LabelBox band = water_mark_box(0.0, line->y2);
        band.left = std::min(line->x1, line->x2);
        band.right = std::max(line->x1, line->x2);
        bands.push_back(band);
        marks.push_back(water_mark_box(water_mark_x(kit, *line), line->y2));
    }
    // A label's block grown by a line above and below and a cell either
    // side: labels placed after it keep off it, or they would read as one.
    auto spaced_block = [&](const PlacedSoilLabel& l) {
        LabelBox block = soil_label_box(kit, l);
        block.upper -= kit.text_height;
        block.lower += kit.text_height;
        block.left -= kit.text_width;
        block.right += kit.text_width;
        return block;
    };
    auto place_all = [&](bool fitting_first, std::vector<PlacedSoilLabel>& placed) {
        int unclear = 0;
        for (const bool fitting : {fitting_first, !fitting_first}) {
            // Boxes kept clear while the labels of the layers that hold
            // theirs are placed, dropped after (by their places in the ink).
            // Where labels may go anywhere in the band, they are reserved
            // room, which the leaders of labels placed far cross.
            std::vector<std::size_t> kept_clear;
            auto keep_clear = [&](const LabelBox& box) {
                if (kit.ink == nullptr) return;
                if (anywhere) {
                    kit.ink->reserved.push_back(box);
                    return;
                }
                kept_clear.push_back(kit.ink->boxes.size());
                note_box(kit, box);
            };
            for (const LabelBox& box : fitting ? bands : marks)
                keep_clear(box);
            // Those labels keep off the blocks of the labels already off
            // their layers.
            if (fitting)
                for (const PlacedSoilLabel& l : placed)
                    if (l.off_its_layer) keep_clear(spaced_block(l));
            for (int i = first; i < count; ++i) {
                const SoilLabelPlace place = place_of(i);
                if (layer_holds_label(kit, input, side, i, place, cut_by_levels) != fitting)
                    continue;
                placed.push_back(place_soil_label(kit, input, side, i, place));
                if (!placed.back().clear) ++unclear;
                if (fitting && placed.back().off_its_layer) keep_clear(spaced_block(placed.back()));
            }
            if (kit.ink != nullptr) {
                for (auto k = kept_clear.rbegin(); k != kept_clear.rend(); ++k)
                    kit.ink->boxes.erase(kit.ink->boxes.begin() + static_cast<std::ptrdiff_t>(*k));
                kit.ink->reserved.clear();
            }
        }
        return unclear;
    };
    const FigureInk before = kit.ink != nullptr ? *kit.ink : FigureInk{};
    std::vector<PlacedSoilLabel> placed;
    FigureInk placed_ink = before;
    int fewest_unclear = std::numeric_limits<int>::max();
    // The arrangement that left fewest unclear.
    std::array<bool, 4> best{};
    auto try_arrangement = [&](const std::array<bool, 4>& a) {
        if (kit.ink != nullptr) *kit.ink = before;
        cut_by_levels = a[0];
        look_far = a[1];
        from_far_end = a[2];
        std::vector<PlacedSoilLabel> tried;
        const int unclear = place_all(a[3], tried);
        if (unclear < fewest_unclear) {
            fewest_unclear = unclear;
            best = a;
            placed = tried;
            if (kit.ink != nullptr) placed_ink = *kit.ink;
        }
    };
    // The arrangements in the order tried, each wider than the one before,
    // until one leaves every label clear: a fixed few passes over the
    // labels, each label's moves within fixed reaches.
    for (const std::array<bool, 4>& a : kSoilArrangements)
        if (fewest_unclear > 0) try_arrangement(a);
    // Where every arrangement leaves a label without a legible place near
    // its layer, the best of them again, each such label taking the nearest
    // legible place of the whole figure band; where even so one finds none
    // (the free room's way to its layer taken by the labels placed before
    // it), the widest arrangement with the thinner ones' labels first.
    if (fewest_unclear > 0) {
        anywhere = true;
        const std::array<bool, 4> nearest = best;
        try_arrangement(nearest);
        if (fewest_unclear > 0 && nearest != kWidestThinFirst) try_arrangement(kWidestThinFirst);
        anywhere = false;
    }
    if (kit.ink != nullptr) *kit.ink = placed_ink;
    for (const PlacedSoilLabel& l : placed)
        draw_placed_soil_label(file, kit, l);
}

} // namespace

void draw_ground_surface(DrawingFile& file, const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const PagePoint p0 = model_to_page(kit, 0.0, input.joken.ground_crown);
    sheet_line(file, kit, p0.x, p0.y, f.ground[0].x, f.ground[0].y);
    if (straight_ground(input)) return;
    for (int i = 0; i + 1 < input.ground_point_count; ++i) {
        const FigurePoint a = f.ground[static_cast<std::size_t>(i)];
        const FigurePoint b = f.ground[static_cast<std::size_t>(i) + 1];
        sheet_line(file, kit, a.x, a.y, b.x, b.y);
    }
}

void draw_land_layers(DrawingFile& file, const EarthPressureReport& report,
                      std::vector<PlacedLevelText> order) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const int n = input.land_layer_count;
    for (int i = f.first_land + 1; i < n; ++i) {
        const FigureLine& line = f.land[static_cast<std::size_t>(i)];
        sheet_line(file, kit, line);
        const double top = input.land_layers[static_cast<std::size_t>(i)].top;
        const std::string text = level_text(top);
        // Above its line where clear, else along it or under it: above a
        // thin top layer stand the ground line and the surcharge blocks.
        clear_level_label(file, kit, line, before_line_end(kit, line.x2, text), text, 1.0, top,
                          &order);
    }
    const FigureLine& bottom = f.land[static_cast<std::size_t>(n)];
    sheet_line(file, kit, bottom);
    const std::string text = level_text(input.joken.soil_bottom);
    // The lowest level has the frame under it: it moves up if anywhere.
    clear_level_label(file, kit, bottom, before_line_end(kit, bottom.x2, text), text, -1.0,
                      input.joken.soil_bottom, &order);
    draw_soil_labels(file, kit, input, SoilSide::land, f.land, f.first_land, n, {});
}

void draw_sea_layers(DrawingFile& file, const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const int m = input.sea_layer_count;
    for (int i = f.first_sea + 1; i < m; ++i) {
        const FigureLine& line = f.sea[static_cast<std::size_t>(i)];
        sheet_line(file, kit, line);
        clear_level_label(file, kit, line, line.x2 + 2.0 * kit.text_width,
                          level_text(input.sea_layers[static_cast<std::size_t>(i)].top), 1.0);
    }
    const FigureLine& bottom = f.sea[static_cast<std::size_t>(m)];
    sheet_line(file, kit, bottom);
    clear_level_label(file, kit, bottom, bottom.x2 + 2.0 * kit.text_width,
                      level_text(input.joken.soil_bottom), 1.0);
    draw_soil_labels(file, kit, input, SoilSide::sea, f.sea, f.first_sea, m, {&f.hwl, &f.lwl},
                     seabed_far_y(input.joken.seabed_angle, f.seabed));
}

void note_side_layer_lines(const FigureKit& kit,
                           const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                           int count) {
    for (int i = first + 1; i <= count; ++i) {
        const FigureLine& line = lines[static_cast<std::size_t>(i)];
        note_line(kit, line.x1, line.y1, line.x2, line.y2);
    }
}

RwlLabel note_rwl_label(const EarthPressureReport& report, const FigureLine& line) {
    const FigureKit& kit = report.kit;
    RwlLabel l;
    l.text = format_text("R.W.L. %+1.2lf", report.input.joken.residual_level);
    l.text_x = before_line_end(kit, line.x2, l.text);
    l.text_y = line.y2;
    l.mark_x = l.text_x - 1.5 * kit.text_width;
    // Off a layer line or level close above it: along its line, the mark
    // with it, or down off its line with a leader, the mark staying on it.
    note_line(kit, line.x1, line.y1, line.x2, line.y2);
    const WaterLabelPlace place = place_water_label(kit, l.mark_x, l.text_x, l.text_y, l.text,
                                                    kLevelAlongCells, 1.0, kLevelFreeLines);
    l.text_x = place.text_x;
    l.text_y = place.text_y;
    l.mark_x = place.mark_x;
    l.place = place.text;
    note_box(kit, text_box(kit, l.text_x, l.text_y, l.text));
    note_water_mark(kit, l.mark_x, line.y2);
    note_level_leader(kit, l.place);
    return l;
}

void draw_rwl_line(DrawingFile& file, const EarthPressureReport& report, const FigureLine& line,
                   const RwlLabel& l) {
    const FigureKit& kit = report.kit;
    sheet_line(file, kit, line);
    draw_level_leader(file, kit, l.place);
    for (const InkLine& stroke : l.bends)
        sheet_line(file, kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
    sheet_text(file, kit, l.text_x, l.text_y, l.text);
    draw_water_mark(file.stream(), sheet_transform(kit), file.page_unit(l.mark_x), line.y2);
    note_water_mark(kit, l.mark_x, line.y2);
}

// The R.W.L.'s mark and text in the design-condition figure: as
// note_rwl_label places them; where its line and the reach about it hold no
// legible place for the text (layer lines close under it, in a stack of
// thin layers), the mark stays on its line and the text takes the nearest
// legible place of the band, its leader dropped (or bent round the texts)
// onto the line.
RwlLabel note_condition_rwl_label(const EarthPressureReport& report, const FigureLine& line) {
    const FigureKit& kit = report.kit;
    if (kit.ink == nullptr) return note_rwl_label(report, line);
    const FigureInk before = *kit.ink;
    RwlLabel l = note_rwl_label(report, line);
    const LabelBox placed = text_box(kit, l.text_x, l.text_y, l.text);
    if (box_is_clear(before, placed)) return l;
    *kit.ink = before;
    note_line(kit, line.x1, line.y1, line.x2, line.y2);
    note_water_mark(kit, l.mark_x, line.y2);
    const double wanted_x = before_line_end(kit, line.x2, l.text);
    const LabelBox wanted = text_box(kit, wanted_x, line.y2, l.text);
    LevelTextPlace far;
    if (place_in_band_by_line(kit, wanted, line, far, l.bends)) {
        l.place = far;
        l.text_x = wanted_x + far.shift.dx;
        l.text_y = line.y2 + far.shift.dy;
    }
    note_box(kit, text_box(kit, l.text_x, l.text_y, l.text));
    note_level_leader(kit, l.place);
    for (const InkLine& stroke : l.bends)
        note_line(kit, stroke.a.x, stroke.a.y, stroke.b.x, stroke.b.y);
    return l;
}

// Where the hatching under the design seabed's text starts: two characters
// beyond the line's far end along the seabed.
PagePoint seabed_hatching_point(const FigureKit& kit, double angle_degrees,
                                const FigureLine& line) {
    const double theta = angle_degrees * std::numbers::pi / 180.0;
    return {line.x2 + 2.0 * std::cos(theta) * kit.text_width,
            seabed_far_y(angle_degrees, line) - 2.0 * std::sin(theta) * kit.text_width};
}

std::string seabed_text(double level) {
    return format_text("D.L. %+1.2lf", level);
}

void note_seabed_strokes(const EarthPressureReport& report, double level, double angle_degrees,
                         const FigureLine& line) {
    const FigureKit& kit = report.kit;
    note_line(kit, line.x1, line.y1, line.x2, seabed_far_y(angle_degrees, line));
    // Its hatching too: the sea layers' levels drawn before it keep clear.
    const PagePoint h = seabed_hatching_point(kit, angle_degrees, line);
    note_box(kit, hatching_box(static_cast<int>(h.x), static_cast<int>(h.y),
                               angle_degrees * std::numbers::pi / 180.0));
    // A sloping seabed's level line under its text.
    if (std::fabs(angle_degrees * std::numbers::pi / 180.0) >= kLevelSeabed)
        note_line(kit, line.x2 + 2 * kit.text_width + printed_width(kit, seabed_text(level)),
                  line.y1, line.x2, line.y2);
}

SeabedLabel note_seabed_line(const EarthPressureReport& report, double level, double angle_degrees,
                             const FigureLine& line) {
    const FigureKit& kit = report.kit;
    note_seabed_strokes(report, level, angle_degrees, line);
    SeabedLabel l;
    l.text = seabed_text(level);
    // Its text on the level's end, clear of the water levels' lines: along
    // it, or up off it with a leader (the hatching is under it).
    l.x = line.x2 + 0.5 * kit.text_width;
    l.y = line.y2;
    // Moved up, it stays under the texts of the water levels above it, which
    // stand on their lines.
    const ConditionFigure& f = report.figures.condition;
    const std::vector<PlacedLevelText> water{
        {report.input.joken.hwl, text_box(kit, water_mark_x(kit, f.hwl), f.hwl.y2, "H.W.L.")},
        {report.input.joken.lwl, text_box(kit, water_mark_x(kit, f.lwl), f.lwl.y2, "L.W.L.")}};
    const LabelBox wanted = text_box(kit, l.x, l.y, l.text);
    l.place = place_level_text(
        kit, wanted, line.y2,
        label_moves(kit, {1.0, 0.0}, kLevelAlongCells, {0.0, -1.0}, kLevelFreeLines),
        [&](const LabelShift& s) { return keeps_level_order(shifted(wanted, s), level, water); });
    l.x += l.place.shift.dx;
    l.y += l.place.shift.dy;
    note_box(kit, text_box(kit, l.x, l.y, l.text));
    note_level_leader(kit, l.place);
    return l;
}

void draw_seabed_line(DrawingFile& file, const EarthPressureReport& report, double angle_degrees,
                      const FigureLine& line, const SeabedLabel& label) {
    const FigureKit& kit = report.kit;
    const double theta = angle_degrees * std::numbers::pi / 180.0;
    const double y_end = seabed_far_y(angle_degrees, line);
    sheet_line(file, kit, line.x1, line.y1, line.x2, y_end);
    const PagePoint hatch = seabed_hatching_point(kit, angle_degrees, line);
    const int hatch_x = file.page_unit(hatch.x);
    const int hatch_y = file.page_unit(hatch.y);
    draw_hatching(file.stream(), sheet_transform(kit), hatch_x, hatch_y, theta);
    // The water levels' texts drawn after it keep clear of its strokes.
    note_box(kit, hatching_box(hatch_x, hatch_y, theta));
    draw_level_leader(file, kit, label.place);
    sheet_text(file, kit, label.x, label.y, label.text);
    // A sloping seabed keeps a level line under its text.
    if (std::fabs(theta) >= kLevelSeabed)
        sheet_line(file, kit, line.x2 + 2 * kit.text_width + printed_width(kit, label.text),
                   line.y1, line.x2, line.y2);
}

WaterLevelLabel note_hwl_label(const EarthPressureReport& report,
                               const std::vector<PlacedLevelText>& order) {
    return note_water_label(report.kit, report.figures.condition.hwl,
                            format_text("H.W.L. %+1.2lf", report.input.joken.hwl), -1.0,
                            report.input.joken.hwl, order);
}

WaterLevelLabel note_lwl_label(const EarthPressureReport& report, double level,
                               const FigureLine& line, const std::vector<PlacedLevelText>& order) {
    return note_water_label(report.kit, line, format_text("L.W.L. %+1.2lf", level), 1.0, level,
                            order);
}

void draw_hwl_line(DrawingFile& file, const EarthPressureReport& report,
                   const WaterLevelLabel& label) {
    draw_water_label(file, report.kit, report.figures.condition.hwl, label);
}

void draw_lwl_line(DrawingFile& file, const EarthPressureReport& report, const FigureLine& line,
                   const WaterLevelLabel& label) {
    draw_water_label(file, report.kit, line, label);
}

void draw_crown_mark(DrawingFile& file, const EarthPressureReport& report) {
    level_mark(file, report.kit, report.figures.condition.crown_mark,
               report.input.tjkn1.superstructure_crown);
}

void draw_ground_top_mark(DrawingFile& file, const EarthPressureReport& report) {
    const ConditionFigure& f = report.figures.condition;
    const double ground = report.input.joken.ground_crown;
    // A ground top at the crown's printed level on the crown's own mark line
    // is the crown's level: its line is drawn, its level printed once.
    if (f.ground_mark.y2 == f.crown_mark.y2 &&
        level_text(ground) == level_text(report.input.tjkn1.superstructure_crown)) {
        sheet_line(file, report.kit, f.ground_mark);
        return;
    }
    level_mark(file, report.kit, f.ground_mark, ground);
}

void draw_condition_parts(int c, DrawingFile& file, EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    const FigureKit& kit = report.kit;
    draw_model_line(file, kit, f.wall);
    draw_ground_surface(file, report);
    // Every line of both sides before any text is placed: a label that
    // leaves its layer, and a level's text moved off its line, keep clear of
    // the lines drawn after them. The crown's and the ground top's mark lines
    // too: the water levels' texts move along their lines past them.
    note_side_layer_lines(kit, f.land, f.first_land, input.land_layer_count);
    note_side_layer_lines(kit, f.sea, f.first_sea, input.sea_layer_count);
    note_line(kit, f.hwl.x1, f.hwl.y1, f.hwl.x2, f.hwl.y2);
    note_line(kit, f.lwl.x1, f.lwl.y1, f.lwl.x2, f.lwl.y2);
    note_line(kit, f.crown_mark.x1, f.crown_mark.y1, f.crown_mark.x2, f.crown_mark.y2);
    note_line(kit, f.ground_mark.x1, f.ground_mark.y1, f.ground_mark.x2, f.ground_mark.y2);
    note_seabed_strokes(report, input.joken.design_seabed, input.joken.seabed_angle, f.seabed);
    // The surcharge blocks before the land layers' labels: a thin top
    // layer's label that leaves its layer upward keeps clear of them. Before
    // the R.W.L.'s text too, which their arrows would strike where the
    // residual water stands over the ground: their labels keep off its line.
    note_line(kit, f.rwl.x1, f.rwl.y1, f.rwl.x2, f.rwl.y2);
    draw_surcharge_blocks(file, report, c);
    const RwlLabel rwl = note_condition_rwl_label(report, f.rwl);
    // The land side's levels keep their order with the R.W.L.'s text.
    draw_land_layers(
        file, report,
        {{input.joken.residual_level, text_box(kit, rwl.text_x, rwl.text_y, rwl.text)}});
    const SeabedLabel seabed =
        note_seabed_line(report, input.joken.design_seabed, input.joken.seabed_angle, f.seabed);
    // The water levels' texts before the sea layers' labels: a thin layer's
    // label off its layer keeps clear of them.
    const std::vector<PlacedLevelText> sea_order{
        {input.joken.design_seabed, text_box(kit, seabed.x, seabed.y, seabed.text)}};
    const WaterLevelLabel hwl = note_hwl_label(report, sea_order);
    const WaterLevelLabel lwl = note_lwl_label(report, input.joken.lwl, f.lwl, sea_order);
    draw_sea_layers(file, report);
    draw_rwl_line(file, report, f.rwl, rwl);
    draw_seabed_line(file, report, input.joken.seabed_angle, f.seabed, seabed);
    draw_hwl_line(file, report, hwl);
    draw_lwl_line(file, report, f.lwl, lwl);
    draw_crown_mark(file, report);
    draw_ground_top_mark(file, report);
}

} // namespace wtn
