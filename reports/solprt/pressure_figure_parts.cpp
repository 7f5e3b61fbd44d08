#include "pressure_figure_parts.h"

#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "value_label_column.h"

#include <algorithm>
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

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One diagram side: top and bottom lines where the pressure is positive, the
// outline always, then the caption under it.
void side_diagram(DrawingFile& file, const FigureKit& kit, const FigureLine& wall,
                  const std::array<FigureLine, kLayerRoom>& corners, int first, int last,
                  const double* top, const double* bottom, const char* caption) {
    for (int a = first; a <= last; ++a) {
        const FigureLine& c = corners[at(a)];
        if (top[a] > 0.0) sheet_line(file, kit, wall.x1, c.y1, c.x1, c.y1);
        if (bottom[a] > 0.0) sheet_line(file, kit, wall.x1, c.y2, c.x2, c.y2);
        sheet_line(file, kit, c.x1, c.y1, c.x2, c.y2);
    }
    if (last < 0) return;
    const FigureLine& end = corners[at(last)];
    sheet_caption(file, kit, (wall.x1 + end.x2) * 0.5 - 3.5 * kCaptionSize,
                  end.y2 + 1.5 * kCaptionSize, kCaptionSize, caption, 2);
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

// One value label of a side: its anchor and its one or two texts.
struct SideLabel {
    FigurePoint anchor;
    std::string text1;
    std::string text2;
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
void side_labels(DrawingFile& file, FigureKit& kit, const std::array<FigureLine, kLayerRoom>& c,
                 int first, int last, const double* top, const double* bottom, bool passive,
                 LabelSide side) {
    kit.last_label_box = {};
    if (first > last) return;
    auto text_of = [passive](double v) {
        return passive ? format_text(" pp=%8.3lfkN/m\\U2 ", v)
                       : format_text(" pa=%8.3lfkN/m\\U2 ", v);
    };
    std::vector<SideLabel> labels;
    double previous = top[first];
    FigurePoint point{c[at(first)].x1, c[at(first)].y1};
    for (int a = first; a <= last; ++a) {
        const FigurePoint corner{c[at(a)].x1, c[at(a)].y1};
        labels.push_back({previous < top[a] ? corner : point, text_of(previous), text_of(top[a])});
        previous = bottom[a];
        point = {c[at(a)].x2, c[at(a)].y2};
    }
    labels.push_back({point, text_of(previous), text_of(previous)});

    // The depths the labels stack to, in the order of their points within
    // the figure's band, and the runs of labels that stack (each a pitch
    // under the one before).
    const double h = kit.text_height;
    const double w = kit.text_width;
    const double sign = side == LabelSide::right ? 1.0 : -1.0;
    std::vector<ColumnValueLabel> column;
    for (const SideLabel& l : labels)
        column.push_back(
            {{static_cast<double>(l.anchor.x), static_cast<double>(l.anchor.y)}, l.text1, l.text2});
    const double band_top =
        std::max<double>(std::min(kit.frame.y1, kit.frame.y2), kit.frame.band_y);
    const double band_foot = std::max(kit.frame.y1, kit.frame.y2);
    const std::vector<double> y =
        value_column_depths(kit, column, band_top + kBandLines * h, band_foot - kBandLines * h);
    std::vector<double> foot(labels.size());
    std::vector<std::size_t> run_start(labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        foot[i] = y[i] + (column[i].two_lines() ? kValueSecondLineLines * h : 0.0);
        const bool stacked =
            i > 0 && y[i] - foot[i - 1] < kValueLabelPitchLines * h + kStackTolerance;
        run_start[i] = stacked ? run_start[i - 1] : i;
    }
    std::size_t i = 0;
    while (i < labels.size()) {
        std::size_t end = i + 1;
        while (end < labels.size() && run_start[end] == i)
            ++end;
        double reach =
            outline_reach(c, first, last, y[i] - 1.5 * h, foot[end - 1] + 0.25 * h, sign);
        for (std::size_t k = i; k < end; ++k)
            reach = std::max(reach, sign * labels[k].anchor.x);
        for (std::size_t k = i; k < end; ++k) {
            const SideLabel& l = labels[k];
            const int cells = label_cells(l.text1);
            const double near_end = sign * (reach + 1.5 * w);
            const double x =
                side == LabelSide::right ? near_end : near_end - label_width(kit, cells);
            // The leader runs out along its point's level to the run's
            // outermost reach, then on to the label: the slanting parts of
            // the run's leaders all span the same strip beside the column,
            // in the order of their points at both ends, so none crosses
            // another, and the level parts stand each at its own depth.
            const double elbow = sign * reach;
            const ColumnLeader leader{elbow + sign * kLeaderGapCells * w,
                                      near_end - sign * 0.5 * w};
            draw_column_value_label(file, kit, column[k], leader, x, y[k], side);
        }
        i = end;
    }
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
                 m.index.ground_crown, m.land_count - 2, v.top.data(), v.bottom.data(),
                 "（主働土圧図）");
}

void draw_passive_diagram(DrawingFile& file, const EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = passive_values(m);
    side_diagram(file, report.kit, report.figures.pressure.wall, report.figures.pressure.passive,
                 m.index.sea_seabed, m.sea_count - 2, v.top.data(), v.bottom.data(),
                 "（受働土圧図）");
}

void draw_active_labels(DrawingFile& file, EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = active_values(m);
    side_labels(file, report.kit, report.figures.pressure.active, m.index.ground_crown,
                m.land_count - 2, v.top.data(), v.bottom.data(), false, LabelSide::right);
}

void draw_passive_labels(DrawingFile& file, EarthPressureReport& report) {
    const LoadModel& m = report.model;
    const SideValues v = passive_values(m);
    side_labels(file, report.kit, report.figures.pressure.passive, m.index.sea_seabed,
                m.sea_count - 2, v.top.data(), v.bottom.data(), true, LabelSide::left);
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

} // namespace

void draw_water_diagram(DrawingFile& file, const EarthPressureReport& report) {
    const FigureKit& kit = report.kit;
    const PressureFigure& f = report.figures.pressure;
    for (const InkLine& l : water_diagram_lines(report))
        sheet_line(file, kit, l.a.x, l.a.y, l.b.x, l.b.y);
    sheet_caption(file, kit, (f.water_bottom_axis.x + f.water_bottom.x) * 0.5 - 350.0,
                  f.water_bottom.y + 150.0, kCaptionSize, "（残留水圧図）", 2);
}

void draw_water_labels(DrawingFile& file, EarthPressureReport& report) {
    FigureKit& kit = report.kit;
    const PressureFigure& f = report.figures.pressure;
    const LoadModel& m = report.model;
    kit.last_label_box = {};
    auto label = [&](double value, FigurePoint p) {
        const std::string t = format_text(" pw=%6.3lfkN/m\\U2 ", value);
        place_value_label(file, kit, t, t, p.x, p.y, p.x, p.y, label_cells(t), LabelSide::right);
    };
    label(m.active[at(water_row(m))].residual_top, f.water_top);
    if (crown_above_lwl(report.input)) label(report.common.totals.residual_water, f.water_lwl);
    label(m.active[at(m.land_count - 2)].residual_bottom, f.water_bottom);
}

void draw_pressure_level_labels(DrawingFile& file, EarthPressureReport& report) {
    FigureKit& kit = report.kit;
    kit.last_label_box = {};
    const PressureRowTable& rows = report.tables.merged.rows;
    const int x = kit.frame.y1 - static_cast<int>(kLevelColumnInset);
    for (int i = 0; i < rows.count; ++i) {
        const std::string t = format_text(" %+7.3lf ", rows[i].level);
        const int y = report.figures.pressure.levels[at(i)].y;
        place_value_label(file, kit, t, t, x, y, x, y, label_cells(t), LabelSide::right);
    }
}

void draw_pressure_parts(int, DrawingFile& file, EarthPressureReport& report) {
    draw_model_line(file, report.kit, report.figures.pressure.wall);
    draw_active_diagram(file, report);
    draw_passive_diagram(file, report);
    // The water diagram is drawn after the earth pressures' labels: a label
    // with no room near its point keeps clear of its lines.
    if (report.common.totals.residual_water > 0.0)
        for (const InkLine& l : water_diagram_lines(report))
            note_line(report.kit, l.a.x, l.a.y, l.b.x, l.b.y);
    draw_active_labels(file, report);
    draw_passive_labels(file, report);
    if (report.common.totals.residual_water > 0.0) {
        draw_water_diagram(file, report);
        draw_water_labels(file, report);
    }
    draw_pressure_level_labels(file, report);
}

} // namespace wtn
