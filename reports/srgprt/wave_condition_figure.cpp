#include "wave_condition_figure.h"

#include "drawing_primitives.h"
#include "error_messages.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ink_index.h"
#include "level_order.h"
#include "placement_engine.h"
#include "report_switches.h"
#include "side_level_texts.h"
#include "soil_table.h"
#include "user_text.h"
#include "wave_chapter.h"
#include "wave_inputs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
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
// Its places are looked at every quarter text line, out to twice that reach.
constexpr double kCrestStepLines = 0.25;
constexpr double kCrestReachShare = 2.0;
// The crest's text stands this part of a text height over its line: the
// feet of its full-width characters would touch a line right at their foot.
constexpr double kCrestTextLift = 0.25;
// The soil table over the figure takes at most this part of its height.
constexpr double kMostTableShare = 0.5;
// How many times the room over the figure is taken again at the scale it
// leaves.
constexpr int kTableRoomRounds = 4;
// A soil label or its table keeps this blank from every line drawn before
// it, across the line in text heights and along it in half-width cells: a
// layer's line along a label's foot, or a level text's leader along its
// head, would read as striking it.
constexpr double kLabelLineAcrossShare = 0.2;
constexpr double kLabelLineAlongCells = 0.75;
// A soil label keeps this many half-width cells from a level text beside
// it: closer, "φ =27.0ﾟ -14.75" reads as one row of the label.
constexpr double kLabelLevelTextCells = 3.0;
// A level line whose text stands off it in the column runs this many
// half-width cells past its leader's end toward the column.
constexpr double kLineRunsPastLeaderCells = 1.0;
// A cohesive layer's label: its second line this many text heights under
// its first.
constexpr double kLabelLinePitch = 1.5;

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

// The level texts of one side: the seabed's first, then the tide levels
// above it, kept between the title band and the seabed's line; the layer
// boundaries (and any tide level under the seabed) under the seabed's
// hatching.
struct ConditionSides {
    std::vector<PlacedSideText> sea;
    std::vector<PlacedSideText> land;
    // Where each side's column of the levels under the seabed meets the
    // lines: a line whose level the soil table prints ends there too.
    std::optional<double> sea_line_end;
    std::optional<double> land_line_end;
};

// A text's foot stands this many text heights under the title band, or
// under the foot of the seabed's hatching.
constexpr double kUnderBandLines = 1.5;
constexpr double kUnderHatchingLines = 1.25;

WaveSideLevel plain_level(double level, int line_y) {
    WaveSideLevel l;
    l.level = level;
    l.line_y = line_y;
    l.value = format_text("%+1.2f", level);
    return l;
}

WaveSideLevel seabed_level(double seabed, int line_y) {
    WaveSideLevel l = plain_level(seabed, line_y);
    l.name = "D.L.";
    return l;
}

// The boundary levels below the seabed: a layer that ends at the seabed
// lies above it.
template <class Visit> void for_layers_below_seabed(const InputRecord& input, Visit visit) {
    const double seabed = input.tjkn1.construction_seabed;
    for (int j = 0; j < land_layer_count(input); ++j)
        if (layer_bottom(input, j) < seabed - kBelowSeabed) visit(j);
}

// The land-side layers below the seabed, numbered from 1 at the seabed.
std::vector<SideSoilLayer> layers_below_seabed(const WaveConditionRecord& rec,
                                               const InputRecord& input) {
    std::vector<SideSoilLayer> layers;
    const double seabed = input.tjkn1.construction_seabed;
    for_layers_below_seabed(input, [&](int j) {
        const bool first = layers.empty();
        SideSoilLayer l;
        l.layer = j;
        l.number = static_cast<int>(layers.size()) + 1;
        l.place.x_top = rec.wall.x1;
        l.place.y_top = first ? rec.land_seabed.y1 : rec.boundaries[j].y1;
        l.place.x_bottom = rec.wall.x1;
        l.place.y_bottom = rec.boundaries[j + 1].y1;
        l.place.x_from = rec.wall.x1;
        l.top_level = first ? seabed : input.land_layers[j].top;
        l.bottom_level = layer_bottom(input, j);
        layers.push_back(l);
    });
    return layers;
}

// True when the layer holds its label with the blank a label keeps off every
// line over and under it: a layer thick enough for the bare label but not
// for the blank has its label go to the table, and the room over the figure
// must count it there.
bool label_fits_clear(const FigureKit& kit, const InputRecord& input, const SideSoilLayer& l) {
    if (!soil_label_fits(kit, input, SoilSide::land, l.layer, l.place)) return false;
    if (!l.place.has_lower_line) return true;
    const bool two_lines = !soil_label_texts(input, SoilSide::land, l.layer).second.empty();
    const double label = (two_lines ? 1.0 + kLabelLinePitch : 1.0) * kit.text_height;
    return std::abs(l.place.y_bottom - l.place.y_top) >= label + 2.0 * line_text_blank(kit);
}

// The levels under the seabed that the soil table prints, each in a row's
// range, which the sides' columns leave to it: the top of every layer that
// goes to the table and is too thin to hold its number, and the soil bottom
// under the last such layer. A column of thin layers' levels would push its
// texts far from their lines, their leaders running together.
std::vector<double> levels_in_soil_table(const FigureKit& kit, const WaveConditionRecord& rec,
                                         const InputRecord& input) {
    std::vector<double> levels;
    const std::vector<SideSoilLayer> layers = layers_below_seabed(rec, input);
    for (const SideSoilLayer& l : layers) {
        if (label_fits_clear(kit, input, l) || layer_holds_number(kit, SoilSide::land, l.place))
            continue;
        // The seabed's own text stays.
        if (l.number > 1) levels.push_back(l.top_level);
        if (&l == &layers.back()) levels.push_back(l.bottom_level);
    }
    return levels;
}

ConditionSides place_condition_texts(const FigureKit& kit, const WaveConditionRecord& rec,
                                     const InputRecord& input) {
    const double seabed = input.tjkn1.construction_seabed;
    const double w = kit.text_width;
    const double h = kit.text_height;
    const double band_top = kit.frame.band_y + kUnderBandLines * h;
    const double band_foot = kit.frame.y2 - 0.5 * h;
    const double sea_x = rec.sea_seabed.x2 + 2 * w;
    const double land_x = rec.land_seabed.x2 - 2 * w;
    const double sea_y = rec.sea_seabed.y2;
    const double land_y = rec.land_seabed.y2;
    const double sea_under = hatching_box(static_cast<int>(sea_x), static_cast<int>(sea_y)).lower +
                             kUnderHatchingLines * h;
    const double land_under =
        hatching_box(static_cast<int>(land_x - kLandHatchingInset), static_cast<int>(land_y))
            .lower +
        kUnderHatchingLines * h;

    SideGroup sea_above{{seabed_level(seabed, static_cast<int>(sea_y))},
                        {band_top, sea_y, std::nullopt}};
    SideGroup sea_below{{}, {sea_under, band_foot, std::nullopt}};
    std::vector<WaveSideLevel> tides;
    for (int k = 0; k < kTideLevelCount; ++k) {
        if (!tide_level_drawn(input, k)) continue;
        WaveSideLevel tide = plain_level(tide_level_of(input, k), rec.tide_lines[k].y2);
        tide.name = escape_user_text(report_level_name(input, k));
        tide.water_mark = true;
        tide.join = true;
        tides.push_back(tide);
    }
    for (WaveSideLevel& tide : join_equal_wave_levels(tides))
        (tide.line_y <= sea_y ? sea_above : sea_below).levels.push_back(tide);
    // Over the wall's top nothing parts the sides: a tide's text pushed up
    // past the crest would read beside the crest's text, above a higher
    // level. The column keeps under the crest but where a level lies over it,
    // or where the levels over the seabed are too many to stand between the
    // crest and the seabed: the seabed's text must stay over its hatching.
    double highest_line = sea_y;
    for (const WaveSideLevel& level : sea_above.levels)
        highest_line = std::min(highest_line, level.line_y);
    sea_above.band.top = std::max(sea_above.band.top, std::min<double>(rec.wall.y1, highest_line));
    sea_above.band.crowded_top = band_top;
    SideGroup land_above{{seabed_level(seabed, static_cast<int>(land_y))},
                         {band_top, land_y, std::nullopt}};
    SideGroup land_below{{}, {land_under, band_foot, std::nullopt}};
    const std::vector<double> tabled = levels_in_soil_table(kit, rec, input);
    for_layers_below_seabed(input, [&](int j) {
        const double bottom = layer_bottom(input, j);
        if (std::find(tabled.begin(), tabled.end(), bottom) != tabled.end()) return;
        const WaveSideLevel level = plain_level(bottom, rec.boundaries[j + 1].y1);
        sea_below.levels.push_back(level);
        land_below.levels.push_back(level);
    });
    ConditionSides sides;
    sides.sea = place_side_texts(kit, {sea_above, sea_below}, SideEdge::left, sea_x);
    sides.land = place_side_texts(kit, {land_above, land_below}, SideEdge::right, land_x);
    sides.sea_line_end = column_line_end(kit, sides.sea, SideEdge::left, sea_y);
    sides.land_line_end = column_line_end(kit, sides.land, SideEdge::right, land_y);
    return sides;
}

// A level line cut short on each side where its text stands off it in the
// side's column: it starts half a cell short of where that text's leader
// meets it, so that it does not run on under or over the column's texts
// (one hanging under it, or an underline at its height, would read as its).
// It keeps running past the leader's end, which meets it as a tee. A layer's
// line whose level the column leaves to the soil table ends where the
// column's leaders meet their lines.
InkLine cut_at_leaders(const FigureKit& kit, const FigureLine& l, const ConditionSides& sides,
                       bool layer_line) {
    double left = std::min(l.x1, l.x2);
    double right = std::max(l.x1, l.x2);
    const double past = kLineRunsPastLeaderCells * label_width(kit, 1);
    for (const std::vector<PlacedSideText>* side : {&sides.sea, &sides.land}) {
        const bool sea = side == &sides.sea;
        auto cut = [&](double end) {
            if (sea)
                left = std::max(left, end - past);
            else
                right = std::min(right, end + past);
        };
        bool own_text = false;
        for (const PlacedSideText& t : *side) {
            if (std::fabs(t.line_y - l.y2) > 0.5) continue;
            own_text = true;
            if (!t.leader.empty()) cut(t.leader.back().b.x);
        }
        const std::optional<double> column_end = sea ? sides.sea_line_end : sides.land_line_end;
        if (layer_line && !own_text && column_end) cut(*column_end);
    }
    const bool rightward = l.x1 <= l.x2;
    const double y = l.y2;
    return rightward ? InkLine{{left, y}, {right, y}} : InkLine{{right, y}, {left, y}};
}

// A level line drawn in pieces round the texts of the sides that it would
// strike (a text moved off its own line onto another's).
void draw_level_line(DrawingFile& file, const FigureKit& kit, const FigureLine& l,
                     const ConditionSides& sides, bool layer_line = false) {
    std::vector<LabelBox> boxes = side_text_boxes(sides.sea, l.y2);
    const std::vector<LabelBox> land = side_text_boxes(sides.land, l.y2);
    boxes.insert(boxes.end(), land.begin(), land.end());
    const InkLine whole = cut_at_leaders(kit, l, sides, layer_line);
    for (const InkLine& piece : line_pieces_outside(whole, boxes, line_text_blank(kit)))
        sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y);
}

void draw_level_lines(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                      const InputRecord& input, const ConditionSides& sides) {
    for (int k = 0; k < kTideLevelCount; ++k)
        if (tide_level_drawn(input, k)) draw_level_line(file, kit, rec.tide_lines[k], sides);
    draw_level_line(file, kit, rec.sea_seabed, sides);
    draw_level_line(file, kit, rec.land_seabed, sides);
    for_layers_below_seabed(input, [&](int j) {
        const FigureLine& l = rec.boundaries[j + 1];
        draw_level_line(file, kit, l, sides, true);
    });
}

void draw_side_texts(DrawingFile& file, const FigureKit& kit,
                     const std::vector<PlacedSideText>& texts) {
    for (const PlacedSideText& t : texts) {
        draw_leader_strokes(file, kit, t.leader);
        if (t.water_mark) {
            const PagePoint mark = to_sheet(kit, t.mark_x, t.y);
            draw_water_mark(file.stream(), sheet_transform(kit), static_cast<int>(mark.x),
                            static_cast<int>(mark.y));
            note_box(kit, water_mark_box(t.mark_x, t.y));
        }
        sheet_text(file, kit, t.x, t.y, t.text);
    }
}

// The seabed's hatching on each side under its line.
void draw_seabed_hatching(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec) {
    const int w = kit.text_width;
    const int sea_x = rec.sea_seabed.x2 + 2 * w;
    const int land_x = rec.land_seabed.x2 - 2 * w - kLandHatchingInset;
    for (const auto& [x, y] :
         {std::pair{sea_x, rec.sea_seabed.y2}, std::pair{land_x, rec.land_seabed.y2}}) {
        note_box(kit, hatching_box(x, y));
        draw_hatching(file.stream(), sheet_transform(kit), x, y, 0.0);
    }
}

// The level texts of both sides, which the crest's text stands among.
std::vector<PlacedLevelText> side_levels(const ConditionSides& sides) {
    std::vector<PlacedLevelText> levels;
    for (const std::vector<PlacedSideText>* side : {&sides.sea, &sides.land})
        for (const PlacedSideText& t : *side)
            levels.push_back({t.level, t.box});
    return levels;
}

// The crest's text on a short line at the crest level beside the wall top.
// Where a tide level's line runs through it (a crest just above a tide
// level), the text and its line move up, down or away from the wall, the
// least that clears them, and a leader ties them to the wall top. It keeps
// the order of the levels with the sides' texts (a tide just over the crest
// may have its text stacked under the crest's line). Placed by the
// placement engine: its candidate places are the moves within twice its
// reach, each with its own line and leader.
struct CrestText {
    std::string text;
    double x = 0.0; // the wall top
    double y = 0.0;
    double lift = 0.0;
    LabelBox wanted;
};

// The short line under the crest's text moved by (dx, dy).
InkLine crest_line(const FigureKit& kit, const CrestText& c, double dx, double dy) {
    const double w = kit.text_width;
    const double line_x = c.x + w + dx;
    const double line_y = c.y + dy;
    return {{line_x, line_y}, {line_x + printed_width(kit, c.text) + w, line_y}};
}

// Stage one: the places of the crest's text, in level order with the
// sides' texts and with its own line striking no text.
std::vector<PlaceCandidate> crest_places(const FigureKit& kit, const InkIndex& index,
                                         const CrestText& c, double crest,
                                         const std::vector<PlacedLevelText>& levels) {
    const double step = kCrestStepLines * kit.text_height;
    const int along = static_cast<int>(
        std::floor(kCrestReachShare * kCrestAlongCells * label_width(kit, 1) / step));
    const int free =
        static_cast<int>(std::floor(kCrestReachShare * kCrestFreeLines / kCrestStepLines));
    std::vector<PlaceCandidate> places;
    for (int i = 0; i <= along; ++i)
        for (int j = -free; j <= free; ++j) {
            const double dx = i * step;
            const double dy = j * step;
            const LabelBox b = shifted(c.wanted, {dx, dy});
            if (!keeps_level_order(b, crest, levels)) continue;
            const InkLine own = crest_line(kit, c, dx, dy);
            if (index.any_box_along(own, 0.0,
                                    [&](const LabelBox& o) { return line_strikes_box(own, o); }))
                continue;
            std::optional<InkLine> leader;
            if (dx != 0.0 || dy != 0.0) leader = InkLine{{c.x, c.y}, own.a};
            places.push_back({b, leader, std::hypot(dx, dy)});
        }
    return places;
}

void draw_crest_label(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                      const WaveReport& report, const ConditionSides& sides) {
    const char* format = report.system_switch == 0 ? "矢板天端 %+1.2f" : "上部工天端 %+1.2f";
    CrestText c;
    c.text = format_text(format, report.crest);
    c.x = rec.wall.x1;
    c.y = rec.wall.y1;
    c.lift = kCrestTextLift * kit.text_height;
    c.wanted = text_box(kit, c.x + 1.5 * kit.text_width, c.y - c.lift, c.text);
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    TextToPlace crest{crest_places(kit, index, c, report.crest, side_levels(sides)), {}, 0, {}};
    // The leader starts at the wall top, by the texts standing there. The
    // text stands on its own line, drawn with it: every line of the figure
    // (a tide's line over the wall's top) keeps a line's blank off it all
    // round, its head too, where a line just inside it runs through its
    // characters' tops.
    crest.blanks.leader_to_text = 0.0;
    crest.blanks.free_line_blank = line_text_blank(kit);
    PlacementEngine engine(index);
    const Placement placed = engine.place({crest}, 0);
    LabelShift shift;
    if (placed[0]) {
        const LabelBox& b = crest.candidates[*placed[0]].box;
        shift = {b.left - c.wanted.left, b.lower - c.wanted.lower};
    } else if (kit.ink != nullptr) {
        ++kit.ink->crowded;
    }
    const InkLine own = crest_line(kit, c, shift.dx, shift.dy);
    sheet_line(file, kit, own.a.x, own.a.y, own.b.x, own.b.y);
    // A text moved up or down keeps a short level mark at the wall top,
    // where its leader starts: the leader ties to the crest, not to a point
    // along the wall.
    if (shift.dy != 0.0) sheet_line(file, kit, c.x, c.y, c.x + kit.text_width, c.y);
    if (shift.dx != 0.0 || shift.dy != 0.0) {
        sheet_line(file, kit, c.x, c.y, own.a.x, own.a.y);
        note_leader_stroke(kit, {{c.x, c.y}, own.a});
    }
    sheet_text(file, kit, c.x + 1.5 * kit.text_width + shift.dx, own.a.y - c.lift, c.text);
}

// The page height the land side's soil table wants over the figure: the
// layers too thin for their labels go to it.
double soil_table_room(const FigureKit& kit, const WaveConditionRecord& rec,
                       const InputRecord& input) {
    std::vector<SideSoilLayer> tabled;
    for (const SideSoilLayer& l : layers_below_seabed(rec, input))
        if (!label_fits_clear(kit, input, l)) tabled.push_back(l);
    return soil_table_height(kit, input, SoilSide::land, tabled);
}

// The figure's scale with the room its soil table wants kept over it. The
// room makes the section smaller, which may leave more layers too thin for
// their labels: the room is taken again at the smaller scale until it holds
// every layer tabled there (a few rounds; the room only grows).
WaveConditionRecord fit_with_table_room(FigureKit& kit, const WaveReport& report) {
    const FigureKit whole = kit;
    const double most = kMostTableShare * (whole.win_y2 - whole.win_y1);
    WaveConditionRecord rec = fit_wave_condition_scale(kit, report);
    double room = 0.0;
    for (int round = 0; round < kTableRoomRounds; ++round) {
        const double wanted = std::min(soil_table_room(kit, rec, report.input), most);
        if (wanted <= room) break;
        room = wanted;
        kit = whole;
        kit.win_y1 += room;
        kit.page_centre_y += 0.5 * room;
        rec = fit_wave_condition_scale(kit, report);
    }
    return rec;
}

// The room about every line drawn so far and beside the sides' level texts
// that the soil labels and their table keep out of, kept in the ink as
// reserved room: a slanted line (a level text's leader) as short pieces,
// each with its blank round it.
void keep_labels_clear(const FigureKit& kit, const ConditionSides& sides) {
    if (kit.ink == nullptr) return;
    FigureInk& ink = *kit.ink;
    const double across = kLabelLineAcrossShare * kit.text_height;
    const double along = label_width(kit, 1) * kLabelLineAlongCells;
    const double step = 0.5 * kit.text_height;
    std::vector<LabelBox> room;
    for (const InkLine& l : ink.lines) {
        const double dx = l.b.x - l.a.x;
        const double dy = l.b.y - l.a.y;
        const bool level = dy == 0.0;
        const bool upright = dx == 0.0;
        const int pieces =
            level || upright ? 1 : std::max(1, static_cast<int>(std::hypot(dx, dy) / step) + 1);
        for (int k = 0; k < pieces; ++k) {
            const PagePoint p{l.a.x + dx * k / pieces, l.a.y + dy * k / pieces};
            const PagePoint q{l.a.x + dx * (k + 1) / pieces, l.a.y + dy * (k + 1) / pieces};
            const double beside = level ? along : across;
            const double over = upright ? along : across;
            room.push_back({std::min(p.x, q.x) - beside, std::max(p.x, q.x) + beside,
                            std::max(p.y, q.y) + over, std::min(p.y, q.y) - over});
        }
    }
    const double aside = label_width(kit, 1) * kLabelLevelTextCells;
    for (const std::vector<PlacedSideText>* side : {&sides.sea, &sides.land})
        for (const PlacedSideText& t : *side)
            room.push_back({t.box.left - aside, t.box.right + aside, t.box.lower, t.box.upper});
    ink.reserved.insert(ink.reserved.end(), room.begin(), room.end());
}

// The property label of each land-side layer below the seabed, after every
// line and level text, which it keeps clear of: in its layer, else the
// layer numbered and its constants in a table in the land side's free room.
void draw_layer_labels(DrawingFile& file, const FigureKit& kit, const WaveConditionRecord& rec,
                       const InputRecord& input, const ConditionSides& sides) {
    const std::vector<SideSoilLayer> layers = layers_below_seabed(rec, input);
    keep_labels_clear(kit, sides);
    SoilTableRoom room{static_cast<double>(rec.wall.x1), std::numeric_limits<double>::max(), true};
    // The layers under the seabed, their lines across the figure.
    if (!layers.empty())
        room.keep_out.push_back(
            {static_cast<double>(std::min(rec.land_seabed.x2, rec.sea_seabed.x2)),
             static_cast<double>(std::max(rec.land_seabed.x2, rec.sea_seabed.x2)),
             static_cast<double>(rec.wall.y2), static_cast<double>(rec.land_seabed.y1)});
    // The water over the sea side's seabed, up to its highest tide level
    // drawn: a table there would stand in the section as if it named it.
    double water_top = rec.sea_seabed.y1;
    for (int k = 0; k < kTideLevelCount; ++k)
        if (tide_level_drawn(input, k)) water_top = std::min(water_top, 1.0 * rec.tide_lines[k].y1);
    room.water.push_back({static_cast<double>(std::min(rec.sea_seabed.x1, rec.sea_seabed.x2)),
                          static_cast<double>(rec.wall.x1), static_cast<double>(rec.sea_seabed.y1),
                          water_top});
    // A layer too thin for its label's lines and the blank over and under
    // them is numbered, as the room kept over the figure assumes: a label
    // squeezed between its lines would read as struck by them.
    auto in_layer = [&](const SideSoilLayer& l) -> std::optional<PlacedSoilLabel> {
        if (!label_fits_clear(kit, input, l)) return std::nullopt;
        const PlacedSoilLabel placed =
            place_soil_label(kit, input, SoilSide::land, l.layer, l.place);
        if (placed.off_its_layer || !placed.clear) return std::nullopt;
        return placed;
    };
    draw_side_soil_labels(file, kit, input, SoilSide::land, layers, room, in_layer);
}

} // namespace

void check_wave_condition_scale(const WaveReport& report) {
    FigureKit kit = report.kit;
    set_wave_condition_layout(kit);
    fit_with_table_room(kit, report);
}

void write_wave_condition_figure(WaveReport& report) {
    FigureKit& kit = report.kit;
    set_wave_condition_layout(kit);
    const WaveConditionRecord rec = fit_with_table_room(kit, report);
    const InputRecord& input = report.input;

    DrawingFile file(kWaveConditionFigure, "設計条件図", kDrawingColumns, kDrawingLines);
    draw_figure_frame(file, kit, "（設計条件図）", false);
    const FigureInkScope ink(kit, false);
    const int xs[2] = {rec.wall.x1, rec.wall.x2};
    const int ys[2] = {rec.wall.y1, rec.wall.y2};
    draw_model_line(file, kit, xs, ys);
    const ConditionSides sides = place_condition_texts(kit, rec, input);
    draw_level_lines(file, kit, rec, input, sides);
    draw_seabed_hatching(file, kit, rec);
    draw_side_texts(file, kit, sides.sea);
    draw_side_texts(file, kit, sides.land);
    draw_crest_label(file, kit, rec, report, sides);
    draw_layer_labels(file, kit, rec, input, sides);
    file.close();
}

} // namespace wtn
