#include "condition_parts.h"

#include "condition_level_column.h"
#include "condition_soil_labels.h"
#include "cp932_codec.h"
#include "drawing_primitives.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "level_column.h"
#include "report_switches.h"
#include "sea_layer_lines.h"
#include "surcharge_blocks.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace wtn {

namespace {

// A slope below this (radians) is a level seabed.
constexpr double kLevelSeabed = 0.0001;
// A water mark's half width and the depth of its lowest stroke under its
// tip, and the blank a text under it keeps from that stroke (page units).
constexpr double kMarkHalfWidth = 75.0;
constexpr double kMarkStrokesDepth = 30.0;
constexpr double kMarkFootBlank = 15.0;
// Text heights a load label's foot keeps over a water mark's box: a lowered
// digit ("ｗ1'") hangs under the foot.
constexpr double kMarkHeadBlankLines = 0.15;
// How far a level's text may move to stay clear, in half-width cells along
// its line and in text lines to its free side.
constexpr double kLevelAlongCells = 16.0;
constexpr double kLevelFreeLines = 5.0;
// How far a side's line cut short for its column runs past the point its
// text's leader meets it, in full-width cells.
constexpr double kLineOverrunCells = 0.5;
// The span of a side's column beyond its widest text, in full-width cells
// (the blank, the upright and the leaders' run to the lines).
constexpr double kColumnReachCells = 3.0;
// Capitals and digits reach the top of a text's box, and the box test leaves
// a few page units at its edges for lines along them: a level's text on its
// own line keeps another line this many units more off its head, so that a
// line close above (the ground over a water level) does not run along it.
constexpr double kHeadKeptUnits = 3.0;
// A ground's step's text and leader keep this many full-width cells short
// of the land side's lines' end: the column's leaders meet the lines there
// and its water mark stands within two cells of it.
constexpr double kColumnKeptCells = 4.0;
// A mark's level text stands over its mark, or beyond its outer end by no
// more than this many half-width cells (its mark still reads as its line).
constexpr double kMarkReachCells = 2.0;
// A ground point nearer the wall's face than this (m) stands on it.
constexpr double kOnTheWall = 0.0005;

// A water level's mark in the figure's ink ahead of its drawing: its strokes
// as lines, which texts keep a line's blank from, and its box as room no
// text covers. It is no value: a text beside it on its line keeps the
// blank of a line, not that of one value from another.
void note_mark(const FigureKit& kit, double x, double y) {
    for (const auto& [from, to] : water_mark_strokes(static_cast<int>(x), static_cast<int>(y)))
        note_line(kit, from.x, from.y, to.x, to.y);
    if (kit.ink != nullptr) kit.ink->reserved.push_back(water_mark_box(x, y));
}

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

// A level's text wanted at (x, y) on its line, drawn legibly: moved the
// least along its line or off it with a leader. keeps_order: where given, a
// place's box must pass it too, else one out of the order is taken; stays:
// where given, every place's box must pass it, in the order or out of it
// (with no place that does, the text stays where it is wanted and the
// figure is crowded). Returns the text's box as drawn.
LabelBox draw_legible_level_text(DrawingFile& file, const FigureKit& kit, double x, double y,
                                 const std::string& text, const LabelMoves& moves,
                                 const std::function<bool(const LabelBox&)>& keeps_order = {},
                                 const std::function<bool(const LabelBox&)>& stays = {}) {
    const LabelBox wanted = text_box(kit, x, y, text);
    // A text moved off its line stands on a line of its own, which keeps a
    // blank from the texts beside it as the text does.
    auto underline_clear = [&](const LabelShift& s) {
        if (kit.ink == nullptr || s.dy == 0.0) return true;
        const LabelBox b = shifted(wanted, s);
        const InkLine underline{{b.left, b.lower}, {b.right, b.lower}};
        const double blank = line_text_blank(kit);
        return std::none_of(
            kit.ink->boxes.begin(), kit.ink->boxes.end(),
            [&](const LabelBox& other) { return line_near_box(underline, other, blank); });
    };
    auto stays_at = [&](const LabelShift& s) { return !stays || stays(shifted(wanted, s)); };
    std::function<bool(const LabelShift&)> shift_keeps_order;
    if (keeps_order)
        shift_keeps_order = [&](const LabelShift& s) {
            return keeps_order(shifted(wanted, s)) && underline_clear(s) && stays_at(s);
        };
    std::function<bool(const LabelShift&)> shift_stays;
    if (stays) shift_stays = stays_at;
    LevelTextPlace place =
        place_level_text(kit, wanted, y, moves, keeps_order ? shift_keeps_order : shift_stays);
    // Where no clear place keeps the order, a clear one out of it rather
    // than one on another text; with none at all, the figure is crowded.
    auto clear = [&](const LevelTextPlace& p) {
        return stays_at(p.shift) &&
               (kit.ink == nullptr || box_is_clear(*kit.ink, shifted(wanted, p.shift)));
    };
    if (!clear(place) && keeps_order) place = place_level_text(kit, wanted, y, moves, shift_stays);
    // With no clear place it may take, it stays where it is wanted, on its
    // line, and the figure is crowded.
    if (!clear(place)) {
        if (stays) place = LevelTextPlace{};
        if (kit.ink != nullptr) ++kit.ink->crowded;
    }
    draw_level_leader(file, kit, place);
    sheet_text(file, kit, x + place.shift.dx, y + place.shift.dy, text);
    return shifted(wanted, place.shift);
}

// True when a level's text in box keeps the order of the levels with the
// level texts placed: none of a lower level stands above it and none of a
// higher level under it, but where the wall stands between the two at the
// depths they span or between them (a reader takes the two sides of the
// wall apart; a text on a mark at the wall's top stands beside it).
bool keeps_level_order(const LabelBox& box, double level, const std::vector<PlacedLevel>& placed,
                       const FigureLine& wall) {
    const double x = 0.5 * (box.left + box.right);
    const double y = 0.5 * (box.upper + box.lower);
    const double wall_top = std::min(wall.y1, wall.y2);
    const double wall_foot = std::max(wall.y1, wall.y2);
    for (const PlacedLevel& p : placed) {
        if (level_text(p.level) == level_text(level)) continue;
        const double px = 0.5 * (p.box.left + p.box.right);
        const double py = 0.5 * (p.box.upper + p.box.lower);
        const bool parted = (wall.x1 - x) * (wall.x1 - px) < 0.0 &&
                            wall_foot >= std::min(box.upper, p.box.upper) &&
                            wall_top <= std::max(box.lower, p.box.lower);
        if (parted) continue;
        if (p.level < level && y > py) return false;
        if (p.level > level && y < py) return false;
    }
    return true;
}

// Where a mark's level text is wanted: on its mark, half a character in
// from the mark's end away from the wall.
double mark_text_x(const FigureKit& kit, const FigureLine& mark) {
    return mark.x2 + 0.5 * kit.text_width;
}

// A level on its mark line; where the crown and the ground top stand close,
// the second one moves along or up off its line, tied to it by a leader. Its
// text keeps the order of the levels with the level texts placed before it,
// and is added to them.
void level_mark(DrawingFile& file, const EarthPressureReport& report, const FigureLine& mark,
                double level, std::vector<PlacedLevel>& placed) {
    const FigureKit& kit = report.kit;
    const FigureLine& wall = report.figures.condition.wall;
    sheet_line(file, kit, mark);
    // The text stays over its mark, on it or raised off it (hung under it,
    // it would stand among the water's or the other side's levels), from at most
    // kMarkReachCells beyond its outer end to a line's blank short of the
    // wall: farther out it stands by nothing of its level (and a raised
    // one's leader would end off its mark), across the wall among the other
    // side's ground and layers.
    const double blank = line_text_blank(kit);
    const double reach = kMarkReachCells * 0.5 * kit.text_width;
    const double side = mark.x2 < wall.x1 ? -1.0 : 1.0;
    auto by_its_mark = [&](const LabelBox& b) {
        if (b.lower > mark.y2 + kHeadKeptUnits) return false; // on its mark or over it
        return side < 0.0 ? b.right <= wall.x1 - blank && b.left >= mark.x2 - reach
                          : b.left >= wall.x1 + blank && b.right <= mark.x2 + reach;
    };
    const LabelBox box = draw_legible_level_text(
        file, kit, mark_text_x(kit, mark), mark.y2, level_text(level), level_moves(kit, -1.0),
        [&](const LabelBox& b) { return keeps_level_order(b, level, placed, wall); }, by_its_mark);
    placed.push_back({level, box});
}

} // namespace

double seabed_page_angle(const FigureKit& kit, double angle_degrees) {
    const double theta = angle_degrees * std::numbers::pi / 180.0;
    return std::atan(std::tan(theta) * kit.level_stretch);
}

namespace {

// The far end of the design seabed's line drawn from the wall at the
// seabed's angle on the page: at the line's far end, or where it meets the
// soil bottom's line before that (the section ends there).
PagePoint seabed_far_end(const EarthPressureReport& report, double angle_degrees,
                         const FigureLine& line) {
    const ConditionFigure& f = report.figures.condition;
    const double floor_y = f.sea[static_cast<std::size_t>(report.input.sea_layer_count)].y1;
    const double slope = std::tan(seabed_page_angle(report.kit, angle_degrees));
    const double y = line.y2 + slope * (line.x1 - line.x2);
    if (y <= floor_y || slope <= 0.0 || floor_y <= line.y1) return {1.0 * line.x2, y};
    return {line.x1 - (floor_y - line.y1) / slope, floor_y};
}

// Whether the design seabed slopes (its line as drawn is not level).
bool seabed_slopes(double angle_degrees) {
    return std::fabs(angle_degrees * std::numbers::pi / 180.0) >= kLevelSeabed;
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

void note_side_layer_lines(const FigureKit& kit,
                           const std::array<FigureLine, kBoundaryLineRoom>& lines, int first,
                           int count) {
    for (int i = first + 1; i <= count; ++i) {
        const FigureLine& line = lines[static_cast<std::size_t>(i)];
        note_line(kit, line.x1, line.y1, line.x2, line.y2);
    }
}

// Where the hatching under the design seabed's text starts: two characters
// beyond the line's far end along the seabed.
PagePoint seabed_hatching_point(const EarthPressureReport& report, double angle_degrees,
                                const FigureLine& line) {
    const FigureKit& kit = report.kit;
    const double theta = seabed_page_angle(kit, angle_degrees);
    const PagePoint end = seabed_far_end(report, angle_degrees, line);
    return {end.x + 2.0 * std::cos(theta) * kit.text_width,
            end.y - 2.0 * std::sin(theta) * kit.text_width};
}

std::string seabed_text(double level) {
    return format_text("D.L. %+1.2lf", level);
}

void note_seabed_strokes(const EarthPressureReport& report, double level, double angle_degrees,
                         const FigureLine& line) {
    const FigureKit& kit = report.kit;
    const PagePoint end = seabed_far_end(report, angle_degrees, line);
    note_line(kit, line.x1, line.y1, end.x, end.y);
    // Its hatching too: the sea layers' levels drawn before it keep clear.
    const PagePoint h = seabed_hatching_point(report, angle_degrees, line);
    note_box(kit, hatching_box(static_cast<int>(h.x), static_cast<int>(h.y),
                               seabed_page_angle(kit, angle_degrees)));
    // A sloping seabed's level line under its text.
    if (seabed_slopes(angle_degrees))
        note_line(kit, line.x2 + 2 * kit.text_width + printed_width(kit, seabed_text(level)),
                  line.y1, line.x2, line.y2);
}

// The design seabed's line from the wall to its far end (cut short where the
// sea side's texts stand as a column beyond the lines), its hatching and, on
// a sloping seabed, the level line its text stands on or is led to.
void draw_seabed_line(DrawingFile& file, const EarthPressureReport& report, double angle_degrees,
                      const FigureLine& line) {
    const FigureKit& kit = report.kit;
    const double theta = seabed_page_angle(kit, angle_degrees);
    const PagePoint end = seabed_far_end(report, angle_degrees, line);
    sheet_line(file, kit, line.x1, line.y1, end.x, end.y);
    const PagePoint hatch = seabed_hatching_point(report, angle_degrees, line);
    const int hatch_x = file.page_unit(hatch.x);
    const int hatch_y = file.page_unit(hatch.y);
    draw_hatching(file.stream(), sheet_transform(kit), hatch_x, hatch_y, theta);
    // The soil labels placed after it keep clear of its strokes.
    note_box(kit, hatching_box(hatch_x, hatch_y, theta));
    if (seabed_slopes(angle_degrees))
        sheet_line(file, kit,
                   line.x2 + 2 * kit.text_width +
                       printed_width(kit, seabed_text(report.input.joken.design_seabed)),
                   line.y1, line.x2, line.y2);
}

namespace {

// Whether the level is among those the soil table prints: the same value
// as printed.
bool printed_in(const std::vector<double>& tabled, double level) {
    const std::string printed = level_text(level);
    return std::any_of(tabled.begin(), tabled.end(),
                       [&](double t) { return level_text(t) == printed; });
}

// The land side's levels: the R.W.L. (marked on its line) and the top of
// each drawn layer below the first, then the soil bottom. A plain figure
// ends each text two characters short of its line's end.
std::vector<SideLevel> land_levels(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const double rwl = input.joken.residual_level;
    const double rwl_x = before_line_end(kit, f.rwl.x2, format_text("R.W.L. %+1.2lf", rwl));
    std::vector<SideLevel> levels{
        {"R.W.L.", rwl, static_cast<double>(f.rwl.y2), rwl_x, true, rwl_x - 1.5 * kit.text_width}};
    const int n = input.land_layer_count;
    const std::vector<double> tabled = levels_in_soil_table(report, SoilSide::land);
    for (int i = f.first_land + 1; i <= n; ++i) {
        const FigureLine& line = f.land[static_cast<std::size_t>(i)];
        const double level =
            i < n ? input.land_layers[static_cast<std::size_t>(i)].top : input.joken.soil_bottom;
        levels.push_back({"", level, static_cast<double>(line.y2),
                          before_line_end(kit, line.x2, level_text(level)), false, 0.0,
                          printed_in(tabled, level)});
    }
    // The ground's steps and an embankment's top, save the ground top's
    // level its mark at the wall prints.
    if (!straight_ground(input)) {
        std::vector<GroundVertex> ground{{input.joken.ground_crown,
                                          model_to_page(kit, 0.0, input.joken.ground_crown).x,
                                          model_to_page(kit, 0.0, input.joken.ground_crown).y}};
        for (int i = 0; i < input.ground_point_count; ++i)
            ground.push_back({input.ground_points[static_cast<std::size_t>(i)].level,
                              static_cast<double>(f.ground[static_cast<std::size_t>(i)].x),
                              static_cast<double>(f.ground[static_cast<std::size_t>(i)].y)});
        // A step at a level the side prints already (a layer's top in the
        // column or as a range of the soil table, the crown's mark) prints
        // it once.
        std::vector<double> printed{input.joken.ground_crown, input.tjkn1.superstructure_crown};
        for (const SideLevel& l : levels)
            printed.push_back(l.level);
        const std::vector<SideLevel> steps = ground_step_levels(kit, ground, printed);
        levels.insert(levels.end(), steps.begin(), steps.end());
    }
    return levels;
}

// The sea side's levels: the H.W.L. and L.W.L. (each marked two characters
// in from its line's far end, its text after the mark), the design seabed
// (its text half a character in) and the top of each drawn layer below the
// first, then the soil bottom (two characters in).
std::vector<SideLevel> sea_levels(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const double w = kit.text_width;
    const double hwl_mark = water_mark_x(kit, f.hwl);
    const double lwl_mark = water_mark_x(kit, f.lwl);
    std::vector<SideLevel> levels{{"H.W.L.", input.joken.hwl, static_cast<double>(f.hwl.y2),
                                   hwl_mark + 1.5 * w, true, hwl_mark},
                                  {"L.W.L.", input.joken.lwl, static_cast<double>(f.lwl.y2),
                                   lwl_mark + 1.5 * w, true, lwl_mark},
                                  {"D.L.", input.joken.design_seabed,
                                   static_cast<double>(f.seabed.y2), f.seabed.x2 + 0.5 * w}};
    const int m = input.sea_layer_count;
    const std::vector<double> tabled = levels_in_soil_table(report, SoilSide::sea);
    for (int i = f.first_sea + 1; i <= m; ++i) {
        const FigureLine& line = f.sea[static_cast<std::size_t>(i)];
        // A line the seabed cuts short has its text by its own end.
        if (seabed_meets_line(report, line)) continue;
        const double level =
            i < m ? input.sea_layers[static_cast<std::size_t>(i)].top : input.joken.soil_bottom;
        levels.push_back({"", level, static_cast<double>(line.y2), line.x2 + 2.0 * w, false, 0.0,
                          printed_in(tabled, level)});
    }
    return levels;
}

// The room of a side's column: under keep_under (page Y), and parted by
// the ground surface (page points from the wall out) where it runs across
// the column's span.
ColumnRoom side_column_room(const FigureKit& kit, const std::vector<ColumnText>& texts,
                            double line_end, LinesRun run, double keep_under,
                            const std::vector<PagePoint>& ground, const FigureInk* over_ground) {
    ColumnRoom room = column_band(kit);
    room.top = std::max(room.top, keep_under);
    const double reach = column_width(kit, texts) + kColumnReachCells * kit.text_width;
    const double span_from = run == LinesRun::right ? line_end - reach : line_end;
    const double span_to = run == LinesRun::right ? line_end : line_end + reach;
    for (std::size_t i = 0; i + 1 < ground.size(); ++i) {
        const PagePoint a = ground[i];
        const PagePoint b = ground[i + 1];
        if (std::max(a.x, b.x) < span_from || std::min(a.x, b.x) > span_to) continue;
        room.part_top = room.parted ? std::min({room.part_top, a.y, b.y}) : std::min(a.y, b.y);
        room.part_bottom =
            room.parted ? std::max({room.part_bottom, a.y, b.y}) : std::max(a.y, b.y);
        room.parted = true;
    }
    // What stands on the ground (the surcharge blocks and their labels)
    // parts the column with it.
    if (room.parted && over_ground != nullptr)
        room.part_top =
            std::min(room.part_top, highest_ink(*over_ground, span_from, span_to, room.part_top));
    return room;
}

// A side's texts on their own lines where those lie a text line apart and
// the texts stand clear of the figure there; else the side's column beyond
// its lines, which end at line_end, within its room (side_column_room),
// without the boundaries whose levels the soil table prints.
SideColumn place_side_levels(const FigureKit& kit, const std::vector<SideLevel>& levels,
                             double line_end, LinesRun run, double keep_under,
                             const std::vector<PagePoint>& ground = {},
                             double keep_above = std::numeric_limits<double>::max(),
                             const FigureInk* over_ground = nullptr) {
    const std::vector<ColumnText> texts = join_equal_levels(levels);
    if (levels_stand_apart(kit, texts)) {
        SideColumn plain = plain_side_column(texts);
        // Clear of the figure and of the side's own water marks, which hang
        // under their lines (drawn with the texts, not yet in the ink).
        std::vector<LabelBox> marks;
        for (const ColumnPlace& p : plain.texts)
            if (p.water) marks.push_back(water_mark_box(p.mark_x, p.line_y));
        // Nor over each other (two water levels close on a small scale).
        bool marks_apart = true;
        for (std::size_t i = 0; i < marks.size(); ++i)
            for (std::size_t j = i + 1; j < marks.size(); ++j)
                if (boxes_overlap(marks[i], marks[j])) marks_apart = false;
        const bool clear =
            kit.ink == nullptr ||
            (marks_apart &&
             std::all_of(plain.texts.begin(), plain.texts.end(), [&](const ColumnPlace& p) {
                 LabelBox box = text_box(kit, p.x, p.y, p.text);
                 box.upper -= kHeadKeptUnits;
                 return box_is_clear(*kit.ink, box) &&
                        std::none_of(marks.begin(), marks.end(), [&](const LabelBox& mark) {
                            return boxes_overlap(box, mark);
                        });
             }));
        if (clear) return plain;
    }
    // A ground's step prints its level at its own run (placed through the
    // placement engine: on the run, else tied to it from the nearest clear
    // place, over the surcharge blocks standing on it too), short of the column's lines' end where
    // the column's leaders and marks stand; only a step with no such place joins the column. A
    // leader from the column out to a step ending short of the other lines
    // would pass their leaders.
    std::vector<SideLevel> others;
    std::vector<SideLevel> steps;
    for (const SideLevel& l : levels_off_the_table(levels)) {
        const bool step = !std::isnan(l.line_far) && l.name.empty() && !l.water;
        (step && kit.ink != nullptr && run == LinesRun::right ? steps : others).push_back(l);
    }
    // A step's text at its run that the column stacked after it stands out
    // of the order of levels with, or that a leader of the column strikes,
    // joins the column, and the side is placed again: each round moves a
    // step for good, so the rounds are few.
    std::vector<bool> in_column(steps.size(), false);
    // One index of the figure's ink for every round (steps are placed only
    // where the figure keeps its ink): each round's run texts are undone
    // before the next.
    std::optional<InkIndex> index;
    if (!steps.empty()) index.emplace(*kit.ink, kit.text_height);
    for (;;) {
        std::vector<SideLevel> stacked = others;
        std::vector<std::size_t> at_run;
        for (std::size_t i = 0; i < steps.size(); ++i)
            if (in_column[i])
                stacked.push_back(steps[i]);
            else
                at_run.push_back(i);
        std::vector<ColumnPlace> at_runs;
        std::vector<std::size_t> at_runs_step;
        if (!at_run.empty()) {
            std::vector<RunLevel> runs;
            for (const std::size_t i : at_run) {
                const SideLevel& l = steps[i];
                runs.push_back({level_text(l.level),
                                std::strtod(level_text(l.level).c_str(), nullptr), l.line_y,
                                l.line_near, l.line_far});
            }
            const InkIndex::Checkpoint before = index->checkpoint();
            const double short_of = line_end - kColumnKeptCells * kit.text_width;
            const std::vector<std::optional<RunLevelPlace>> places = place_run_levels(
                kit, *index, runs, {},
                [&](const LabelBox& box, const std::optional<InkLine>& leader) {
                    return box.right <= short_of &&
                           (!leader || std::max(leader->a.x, leader->b.x) <= short_of);
                },
                [&](const InkLine& line) {
                    // A leader may pass down through a surcharge block
                    // standing on the run: across the block's own lines.
                    return over_ground != nullptr &&
                           std::any_of(over_ground->lines.begin(), over_ground->lines.end(),
                                       [&](const InkLine& b) {
                                           return b.a.x == line.a.x && b.a.y == line.a.y &&
                                                  b.b.x == line.b.x && b.b.y == line.b.y;
                                       });
                });
            index->undo_to(before);
            for (std::size_t k = 0; k < at_run.size(); ++k) {
                const SideLevel& step = steps[at_run[k]];
                if (!places[k]) {
                    stacked.push_back(step);
                    continue;
                }
                ColumnPlace p{runs[k].text, step.level, step.line_y,    places[k]->x, places[k]->y,
                              false,        0.0,        places[k]->tie, false,        false};
                p.at_run = true;
                at_runs.push_back(p);
                at_runs_step.push_back(at_run[k]);
            }
        }
        const std::vector<ColumnText> column = join_equal_levels(stacked);
        ColumnRoom room =
            side_column_room(kit, column, line_end, run, keep_under, ground, over_ground);
        room.bottom = std::min(room.bottom, keep_above);
        SideColumn side = stacked_side_column(kit, column, line_end, run, room);
        std::vector<PlacedLevelText> column_texts;
        for (const ColumnPlace& p : side.texts)
            column_texts.push_back({p.level, text_box(kit, p.x, p.y, p.text)});
        // Nor where a leader of the column, placed after it, strikes its
        // text or crosses its leader or underline.
        std::vector<InkLine> column_leaders;
        for (const ColumnPlace& p : side.texts)
            if (p.tie.has_leader) column_leaders.push_back(p.tie.leader);
        auto struck = [&](const ColumnPlace& p) {
            const LabelBox box = text_box(kit, p.x, p.y, p.text);
            return std::any_of(column_leaders.begin(), column_leaders.end(),
                               [&](const InkLine& l) { return line_strikes_box(l, box); }) ||
                   (p.tie.has_leader && (crosses_a_leader(column_leaders, p.tie.leader) ||
                                         crosses_a_leader(column_leaders, p.tie.underline)));
        };
        bool moved = false;
        for (std::size_t k = 0; k < at_runs.size(); ++k) {
            const ColumnPlace& p = at_runs[k];
            if (keeps_level_order(text_box(kit, p.x, p.y, p.text), p.level, column_texts) &&
                !struck(p))
                continue;
            in_column[at_runs_step[k]] = true;
            moved = true;
        }
        if (moved) continue;
        side.texts.insert(side.texts.end(), at_runs.begin(), at_runs.end());
        return side;
    }
}

// Page Y under which a side's column stands: a pitch under the marks given
// that stand above every level of the side (their texts stand beside the
// column's side of the figure).
double under_marks(const FigureKit& kit, const std::vector<SideLevel>& levels,
                   const std::vector<const FigureLine*>& marks) {
    double highest = std::numeric_limits<double>::max();
    for (const SideLevel& l : levels)
        highest = std::min(highest, l.line_y);
    double under = std::numeric_limits<double>::lowest();
    for (const FigureLine* mark : marks)
        if (mark->y2 < highest) under = std::max(under, mark->y2 + column_pitch(kit));
    return under;
}

// The ground surface's page points from the wall out, as drawn.
std::vector<PagePoint> ground_points(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    std::vector<PagePoint> points{model_to_page(report.kit, 0.0, input.joken.ground_crown)};
    const int count = straight_ground(input) ? 1 : input.ground_point_count;
    for (int i = 0; i < count; ++i) {
        const FigurePoint p = f.ground[static_cast<std::size_t>(i)];
        points.push_back({static_cast<double>(p.x), static_cast<double>(p.y)});
    }
    return points;
}

// The side's texts, water marks and leaders in the ink ahead of their
// drawing: the soil labels placed after them keep clear.
void note_side_column(const FigureKit& kit, const SideColumn& column) {
    for (const ColumnPlace& p : column.texts) {
        note_box(kit, text_box(kit, p.x, p.y, p.text));
        if (p.water) {
            note_mark(kit, p.mark_x, p.line_y);
            // A soil label under the mark keeps a blank from its lowest
            // stroke.
            if (kit.ink != nullptr)
                kit.ink->reserved.push_back({p.mark_x - kMarkHalfWidth, p.mark_x + kMarkHalfWidth,
                                             p.line_y + kMarkStrokesDepth + kMarkFootBlank,
                                             p.line_y + kMarkStrokesDepth});
        }
        note_level_leader(kit, p.tie);
    }
}

void draw_side_column(DrawingFile& file, const FigureKit& kit, const SideColumn& column) {
    for (const ColumnPlace& p : column.texts) {
        draw_level_leader(file, kit, p.tie);
        sheet_text(file, kit, p.x, p.y, p.text);
        if (p.water)
            draw_water_mark(file.stream(), sheet_transform(kit), file.page_unit(p.mark_x),
                            file.page_unit(p.line_y));
    }
}

// Whether a text of the column stands for the side's line at page Y line_y.
bool has_column_text(const SideColumn& column, double line_y) {
    return std::any_of(column.texts.begin(), column.texts.end(),
                       [&](const ColumnPlace& p) { return std::fabs(p.line_y - line_y) < 0.5; });
}

// Where a side's line at page Y line_y meets its text's leader: the tie of
// the text standing for it in the column, else the column's line end.
double tie_x_on(const SideColumn& column, double line_y) {
    for (const ColumnPlace& p : column.texts)
        if (p.tie.has_leader && !p.at_run && std::fabs(p.line_y - line_y) < 0.5)
            return p.tie.leader.b.x;
    return column.line_end;
}

// A side's line (running out from the wall to x2) cut at the point its
// text's leader meets it where its texts stand beyond the lines.
FigureLine cut_at(const FigureKit& kit, const FigureLine& line, const SideColumn& column,
                  LinesRun run) {
    if (!column.beyond_lines) return line;
    // The line runs on a little past the point its text's leader meets it:
    // the leader ends on the line, not at a joint that would carry it on
    // along the line.
    FigureLine cut = line;
    const double on = kLineOverrunCells * kit.text_width;
    const double tie = tie_x_on(column, line.y2);
    if (run == LinesRun::right) {
        cut.x2 = std::min(line.x2, static_cast<int>(std::lround(tie + on)));
    } else {
        cut.x2 = std::max(line.x2, static_cast<int>(std::lround(tie - on)));
    }
    // A line with no text of its own (its level in the soil table) ends as
    // far short of the leaders that pass its level: none crosses it.
    if (has_column_text(column, line.y2)) return cut;
    for (const ColumnPlace& p : column.texts) {
        if (!p.tie.has_leader) continue;
        const InkLine& l = p.tie.leader;
        if (line.y2 <= std::min(l.a.y, l.b.y) || line.y2 >= std::max(l.a.y, l.b.y)) continue;
        const double x = l.a.x + (line.y2 - l.a.y) * (l.b.x - l.a.x) / (l.b.y - l.a.y);
        if (run == LinesRun::right) {
            cut.x2 = std::min(cut.x2, static_cast<int>(std::lround(x - on)));
        } else {
            cut.x2 = std::max(cut.x2, static_cast<int>(std::lround(x + on)));
        }
    }
    return cut;
}

std::array<FigureLine, kBoundaryLineRoom>
cut_side_lines(const FigureKit& kit, const std::array<FigureLine, kBoundaryLineRoom>& lines,
               int first, int count, const SideColumn& column, LinesRun run) {
    std::array<FigureLine, kBoundaryLineRoom> cut = lines;
    for (int i = first; i <= count; ++i)
        cut[static_cast<std::size_t>(i)] =
            cut_at(kit, lines[static_cast<std::size_t>(i)], column, run);
    return cut;
}

// Where a side's lines end: the nearest of their far ends to the wall, so
// that a column beyond it clears every line.
double side_line_end(const std::vector<FigureLine>& lines, LinesRun run) {
    double end = run == LinesRun::right ? std::numeric_limits<double>::max()
                                        : std::numeric_limits<double>::lowest();
    for (const FigureLine& line : lines)
        end = run == LinesRun::right ? std::min<double>(end, line.x2)
                                     : std::max<double>(end, line.x2);
    return end;
}

// How far a sea-side label (wanted five characters in from the lines' far
// end) moves in to start two characters past the level texts standing on
// the lines there; none where they stand beyond the lines.
double past_level_texts(const FigureKit& kit, const SideColumn& column, double far_end) {
    if (column.beyond_lines) return 0.0;
    double inset = 0.0;
    for (const ColumnPlace& p : column.texts)
        inset = std::max(inset, p.x + printed_width(kit, p.text) + 2.0 * kit.text_width -
                                    (far_end + 5.0 * kit.text_width));
    return inset;
}

std::vector<FigureLine> mapped_lines(const std::array<FigureLine, kBoundaryLineRoom>& lines,
                                     int first, int count) {
    std::vector<FigureLine> mapped;
    for (int i = first + 1; i <= count; ++i)
        mapped.push_back(lines[static_cast<std::size_t>(i)]);
    return mapped;
}

} // namespace

namespace {

// The land side's texts placed: as a column where they do not stand apart
// on their lines, parted by the ground and by what stands on it
// (over_ground). The column keeps above the foot of the wall: texts under
// it would stand beside the sea side's.
SideColumn land_side_column(const EarthPressureReport& report, const FigureInk* over_ground) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    const int n = input.land_layer_count;
    std::vector<FigureLine> ends = mapped_lines(f.land, f.first_land, n);
    ends.push_back(f.rwl);
    const std::vector<SideLevel> levels = land_levels(report);
    return untie_leader_ends(
        report.kit,
        place_side_levels(report.kit, levels, side_line_end(ends, LinesRun::right), LinesRun::right,
                          under_marks(report.kit, levels, {}), ground_points(report),
                          f.land[static_cast<std::size_t>(n)].y2, over_ground),
        ends, LinesRun::right, kLineOverrunCells * report.kit.text_width);
}

// The room the land side's column takes that the surcharge blocks' labels,
// placed before it, keep clear of: the texts it stacks under the ground
// with their leaders, the water mark on the R.W.L.'s line, and where it
// must raise texts above the ground for want of room under it, the strip
// their leaders run down through, from the frame's head to the lowest
// raised text's line. Returns the strip noted, if any.
std::optional<LabelBox> keep_land_column_clear(const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    if (kit.ink == nullptr) return std::nullopt;
    // The column as it stands parted by the ground alone: which texts it
    // raises, where their leaders run and where the texts under the ground
    // stand do not hang on the blocks (only how high the texts above the
    // ground stand does).
    const SideColumn column = land_side_column(report, nullptr);
    if (!column.beyond_lines) return std::nullopt;
    const double none = std::numeric_limits<double>::max();
    LabelBox strip{none, -none, -none,
                   static_cast<double>(std::max(kit.frame.y1, kit.frame.band_y))};
    for (const ColumnPlace& p : column.texts) {
        // A water level's mark stays on its line inside the cut end.
        if (p.water) note_mark(kit, p.mark_x, p.line_y);
        if (p.under_parting) {
            note_box(kit, text_box(kit, p.x, p.y, p.text));
            note_level_leader(kit, p.tie);
        }
        if (!p.raised) continue;
        const InkLine& l = p.tie.leader;
        strip.left = std::min({strip.left, l.a.x, l.b.x});
        strip.right = std::max({strip.right, l.a.x, l.b.x});
        strip.lower = std::max({strip.lower, l.a.y, l.b.y});
    }
    if (strip.right <= strip.left || strip.lower <= strip.upper) return std::nullopt;
    note_box(kit, strip);
    return strip;
}

} // namespace

DrawnSide draw_land_layers(DrawingFile& file, const EarthPressureReport& report,
                           const FigureInk* over_ground,
                           const std::optional<LabelBox>& raised_strip) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const int n = input.land_layer_count;
    const SideColumn column = land_side_column(report, over_ground);
    note_side_column(kit, column);
    // The texts and leaders stand noted: the soil table may take the rest
    // of the strip kept for them.
    if (raised_strip && kit.ink != nullptr) std::erase(kit.ink->boxes, *raised_strip);
    const auto lines = cut_side_lines(kit, f.land, f.first_land, n, column, LinesRun::right);
    for (int i = f.first_land + 1; i <= n; ++i)
        sheet_line(file, kit, lines[static_cast<std::size_t>(i)]);
    sheet_line(file, kit, cut_at(kit, f.rwl, column, LinesRun::right));
    draw_side_column(file, kit, column);
    return {column, draw_soil_labels(file, report, SoilSide::land, lines, f.first_land, n, 0.0)};
}

namespace {

// The sea side's lines whose ends the side's level texts stand by: not
// those the seabed cuts short, which end under it nearer the wall.
std::vector<FigureLine> sea_line_ends(const EarthPressureReport& report) {
    const ConditionFigure& f = report.figures.condition;
    std::vector<FigureLine> ends = mapped_lines(f.sea, f.first_sea, report.input.sea_layer_count);
    std::erase_if(ends,
                  [&](const FigureLine& l) { return seabed_meets_line(report, l).has_value(); });
    ends.insert(ends.end(), {f.hwl, f.lwl, f.seabed});
    return ends;
}

} // namespace

SideColumn sea_side_column(const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const std::vector<FigureLine> ends = sea_line_ends(report);
    // The crown's and the ground top's texts stand on their marks by the
    // wall on this side: the column keeps under those above its levels.
    const std::vector<SideLevel> levels = sea_levels(report);
    return untie_leader_ends(
        kit,
        place_side_levels(kit, levels, side_line_end(ends, LinesRun::left), LinesRun::left,
                          under_marks(kit, levels, {&f.crown_mark, &f.ground_mark})),
        ends, LinesRun::left, kLineOverrunCells * kit.text_width);
}

DrawnSide draw_sea_layers(DrawingFile& file, const EarthPressureReport& report,
                          const std::optional<SideColumn>& noted) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const ConditionFigure& f = report.figures.condition;
    const int m = input.sea_layer_count;
    const std::vector<FigureLine> ends = sea_line_ends(report);
    const SideColumn column = noted ? *noted : sea_side_column(report);
    if (!noted) note_side_column(kit, column);
    const auto lines = cut_side_lines(kit, f.sea, f.first_sea, m, column, LinesRun::left);
    const auto under_seabed =
        cut_side_lines(kit, sea_lines_under_seabed(report), f.first_sea, m, column, LinesRun::left);
    const FigureLine seabed = cut_at(kit, f.seabed, column, LinesRun::left);
    const FigureLine hwl = cut_at(kit, f.hwl, column, LinesRun::left);
    const FigureLine lwl = cut_at(kit, f.lwl, column, LinesRun::left);
    draw_seabed_line(file, report, input.joken.seabed_angle, seabed);
    for (int i = f.first_sea + 1; i <= m; ++i)
        sheet_line(file, kit, under_seabed[static_cast<std::size_t>(i)]);
    sheet_line(file, kit, hwl);
    sheet_line(file, kit, lwl);
    draw_side_column(file, kit, column);
    draw_levels_cut_by_seabed(file, report, under_seabed);
    const PagePoint far_end = seabed_far_end(report, input.joken.seabed_angle, seabed);
    const double far_y = far_end.y;
    std::optional<InkLine> sloping;
    if (seabed_slopes(input.joken.seabed_angle))
        sloping = InkLine{{1.0 * seabed.x1, 1.0 * seabed.y1}, far_end};
    return {column,
            draw_soil_labels(file, report, SoilSide::sea, lines, f.first_sea, m,
                             past_level_texts(kit, column, side_line_end(ends, LinesRun::left)),
                             far_y, sloping)};
}

namespace {

// The level texts of a side as placed.
std::vector<PlacedLevel> placed_levels(const FigureKit& kit, const SideColumn& column) {
    std::vector<PlacedLevel> placed;
    for (const ColumnPlace& p : column.texts)
        placed.push_back({p.level, text_box(kit, p.x, p.y, p.text)});
    return placed;
}

} // namespace

void draw_crown_mark(DrawingFile& file, const EarthPressureReport& report,
                     std::vector<PlacedLevel>& placed) {
    level_mark(file, report, report.figures.condition.crown_mark,
               report.input.tjkn1.superstructure_crown, placed);
}

void draw_ground_top_mark(DrawingFile& file, const EarthPressureReport& report,
                          std::vector<PlacedLevel>& placed) {
    const ConditionFigure& f = report.figures.condition;
    const double ground = report.input.joken.ground_crown;
    // A ground top at the crown's printed level on the crown's own mark line
    // is the crown's level: its line is drawn, its level printed once.
    if (f.ground_mark.y2 == f.crown_mark.y2 &&
        level_text(ground) == level_text(report.input.tjkn1.superstructure_crown)) {
        sheet_line(file, report.kit, f.ground_mark);
        return;
    }
    level_mark(file, report, f.ground_mark, ground, placed);
}

namespace {

// The ground surface's highest level on the wall's face and its mark line,
// where the ground rises up the wall over the ground-surface top to a level
// printed otherwise than the top's.
struct RiseMark {
    double level = 0.0;
    FigureLine line;
};

std::optional<RiseMark> ground_rise_mark(const EarthPressureReport& report) {
    const InputRecord& input = report.input;
    if (straight_ground(input)) return std::nullopt;
    const double top = input.joken.ground_crown;
    double rise = top;
    for (int i = 0; i < input.ground_point_count; ++i) {
        const GroundPoint& g = input.ground_points[static_cast<std::size_t>(i)];
        if (std::fabs(g.distance) < kOnTheWall) rise = std::max(rise, g.level);
    }
    const std::string text = level_text(rise);
    if (text == level_text(top) || text == level_text(input.tjkn1.superstructure_crown))
        return std::nullopt;
    const FigureKit& kit = report.kit;
    FigureLine mark = report.figures.condition.ground_mark;
    mark.y1 = mark.y2 = static_cast<int>(std::trunc(model_to_page(kit, 0.0, rise).y));
    mark.x2 = static_cast<int>(
        std::trunc(mark.x1 - (static_cast<double>(text.size()) + 2.0) * kit.text_width * 0.5));
    return RiseMark{rise, mark};
}

} // namespace

void draw_ground_rise_mark(DrawingFile& file, const EarthPressureReport& report,
                           std::vector<PlacedLevel>& placed) {
    const std::optional<RiseMark> mark = ground_rise_mark(report);
    if (!mark) return;
    const std::string text = level_text(mark->level);
    if (std::any_of(placed.begin(), placed.end(),
                    [&](const PlacedLevel& p) { return level_text(p.level) == text; }))
        return;
    level_mark(file, report, mark->line, mark->level, placed);
}

namespace {

// The boxes of the crown's, the ground top's and the ground rise's texts
// as wanted on their marks, kept in the ink while the surcharge blocks'
// labels are placed: those keep off them, so that the marks' texts, placed
// last, find their marks free of the labels. Returns the boxes noted, to be
// taken out again once the blocks are drawn.
std::vector<LabelBox> keep_mark_texts_clear(const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    if (kit.ink == nullptr) return {};
    const ConditionFigure& f = report.figures.condition;
    const double crown = report.input.tjkn1.superstructure_crown;
    const double ground = report.input.joken.ground_crown;
    std::vector<std::pair<FigureLine, double>> marks{{f.crown_mark, crown}};
    if (f.ground_mark.y2 != f.crown_mark.y2 || level_text(ground) != level_text(crown))
        marks.emplace_back(f.ground_mark, ground);
    if (const std::optional<RiseMark> rise = ground_rise_mark(report))
        marks.emplace_back(rise->line, rise->level);
    std::vector<LabelBox> kept;
    for (const auto& [mark, level] : marks) {
        kept.push_back(text_box(kit, mark_text_x(kit, mark), mark.y2, level_text(level)));
        note_box(kit, kept.back());
    }
    return kept;
}

} // namespace

namespace {

void note_sea_water_marks(const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    if (kit.ink == nullptr) return;
    for (const ColumnPlace& p : sea_side_column(report).texts) {
        if (!p.water) continue;
        note_mark(kit, p.mark_x, p.line_y);
        const LabelBox mark = water_mark_box(p.mark_x, p.line_y);
        kit.ink->reserved.push_back({mark.left, mark.right, mark.upper,
                                     mark.upper - kMarkHeadBlankLines * kit.text_height});
    }
}

} // namespace

double draw_condition_parts(int c, DrawingFile& file, EarthPressureReport& report) {
    const InputRecord& input = report.input;
    const ConditionFigure& f = report.figures.condition;
    const FigureKit& kit = report.kit;
    draw_model_line(file, kit, f.wall);
    draw_ground_surface(file, report);
    // Every line of both sides before any text is placed: a side's texts
    // judge their plain places against them, and a label that leaves its
    // layer keeps clear of the lines drawn after it. The crown's and the
    // ground top's mark lines too.
    note_side_layer_lines(kit, f.land, f.first_land, input.land_layer_count);
    note_side_layer_lines(kit, sea_lines_under_seabed(report), f.first_sea, input.sea_layer_count);
    note_line(kit, f.hwl.x1, f.hwl.y1, f.hwl.x2, f.hwl.y2);
    note_line(kit, f.lwl.x1, f.lwl.y1, f.lwl.x2, f.lwl.y2);
    // The sea side's water marks where its column draws them as the figure
    // stands: the surcharge blocks' labels, which may stack out over the
    // sea, keep clear of them, by a lowered digit's drop and a blank over
    // their tops.
    note_sea_water_marks(report);
    note_line(kit, f.crown_mark.x1, f.crown_mark.y1, f.crown_mark.x2, f.crown_mark.y2);
    note_line(kit, f.ground_mark.x1, f.ground_mark.y1, f.ground_mark.x2, f.ground_mark.y2);
    if (const std::optional<RiseMark> rise = ground_rise_mark(report))
        note_line(kit, rise->line.x1, rise->line.y1, rise->line.x2, rise->line.y2);
    note_seabed_strokes(report, input.joken.design_seabed, input.joken.seabed_angle, f.seabed);
    // The surcharge blocks before the level texts and soil labels, which
    // keep clear of them; their labels keep off the R.W.L.'s line.
    note_line(kit, f.rwl.x1, f.rwl.y1, f.rwl.x2, f.rwl.y2);
    // The blocks' ink apart too: the land side's texts stand clear of it.
    const std::optional<LabelBox> raised_strip = keep_land_column_clear(report);
    const std::vector<LabelBox> mark_texts = keep_mark_texts_clear(report);
    const std::size_t lines_before = kit.ink != nullptr ? kit.ink->lines.size() : 0;
    const std::size_t boxes_before = kit.ink != nullptr ? kit.ink->boxes.size() : 0;
    draw_surcharge_blocks(file, report, c);
    FigureInk blocks;
    if (kit.ink != nullptr) {
        blocks.lines.assign(kit.ink->lines.begin() + static_cast<std::ptrdiff_t>(lines_before),
                            kit.ink->lines.end());
        blocks.boxes.assign(kit.ink->boxes.begin() + static_cast<std::ptrdiff_t>(boxes_before),
                            kit.ink->boxes.end());
        for (const LabelBox& box : mark_texts)
            std::erase(kit.ink->boxes, box);
    }
    // The sea side's level texts before the land side's soil labels and
    // table: a land table with no room on its side crosses the wall clear
    // of them.
    const SideColumn sea_column = sea_side_column(report);
    note_side_column(kit, sea_column);
    const DrawnSide land_side = draw_land_layers(file, report, &blocks, raised_strip);
    const DrawnSide sea_side = draw_sea_layers(file, report, sea_column);
    std::vector<PlacedLevel> placed = placed_levels(kit, land_side.column);
    const std::vector<PlacedLevel> sea = placed_levels(kit, sea_side.column);
    placed.insert(placed.end(), sea.begin(), sea.end());
    // The crown's and the ground top's texts by the wall last: they move
    // along their marks clear of the soil labels and tables, in the order of
    // the levels with the sides' texts.
    draw_crown_mark(file, report, placed);
    draw_ground_top_mark(file, report, placed);
    draw_ground_rise_mark(file, report, placed);
    // The room the tables took, side by side or one over the other as the
    // room kept for them counts it.
    return soil_tables_room(report, land_side.table, sea_side.table);
}

} // namespace wtn
