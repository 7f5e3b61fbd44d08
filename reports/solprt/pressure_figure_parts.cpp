#include "pressure_figure_parts.h"

#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "pressure_value_table.h"
#include "value_label_column.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace wtn {

namespace {

constexpr int kCaptionSize = 100;
constexpr double kLevelColumnInset = 460.0; // page units inside the frame's y1
// A value label's leader starts this part of a full-width cell off its point.
constexpr double kLeaderGapCells = 0.5;
// A column of value labels keeps this many text heights inside the figure's
// band; a label within this (page units) of a pitch under the one before
// stacks on it.
constexpr double kBandLines = 1.5;
constexpr double kStackTolerance = 0.5;
// A side's values stand as labels only where each stands within this of its
// point (page units; about 30 mm printed) and no two leaders run closer
// than kBundleGap (about 0.8 mm) over more than kBundleRun (about 8 mm),
// where they read as one stroke; leaders are tried in steps of kBundleStep.
constexpr double kNearLabel = 770.0;
constexpr double kBundleGap = 20.0;
constexpr double kBundleRun = 205.0;
constexpr double kBundleStep = 2.5;
// Two levels (m) within this are one.
constexpr double kSameLevel = 0.0005;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One diagram side: top and bottom lines where the pressure is positive, and
// the outline always.
void side_diagram(DrawingFile& file, const FigureKit& kit, const FigureLine& wall,
                  const std::array<FigureLine, kLayerRoom>& corners, int first, int last,
                  const double* top, const double* bottom) {
    for (int a = first; a <= last; ++a) {
        const FigureLine& c = corners[at(a)];
        if (top[a] > 0.0) sheet_line(file, kit, wall.x1, c.y1, c.x1, c.y1);
        if (bottom[a] > 0.0) sheet_line(file, kit, wall.x1, c.y2, c.x2, c.y2);
        sheet_line(file, kit, c.x1, c.y1, c.x2, c.y2);
    }
}

// A diagram's caption, wanted at x, y (its left end and foot): a line
// along its head or foot (a label's underline) reads as struck through it,
// so the caption keeps a line's blank over and under it too, moved along
// its line either way, else down or up, the least move first.
void diagram_caption(DrawingFile& file, const FigureKit& kit, double x, double y,
                     const char* caption) {
    LabelShift shift;
    if (kit.ink != nullptr) {
        const FigureInk& ink = *kit.ink;
        const double size = kCaptionSize;
        const LabelBox wanted{x, x + label_cells(caption) * size * 0.5, y + ink.line_blank,
                              y - size - ink.line_blank};
        shift = caption_shift(ink, wanted, kCaptionSize);
    }
    sheet_caption(file, kit, x + shift.dx, y + shift.dy, kCaptionSize, caption, 2);
}

// A diagram side's caption, under its last layer: drawn after the values'
// labels and tables, so that it keeps clear of their leaders.
void side_caption(DrawingFile& file, const FigureKit& kit, const FigureLine& wall,
                  const std::array<FigureLine, kLayerRoom>& corners, int last,
                  const char* caption) {
    if (last < 0) return;
    const FigureLine& end = corners[at(last)];
    diagram_caption(file, kit, (wall.x1 + end.x2) * 0.5 - 3.5 * kCaptionSize,
                    end.y2 + 1.5 * kCaptionSize, caption);
}

// The outermost point of the diagram's outline between page Y y_top and
// y_bottom, as sign x page X (sign +1 for a diagram to the right of the
// wall, -1 to the left); -infinity when the outline does not reach the band.
double outline_reach(const std::array<FigureLine, kLayerRoom>& c, int first, int last, double y_top,
                     double y_bottom, double sign) {
    double reach = -std::numeric_limits<double>::infinity();
    for (int a = first; a <= last; ++a) {
        const FigureLine& l = c[at(a)];
        const double ya = std::min(l.y1, l.y2);
        const double yb = std::max(l.y1, l.y2);
        if (yb < y_top || ya > y_bottom) continue;
        if (l.y2 == l.y1) {
            reach = std::max({reach, sign * l.x1, sign * l.x2});
            continue;
        }
        auto x_at = [&l](double y) {
            return l.x1 + (l.x2 - l.x1) * (y - l.y1) / static_cast<double>(l.y2 - l.y1);
        };
        reach = std::max(
            {reach, sign * x_at(std::max(ya, y_top)), sign * x_at(std::min(yb, y_bottom))});
    }
    return reach;
}

// The distance from q to the segment a-b.
double point_segment_distance(PagePoint q, PagePoint a, PagePoint b) {
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((q.x - a.x) * dx + (q.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// One side's diagram as its labels see it: the corners of its layers
// first..last, the pressures at their tops and bottoms, the level of each
// layer's top (the one after last its bottom), and how its values read.
struct SideSeries {
    const std::array<FigureLine, kLayerRoom>* corners = nullptr;
    int first = 0;
    int last = -1;
    const double* top = nullptr;
    const double* bottom = nullptr;
    const double* levels = nullptr;
    bool passive = false;
    LabelSide side = LabelSide::right;
};

// A value label as the column would place it: its texts, its leader's
// bends, the near end of its underline and its depth.
struct PlannedLabel {
    ColumnValueLabel label;
    ColumnLeader leader;
    double x = 0.0;
    double depth = 0.0;
    double level = 0.0;
    double above = 0.0;
    double below = 0.0;
};

// Values at every layer boundary: one line where the pressure goes on, two
// where it jumps (the label at the corner further out), and the last bottom.
// Labels of thin layers stack down the figure, each under the one before;
// where the outline runs outward with depth (a long passive line), a label
// beside its anchor would stand over the outline further down. So each run
// of stacked labels stands in one column clear of the outline over the
// depth the run covers and beyond the run's outermost anchor: its labels
// then read down in the order of their points, and each leader, running
// from its point out to the common column and down no less than the one
// before, passes under the labels and leaders before it instead of through
// them. A lone label stands beside its anchor, clear of the outline.
std::vector<PlannedLabel> plan_side_labels(const FigureKit& kit, const SideSeries& s) {
    std::vector<PlannedLabel> planned;
    if (s.first > s.last) return planned;
    const std::array<FigureLine, kLayerRoom>& c = *s.corners;
    auto text_of = [&s](double v) {
        return s.passive ? format_text(" pp=%8.3lfkN/m\\U2 ", v)
                         : format_text(" pa=%8.3lfkN/m\\U2 ", v);
    };
    double previous = s.top[s.first];
    FigurePoint point{c[at(s.first)].x1, c[at(s.first)].y1};
    auto add = [&](FigurePoint anchor, double above, double below, double level) {
        PlannedLabel p;
        p.label = {{static_cast<double>(anchor.x), static_cast<double>(anchor.y)},
                   text_of(above),
                   text_of(below)};
        p.level = level;
        p.above = above;
        p.below = below;
        planned.push_back(p);
    };
    for (int a = s.first; a <= s.last; ++a) {
        const FigurePoint corner{c[at(a)].x1, c[at(a)].y1};
        add(previous < s.top[a] ? corner : point, previous, s.top[a], s.levels[a]);
        previous = s.bottom[a];
        point = {c[at(a)].x2, c[at(a)].y2};
    }
    add(point, previous, previous, s.levels[s.last + 1]);

    // The depths the labels stack to, in the order of their points within
    // the figure's band, and the runs of labels that stack (each a pitch
    // under the one before).
    const double h = kit.text_height;
    const double w = kit.text_width;
    const double sign = s.side == LabelSide::right ? 1.0 : -1.0;
    std::vector<ColumnValueLabel> column;
    for (const PlannedLabel& p : planned)
        column.push_back(p.label);
    const double band_top =
        std::max<double>(std::min(kit.frame.y1, kit.frame.y2), kit.frame.band_y);
    const double band_foot = std::max(kit.frame.y1, kit.frame.y2);
    const std::vector<double> y =
        value_column_depths(kit, column, band_top + kBandLines * h, band_foot - kBandLines * h);
    std::vector<double> foot(planned.size());
    std::vector<std::size_t> run_start(planned.size());
    for (std::size_t i = 0; i < planned.size(); ++i) {
        foot[i] = y[i] + (column[i].two_lines() ? kValueSecondLineLines * h : 0.0);
        const bool stacked =
            i > 0 && y[i] - foot[i - 1] < kValueLabelPitchLines * h + kStackTolerance;
        run_start[i] = stacked ? run_start[i - 1] : i;
    }
    std::size_t i = 0;
    while (i < planned.size()) {
        std::size_t end = i + 1;
        while (end < planned.size() && run_start[end] == i)
            ++end;
        double reach =
            outline_reach(c, s.first, s.last, y[i] - 1.5 * h, foot[end - 1] + 0.25 * h, sign);
        for (std::size_t k = i; k < end; ++k)
            reach = std::max(reach, sign * planned[k].label.anchor.x);
        for (std::size_t k = i; k < end; ++k) {
            PlannedLabel& p = planned[k];
            const int cells = label_cells(p.label.text1);
            const double near_end = sign * (reach + 1.5 * w);
            p.x = s.side == LabelSide::right ? near_end : near_end - label_width(kit, cells);
            p.depth = y[k];
            // The leader runs out along its point's level to the run's
            // outermost reach, then on to the label: the slanting parts of
            // the run's leaders all span the same strip beside the column,
            // in the order of their points at both ends, so none crosses
            // another, and the level parts stand each at its own depth.
            const double elbow = sign * reach;
            p.leader = {elbow + sign * kLeaderGapCells * w, near_end - sign * 0.5 * w};
        }
        i = end;
    }
    return planned;
}

// The distance from a planned label's texts to its point.
double label_reach(const FigureKit& kit, const PlannedLabel& p) {
    const double h = kit.text_height;
    const double left = p.x;
    const double right = p.x + label_width(kit, label_cells(p.label.text1));
    const double upper = p.depth - 1.25 * h;
    const double lower = p.depth + (p.label.two_lines() ? kValueSecondLineLines * h : 0.0);
    const double dx = std::max({left - p.label.anchor.x, 0.0, p.label.anchor.x - right});
    const double dy = std::max({upper - p.label.anchor.y, 0.0, p.label.anchor.y - lower});
    return std::hypot(dx, dy);
}

// The level part and the slant of a planned label's leader.
std::vector<InkLine> leader_lines(const FigureKit& kit, const PlannedLabel& p, double sign) {
    const PagePoint anchor = p.label.anchor;
    const double start = anchor.x + sign * 0.5 * kit.text_width;
    const bool level_part = sign * (p.leader.upright_x - start) > 0.0;
    const double slant_from = level_part ? p.leader.upright_x : start;
    std::vector<InkLine> lines{{{slant_from, anchor.y}, {p.leader.edge_x, p.depth}}};
    if (level_part) lines.push_back({{start, anchor.y}, {p.leader.upright_x, anchor.y}});
    return lines;
}

// The length of a that runs closer than gap to any of others.
double close_length(const InkLine& a, const std::vector<InkLine>& others, double gap) {
    const double length = std::hypot(a.b.x - a.a.x, a.b.y - a.a.y);
    if (length <= 0.0) return 0.0;
    const int steps = std::max(1, static_cast<int>(length / kBundleStep));
    double close = 0.0;
    for (int k = 0; k <= steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const PagePoint q{a.a.x + t * (a.b.x - a.a.x), a.a.y + t * (a.b.y - a.a.y)};
        const bool near = std::any_of(others.begin(), others.end(), [&](const InkLine& b) {
            return point_segment_distance(q, b.a, b.b) < gap;
        });
        if (near) close += length / (steps + 1);
    }
    return close;
}

// The least distance between two strokes.
double stroke_distance(const InkLine& a, const InkLine& b) {
    if (segments_cross(a, b)) return 0.0;
    return std::min({point_segment_distance(a.a, b.a, b.b), point_segment_distance(a.b, b.a, b.b),
                     point_segment_distance(b.a, a.a, a.b), point_segment_distance(b.b, a.a, a.b)});
}

// Whether two of the side's leaders would read as one stroke or as tied
// together: they run so close over such a length (the parts of one leader
// that run along any stroke of the other, added up: two points a hair apart
// give two level parts side by side, then slants that part only slowly),
// or they come closer than the leader blank anywhere (the slants of thin
// layers' points leaving one another at a point), so that a value cannot
// be traced to its own step.
bool leaders_bundle(const FigureKit& kit, const std::vector<PlannedLabel>& planned, double sign) {
    std::vector<std::vector<InkLine>> leaders;
    for (const PlannedLabel& p : planned)
        leaders.push_back(leader_lines(kit, p, sign));
    for (std::size_t i = 0; i < leaders.size(); ++i)
        for (std::size_t j = i + 1; j < leaders.size(); ++j) {
            double run = 0.0;
            for (const InkLine& a : leaders[i]) {
                run += close_length(a, leaders[j], kBundleGap);
                for (const InkLine& b : leaders[j])
                    if (stroke_distance(a, b) < kBundleGap) return true;
            }
            if (run > kBundleRun) return true;
        }
    return false;
}

// The areas the diagrams fill, from the wall (the water diagram's axis) out
// to their outlines, which a table of values keeps out of.
std::vector<DiagramStrip> diagram_strips(const EarthPressureReport& report);

// The side's values: as labels where each stands near its point and no two
// leaders run together, else as a table by level in the figure's free room.
SideValueTable side_labels(DrawingFile& file, FigureKit& kit, const SideSeries& s,
                           const EarthPressureReport& report) {
    const std::vector<PlannedLabel> planned = plan_side_labels(kit, s);
    if (planned.empty()) return {};
    const double sign = s.side == LabelSide::right ? 1.0 : -1.0;
    const bool near = std::all_of(planned.begin(), planned.end(), [&](const PlannedLabel& p) {
        return label_reach(kit, p) <= kNearLabel;
    });
    if (near && !leaders_bundle(kit, planned, sign)) {
        for (const PlannedLabel& p : planned)
            draw_column_value_label(file, kit, p.label, p.leader, p.x, p.depth, s.side);
        return {};
    }
    std::vector<PressureTableRow> rows;
    SideValueTable table;
    for (const PlannedLabel& p : planned) {
        rows.push_back({p.level, p.above, p.below});
        table.levels.push_back(p.level);
    }
    table.lines = s.passive ? pressure_table_lines("受働土圧強度", "pp", rows)
                            : pressure_table_lines("主働土圧強度", "pa", rows);
    const FigureLine& wall = report.figures.pressure.wall;
    table.room.near = {static_cast<double>(wall.x1), planned.front().label.anchor.y};
    table.room.side = s.side;
    table.room.x_most = kit.frame.y1 - kLevelColumnInset - kit.text_width;
    table.room.keep_out = diagram_strips(report);
    return table;
}

struct SideValues {
    std::array<double, kLayerRoom> top{};
    std::array<double, kLayerRoom> bottom{};
};

SideValues active_values(const LoadModel& m) {
    SideValues v;
    for (int i = 0; i < kLayerRoom; ++i) {
        v.top[at(i)] = m.active[at(i)].active_top;
        v.bottom[at(i)] = m.active[at(i)].active_bottom;
    }
    return v;
}

SideValues passive_values(const LoadModel& m) {
    SideValues v;
    for (int i = 0; i < kLayerRoom; ++i) {
        v.top[at(i)] = m.passive[at(i)].passive_top;
        v.bottom[at(i)] = m.passive[at(i)].passive_bottom;
    }
    return v;
}

int water_row(const LoadModel& m) {
    return std::max(m.index.residual_water, m.index.superstructure_crown);
}

bool crown_above_lwl(const InputRecord& input) {
    return input.tjkn1.superstructure_crown > input.joken.lwl;
}

} // namespace

void draw_active_diagram(DrawingFile& file, const EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = active_values(m);
    side_diagram(file, report.kit, report.figures.pressure.wall, report.figures.pressure.active,
                 m.index.ground_crown, m.land_count - 2, v.top.data(), v.bottom.data());
}

void draw_passive_diagram(DrawingFile& file, const EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = passive_values(m);
    side_diagram(file, report.kit, report.figures.pressure.wall, report.figures.pressure.passive,
                 m.index.sea_seabed, m.sea_count - 2, v.top.data(), v.bottom.data());
}

SideValueTable draw_active_labels(DrawingFile& file, EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = active_values(m);
    std::array<double, kLayerRoom> levels{};
    for (int i = 0; i < kLayerRoom; ++i)
        levels[at(i)] = m.land_calc[at(i)].top;
    return side_labels(file, report.kit,
                       {&report.figures.pressure.active, m.index.ground_crown, m.land_count - 2,
                        v.top.data(), v.bottom.data(), levels.data(), false, LabelSide::right},
                       report);
}

SideValueTable draw_passive_labels(DrawingFile& file, EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = passive_values(m);
    std::array<double, kLayerRoom> levels{};
    for (int i = 0; i < kLayerRoom; ++i)
        levels[at(i)] = m.sea_calc[at(i)].top;
    return side_labels(file, report.kit,
                       {&report.figures.pressure.passive, m.index.sea_seabed, m.sea_count - 2,
                        v.top.data(), v.bottom.data(), levels.data(), true, LabelSide::left},
                       report);
}

namespace {

// The residual-water diagram's lines: its top (where the pressure starts
// above zero), the knee at the L.W.L. when the crown stands above it, its
// bottom, its outline and its axis.
std::vector<InkLine> water_diagram_lines(const EarthPressureReport& report) {
    const PressureFigure& f = report.figures.pressure;
    const LoadModel& m = report.model;
    std::vector<InkLine> lines;
    auto line = [&](FigurePoint a, FigurePoint b) {
        lines.push_back({{static_cast<double>(a.x), static_cast<double>(a.y)},
                         {static_cast<double>(b.x), static_cast<double>(b.y)}});
    };
    if (m.active[at(water_row(m))].residual_top > 0.0) line(f.water_top_axis, f.water_top);
    FigurePoint knee = f.water_top;
    if (crown_above_lwl(report.input)) {
        line(f.water_lwl_axis, f.water_lwl);
        line(f.water_top, f.water_lwl);
        knee = f.water_lwl;
    }
    line(f.water_bottom_axis, f.water_bottom);
    line(knee, f.water_bottom);
    line(f.water_top_axis, f.water_bottom_axis);
    return lines;
}

std::vector<DiagramStrip> diagram_strips(const EarthPressureReport& report) {
    const PressureFigure& f = report.figures.pressure;
    const LoadModel& m = report.model;
    std::vector<DiagramStrip> strips;
    auto layer = [&](const FigureLine& c) {
        strips.push_back({static_cast<double>(f.wall.x1),
                          {{static_cast<double>(c.x1), static_cast<double>(c.y1)},
                           {static_cast<double>(c.x2), static_cast<double>(c.y2)}}});
    };
    for (int a = m.index.ground_crown; a <= m.land_count - 2; ++a)
        layer(f.active[at(a)]);
    for (int a = m.index.sea_seabed; a <= m.sea_count - 2; ++a)
        layer(f.passive[at(a)]);
    if (report.common.totals.residual_water > 0.0)
        for (const InkLine& l : water_diagram_lines(report))
            strips.push_back({static_cast<double>(f.water_top_axis.x), l});
    return strips;
}

} // namespace

void draw_side_value_tables(DrawingFile& file, const FigureKit& kit,
                            const std::vector<SideValueTable>& tables) {
    std::vector<bool> placed(tables.size(), false);
    for (const TableReach reach : {TableReach::own_side, TableReach::whole_band})
        for (std::size_t i = 0; i < tables.size(); ++i)
            if (!placed[i])
                placed[i] =
                    place_pressure_value_table(file, kit, tables[i].lines, tables[i].room, reach);
    for (std::size_t i = 0; i < tables.size(); ++i)
        if (!placed[i])
            draw_crowded_pressure_value_table(file, kit, tables[i].lines, tables[i].room);
}

void draw_water_diagram(DrawingFile& file, const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    for (const InkLine& l : water_diagram_lines(report))
        sheet_line(file, kit, l.a.x, l.a.y, l.b.x, l.b.y);
}

void draw_diagram_captions(DrawingFile& file, const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    const PressureFigure& f = report.figures.pressure;
    side_caption(file, kit, f.wall, f.active, report.model.land_count - 2, "（主働土圧図）");
    side_caption(file, kit, f.wall, f.passive, report.model.sea_count - 2, "（受働土圧図）");
    if (report.common.totals.residual_water > 0.0)
        diagram_caption(file, kit,
                        (f.water_bottom_axis.x + f.water_bottom.x) * 0.5 - 3.5 * kCaptionSize,
                        f.water_bottom.y + 1.5 * kCaptionSize, "（残留水圧図）");
}

void draw_water_labels(DrawingFile& file, EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    const PressureFigure& f = report.figures.pressure;
    const LoadModel& m = report.model;
    std::vector<ValueLabel> labels;
    auto label = [&](double value, FigurePoint p) {
        const std::string t = format_text(" pw=%6.3lfkN/m\\U2 ", value);
        const PagePoint anchor{static_cast<double>(p.x), static_cast<double>(p.y)};
        labels.push_back(
            {anchor, value_label_beside(kit, anchor, t, LabelSide::right), t, t, LabelSide::right});
    };
    label(m.active[at(water_row(m))].residual_top, f.water_top);
    if (crown_above_lwl(report.input)) label(report.common.totals.residual_water, f.water_lwl);
    label(m.active[at(m.land_count - 2)].residual_bottom, f.water_bottom);
    draw_value_labels(file, kit, labels);
}

// The levels stack down one column in their order, each as near its tick
// as its neighbours allow, and each leader runs from its tick straight to
// its text's underline, the text as far out as the frame allows so that the
// leaders fan out wide. Where thin rows crowd the ticks, a leader dropping
// so far that it would run together with a neighbour's reads as neither:
// such a level is left out of the column where a table of the figure lists
// it (listed), which frees the room for the others; a level no table lists
// stays.
void draw_pressure_level_labels(DrawingFile& file, EarthPressureReport& report,
                                const std::vector<double>& listed) {
    FigureKit& kit = report.kit;
    const PressureRowTable& rows = report.tables.merged.rows;
    const double x = kit.frame.y1 - kLevelColumnInset;
    const double h = kit.text_height;
    const double w = kit.text_width;
    struct LevelLabel {
        ColumnValueLabel label;
        bool in_table = false;
    };
    std::vector<LevelLabel> levels;
    for (int i = 0; i < rows.count; ++i) {
        const std::string t = format_text(" %+7.3lf ", rows[i].level);
        const bool in_table = std::any_of(listed.begin(), listed.end(), [&](double l) {
            return std::fabs(l - rows[i].level) < kSameLevel;
        });
        levels.push_back(
            {{{x, static_cast<double>(report.figures.pressure.levels[at(i)].y)}, t, t}, in_table});
    }
    const double band_top =
        std::max<double>(std::min(kit.frame.y1, kit.frame.y2), kit.frame.band_y);
    const double band_foot = std::max(kit.frame.y1, kit.frame.y2);
    auto near_end_of = [&](const ColumnValueLabel& l) {
        const double far = kit.frame.y1 - w - label_width(kit, label_cells(l.text1));
        return std::max(x + 1.5 * w, far);
    };
    auto slant = [&](const ColumnValueLabel& l, double depth) {
        return InkLine{{x + 0.5 * w, l.anchor.y}, {near_end_of(l), depth}};
    };
    std::vector<double> depths;
    for (bool dropped = true; dropped;) {
        std::vector<ColumnValueLabel> column;
        for (const LevelLabel& l : levels)
            column.push_back(l.label);
        depths =
            value_column_depths(kit, column, band_top + kBandLines * h, band_foot - kBandLines * h);
        // The listed level whose leader ends in a knot with another's, else
        // runs together with a neighbour's over the longest run, goes first.
        dropped = false;
        double worst_score = blanks::mm_to_page_units(blanks::kBundleRunMm);
        std::size_t worst = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            for (std::size_t j = i + 1; j < levels.size(); ++j) {
                const InkLine a = slant(levels[i].label, depths[i]);
                const InkLine b = slant(levels[j].label, depths[j]);
                const bool knot = ends_in_knot(a.a, {b}) || ends_in_knot(b.a, {a});
                const double run =
                    j == i + 1 ? std::max(bundled_run(a, b), bundled_run(b, a)) : 0.0;
                // A knot outranks any run: a leader's length is far short of it.
                const double score = knot ? std::numeric_limits<double>::max() : run;
                if (score < worst_score) continue;
                // Of the two, the listed one, the one dropping further on a tie.
                const double drop_i = std::fabs(depths[i] - levels[i].label.anchor.y);
                const double drop_j = std::fabs(depths[j] - levels[j].label.anchor.y);
                std::size_t pick = drop_i >= drop_j ? i : j;
                if (!levels[pick].in_table) pick = pick == i ? j : i;
                if (!levels[pick].in_table) continue;
                worst_score = score;
                worst = pick;
                dropped = true;
            }
        }
        if (dropped) levels.erase(levels.begin() + static_cast<std::ptrdiff_t>(worst));
    }
    // The levels no table lists whose leaders still meet at the ticks start
    // out along their levels, each clear of the others' ends.
    std::vector<double> ticks;
    std::vector<PagePoint> ends;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ticks.push_back(levels[i].label.anchor.y);
        ends.push_back({near_end_of(levels[i].label), depths[i]});
    }
    const std::vector<double> starts = leader_starts(ticks, ends, x + 0.5 * w);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        ColumnValueLabel label = levels[i].label;
        label.anchor.x = starts[i] - 0.5 * w;
        draw_column_value_label(file, kit, label, {x, ends[i].x}, ends[i].x, depths[i],
                                LabelSide::right);
    }
}

void draw_pressure_parts(int, DrawingFile& file, EarthPressureReport& report) {
    draw_model_line(file, report.kit, report.figures.pressure.wall);
    draw_active_diagram(file, report);
    draw_passive_diagram(file, report);
    // The labels tied to points come first, each side's labels clear of the
    // water diagram's lines; then the tables of the sides whose values need
    // them, in the room the labels left; then the captions, clear of the
    // labels' leaders; the column of levels last.
    const bool water = report.common.totals.residual_water > 0.0;
    if (water)
        for (const InkLine& l : water_diagram_lines(report))
            note_line(report.kit, l.a.x, l.a.y, l.b.x, l.b.y);
    const std::vector<SideValueTable> tables{draw_active_labels(file, report),
                                             draw_passive_labels(file, report)};
    if (water) {
        draw_water_diagram(file, report);
        draw_water_labels(file, report);
    }
    draw_side_value_tables(file, report.kit, tables);
    draw_diagram_captions(file, report);
    std::vector<double> listed;
    for (const SideValueTable& t : tables)
        listed.insert(listed.end(), t.levels.begin(), t.levels.end());
    draw_pressure_level_labels(file, report, listed);
}

} // namespace wtn
