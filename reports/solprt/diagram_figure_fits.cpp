#include "diagram_figure_fits.h"

#include "error_messages.h"
#include "figure_blanks.h"
#include "load_figure_parts.h"
#include "model_extent.h"
#include "page_values.h"
#include "report_switches.h"

#include <algorithm>
#include <cmath>

namespace wtn {

namespace {

// The earth-pressure diagram's middle stands this far right of the window's
// left edge plus half its width; the residual-water diagram this far right of
// the earth-pressure diagram (page units).
constexpr double kDiagramIndent = 630.0;
constexpr double kWaterDiagramGap = 660.0;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

FigureLine diagram_line(const DiagramMapping& m, double top_value, double top_level,
                        double bottom_value, double bottom_level, const std::string& drawing) {
    const FigurePoint a = map_diagram_point(m, top_value, top_level, drawing);
    const FigurePoint b = map_diagram_point(m, bottom_value, bottom_level, drawing);
    return {a.x, b.x, a.y, b.y};
}

double bottom_of(const LandLayerCalc& row) {
    return row.top - row.thickness;
}

// The row loops of the external-force figure end with the row that reaches
// down to the virtual seabed, else with the last row but one.
template <class Visit> void rows_down_to(const DiagramTable& rows, double vs, Visit visit) {
    for (int i = 0; i + 1 < rows.count; ++i) {
        visit(i);
        if (vs >= rows[i + 1].level) break;
    }
}

// The value extents of the earth-pressure figure: total over the passive
// pressures (negated) and the active plus residual water pressures, earth
// over the passive and the active pressures alone.
struct PressureExtents {
    ModelExtent total;
    ModelExtent earth;
};

PressureExtents pressure_extents(const LoadModel& model) {
    PressureExtents e;
    for (int i = 0; i <= model.sea_count - 2; ++i) {
        for (double p : {model.passive[at(i)].passive_top, model.passive[at(i)].passive_bottom}) {
            e.total.take_x(-p);
            e.earth.take_x(-p);
        }
    }
    for (int i = 0; i <= model.land_count - 2; ++i) {
        const ActiveIntensityRow& a = model.active[at(i)];
        e.total.take_x(a.active_top + a.residual_top);
        e.total.take_x(a.active_bottom + a.residual_bottom);
        e.earth.take_x(a.active_top);
        e.earth.take_x(a.active_bottom);
    }
    return e;
}

// A side of the earth-pressure diagram narrower than this (mm) at its widest
// is a strip beside the other: its thin layers' steps and the leaders of
// their values cannot be told apart. It is then drawn the least width of a
// diagram (blanks::kDiagramLeastWidthMm) wide.
constexpr double kStripWidthMm = 18.0;

// The mappings of the earth-pressure diagram's two sides, both from the
// wall. The sides share the fitted width by their values on one scale, but
// where that leaves one side a strip, the narrow side takes the least width
// of a diagram (at most half the fitted width) on a value scale of its own
// and the wide side the rest: the diagram's two ends stay where the fit put
// them, the wall moves. Every value of both sides is printed (beside its
// point or in the side's table), so the drawn widths need not be compared.
struct SideMappings {
    DiagramMapping active;
    DiagramMapping passive;
};

SideMappings side_mappings(const FigureKit& kit, const ModelExtent& earth) {
    const double s = kit.value_scale;
    const DiagramMapping fitted{
        kit.fit_width, kit.fit_height, {kit.fit_anchor_x, kit.fit_anchor_y}, s, kit.page_scale};
    const double right = std::max(earth.max_x, 0.0);
    const double left = std::max(-earth.min_x, 0.0);
    if (!(right > 0.0) || !(left > 0.0)) return {fitted, fitted};
    const double width = (right + left) * s;
    const double strip = blanks::mm_to_page_units(kStripWidthMm);
    const double least =
        std::min(blanks::mm_to_page_units(blanks::kDiagramLeastWidthMm), 0.5 * width);
    double right_width = right * s;
    if (right_width < strip)
        right_width = std::max(right_width, least);
    else if (left * s < strip)
        right_width = std::min(right_width, width - least);
    else
        return {fitted, fitted};
    const double far_left = kit.fit_anchor_x + (-left - kit.fit_width) * s;
    const PagePoint wall{far_left + width - right_width, kit.fit_anchor_y};
    return {{0.0, kit.fit_height, wall, right_width / right, kit.page_scale},
            {0.0, kit.fit_height, wall, (width - right_width) / left, kit.page_scale}};
}

} // namespace

void fit_pressure_scale(EarthPressureReport& report, double share) {
    const LoadModel& model = report.model;
    FigureKit& kit = report.kit;
    const double rw = report.common.totals.residual_water;
    const PressureExtents extents = pressure_extents(model);
    const ModelExtent& total = extents.total; // x: the whole diagram
    const ModelExtent& earth = extents.earth; // x: earth pressures only
    const double crown = report.input.tjkn1.superstructure_crown;
    const double bottom = model.land_calc[at(model.land_count - 1)].top;
    if (total.width() < kSmallestExtent) stop_with_error(ErrorCode::ScaleXZero);
    if (std::fabs(crown - bottom) < kSmallestExtent) stop_with_error(ErrorCode::ScaleYZero);

    kit.value_scale = (kit.win_x2 - kit.win_x1) / total.width();
    kit.page_scale = (kit.win_y2 - kit.win_y1) / std::fabs(crown - bottom);
    // Narrower diagrams stand in the middle of the room the full ones take.
    const double left =
        kit.win_x1 + kDiagramIndent + 0.5 * (1.0 - share) * (kit.win_x2 - kit.win_x1);
    kit.value_scale *= share;
    const double middle_y = (kit.win_y1 + kit.win_y2) / 2.0;
    kit.fit_width = earth.middle_x();
    kit.fit_height = (crown + bottom) / 2.0;
    kit.fit_anchor_x = left + (total.width() - rw) * kit.value_scale * 0.5;
    kit.fit_anchor_y = middle_y;
    kit.water_origin_x = rw / 2.0;
    kit.water_origin_y = (crown + bottom) / 2.0;
    kit.page_centre_x = left + (total.width() - rw) * kit.value_scale + kWaterDiagramGap +
                        rw * kit.value_scale * 0.5;
    kit.page_centre_y = middle_y;
}

void map_pressure_figure(EarthPressureReport& report, const std::string& drawing) {
    const InputRecord& input = report.input;
    const LoadModel& model = report.model;
    const FigureKit& kit = report.kit;
    PressureFigure& f = report.figures.pressure;
    f = PressureFigure{};
    const SideMappings earth = side_mappings(kit, pressure_extents(model).earth);
    const DiagramMapping water{kit.water_origin_x,
                               kit.water_origin_y,
                               {kit.page_centre_x, kit.page_centre_y},
                               kit.value_scale,
                               kit.page_scale};
    const double crown = input.tjkn1.superstructure_crown;
    const int last = model.land_count - 1;
    f.wall = diagram_line(earth.active, 0.0, crown, 0.0, model.land_calc[at(last)].top, drawing);

    for (int i = model.index.ground_crown; i <= model.land_count - 2; ++i) {
        const LandLayerCalc& row = model.land_calc[at(i)];
        const ActiveIntensityRow& a = model.active[at(i)];
        // Where the clay formula turns negative the diagram starts at the
        // zero-pressure level.
        const bool zero_start = row.zero_pressure_flag == 1;
        f.active[at(i)] = diagram_line(earth.active, zero_start ? 0.0 : a.active_top,
                                       zero_start ? row.zero_pressure_level : row.top,
                                       a.active_bottom, bottom_of(row), drawing);
    }
    for (int i = model.index.sea_seabed; i <= model.sea_count - 2; ++i) {
        const SeaLayerCalc& row = model.sea_calc[at(i)];
        const PassiveIntensityRow& p = model.passive[at(i)];
        f.passive[at(i)] = diagram_line(earth.passive, -p.passive_top, row.top, -p.passive_bottom,
                                        row.top - row.thickness, drawing);
    }

    const double rw = report.common.totals.residual_water;
    const int k = std::max(model.index.residual_water, model.index.superstructure_crown);
    const double top = model.land_calc[at(k)].top;
    f.water_top_axis = map_diagram_point(water, 0.0, top, drawing);
    f.water_top = map_diagram_point(water, model.active[at(k)].residual_top, top, drawing);
    if (input.joken.lwl < crown) {
        f.water_lwl_axis = map_diagram_point(water, 0.0, input.joken.lwl, drawing);
        f.water_lwl = map_diagram_point(water, rw, input.joken.lwl, drawing);
    }
    const int n = model.land_count - 2;
    const double bottom = bottom_of(model.land_calc[at(n)]);
    f.water_bottom_axis = map_diagram_point(water, 0.0, bottom, drawing);
    f.water_bottom = map_diagram_point(water, model.active[at(n)].residual_bottom, bottom, drawing);

    const PressureRowTable& rows = report.tables.merged.rows;
    for (int r = 0; r < rows.count; ++r)
        f.levels[at(r)] = map_diagram_point(earth.active, 0.0, rows[r].level, drawing);
}

// A passive row this deep at most (m) is a thin layer's...
constexpr double kSpikeDepth = 0.2;
// ...and a spike where its value stands more than this many times over the
// widest value of the rest of the figure's diagrams; the cut then stands
// this many times that widest value out.
constexpr double kSpikeShare = 2.0;
constexpr double kSpikeCutShare = 1.25;

double passive_spike_cut(const EarthPressureReport& report, int c) {
    const InputRecord& input = report.input;
    const NetPressure& net = report.tables.net;
    const double vs = report.common.seabed.data.level[at(c)];
    if (std::fabs(vs - input.joken.design_seabed) < kReportLevelTolerance) return 0.0;
    const DiagramTable& passive = net.passive_split;
    auto spike = [&](int i, double widest) {
        return passive[i].level - passive[i + 1].level <= kSpikeDepth &&
               std::max(passive[i].top, passive[i].bottom) > kSpikeShare * widest;
    };
    // The widest value of the active diagram and of the passive rows that
    // are no spike against it, grown until no further row joins them.
    double widest = 0.0;
    rows_down_to(net.active_split, vs, [&](int i) {
        widest = std::max({widest, net.active_split[i].top, net.active_split[i].bottom});
    });
    for (bool grown = true; grown;) {
        grown = false;
        rows_down_to(passive, vs, [&](int i) {
            const double v = std::max(passive[i].top, passive[i].bottom);
            if (v > widest && !spike(i, widest)) {
                widest = v;
                grown = true;
            }
        });
    }
    bool any = false;
    rows_down_to(passive, vs, [&](int i) { any = any || spike(i, widest); });
    return any && widest > 0.0 ? kSpikeCutShare * widest : 0.0;
}

// The right side's widest value stays this many full-width cells short of
// the net values' column: the upright their leaders turn at and a cell.
constexpr double kRightSideClearCells = 2.0;

// The level texts stand right of the wall and the value labels end at the
// frame's right side; between them they need this many full-width cells
// (the level column's 1.5 + 9 half cells, a blank, the leaders' run and the
// value labels' 15 half cells and inset).
constexpr double kRoomRightOfWallCells = 17.0;

// Where the active side's values are small beside the passive side's, the
// fit puts the wall so far right that its level texts run into the value
// labels: the value axis is narrowed, the diagrams' left end kept where it
// is, until the wall leaves the room. Not where the hydrodynamic pressure's
// label would then lose its room beside its value.
void keep_room_right_of_wall(FigureKit& kit, const ModelExtent& box, const InputRecord& input,
                             int c, const EarthPressureReport& report) {
    if (!(box.min_x < 0.0)) return;
    const double wall_limit = kit.frame.x2 - kRoomRightOfWallCells * kit.text_width;
    auto page_x = [&](double v) {
        return kit.page_centre_x + (v - kit.model_origin_x) * kit.value_scale;
    };
    const double left = page_x(box.min_x);
    if (page_x(0.0) <= wall_limit || wall_limit <= left) return;
    FigureKit narrowed = kit;
    narrowed.value_scale = (wall_limit - left) / (0.0 - box.min_x);
    narrowed.page_centre_x = left - (box.min_x - kit.model_origin_x) * narrowed.value_scale;
    if (hydrodynamic_condition(input, c)) {
        const double pd = report.common.dynamic.seabed_pressure;
        const double at_pd =
            narrowed.page_centre_x + (-pd - narrowed.model_origin_x) * narrowed.value_scale;
        if (at_pd < kit.frame.x1 + hydrodynamic_label_reach(kit, pd) + 1.0) return;
    }
    kit = narrowed;
}

namespace {

// The values and levels the external-force figure of case c spans: the
// active diagram's, the passive diagram's down to its spike's cut and the
// hydrodynamic pressure's at the seabed (left of the wall, negated), or the
// wall itself where the figure has no passive side.
ModelExtent load_value_box(const EarthPressureReport& report, int c) {
    const InputRecord& input = report.input;
    const NetPressure& net = report.tables.net;
    const double crown = input.tjkn1.superstructure_crown;
    const double vs = report.common.seabed.data.level[at(c)];
    ModelExtent box;
    box.take_y(crown);
    box.take_y(vs);
    rows_down_to(net.active_split, vs, [&](int i) {
        box.take_x(net.active_split[i].top);
        box.take_x(net.active_split[i].bottom);
    });
    if (std::fabs(vs - input.joken.design_seabed) >= kReportLevelTolerance) {
        // A passive spike is cut: the figure takes the cut's width.
        const double cut = passive_spike_cut(report, c);
        rows_down_to(net.passive_split, vs, [&](int i) {
            box.take_x(
                -(cut > 0.0 ? std::min(cut, net.passive_split[i].top) : net.passive_split[i].top));
            box.take_x(-(cut > 0.0 ? std::min(cut, net.passive_split[i].bottom)
                                   : net.passive_split[i].bottom));
        });
        const double pd = report.common.dynamic.seabed_pressure;
        if (c == kSeismicCase && pd > 0.0) box.take_x(-pd);
    } else {
        box.take_x(0.0);
    }
    return box;
}

} // namespace

bool fit_load_scale(EarthPressureReport& report, int c) {
    const InputRecord& input = report.input;
    FigureKit& kit = report.kit;
    const double crown = input.tjkn1.superstructure_crown;
    const double vs = report.common.seabed.data.level[at(c)];
    const ModelExtent box = load_value_box(report, c);
    if (box.width() < kSmallestExtent || box.height() < kSmallestExtent) return false;
    kit.value_scale = (kit.win_x2 - kit.win_x1) / box.width();
    kit.page_scale = (kit.win_y2 - kit.win_y1) / std::fabs(crown - vs);
    kit.model_origin_x = box.middle_x();
    kit.model_origin_y = box.middle_y();
    kit.page_centre_x = (kit.win_x1 + kit.win_x2) / 2.0;
    kit.page_centre_y = (kit.win_y1 + kit.win_y2) / 2.0;
    // The hydrodynamic pressure's label stands left of its value at the
    // design seabed. Where the fit puts that value too near the frame's left
    // side for the label (deep water, a narrow diagram), the value axis is
    // narrowed, the diagram's right side kept at the window's, until the
    // label fits inside the frame beside its value.
    if (hydrodynamic_condition(input, c)) {
        const double pd = report.common.dynamic.seabed_pressure;
        const double room = kit.frame.x1 + hydrodynamic_label_reach(kit, pd) + 1.0;
        const double at_pd = kit.page_centre_x + (-pd - kit.model_origin_x) * kit.value_scale;
        const double span = box.max_x + pd;
        if (at_pd < room && span >= kSmallestExtent && kit.win_x2 > room) {
            kit.value_scale = (kit.win_x2 - room) / span;
            kit.page_centre_x = kit.win_x2 - (box.max_x - kit.model_origin_x) * kit.value_scale;
        }
    }
    keep_room_right_of_wall(kit, box, input, c, report);
    return true;
}

namespace {

// The value scale of the external-force figure's right side (the active
// and net diagrams, values from the wall out). Where a wide passive diagram
// sets the figure's scale, the net diagram, whose areas the force table
// numbers, may come out a strip under the level column beside the wall:
// its thin layers' areas are slivers that hold no number, and their
// numbers cannot be told apart. The right side then takes a scale of its
// own that draws the net diagram the least width of a diagram
// (blanks::kDiagramLeastWidthMm) wide, as far as the net values' column
// leaves room for the active diagram's widest value, and the wall moves
// left to give it that room, the passive side keeping the rest from its
// far end (at least the least width). Every net value is printed in its
// column, so the sides' drawn widths need not be compared. The kit is set
// to the passive side's scale (the values drawn left of the wall); the
// right side's is returned.
double split_load_sides(EarthPressureReport& report, int c) {
    FigureKit& kit = report.kit;
    const double s = kit.value_scale;
    const double vs = report.common.seabed.data.level[at(c)];
    const ModelExtent box = load_value_box(report, c);
    double net_max = 0.0;
    const DiagramTable& net = report.tables.net.net;
    rows_down_to(net, vs, [&](int i) { net_max = std::max({net_max, net[i].top, net[i].bottom}); });
    const double least = blanks::mm_to_page_units(blanks::kDiagramLeastWidthMm);
    if (!(net_max > 0.0) || !(box.max_x > 0.0) || !(box.min_x < 0.0) || net_max * s >= least)
        return s;
    auto page_x = [&](double v) { return kit.page_centre_x + (v - kit.model_origin_x) * s; };
    const double left_end = page_x(box.min_x);
    const double edge = net_value_column_edge(kit) - kRightSideClearCells * kit.text_width;
    const double wanted = least / net_max;
    const double wall =
        std::max(std::min(page_x(0.0), edge - box.max_x * wanted), left_end + least);
    const double scale = std::min(wanted, (edge - wall) / box.max_x);
    if (scale <= s) return s;
    kit.value_scale = (wall - left_end) / -box.min_x;
    kit.model_origin_x = 0.0;
    kit.page_centre_x = wall;
    return scale;
}

} // namespace

void map_load_figure(EarthPressureReport& report, int c, const std::string& drawing) {
    const InputRecord& input = report.input;
    const NetPressure& net = report.tables.net;
    const double right_scale = split_load_sides(report, c);
    const FigureKit& kit = report.kit;
    LoadFigure& f = report.figures.load;
    f = LoadFigure{};
    const DiagramMapping m{kit.model_origin_x,
                           kit.model_origin_y,
                           {kit.page_centre_x, kit.page_centre_y},
                           kit.value_scale,
                           kit.page_scale};
    // Values right of the wall on the right side's scale, those left of it
    // (the passive diagram, a net value below nil) on the kit's.
    const DiagramMapping right{
        0.0,
        kit.model_origin_y,
        {kit.page_centre_x - kit.model_origin_x * kit.value_scale, kit.page_centre_y},
        right_scale,
        kit.page_scale};
    auto load_line = [&](double top_value, double top_level, double bottom_value,
                         double bottom_level, const std::string& name) {
        const FigurePoint a =
            map_diagram_point(top_value > 0.0 ? right : m, top_value, top_level, name);
        const FigurePoint b =
            map_diagram_point(bottom_value > 0.0 ? right : m, bottom_value, bottom_level, name);
        return FigureLine{a.x, b.x, a.y, b.y};
    };
    const double crown = input.tjkn1.superstructure_crown;
    const double vs = report.common.seabed.data.level[at(c)];
    f.wall = load_line(0.0, crown, 0.0, vs, drawing);
    const int end_x = kit.frame.x1 + 100;
    for (auto [line, level] :
         {std::pair{&f.seabed, input.joken.design_seabed}, std::pair{&f.lwl, input.joken.lwl}}) {
        const FigurePoint a = map_diagram_point(m, 0.0, level, drawing);
        *line = {a.x, end_x, a.y, a.y};
    }

    auto map_rows = [&](const DiagramTable& rows, double sign,
                        std::array<FigureLine, kDiagramRowRoom>& lines) {
        rows_down_to(rows, vs, [&](int i) {
            lines[at(i)] = load_line(sign * rows[i].top, rows[i].level, sign * rows[i].bottom,
                                     rows[i + 1].level, drawing);
        });
    };
    map_rows(net.active_split, 1.0, f.active);
    if (vs != input.joken.design_seabed) map_rows(net.passive_split, -1.0, f.passive);
    for (int i = 0; i + 1 < net.net.count; ++i) {
        f.net[at(i)] = load_line(net.net[i].top, net.net[i].level, net.net[i].bottom,
                                 net.net[i + 1].level, drawing);
        if (net.net[i + 1].level == vs) break;
    }
    // The case image carries the segments without their count; the count is
    // the load results' one, as the force table and the numbers take it.
    const int pieces = std::min(report.common.net_segment_count[at(c)], kNetSegmentRoom);
    for (int k = 0; k < pieces; ++k)
        f.forces[at(k)] = map_diagram_point(net.segments[k].centroid_value > 0.0 ? right : m,
                                            net.segments[k].centroid_value,
                                            net.segments[k].centroid_level, drawing);
}

} // namespace wtn
