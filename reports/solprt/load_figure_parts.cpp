#include "load_figure_parts.h"

#include "area_numbers.h"
#include "diagram_figure_fits.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "page_values.h"
#include "placement_engine.h"
#include "report_switches.h"
#include "tied_labels.h"
#include "value_label_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace wtn {

namespace {

constexpr int kCaptionSize = 100;
// A caption's foot stands this many caption heights under its diagram; the
// level labels' underlines keep this many text heights over its top.
constexpr double kCaptionLines = 1.5;
constexpr double kCaptionClearLines = 0.25;
// A hemmed area's number is tied to a point of it this far inside its sides
// (page units), sought on a grid of this many text heights; a centre this
// many text heights under a level text's foot lies between it and its
// underline, or just under that.
constexpr double kAreaPointInset = 2.0;
constexpr double kAreaPointStepLines = 0.0625;
constexpr double kAreaPointUnderLines = 0.5;
constexpr int kForcePen = 0;          // force and level texts of this figure
constexpr double kCurveStep = 0.01;   // m between points of the hydrodynamic curve
constexpr double kCurveEnd = 0.001;   // the curve stops this short of the seabed
constexpr double kLabelInset = 100.0; // net labels end this far inside the frame
// A value label's text stands this part of a text height over its
// underline. It may move along its underline as far as this many half-width
// cells, and down this many text lines, before it looks further off.
constexpr double kOverUnderline = 0.25;
constexpr double kValueLabelAlongCells = 40.0;
constexpr double kValueLabelFreeLines = 8.0;
constexpr double kWestergaard = 0.875; // p = 7/8 k gamma_w sqrt(H y)
// The room of the model figure, drawn last at its fixed place in the
// frame's lower right: its lines, texts and caption.
constexpr LabelBox kModelFigureRoom{2000.0, 3600.0, 5600.0, 4000.0};
// A column of labels keeps its first underline this many text heights under
// the title band, its last this many over the model figure's room or the
// frame's foot.
constexpr double kColumnTopLines = 1.5;
constexpr double kColumnFootLines = 1.5;
// The lines a level label stands across give way this far about its text.
constexpr double kGapMargin = 6.0;
// The level column's slants run in a strip at most this many full-width
// cells wide between the upright beside the wall and the column.
constexpr double kSlantStripCells = 4.0;
// The column's leaders are kept this much (mm) shorter of a bundle's run
// than the eye allows: the sheet's whole units move their ends, and the
// underlines they end in run on along them.
constexpr double kBundleMarginMm = 0.3;
// A line given way about a number on its band stops this much (mm) further
// off it than the least blank a line keeps from a text: whole page units
// and the digits' ink inside their box move it by a little.
constexpr double kBandLineSlackMm = 0.05;
// The little cut blank (mm) that stops a slanting line passing beside a
// gap's side.
constexpr double kSideCutMm = 0.2;
// A level line cut round a slant of the level column stops this many page
// units past the leader gap: the sheet's whole units move either end.
constexpr double kCutSlackUnits = 2.0;
// How far a cut spike's value may move to stand clear: along the spike's
// line, in half-width cells, and up off it, in text lines.
constexpr double kSpikeValueAlongCells = 20.0;
constexpr double kSpikeValueFreeLines = 3.0;
// The spike values that came off worst are placed again, each given the
// first pick.
constexpr std::size_t kSpikeValueRepairs = 2;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// Rows of a diagram down to the row that reaches the virtual seabed.
template <class Visit> void rows_down_to(const DiagramTable& rows, double vs, Visit visit) {
    for (int i = 0; i + 1 < rows.count; ++i) {
        visit(i);
        if (vs >= rows[i + 1].level) break;
    }
}

double virtual_seabed(const EarthPressureReport& report, int c) {
    return report.common.seabed.data.level[at(c)];
}

// How far either side of a column's slant a level line crossed by it is cut.
double level_cut_gap() {
    return blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kCutSlackUnits;
}

// A level line of a diagram, cut the leader gap either side of where a
// level column's leader (its slant, leaders[k] level: its underline) crosses
// it: a leader drawn across a level line reads as tied into the layer
// beyond. A line running within that gap of an underline gives way along
// its whole length, the slant's end with it: it would read as the
// underline run on, and a cut end by the underline as a leader's. Lines of
// other slopes are whole.
std::vector<InkLine> level_line_cut_round(const InkLine& line,
                                          const std::vector<InkLine>& leaders) {
    if (line.a.y != line.b.y || line.a.x == line.b.x) return {line};
    const double gap = level_cut_gap();
    const double y = line.a.y;
    std::vector<std::pair<double, double>> cuts;
    for (const InkLine& l : leaders) {
        if (l.a.y == l.b.y) {
            if (std::fabs(y - l.a.y) < gap)
                cuts.push_back({std::min(l.a.x, l.b.x) - gap, std::max(l.a.x, l.b.x) + gap});
            continue;
        }
        if (!segments_cross(line, l) || std::fabs(y - l.b.y) < gap) continue;
        const double x = l.a.x + (y - l.a.y) * (l.b.x - l.a.x) / (l.b.y - l.a.y);
        cuts.push_back({x - gap, x + gap});
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<InkLine> pieces;
    double from = std::min(line.a.x, line.b.x);
    const double to = std::max(line.a.x, line.b.x);
    for (const auto& [left, right] : cuts) {
        if (left > from) pieces.push_back({{from, y}, {std::min(left, to), y}});
        from = std::max(from, right);
        if (from >= to) break;
    }
    if (to > from) pieces.push_back({{from, y}, {to, y}});
    return pieces;
}

// A line of a diagram, broken behind the level labels beside the wall
// (gaps): with thin layers the diagram's rows stand closer than a text line,
// and the labels stacked down the wall stand across the rows' lines.
void diagram_line(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                  double y2, int type, const DiagramGaps& gaps) {
    // A slanting line passing beside a number's side, which the cut takes
    // only where it runs into the side's near reach, is cut as well: each
    // number's gap grown along by all but a little of the cut blank, cut
    // that little further, stops such a line where the gap's own cut would.
    const double blank = line_text_blank(kit);
    const double side = blanks::mm_to_page_units(kSideCutMm);
    std::vector<LabelBox> sides;
    for (const LabelBox& g : gaps.numbers)
        sides.push_back({g.left - (blank - side), g.right + (blank - side), g.lower, g.upper});
    for (const InkLine& piece : line_pieces_outside({{x1, y1}, {x2, y2}}, gaps.all, blank))
        for (const InkLine& part : line_pieces_outside(piece, sides, side))
            for (const InkLine& cut : level_line_cut_round(part, gaps.leaders))
                sheet_line(file, kit, cut.a.x, cut.a.y, cut.b.x, cut.b.y, type, 2);
}

void outline_line(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2,
                  double y2, const DiagramGaps& gaps) {
    diagram_line(file, kit, x1, y1, x2, y2, 1, gaps);
}

void solid_line(DrawingFile& file, const FigureKit& kit, double x1, double y1, double x2, double y2,
                const DiagramGaps& gaps) {
    diagram_line(file, kit, x1, y1, x2, y2, 0, gaps);
}

// The caption centred under a diagram, on the diagram's side of the wall:
// a diagram narrower than its caption would put the active and passive
// captions over each other at the wall, so each keeps half a character from
// the wall on its own side.
void caption_under(DrawingFile& file, const FigureKit& kit, double wall_x, const FigureLine& last,
                   const char* caption, LabelSide side) {
    const double width = label_cells(caption) * kCaptionSize * 0.5;
    const double gap = 0.5 * kCaptionSize;
    double x = (wall_x + last.x2) * 0.5 - width * 0.5;
    if (side == LabelSide::right) x = std::max(x, wall_x + gap);
    if (side == LabelSide::left) x = std::min(x, wall_x - gap - width);
    const double y = last.y2 + kCaptionLines * kCaptionSize;
    // The lowest value label's leader slants down past the diagram's foot
    // towards the column at the frame's side, and may end right beside the
    // caption's corner: the caption keeps a blank from lines as from texts,
    // moving along its line, else down or up, the least.
    sheet_caption(file, kit, x, y, kCaptionSize, caption, 2,
                  [&](const LabelBox& box) { return clear_of_ink_about(kit, box); });
}

PagePoint diagram_page_point(const FigureKit& kit, double value, double level) {
    PointTransform t;
    t.centre = {kit.model_origin_x, -kit.model_origin_y};
    t.scale_x = kit.value_scale;
    t.scale_y = kit.page_scale;
    t.target = {kit.page_centre_x, kit.page_centre_y};
    return transform_point({value, -level}, t);
}

// A hydrodynamic value's label: its point, where its underline is wanted
// to start and its text.
struct HydrodynamicLabel {
    PagePoint anchor;
    PagePoint wanted;
    std::string text;
};

// Beside the value, left of it. The figure's fit leaves the room for it
// inside the frame; should a value still stand too near the frame's left
// side, the label starts half a cell inside the frame, its underline running
// on along the value's line.
HydrodynamicLabel hydrodynamic_label(const DrawingFile& file, const FigureKit& kit, double p,
                                     double level) {
    const PagePoint at_point = diagram_page_point(kit, -p, level);
    const double x = std::trunc(at_point.x);
    const double y = std::trunc(at_point.y);
    const std::string t = hydrodynamic_label_text(p);
    const double w = kit.text_width;
    const double wanted_x = x - 1.5 * w - label_width(kit, label_cells(t));
    const double label_x = std::max(wanted_x, kit.frame.x1 + 0.5 * w);
    const PagePoint anchor{static_cast<double>(file.page_unit(x)),
                           static_cast<double>(file.page_unit(y))};
    return {anchor, {static_cast<double>(file.page_unit(label_x)), anchor.y}, t};
}

// The box of a value label's text, its underline starting at (x, y) (a line
// along its underline is one along its foot).
LabelBox underlined_box(const FigureKit& kit, double x, double y, const std::string& text) {
    return text_box(kit, x, y - kOverUnderline * kit.text_height, text);
}

// The places of a hydrodynamic label: moved away from its value along its
// underline or down (the labels run down the figure), each costing its
// move; past that reach, any place of the figure's band, a move costing
// more than any near one. Its leader runs from beside the value to the
// underline's end.
std::vector<PlaceCandidate> hydrodynamic_places(const FigureKit& kit,
                                                const HydrodynamicLabel& label) {
    const double w = kit.text_width;
    const double width = label_width(kit, label_cells(label.text));
    const LabelBox wanted = underlined_box(kit, label.wanted.x, label.wanted.y, label.text);
    LabelMoves moves =
        label_moves(kit, {-1.0, 0.0}, kValueLabelAlongCells, {0.0, 1.0}, kValueLabelFreeLines);
    moves.one_way = true;
    std::vector<PlaceCandidate> places = moved_places(wanted, moves);
    const double near_cost = moves.along_reach + moves.free_reach;
    if (kit.ink != nullptr)
        for (const LabelShift& s : band_shifts_nearest_first(*kit.ink, wanted, moves.step))
            places.push_back(
                {shifted(wanted, s), std::nullopt, near_cost + std::hypot(s.dx, s.dy), false});
    for (PlaceCandidate& place : places) {
        const double x = label.wanted.x + place.box.left - wanted.left;
        const double y = label.wanted.y + place.box.lower - wanted.lower;
        place.leader =
            InkLine{{label.anchor.x - 0.5 * w, label.anchor.y}, {x + width + 0.5 * w, y}};
    }
    return places;
}

// The labels, each at its cheapest clear place (one engine pass into one
// index of the figure's ink, the upper label first), with their marks.
void draw_hydrodynamic_labels(DrawingFile& file, const FigureKit& kit,
                              const std::vector<HydrodynamicLabel>& labels) {
    std::vector<PagePoint> at;
    for (const HydrodynamicLabel& l : labels)
        at.push_back(l.wanted);
    if (kit.ink != nullptr) {
        InkIndex index(*kit.ink, kit.text_height);
        PlacementEngine engine(index);
        TextBlanks blanks;
        blanks.leader_to_text = 0.0;
        std::vector<TextToPlace> texts;
        for (std::size_t k = 0; k < labels.size(); ++k)
            texts.push_back(
                {hydrodynamic_places(kit, labels[k]), blanks, -static_cast<int>(k), {}});
        const Placement placed = engine.place(texts, 0);
        for (std::size_t k = 0; k < labels.size(); ++k) {
            if (!placed[k]) continue;
            const LabelBox wanted =
                underlined_box(kit, labels[k].wanted.x, labels[k].wanted.y, labels[k].text);
            const LabelBox& b = texts[k].candidates[*placed[k]].box;
            at[k] = {labels[k].wanted.x + b.left - wanted.left,
                     labels[k].wanted.y + b.lower - wanted.lower};
        }
    }
    const double w = kit.text_width;
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const HydrodynamicLabel& l = labels[k];
        const int cells = label_cells(l.text);
        sheet_text(file, kit, at[k].x, at[k].y - kOverUnderline * kit.text_height, l.text);
        draw_label_leader(file, kit, static_cast<int>(l.anchor.x), static_cast<int>(l.anchor.y),
                          at[k].x, at[k].y, cells, LabelSide::left);
        // Its mark, by where the label was wanted.
        const double hx = std::trunc(l.wanted.x + 0.5 * w);
        const double hy = std::trunc(l.anchor.y - 1.5 * w);
        sheet_line(file, kit, hx, hy, hx + 3 * w, hy);
        sheet_line(file, kit, hx, hy, hx + 25, hy - 15);
    }
}

// The areas of the net diagram as the force calculation splits them, by
// their corners on the page: each row's trapezoid split by its diagonal into
// two triangles, or the row whole where its sides are equal or its foot is
// nil.
std::vector<std::vector<PagePoint>> net_areas(const EarthPressureReport& report, int c) {
    const LoadFigure& f = report.figures.load;
    const DiagramTable& net = report.tables.net.net;
    const double wall = f.wall.x1;
    std::vector<std::vector<PagePoint>> areas;
    rows_down_to(net, virtual_seabed(report, c), [&](int i) {
        const FigureLine& l = f.net[at(i)];
        const PagePoint top_wall{wall, static_cast<double>(l.y1)};
        const PagePoint top{static_cast<double>(l.x1), static_cast<double>(l.y1)};
        const PagePoint foot{static_cast<double>(l.x2), static_cast<double>(l.y2)};
        const PagePoint foot_wall{wall, static_cast<double>(l.y2)};
        if (net[i].top == 0.0 && net[i].bottom == 0.0) return;
        if (net[i].top != net[i].bottom && net[i].bottom != 0.0) {
            areas.push_back({top_wall, top, foot_wall});
            areas.push_back({top, foot, foot_wall});
        } else {
            areas.push_back({top_wall, top, foot, foot_wall});
        }
    });
    return areas;
}

// True when p lies inside the convex area at least inset off each side.
bool inside_area(const std::vector<PagePoint>& area, PagePoint p, double inset) {
    int sign = 0;
    for (std::size_t i = 0; i < area.size(); ++i) {
        const PagePoint a = area[i];
        const PagePoint b = area[(i + 1) % area.size()];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length <= 0.0) continue;
        const double side = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / length;
        if (std::fabs(side) < inset) return false;
        const int s = side > 0.0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

// Whether an area holds its number: it is high enough for the number with
// a line's blank over and under it, and, where it is no higher than two
// such numbers one over the other, it holds the number's box with that
// blank all round somewhere inside it. Else the number stands on its band,
// level with its centre, the lines giving way about it: a triangle of a
// low layer too narrow where it is high enough for its number (its point
// by a level's text beside the wall) has no place inside it, and one
// outside crosses its layer's lines or the wall. A higher layer is no
// band: a number level with its centre may stand in the other half of its
// row, higher or lower than that half's own number, and read as its.
bool area_holds_number(const FigureKit& kit, const std::vector<PagePoint>& area,
                       std::string_view number) {
    const double blank = line_text_blank(kit);
    const double high = kit.text_height + 2.0 * blank;
    double upper = std::numeric_limits<double>::max();
    double lower = std::numeric_limits<double>::lowest();
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const PagePoint& q : area) {
        upper = std::min(upper, q.y);
        lower = std::max(lower, q.y);
        left = std::min(left, q.x);
        right = std::max(right, q.x);
    }
    if (lower - upper < high) return false;
    if (lower - upper >= 2.0 * high) return true;
    const double wide = printed_width(kit, number) + 2.0 * blank;
    const double step = kAreaPointStepLines * kit.text_height;
    // The area is convex: a box lies inside it where its four corners do.
    for (double y = upper; y + high <= lower; y += step)
        for (double x = left; x + wide <= right; x += step)
            if (inside_area(area, {x, y}, 0.0) && inside_area(area, {x + wide, y}, 0.0) &&
                inside_area(area, {x, y + high}, 0.0) &&
                inside_area(area, {x + wide, y + high}, 0.0))
                return true;
    return false;
}

// The point an area's number is tied to. A thin area's centre may lie under
// a level's text beside the wall, between the text and its underline, hemmed
// in by them and the leaders about it, so that its number finds neither a
// place nor a way out for its leader: it is tied instead to the nearest point
// of its area clear of the level texts (gaps), where one is.
FigurePoint area_point_clear_of_levels(const FigureKit& kit, FigurePoint centre,
                                       const std::vector<LabelBox>& gaps,
                                       const std::vector<std::vector<PagePoint>>& areas) {
    const PagePoint from{static_cast<double>(centre.x), static_cast<double>(centre.y)};
    const double under = kAreaPointUnderLines * kit.text_height;
    auto hemmed = [&](PagePoint p) {
        return std::any_of(gaps.begin(), gaps.end(), [&](const LabelBox& gap) {
            return p.x >= gap.left && p.x <= gap.right && p.y >= gap.upper &&
                   p.y <= gap.lower + under;
        });
    };
    if (!hemmed(from)) return centre;
    const double inset = kAreaPointInset;
    const auto area = std::find_if(areas.begin(), areas.end(),
                                   [&](const auto& a) { return inside_area(a, from, 0.0); });
    if (area == areas.end()) return centre;
    double left = from.x, right = from.x, upper = from.y, lower = from.y;
    for (const PagePoint& p : *area) {
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        upper = std::min(upper, p.y);
        lower = std::max(lower, p.y);
    }
    const double step = kAreaPointStepLines * kit.text_height;
    // Right of the texts first, on the diagram's open side: left of them,
    // between the wall and the texts, run the levels' own leaders.
    for (const double from_left : {from.x, left}) {
        PagePoint best = from;
        double nearest = std::numeric_limits<double>::max();
        for (double y = upper; y <= lower; y += step)
            for (double x = from_left; x <= right; x += step) {
                const PagePoint p{x, y};
                const double d = std::hypot(x - from.x, y - from.y);
                if (d >= nearest || hemmed(p) || !inside_area(*area, p, inset)) continue;
                nearest = d;
                best = p;
            }
        if (nearest < std::numeric_limits<double>::max())
            return {static_cast<int>(std::lround(best.x)), static_cast<int>(std::lround(best.y))};
    }
    return centre;
}

// A cut spike's value: where it is wanted and its text.
struct SpikeValue {
    PagePoint at;
    std::string text;
};

// How a spike's value may move: along the spike's line towards the wall, and
// up off it.
LabelMoves spike_value_moves(const FigureKit& kit) {
    LabelMoves moves =
        label_moves(kit, {1.0, 0.0}, kSpikeValueAlongCells, {0.0, -1.0}, kSpikeValueFreeLines);
    moves.one_way = true;
    return moves;
}

// The values a line pitch apart in the spikes' order, the last where the
// first was wanted.
std::vector<SpikeValue> stacked_spike_values(const FigureKit& kit,
                                             const std::vector<SpikeValue>& values) {
    const double pitch = kValueLabelPitchLines * kit.text_height;
    std::vector<SpikeValue> stack = values;
    const std::size_t n = stack.size();
    for (std::size_t k = 0; k < n; ++k)
        stack[k].at = {values.front().at.x,
                       values.front().at.y - static_cast<double>(n - 1 - k) * pitch};
    return stack;
}

// Where the values stand: each by its own spike, at its cheapest clear
// place along the spike's line or up off it; or, where that costs more
// (spikes of thin layers next to one another leave no room between their
// lines for a value each), all in one stack in the spikes' order over the
// first spike, moved as one, each value costing the way it stands off its
// own spike. Both arrangements are tried on one index of the figure's ink,
// the first undone before the second.
std::vector<PagePoint> spike_value_places(const FigureKit& kit,
                                          const std::vector<SpikeValue>& values) {
    std::vector<PagePoint> alone;
    for (const SpikeValue& v : values)
        alone.push_back(v.at);
    if (kit.ink == nullptr) return alone;
    InkIndex index(*kit.ink, kit.text_height);
    PlacementEngine engine(index);
    const LabelMoves moves = spike_value_moves(kit);
    const TextBlanks blanks = free_text_blanks(kit);
    const InkIndex::Checkpoint start = index.checkpoint();
    std::vector<TextToPlace> texts;
    for (std::size_t k = 0; k < values.size(); ++k)
        texts.push_back(
            {moved_places(text_box(kit, values[k].at.x, values[k].at.y, values[k].text), moves),
             blanks,
             -static_cast<int>(k),
             {}});
    const Placement each = engine.place(texts, kSpikeValueRepairs);
    double cost = 0.0;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!each[k]) {
            cost += kUnplacedCost;
            continue;
        }
        const PlaceCandidate& c = texts[k].candidates[*each[k]];
        cost += c.cost;
        const LabelBox wanted = text_box(kit, values[k].at.x, values[k].at.y, values[k].text);
        alone[k] = {values[k].at.x + c.box.left - wanted.left,
                    values[k].at.y + c.box.lower - wanted.lower};
    }
    if (values.size() < 2 || cost <= 0.0) return alone;
    index.undo_to(start);
    const std::vector<SpikeValue> stack = stacked_spike_values(kit, values);
    LabelBox whole = text_box(kit, stack.front().at.x, stack.front().at.y, stack.front().text);
    double off_own = 0.0;
    for (std::size_t k = 0; k < stack.size(); ++k) {
        const LabelBox b = text_box(kit, stack[k].at.x, stack[k].at.y, stack[k].text);
        whole = {std::min(whole.left, b.left), std::max(whole.right, b.right),
                 std::max(whole.lower, b.lower), std::min(whole.upper, b.upper)};
        off_own += std::fabs(stack[k].at.y - values[k].at.y);
    }
    std::vector<PlaceCandidate> places = moved_places(whole, moves);
    for (PlaceCandidate& p : places)
        p.cost += off_own;
    const Placement together = engine.place({TextToPlace{places, blanks, 0, {}}}, 0);
    if (!together[0] || places[*together[0]].cost >= cost) return alone;
    const LabelBox& moved = places[*together[0]].box;
    std::vector<PagePoint> stacked;
    for (const SpikeValue& v : stack)
        stacked.push_back({v.at.x + moved.left - whole.left, v.at.y + moved.lower - whole.lower});
    return stacked;
}

} // namespace

std::string hydrodynamic_label_text(double p) {
    return format_text(" 動水圧=%8.3lfkN/m\\U2 ", p);
}

double hydrodynamic_label_reach(const FigureKit& kit, double p) {
    const double w = kit.text_width;
    return 0.5 * w + label_cells(hydrodynamic_label_text(p)) * w * 0.5 + 1.5 * w;
}

void draw_active_water_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                               const DiagramGaps& gaps) {
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const DiagramTable& rows = report.tables.net.active_split;
    const DiagramTable& net = report.tables.net.net;
    rows_down_to(rows, virtual_seabed(report, c), [&](int i) {
        const FigureLine& l = f.active[at(i)];
        const double top = rows[i].top;
        const double bottom = rows[i].bottom;
        // Only what stands out beyond the net diagram is drawn.
        if (top != net[i].top && top > 0.0)
            outline_line(file, kit, f.wall.x1, l.y1, l.x1, l.y1, gaps);
        if (bottom != net[i].bottom && bottom > 0.0)
            outline_line(file, kit, f.wall.x1, l.y2, l.x2, l.y2, gaps);
        if (top > net[i].top || bottom > net[i].bottom)
            outline_line(file, kit, l.x1, l.y1, l.x2, l.y2, gaps);
    });
}

void draw_active_water_caption(DrawingFile& file, const EarthPressureReport& report, int c) {
    const LoadFigure& f = report.figures.load;
    int last = -1;
    rows_down_to(report.tables.net.active_split, virtual_seabed(report, c),
                 [&](int i) { last = i; });
    if (last >= 0)
        caption_under(file, report.kit, f.wall.x1, f.active[at(last)], "（主働土圧＋残留水圧図）",
                      LabelSide::right);
}

void draw_load_passive_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                               const DiagramGaps& gaps) {
    const double vs = virtual_seabed(report, c);
    if (std::fabs(vs - report.input.joken.design_seabed) < kReportLevelTolerance) return;
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const DiagramTable& rows = report.tables.net.passive_split;
    // A spike's rows end at the cut (the passive side runs left of it).
    const double cut = passive_spike_cut(report, c);
    const double cut_x =
        cut > 0.0 ? diagram_page_point(kit, -cut, vs).x : std::numeric_limits<double>::lowest();
    auto passive_line = [&](double x1, double y1, double x2, double y2) {
        if (x1 < cut_x && x2 < cut_x) return;
        if (x1 < cut_x) {
            y1 += (y2 - y1) * (cut_x - x1) / (x2 - x1);
            x1 = cut_x;
        } else if (x2 < cut_x) {
            y2 += (y1 - y2) * (cut_x - x2) / (x1 - x2);
            x2 = cut_x;
        }
        outline_line(file, kit, x1, y1, x2, y2, gaps);
    };
    rows_down_to(rows, vs, [&](int i) {
        const FigureLine& l = f.passive[at(i)];
        if (rows[i].top > 0.0) passive_line(f.wall.x1, l.y1, l.x1, l.y1);
        if (rows[i].bottom > 0.0) passive_line(f.wall.x1, l.y2, l.x2, l.y2);
        passive_line(l.x1, l.y1, l.x2, l.y2);
    });
}

void draw_passive_spike_values(DrawingFile& file, const EarthPressureReport& report, int c) {
    const double cut = passive_spike_cut(report, c);
    if (cut <= 0.0) return;
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const DiagramTable& rows = report.tables.net.passive_split;
    const double w = kit.text_width;
    const double h = kit.text_height;
    const double cut_x = diagram_page_point(kit, -cut, virtual_seabed(report, c)).x;
    // Each value over its spike's top line, from just inside its cut towards
    // the wall.
    std::vector<SpikeValue> values;
    rows_down_to(rows, virtual_seabed(report, c), [&](int i) {
        if (std::max(rows[i].top, rows[i].bottom) <= cut) return;
        const std::string text =
            rows[i].top == rows[i].bottom
                ? format_text("%.3lfkN/m\\U2", rows[i].top)
                : format_text("%.3lf～%.3lfkN/m\\U2", rows[i].top, rows[i].bottom);
        values.push_back({{cut_x + 0.5 * w, f.passive[at(i)].y1 - 0.25 * h}, text});
    });
    const std::vector<PagePoint> places = spike_value_places(kit, values);
    for (std::size_t k = 0; k < values.size(); ++k)
        sheet_text(file, kit, places[k].x, places[k].y, values[k].text);
}

void draw_load_passive_caption(DrawingFile& file, const EarthPressureReport& report, int c) {
    const double vs = virtual_seabed(report, c);
    if (std::fabs(vs - report.input.joken.design_seabed) < kReportLevelTolerance) return;
    const LoadFigure& f = report.figures.load;
    int last = -1;
    rows_down_to(report.tables.net.passive_split, vs, [&](int i) { last = i; });
    if (last < 0) return;
    // Under the diagram as drawn: a spike's row ends at the cut.
    FigureLine under = f.passive[at(last)];
    const double cut = passive_spike_cut(report, c);
    if (cut > 0.0)
        under.x2 = std::max(
            under.x2, static_cast<int>(std::lround(diagram_page_point(report.kit, -cut, vs).x)));
    caption_under(file, report.kit, f.wall.x1, under, "（受働土圧図）", LabelSide::left);
}

void draw_net_diagram(DrawingFile& file, const EarthPressureReport& report, int c,
                      const DiagramGaps& gaps) {
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const DiagramTable& net = report.tables.net.net;
    rows_down_to(net, virtual_seabed(report, c), [&](int i) {
        const FigureLine& l = f.net[at(i)];
        const double top = net[i].top;
        const double bottom = net[i].bottom;
        if (top != 0.0) solid_line(file, kit, f.wall.x1, l.y1, l.x1, l.y1, gaps);
        if (bottom != 0.0) solid_line(file, kit, f.wall.x1, l.y2, l.x2, l.y2, gaps);
        if (top != 0.0 || bottom != 0.0) solid_line(file, kit, l.x1, l.y1, l.x2, l.y2, gaps);
        // The diagonal splits a trapezoid into the force calculation's
        // two triangles.
        if (top != bottom && bottom != 0.0)
            outline_line(file, kit, l.x1, l.y1, f.wall.x1, l.y2, gaps);
    });
}

namespace {

std::vector<ColumnValueLabel> net_value_labels(const EarthPressureReport& report, int c);
double net_leaders_upright(const EarthPressureReport& report, int c);

// How far out from the wall the net diagram's row between page heights
// upper and lower is closed over its whole height: to the nearer of its
// corners, its outline running straight between them and its top and foot
// lines drawn out to them (the wall, for a row with a nil side, whose line
// is not drawn).
double row_closed_to(const EarthPressureReport& report, int c, double upper, double lower) {
    const LoadFigure& f = report.figures.load;
    const DiagramTable& net = report.tables.net.net;
    double closed = f.wall.x1;
    rows_down_to(net, virtual_seabed(report, c), [&](int i) {
        const FigureLine& l = f.net[at(i)];
        if (std::fabs(l.y1 - upper) >= 1.0 || std::fabs(l.y2 - lower) >= 1.0) return;
        if (net[i].top != 0.0 && net[i].bottom != 0.0) closed = std::min(l.x1, l.x2);
    });
    return closed;
}

// Where the band of a thin area ends, on the diagram's open side; the wall
// where the area holds its number (area_holds_number). A band lower than
// its number with a line's blank over and under it runs on past the diagram
// between the net values' leaders from its levels, out to where they turn
// toward their column: its lines pass within that blank of the number. One
// higher than that ends where its row is closed over its whole height
// (row_closed_to): past that, a number between lines further off stands in
// no closed area.
double thin_band_end(const EarthPressureReport& report, int c,
                     const std::vector<std::vector<PagePoint>>& areas, FigurePoint centre,
                     std::string_view number) {
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const PagePoint p{static_cast<double>(centre.x), static_cast<double>(centre.y)};
    const double wall = f.wall.x1;
    const auto area = std::find_if(areas.begin(), areas.end(),
                                   [&](const auto& a) { return inside_area(a, p, 0.0); });
    if (area == areas.end() || area_holds_number(kit, *area, number)) return wall;
    double upper = p.y, lower = p.y, end = wall;
    for (const PagePoint& q : *area) {
        upper = std::min(upper, q.y);
        lower = std::max(lower, q.y);
    }
    if (lower - upper >= kit.text_height + 2.0 * line_text_blank(kit))
        return row_closed_to(report, c, upper, lower) - line_text_blank(kit);
    rows_down_to(report.tables.net.active_split, virtual_seabed(report, c), [&](int i) {
        const FigureLine& l = f.active[at(i)];
        end = std::max({end, static_cast<double>(l.x1), static_cast<double>(l.x2)});
    });
    return end + 0.5 * kit.text_width - line_text_blank(kit);
}

} // namespace

namespace {
std::vector<ColumnValueLabel> net_value_labels(const EarthPressureReport& report, int c);

// Where the net values' leaders turn from their levels toward their column
// (as draw_net_labels sets it): past the widest of the diagram's corners
// with a value, a cell short of the column's edge at most; the frame's side
// with fewer than two rows.
double net_leaders_upright(const EarthPressureReport& report, int c) {
    const FigureKit& kit = report.kit;
    if (report.tables.net.net.count < 2) return kit.frame.x2;
    const double w = kit.text_width;
    double edge = kit.frame.x2;
    double widest = kit.frame.x1;
    for (const ColumnValueLabel& l : net_value_labels(report, c)) {
        const int cells = label_cells(l.text1);
        edge = std::min(edge, std::trunc(kit.frame.x2 - kLabelInset - cells * w * 0.5) - 0.5 * w);
        widest = std::max(widest, l.anchor.x + 0.5 * w);
    }
    return std::min(widest, edge - w);
}
} // namespace

LoadForceNumbers load_force_numbers(const EarthPressureReport& report, int c,
                                    const LoadLevelColumn& levels) {
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const int pieces = std::min(report.common.net_segment_count[at(c)], kNetSegmentRoom);
    const std::vector<std::vector<PagePoint>> areas = net_areas(report, c);
    LoadForceNumbers n;
    std::vector<double> ends;
    for (int k = 0; k < std::max(0, pieces); ++k) {
        n.numbers.push_back(format_text("%d", k + 1));
        n.anchors.push_back(area_point_clear_of_levels(kit, f.forces[at(k)], levels.gaps, areas));
        ends.push_back(thin_band_end(report, c, areas, f.forces[at(k)], n.numbers.back()));
    }
    // The band numbers stand past the level texts beside the wall (and the
    // levels' leaders fanning out to them).
    const double cell = label_width(kit, 1);
    double from = f.wall.x1 + blanks::kNumberToTextCells * cell;
    if (levels.side == LabelSide::right && !levels.labels.empty())
        from = levels.x + label_width(kit, label_cells(levels.labels.front().text1)) +
               blanks::kNumberToTextCells * cell;
    // A net value's leader starts half a cell past its corner: a number
    // keeps clear of that end as of a text.
    // And none reaches the upright where their leaders turn toward their
    // column (as draw_net_labels sets it).
    std::vector<LabelBox> in_the_way = levels.gaps;
    // The leaders of the level texts standing further out (beside numbers
    // by the wall) run along their levels from the wall and slant across
    // the way to the others: a number keeps past them as past a text. They
    // are not cut round it: on its band's own level, such a leader would
    // strike it.
    for (std::size_t i = 0; i < levels.labels.size(); ++i) {
        if (levels.xs[i] == levels.x) continue;
        const ColumnLeader& l = levels.leaders[i];
        const double y = levels.labels[i].anchor.y;
        in_the_way.push_back({std::min({levels.labels[i].anchor.x, l.upright_x, l.edge_x}),
                              std::max(l.upright_x, l.edge_x), std::max(y, levels.depths[i]),
                              std::min(y, levels.depths[i])});
    }
    if (report.tables.net.net.count >= 2) {
        const double w = kit.text_width;
        for (const ColumnValueLabel& l : net_value_labels(report, c)) {
            const double x = l.anchor.x + 0.5 * w;
            in_the_way.push_back({x - 1.0, x + 1.0, l.anchor.y + 1.0, l.anchor.y - 1.0});
        }
        const double upright = net_leaders_upright(report, c);
        for (double& end : ends)
            end = std::min(end, upright - line_text_blank(kit));
    }
    n.band = band_number_places(kit, n.anchors, n.numbers, ends, from, in_the_way);
    // The lines give way about a number as far as a line keeps from a text
    // along it, and no further: a number on no line of its own reads as
    // its band's only with the band's lines near it. Those passing over or
    // under it within that blank give way too, where they would run along
    // its digits' heads or feet. (The gaps of the diagram's lines are cut a
    // line's cut blank off a gap's box.)
    const double keep = blanks::mm_to_page_units(blanks::kTextToLineMm + kBandLineSlackMm);
    const double along = std::max(0.0, line_text_blank(kit) - keep);
    const double across = blanks::mm_to_page_units(blanks::kTextToLineMm);
    for (const std::optional<BandNumber>& b : n.band)
        if (b)
            n.gaps.push_back({b->box.left + along, b->box.right - along, b->box.lower + across,
                              b->box.upper - across});
    return n;
}

void draw_load_band_numbers(DrawingFile& file, const EarthPressureReport& report,
                            const LoadForceNumbers& n) {
    const FigureKit& kit = report.kit;
    const double blank = blanks::kNumberToTextCells * label_width(kit, 1);
    // As band_number_places keeps the numbers apart.
    const double over = blanks::kNumberOverTextLines * kit.text_height + line_text_blank(kit);
    for (std::size_t k = 0; k < n.band.size(); ++k) {
        if (!n.band[k]) continue;
        const BandNumber& b = *n.band[k];
        sheet_text(file, kit, b.x, b.y, n.numbers[k]);
        // Its blanks kept from the texts placed after it (a caption moved
        // clear of the diagram's foot): beside it on its line, and over and
        // under it, where it would read as that text's raised or lowered
        // digits.
        if (kit.ink != nullptr)
            kit.ink->reserved.push_back(
                {b.box.left - blank, b.box.right + blank, b.box.lower + over, b.box.upper - over});
    }
}

void draw_load_force_numbers(DrawingFile& file, const EarthPressureReport& report,
                             const LoadForceNumbers& n) {
    std::vector<FigurePoint> anchors;
    std::vector<std::string> numbers;
    for (std::size_t k = 0; k < n.numbers.size(); ++k)
        if (!n.band[k]) {
            anchors.push_back(n.anchors[k]);
            numbers.push_back(n.numbers[k]);
        }
    // The net diagram stands right of the wall.
    draw_area_numbers_among(file, report.kit, anchors, numbers, 1.0, n.anchors);
}

namespace {

// The net diagram's value labels, from the top down, each at the active
// diagram's corner whose value it gives: a row's top value and the value
// over it, where either is not nil, and the virtual seabed's where the
// diagram ends on a layer boundary.
std::vector<ColumnValueLabel> net_value_labels(const EarthPressureReport& report, int c) {
    const LoadFigure& f = report.figures.load;
    const DiagramTable& net = report.tables.net.net;
    auto text_of = [](double v) { return format_text(" %8.3lfkN/m\\U2 ", v); };
    std::vector<ColumnValueLabel> labels;
    auto add = [&](const std::string& t1, const std::string& t2, FigurePoint anchor) {
        labels.push_back({{static_cast<double>(anchor.x), static_cast<double>(anchor.y)}, t1, t2});
    };
    double previous = net[0].top;
    FigurePoint point{f.active[0].x1, f.active[0].y1};
    const double vs = virtual_seabed(report, c);
    int last = -1;
    rows_down_to(net, vs, [&](int r) {
        const FigurePoint corner{f.active[at(r)].x1, f.active[at(r)].y1};
        const FigurePoint anchor = previous < net[r].top ? corner : point;
        if (previous > 0.0 || net[r].top > 0.0) add(text_of(previous), text_of(net[r].top), anchor);
        last = r;
        if (vs >= net[r + 1].level) return;
        previous = net[r].bottom;
        point = {f.active[at(r)].x2, f.active[at(r)].y2};
    });
    const VirtualSeabedData& data = report.common.seabed.data;
    if (last >= 0 && data.boundary_above[at(c)] == data.boundary_below[at(c)]) {
        const std::string t = text_of(net[last].bottom);
        add(t, t, {f.active[at(last)].x2, f.active[at(last)].y2});
    }
    return labels;
}

} // namespace

void draw_net_labels(DrawingFile& file, EarthPressureReport& report, int c,
                     const LoadLevelColumn& levels) {
    const std::vector<LabelBox>& gaps = levels.gaps;
    FigureKit& kit = report.kit;
    const DiagramTable& net = report.tables.net.net;
    if (net.count < 2) return;
    std::vector<ColumnValueLabel> labels = net_value_labels(report, c);
    if (labels.empty()) return;
    // The labels end inside the frame's right side, over the model figure's
    // room; their leaders run level out past the diagram's widest point.
    const double w = kit.text_width;
    const double h = kit.text_height;
    // A leader starting where a level label's underline ends (a diagram's
    // corner at the level's own row) would read as that underline run on:
    // it starts a blank past it.
    const double blank = line_text_blank(kit);
    for (ColumnValueLabel& l : labels) {
        for (std::size_t i = 0; i < levels.labels.size(); ++i) {
            const double from = levels.xs[i];
            const double to = levels.xs[i] + label_width(kit, label_cells(levels.labels[i].text1));
            const double start = l.anchor.x + 0.5 * w;
            if (std::fabs(levels.depths[i] - l.anchor.y) < 1.0 && start > from - blank &&
                start < to + blank)
                l.anchor.x = to + blank - 0.5 * w;
        }
        // One starting among the level column's slants beside the wall (a
        // narrow diagram's corner) would cross them: it starts a blank past
        // the column's edge.
        const double start = l.anchor.x + 0.5 * w;
        double edge = std::numeric_limits<double>::max();
        for (const ColumnLeader& c : levels.leaders)
            edge = std::min(edge, c.edge_x);
        if (levels.side == LabelSide::right && !levels.leaders.empty() && start < edge + blank)
            l.anchor.x = edge + blank - 0.5 * w;
    }
    std::vector<double> xs;
    double edge = kit.frame.x2;
    double widest = kit.frame.x1;
    for (const ColumnValueLabel& l : labels) {
        const int n = label_cells(l.text1);
        xs.push_back(std::trunc(kit.frame.x2 - kLabelInset - n * w * 0.5));
        edge = std::min(edge, xs.back() - 0.5 * w);
        widest = std::max(widest, l.anchor.x + 0.5 * w);
    }
    const ColumnLeader leader{std::min(widest, edge - w), edge};
    const std::vector<double> depths =
        value_column_depths(kit, labels, kit.frame.band_y + kColumnTopLines * h,
                            kModelFigureRoom.upper - kColumnFootLines * h);
    for (std::size_t i = 0; i < labels.size(); ++i)
        draw_column_value_label(file, kit, labels[i], leader, xs[i], depths[i], LabelSide::right,
                                gaps);
}

double net_value_column_edge(const FigureKit& kit) {
    const int cells = label_cells(format_text(" %8.3lfkN/m\\U2 ", 0.0));
    return std::trunc(kit.frame.x2 - kLabelInset - cells * kit.text_width * 0.5) -
           0.5 * kit.text_width;
}

void draw_hydrodynamic_pressure(DrawingFile& file, EarthPressureReport& report, int c) {
    if (!hydrodynamic_condition(report.input, c)) return;
    const InputRecord& input = report.input;
    const DynamicWaterData& dw = report.common.dynamic;
    FigureKit& kit = report.kit;
    const double lwl = input.joken.lwl;
    const double h = lwl - input.joken.design_seabed;
    const double k = kWestergaard * input.neire.seismic_coefficient * input.joken.water_weight;
    const bool has_start = dw.above_crown != 0;
    const double y0 = has_start ? lwl - dw.start_level : 0.0;
    auto point = [&](double depth) {
        return diagram_page_point(kit, -k * std::sqrt(h * depth), lwl - depth);
    };
    // The curve goes into the figure's ink before its labels are placed, so
    // that they keep clear of it.
    for (double y = y0; y < h - kCurveEnd; y += kCurveStep) {
        const PagePoint a = point(y);
        const PagePoint b = point(y + kCurveStep);
        sheet_line(file, kit, a.x, a.y, b.x, b.y);
    }
    std::vector<HydrodynamicLabel> labels;
    if (has_start) {
        const double p0 = k * std::sqrt(h * y0);
        const PagePoint a = diagram_page_point(kit, -p0, dw.start_level);
        const PagePoint b = diagram_page_point(kit, 0.0, dw.start_level);
        sheet_line(file, kit, a.x, a.y, b.x, b.y);
        labels.push_back(hydrodynamic_label(file, kit, p0, dw.start_level));
    }
    const double p = dw.seabed_pressure;
    const PagePoint a = diagram_page_point(kit, -p, input.joken.design_seabed);
    const PagePoint b = diagram_page_point(kit, 0.0, input.joken.design_seabed);
    sheet_line(file, kit, a.x, a.y, b.x, b.y);
    labels.push_back(hydrodynamic_label(file, kit, p, input.joken.design_seabed));
    draw_hydrodynamic_labels(file, kit, labels);
}

namespace {

// The value labels' leaders run level from the active diagram's corners
// out past the widest of them. Where the whole diagram stands inside the
// level column beside the wall (small active pressures beside a wide
// passive diagram), or every corner that has a value does (the values stop
// at the top rows, the diagram widening only below them), every leader
// would cross the column's texts: the column then stands left of the wall,
// over the water and in the passive diagram, where the hydrodynamic curve
// does not take that side.
bool level_column_left_of_wall(const EarthPressureReport& report, int c, double column_end) {
    if (hydrodynamic_condition(report.input, c)) return false;
    const LoadFigure& f = report.figures.load;
    const double reach = column_end - 0.5 * report.kit.text_width;
    double widest = f.wall.x1;
    rows_down_to(report.tables.net.active_split, virtual_seabed(report, c), [&](int i) {
        widest = std::max({widest, static_cast<double>(f.active[at(i)].x1),
                           static_cast<double>(f.active[at(i)].x2)});
    });
    if (widest < reach) return true;
    if (report.tables.net.net.count < 2) return false;
    const std::vector<ColumnValueLabel> labels = net_value_labels(report, c);
    return !labels.empty() &&
           std::all_of(labels.begin(), labels.end(),
                       [&](const ColumnValueLabel& l) { return l.anchor.x < reach; });
}

// Where the level column's leaders bend (sign +1 for a column right of the
// wall, -1 left of it), each label's. A leader runs from half a cell off the
// wall, along its level to its upright, then slants to the column's near
// edge. A text standing past a neighbour's level has its slant cross that
// level's line, which is cut round it: its upright stands out as far as
// leaves that line a run of a full-width cell from the wall to the cut,
// which reads as its level's line and holds its own leader's end; the
// others slant from their start. Where close levels' texts stack far from
// their levels, slants in a narrow strip run nearly upright side by side
// and read as one stroke: the strip to the edge is widened a half cell at a
// time, up to kSlantStripCells, until no two neighbours' leaders run within
// the leader gap over a text line (bundled_run); where no width clears them
// all, the one whose worst run is shortest.
// A layer of the diagram whose areas' numbers stand beside the wall, left
// of the level column: its top and foot (page Y) and where the numbers'
// room ends (page X).
struct NumbersLayer {
    double upper = 0.0;
    double lower = 0.0;
    double end = 0.0;
};

std::vector<ColumnLeader> column_leaders(const FigureKit& kit,
                                         const std::vector<ColumnValueLabel>& labels,
                                         const std::vector<double>& depths, double wall,
                                         double sign, const std::vector<NumbersLayer>& room) {
    const double w = kit.text_width;
    const double start = wall + sign * 0.5 * w;
    std::vector<double> uprights;
    double outmost = start;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double y = labels[i].anchor.y;
        auto past = [&](std::size_t j) {
            return (depths[i] - labels[j].anchor.y) * (y - labels[j].anchor.y) < 0.0;
        };
        const bool past_a_level = (i > 0 && past(i - 1)) || (i + 1 < labels.size() && past(i + 1));
        const double own =
            past_a_level ? wall + sign * (w + level_cut_gap() + kCutSlackUnits) : start;
        double upright = own;
        // A slant that would pass through a layer whose numbers stand beside
        // the wall runs along its level past them first.
        const double from = std::min(y, depths[i]);
        const double to = std::max(y, depths[i]);
        for (const NumbersLayer& l : room) {
            const double past = l.end + sign * line_text_blank(kit);
            if (from < l.lower && to > l.upper && sign * past > sign * upright) upright = past;
        }
        // The common edge stays off the uprights of the leaders of their
        // column; those run out past the numbers end further out.
        if (upright == own) outmost = sign * upright > sign * outmost ? upright : outmost;
        uprights.push_back(upright);
    }
    // A text standing at a band of numbers beside the wall, or whose leader
    // runs through one, stands a number's blank past the numbers: its edge
    // is at least that far out (and half a cell past its upright).
    const double h = kit.text_height;
    std::vector<double> least(labels.size(), start);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const double from =
            std::min(labels[i].anchor.y, depths[i] - 1.25 * h - line_text_blank(kit));
        const double to = std::max(labels[i].anchor.y, depths[i] + line_text_blank(kit));
        for (const NumbersLayer& l : room) {
            if (from >= l.lower || to <= l.upper) continue;
            const double e =
                l.end + sign * (blanks::kNumberToTextCells * label_width(kit, 1) - 0.5 * w);
            least[i] = sign * e > sign * least[i] ? e : least[i];
        }
        if (uprights[i] != start || sign * least[i] > sign * start) {
            const double e = uprights[i] + sign * 0.5 * w;
            least[i] = sign * e > sign * least[i] ? e : least[i];
        }
    }
    // A text whose leader passes beside another's text (texts stacked off
    // their levels) takes that one out with it: its slant would pass over
    // the other's characters on the way.
    for (bool moved = true; moved;) {
        moved = false;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            if (least[i] == start) continue;
            const double from = std::min(labels[i].anchor.y, depths[i] - 1.25 * h);
            const double to = std::max(labels[i].anchor.y, depths[i]);
            for (std::size_t j = 0; j < labels.size(); ++j) {
                const double upper = depths[j] - 1.25 * h - line_text_blank(kit);
                const double lower = depths[j] + line_text_blank(kit);
                if (j == i || from >= lower || to <= upper || sign * least[j] >= sign * least[i])
                    continue;
                least[j] = least[i];
                moved = true;
            }
        }
    }
    auto edge_of = [&](std::size_t i, double edge) {
        return sign * least[i] > sign * edge ? least[i] : edge;
    };
    auto leader_of = [&](std::size_t i, double edge) {
        const double y = labels[i].anchor.y;
        std::vector<InkLine> strokes{{{uprights[i], y}, {edge_of(i, edge), depths[i]}}};
        if (uprights[i] != start) strokes.push_back({{start, y}, {uprights[i], y}});
        return strokes;
    };
    const double least_run = blanks::mm_to_page_units(blanks::kBundleRunMm - kBundleMarginMm);
    double best = 0.5 * w;
    double best_run = std::numeric_limits<double>::max();
    for (double strip = 0.5 * w; strip <= kSlantStripCells * w + 0.5; strip += 0.5 * w) {
        const double edge = outmost + sign * strip;
        double worst = 0.0;
        for (std::size_t i = 0; i + 1 < labels.size(); ++i) {
            const std::vector<InkLine> a = leader_of(i, edge);
            const std::vector<InkLine> b = leader_of(i + 1, edge);
            worst = std::max({worst, bundled_run(a, b), bundled_run(b, a)});
        }
        if (worst < best_run) {
            best_run = worst;
            best = strip;
        }
        if (worst < least_run) break;
    }
    std::vector<ColumnLeader> leaders;
    for (std::size_t i = 0; i < labels.size(); ++i)
        leaders.push_back({uprights[i], edge_of(i, outmost + sign * best)});
    return leaders;
}

// The level column, its leaders run along their levels past the room of
// the numbers beside the wall, and its texts past them.
LoadLevelColumn level_column_with_room(const EarthPressureReport& report, int c,
                                       const std::vector<NumbersLayer>& room) {
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    auto text_of = [](double level) { return format_text(" %+7.3lf ", level); };
    LoadLevelColumn column;
    const DiagramTable& rows = report.tables.net.active_split;
    rows_down_to(rows, virtual_seabed(report, c), [&](int p) {
        const std::string t = text_of(rows[p].level);
        column.labels.push_back(
            {{static_cast<double>(f.wall.x1), static_cast<double>(f.active[at(p)].y1)}, t, t});
    });
    const std::string t = text_of(virtual_seabed(report, c));
    column.labels.push_back(
        {{static_cast<double>(f.wall.x2), static_cast<double>(f.wall.y2)}, t, t});
    const double w = kit.text_width;
    const double h = kit.text_height;
    // The column ends over the caption under the diagrams, whose characters
    // start half a caption height under the virtual seabed's row.
    const double caption_top = f.wall.y2 + (kCaptionLines - 1.0) * kCaptionSize;
    column.depths = value_column_depths(kit, column.labels, kit.frame.band_y + kColumnTopLines * h,
                                        caption_top - kCaptionClearLines * h);
    const double width = label_width(kit, label_cells(t));
    if (level_column_left_of_wall(report, c, f.wall.x1 + 1.5 * w + width + line_text_blank(kit)))
        column.side = LabelSide::left;
    const double sign = column.side == LabelSide::right ? 1.0 : -1.0;
    column.leaders = column_leaders(kit, column.labels, column.depths, f.wall.x1, sign, room);
    auto x_at = [&](double edge) {
        return column.side == LabelSide::right ? edge + 0.5 * w : edge - 0.5 * w - width;
    };
    column.x = x_at(column.leaders.front().edge_x);
    for (const ColumnLeader& l : column.leaders) {
        column.xs.push_back(x_at(l.edge_x));
        column.x = sign * column.x < sign * column.xs.back() ? column.x : column.xs.back();
    }
    for (std::size_t i = 0; i < column.labels.size(); ++i) {
        const double edge = column.leaders[i].edge_x;
        column.slants.push_back(
            {{column.leaders[i].upright_x, column.labels[i].anchor.y}, {edge, column.depths[i]}});
        const double far_end =
            column.side == LabelSide::right ? column.xs[i] + width : column.xs[i];
        column.slants.push_back({{edge, column.depths[i]}, {far_end, column.depths[i]}});
    }
    for (std::size_t i = 0; i < column.labels.size(); ++i) {
        const double x = column.xs[i];
        LabelBox box = text_box(kit, x, column.depths[i] - 0.25 * h, column.labels[i].text1);
        // The underline runs the text's whole width, its blanks too: a line
        // given way about it ends a blank off the underline's ends, not on
        // them, where it would run on as the underline's leader.
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x + label_width(kit, label_cells(column.labels[i].text1)));
        box.left -= kGapMargin;
        box.right += kGapMargin;
        box.upper -= kGapMargin;
        column.gaps.push_back(box);
    }
    return column;
}

// The farthest point of the area (page X) between two heights.
double area_end_between(const std::vector<PagePoint>& area, double upper, double lower) {
    double end = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < area.size(); ++i) {
        const PagePoint a = area[i];
        const PagePoint b = area[(i + 1) % area.size()];
        for (const double y :
             {std::max(upper, std::min(a.y, b.y)), std::min(lower, std::max(a.y, b.y))}) {
            if (y < std::min(a.y, b.y) || y > std::max(a.y, b.y) || y < upper || y > lower)
                continue;
            const double t = b.y == a.y ? 0.0 : (y - a.y) / (b.y - a.y);
            end = std::max({end, a.x + t * (b.x - a.x), b.y == a.y ? b.x : end});
        }
    }
    return end;
}

// The room the numbers of the areas under a column right of the wall take
// beside the wall. An area whose number, centred on its centre with its
// blanks, would stand on the wall, on a level text of the column or its
// leader, and that reaches no further than the column's texts and a number
// with its blank past them (a sliver of a diagram narrower than the
// column), has no place for its number inside it; across the wall or past
// the texts its leader would cross the wall or the column's leaders.
// Between the diagram and the slants the column's leaders run along their
// levels, so that the band about such a number's centre is clear there:
// the numbers of a band stand side by side in their order, a full blank
// apart, past the diagram's outline at the band, with a line's blank to it
// and a cell more for a leader. Thin areas are none of these: their numbers
// stand on their bands.
std::vector<NumbersLayer> numbers_room(const EarthPressureReport& report, int c,
                                       const LoadLevelColumn& column) {
    std::vector<NumbersLayer> layers;
    if (column.side != LabelSide::right || column.labels.empty()) return layers;
    const FigureKit& kit = report.kit;
    const LoadFigure& f = report.figures.load;
    const double cell = label_width(kit, 1);
    const double blank = blanks::kNumberToTextCells * cell;
    const double line_blank = line_text_blank(kit);
    const double h = kit.text_height;
    const double texts_end = column.x + label_width(kit, label_cells(column.labels.front().text1));
    const int pieces = std::min(report.common.net_segment_count[at(c)], kNetSegmentRoom);
    const std::vector<std::vector<PagePoint>> areas = net_areas(report, c);
    std::vector<double> widths; // of each band's numbers, blanks between
    for (int k = 0; k < std::max(0, pieces); ++k) {
        const FigurePoint centre = f.forces[at(k)];
        const PagePoint p{static_cast<double>(centre.x), static_cast<double>(centre.y)};
        const auto area = std::find_if(areas.begin(), areas.end(),
                                       [&](const auto& a) { return inside_area(a, p, 0.0); });
        if (area == areas.end()) continue;
        double upper = p.y, lower = p.y;
        for (const PagePoint& q : *area) {
            upper = std::min(upper, q.y);
            lower = std::max(lower, q.y);
        }
        if (lower - upper < h + 2.0 * line_blank) continue;
        const double width = printed_width(kit, format_text("%d", k + 1));
        if (area_end_between(*area, upper, lower) >= texts_end + blank + width) continue;
        const LabelBox at_centre{p.x - 0.5 * width - line_blank, p.x + 0.5 * width + blank,
                                 p.y + 0.5 * h + line_blank, p.y - 0.5 * h - line_blank};
        const bool on_the_column =
            at_centre.left < f.wall.x1 ||
            std::any_of(column.gaps.begin(), column.gaps.end(),
                        [&](const LabelBox& g) { return boxes_overlap(g, at_centre); }) ||
            std::any_of(column.slants.begin(), column.slants.end(),
                        [&](const InkLine& l) { return line_strikes_box(l, at_centre); });
        if (!on_the_column) continue;
        // The band the number takes, inside its area's layer.
        const NumbersLayer band{std::max(upper, at_centre.upper), std::min(lower, at_centre.lower),
                                area_end_between(*area, at_centre.upper, at_centre.lower)};
        const auto layer = std::find_if(layers.begin(), layers.end(), [&](const NumbersLayer& l) {
            return l.upper < band.lower && l.lower > band.upper;
        });
        if (layer == layers.end()) {
            layers.push_back(band);
            widths.push_back(width);
        } else {
            layer->upper = std::min(layer->upper, band.upper);
            layer->lower = std::max(layer->lower, band.lower);
            widths[static_cast<std::size_t>(layer - layers.begin())] += blank + width;
        }
    }
    std::vector<NumbersLayer> narrow;
    const double turn = net_leaders_upright(report, c);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        NumbersLayer& l = layers[i];
        // The diagram's widest point inside the band, all its areas there
        // (not those of the layers over and under it, which only touch it).
        for (const auto& a : areas)
            l.end = std::max(l.end, area_end_between(a, l.upper + 1.0, l.lower - 1.0));
        // Where the diagram itself reaches past the texts at the band, the
        // column moved out would stand on it there all the same: the number
        // is left to its place about its centre.
        if (l.end >= texts_end) continue;
        l.end += 2.0 * line_blank + widths[i] + cell;
        // Nor is there room where the texts moved out would reach the turn of
        // the net values' leaders toward their column.
        if (texts_end + l.end + blank - column.x > turn - line_blank) continue;
        narrow.push_back(l);
    }
    return narrow;
}

} // namespace

LoadLevelColumn load_level_column(const EarthPressureReport& report, int c) {
    // The areas hemmed in by the column beside the wall are those of the
    // column drawn with no room: the texts moved out stand in the vertical
    // gaps between them as before, over areas whose numbers had a place
    // beside their centres and keep it.
    // The room is made band by band, from the top, where it costs no
    // number of a thin area its place on its band (the texts moved out
    // shorten the bands past them).
    LoadLevelColumn column = level_column_with_room(report, c, {});
    const std::vector<NumbersLayer> wanted = numbers_room(report, c, column);
    if (wanted.empty()) return column;
    auto on_bands = [&](const LoadLevelColumn& levels) {
        const std::vector<std::optional<BandNumber>> band =
            load_force_numbers(report, c, levels).band;
        return std::count_if(band.begin(), band.end(),
                             [](const std::optional<BandNumber>& b) { return b.has_value(); });
    };
    // Nor where a text moved out has its leader slant past another level:
    // its long slant would cross that level's line out to the text.
    const std::vector<double> at_first = column.xs;
    auto slants_past_a_level = [&at_first](const LoadLevelColumn& levels) {
        for (std::size_t i = 0; i < levels.labels.size(); ++i) {
            if (levels.xs[i] == at_first[i]) continue;
            const double from = std::min(levels.labels[i].anchor.y, levels.depths[i]);
            const double to = std::max(levels.labels[i].anchor.y, levels.depths[i]);
            for (const ColumnValueLabel& l : levels.labels)
                if (l.anchor.y > from && l.anchor.y < to) return true;
        }
        return false;
    };
    const auto banded = on_bands(column);
    std::vector<NumbersLayer> room;
    for (const NumbersLayer& l : wanted) {
        room.push_back(l);
        LoadLevelColumn tried = level_column_with_room(report, c, room);
        if (slants_past_a_level(tried) || on_bands(tried) < banded)
            room.pop_back();
        else
            column = std::move(tried);
    }
    return column;
}

void draw_load_level_labels(DrawingFile& file, const EarthPressureReport& report,
                            const LoadLevelColumn& column) {
    for (std::size_t i = 0; i < column.labels.size(); ++i)
        draw_column_value_label(file, report.kit, column.labels[i], column.leaders[i], column.xs[i],
                                column.depths[i], column.side);
}

void draw_model_figure(DrawingFile& file, const EarthPressureReport& report, int c) {
    const FigureKit& kit = report.kit;
    const double h = kit.text_height;
    const double vs = virtual_seabed(report, c);
    const double force = report.common.totals.force[at(c)];
    const double height = report.common.totals.lever_arm[at(c)];
    auto text = [&](double x, double y, const std::string& t, int pen) {
        sheet_text(file, kit, x, y, t, pen);
    };
    sheet_line(file, kit, 2000, 5400, 3500, 5400);
    sheet_line(file, kit, 2500, 4100, 2500, 5400);
    sheet_arrow(file, kit, 3000, 5400, 3000, 4500, 2);
    sheet_arrow(file, kit, 3100, 4500, 2500, 4500, 1);
    text(2500, 4500 - 0.25 * h, format_text("  P=%8.3lfkN/m", force), kForcePen);
    text(3000, 5000, format_text("  h=%7.3lfm", height), 2);
    sheet_line(file, kit, 2000, 4100, 2450, 4100);
    text(2000, 4100 - 0.25 * h,
         format_text("    %+7.3lfm", report.input.tjkn1.superstructure_crown), kForcePen);
    sheet_line(file, kit, 2000, 4500, 2450, 4500);
    text(2000, 4500 - 0.25 * h, format_text("    %+7.3lfm", vs + height), kForcePen);
    text(2000, 5400 - 0.25 * h, format_text("    %+7.3lfm", vs), kForcePen);
    sheet_caption(file, kit, 2450, 5600, kCaptionSize, "（モデル図）", kForcePen);
}

bool draw_load_parts(int c, DrawingFile& file, EarthPressureReport& report, bool on_bands) {
    // The level labels' places come first, then those of the numbers of the
    // areas too thin to hold them, which stand on their bands: the diagrams'
    // lines and the value labels' leaders give way behind them all.
    LoadLevelColumn levels = load_level_column(report, c);
    LoadForceNumbers numbers = load_force_numbers(report, c, levels);
    // A thin area's number with no room left on its band (the numbers of the
    // thin layers over and under it took it) is placed about its centre
    // among the others, which keep theirs.
    if (!on_bands) {
        numbers.band.assign(numbers.band.size(), std::nullopt);
        numbers.gaps.clear();
    }
    const std::vector<LabelBox> level_gaps = levels.gaps;
    levels.gaps.insert(levels.gaps.end(), numbers.gaps.begin(), numbers.gaps.end());
    // Written before any line: a number written right after lines reads as
    // tied by them.
    draw_load_band_numbers(file, report, numbers);
    draw_model_line(file, report.kit, report.figures.load.wall);
    // The model figure is drawn after the labels: a label with no room near
    // its point, placed anywhere in the figure, keeps out of its room.
    note_box(report.kit, kModelFigureRoom);
    const DiagramGaps gaps{levels.gaps, numbers.gaps, levels.slants};
    draw_active_water_diagram(file, report, c, gaps);
    draw_load_passive_diagram(file, report, c, gaps);
    draw_net_diagram(file, report, c, gaps);
    draw_net_labels(file, report, c, levels);
    // The caption under the active diagram is written after the net labels:
    // the lowest of them, at the foot of the diagram on the frame's side,
    // reaches down into the caption's line, and the caption moves clear.
    draw_active_water_caption(file, report, c);
    draw_hydrodynamic_pressure(file, report, c);
    // A column left of the wall stands among the passive diagram's rows,
    // where a cut spike's values are placed clear of the ink.
    if (levels.side == LabelSide::left)
        for (const LabelBox& gap : level_gaps)
            note_box(report.kit, gap);
    draw_passive_spike_values(file, report, c);
    draw_load_level_labels(file, report, levels);
    // The passive caption after the level labels: the lowest level's text,
    // with no room on its line in a thin strip, goes down beside the wall
    // into the caption's line, and the caption moves clear.
    draw_load_passive_caption(file, report, c);
    // The model figure keeps its own place: its room gives way to it.
    if (report.kit.ink != nullptr) {
        std::erase(report.kit.ink->boxes, kModelFigureRoom);
    }
    draw_model_figure(file, report, c);
    // The value labels' leaders start at the diagram's corners, where a thin
    // area's number may stand: the numbers go last and keep clear of them.
    draw_load_force_numbers(file, report, numbers);
    return std::any_of(numbers.band.begin(), numbers.band.end(),
                       [](const std::optional<BandNumber>& b) { return b.has_value(); });
}

} // namespace wtn
