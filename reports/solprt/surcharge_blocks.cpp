#include "surcharge_blocks.h"

#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "ink_index.h"
#include "placement_engine.h"
#include "report_switches.h"
#include "tied_labels.h"
#include "value_label_column.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace wtn {

namespace {

// |max_surcharge| below this: nothing to draw.
constexpr double kNoSurcharge = 0.001;
// A segment narrower than this on the page is a vertical step of the ground.
constexpr double kVerticalStep = 0.0001;
// Arrow-count corrections keep an arrow off a segment end within this.
constexpr double kArrowEndTolerance = 0.0001;
constexpr double kNoPreviousIntensity = 999.99;
constexpr double kNoBlockTop = 99999.99;
constexpr int kBlockPen = 1;
// More arrows than this on one straight ground line cannot be on the page.
constexpr double kMaxArrows = 1e6;
// How far a zone label may move over its block: along the ground either
// way, in half-width cells, and up, in text lines, by a quarter line: a
// few lines, and a row of a line and a quarter for every zone of the
// profile (narrow zones side by side stack their labels in a stair, each
// tied to its block).
constexpr double kZoneLabelAlongCells = 24.0;
constexpr double kZoneLabelUpLines = 3.0;
constexpr double kZoneLabelRowLines = 1.25;
constexpr double kZoneLabelStepLines = 0.25;
// A page unit up costs as much as this many along: a label keeps to its
// block's top rather than climb over its neighbours'.
constexpr double kZoneLabelUpWeight = 2.0;
// A label whose foot stands within this many text lines of its block's top,
// over it, reads as its block's; further off it is tied to it by a leader.
constexpr double kZoneLabelByLines = 1.0;
// What a leader costs, in text heights of distance, and a place of the
// band's last resort on top of its distance.
constexpr double kZoneLabelLeaderCost = 4.0;
// What standing over another zone's block costs, in text heights.
constexpr double kZoneLabelOverOtherCost = 6.0;
constexpr double kZoneLabelBandCost = 40.0;
// A place of the band whose label stands past the reach at which a leader
// still reads with its block (blanks::kFarLabelMm) is followed back by no
// one: it costs as a leader across the figure's lines would twice over, so
// that a place within the reach is taken wherever one is clear, its leader
// across lines or not.
constexpr double kZoneLabelPastReachCrossings = 2.0;
// What a last place's leader crossing a leader of the figure (another
// zone's label's, a level text's) costs, in text heights: more than any
// place of the band (its distance across the figure and the band's cost
// twice), so that a label tied across another's is the last of all.
constexpr double kZoneLabelCrossingCost = 1000.0;
// The text sizes the labels are set in, as parts of the figure's own, tried
// in turn where some find no clear place; smaller would no longer read at a
// glance beside the figure's other texts (the soil tables' least).
constexpr std::array<double, 3> kZoneLabelTextShares = {1.0, 0.85, 0.72};
// A leader rises at least this many text lines from its block's top, and
// runs along the ground at most this many times as far as it rises.
constexpr double kLeaderRiseLines = 0.5;
constexpr double kLeaderRunPerRise = 2.0;
// The part of a leader at its start on the block's top, page units, that
// may meet the block's outline.
constexpr double kLeaderStartUnits = 2.0;
// Text heights a block's top keeps under the frame's head: its label's line
// and the blanks over its head and under its foot.
constexpr double kBlockLabelRoomLines = 1.5;
// Block tops closer than this on the page are one height.
constexpr double kSameTop = 1.0;

double intensity(const SurchargePoint& p, int c) {
    return c == kSeismicCase ? p.seismic : p.normal;
}

// Where the deepest failure plane leaves the ground: the surcharge figures'
// blocks end there.
double wedge_exit(const LoadModel& model) {
    return model.land_calc[static_cast<std::size_t>(model.land_count - 2)].crossing_x_bottom;
}

// Zone label of case c: intensity 8 wide in the design-condition figure, 6
// wide in the surcharge figures.
std::string zone_label(int c, bool narrow, int zone, double q) {
    const std::string w = "ｗ" + lowered_digits(zone);
    if (narrow)
        return c == kSeismicCase ? w + format_text("'=%6.2lf kN/m\\U2", q)
                                 : w + format_text(" =%6.2lf kN/m\\U2", q);
    return c == kSeismicCase ? w + format_text("'=%8.2lf kN/m\\U2", q)
                             : w + format_text(" =%8.2lf kN/m\\U2", q);
}

double half_label(const FigureKit& kit, const std::string& text) {
    return printed_width(kit, text) * 0.5;
}

// The upright box about a text written at (x, y) along a line rising at
// angle degrees: the corners of its upright box turned about (x, y).
LabelBox sloped_text_box(const FigureKit& kit, double x, double y, int angle,
                         const std::string& text) {
    const LabelBox upright = text_box(kit, x, y, text);
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    LabelBox box{x, x, y, y};
    for (const double u : {upright.left - x, upright.right - x})
        for (const double v : {0.0, upright.lower - upright.upper}) {
            // u along the text, v up from its foot; page Y grows downward.
            const double px = x + u * c - v * s;
            const double py = y - u * s - v * c;
            box = {std::min(box.left, px), std::max(box.right, px), std::max(box.lower, py),
                   std::min(box.upper, py)};
        }
    return box;
}

void straight_blocks(DrawingFile& file, const EarthPressureReport& report, int c) {
    const InputRecord& input = report.input;
    const FigureKit& kit = report.kit;
    const double q =
        c == kSeismicCase ? input.joken.surcharge_seismic : input.joken.surcharge_normal;
    const double scale = kit.load_scale;
    const double theta = input.joken.ground_angle * std::numbers::pi / 180.0;
    const PagePoint p0 = model_to_page(kit, 0.0, input.joken.ground_crown);
    const FigurePoint ground_end = report.figures.condition.ground[0];
    if (q > 0.0) {
        sheet_line(file, kit, p0.x, p0.y, p0.x, p0.y - q * scale, 0, kBlockPen);
        sheet_line(file, kit, p0.x, p0.y - q * scale, ground_end.x, ground_end.y - q * scale, 0,
                   kBlockPen);
        const double dx = std::cos(theta) * kit.ground_reach * kit.page_scale;
        const double dy = std::sin(theta) * kit.ground_reach * level_page_scale(kit);
        // At most the drawn reach of the ground over the pitch; an angle
        // that is not a number draws none.
        const double steps = dx / kit.arrow_pitch;
        const int n = steps > 0.0 && steps < kMaxArrows ? static_cast<int>(steps) : 0;
        for (int k = 0; k < n; ++k) {
            const double d = (k + 1) * kit.arrow_pitch;
            sheet_load_arrow(file, kit, p0.x + d, p0.y - d * dy / dx - q * scale, p0.x + d,
                             p0.y - d * dy / dx, kBlockPen);
        }
    }
    const std::string text =
        format_text(c == kSeismicCase ? "ｗ'=%8.2lf kN/m\\U2" : "ｗ =%8.2lf kN/m\\U2", q);
    const double lift = q > 0.0 ? q * scale : 0.0;
    const double mx = (p0.x + ground_end.x) / 2.0;
    const double my = (p0.y + ground_end.y) / 2.0 - lift;
    const double half = half_label(kit, text);
    // Along the slope, centred over the block.
    const double x = mx - std::sin(theta) * 0.25 * kit.text_height - std::cos(theta) * half;
    const double y = my - std::cos(theta) * 0.25 * kit.text_height + std::sin(theta) * half;
    const int angle = static_cast<int>(input.joken.ground_angle);
    sheet_text_at_angle(file, kit, x, y, angle, text);
    // A text along a slope keeps the upright box about it in the ink: the
    // soil labels placed after it keep clear of it.
    if (angle != static_cast<int>(kit.sheet_angle))
        note_box(kit, sloped_text_box(kit, x, y, angle, text));
}

// The page units per kN/m2 the blocks of a profile are drawn at: the
// figure's load scale, less where the highest block would reach past the
// frame's head with its label over it. One scale for both cases' blocks, so
// that the two figures of a section and the texts placed before the blocks
// agree on their tops.
double block_scale(const FigureKit& kit, const SurchargeProfile& profile, const FigurePoint* page) {
    double scale = kit.load_scale;
    if (kit.ink == nullptr) return scale;
    const double head = frame_bounds(*kit.ink).upper + kBlockLabelRoomLines * kit.text_height;
    for (int b = 0; b + 1 < profile.count; ++b) {
        const SurchargePoint& p = profile.points[static_cast<std::size_t>(b)];
        const double q = std::max(p.normal, p.seismic);
        if (q <= 0.0) continue;
        const double ground = std::min(page[b].y, page[b + 1].y);
        if (ground - q * scale < head) scale = std::max(0.0, (ground - head) / q);
    }
    return scale;
}

// How many segments of the profile, from its first, carry the blocks a
// figure draws: those out to the first one that ends at end_distance (the
// wedge's exit in the surcharge figures, the last ground point in the
// design-condition figure), loaded or not; every one where none ends there.
// A count of its own type: a distance along the ground (a double, as
// end_distance is) does not pass for one.
struct DrawnSegments {
    int count = 0;
};

DrawnSegments drawn_segments(const SurchargeProfile& profile, double end_distance) {
    for (int b = 0; b + 1 < profile.count; ++b)
        if (profile.points[static_cast<std::size_t>(b) + 1].x == end_distance) return {b + 1};
    return {std::max(0, profile.count - 1)};
}

// The highest block top (smallest Y) of the loaded segments of the first
// `segments` (drawn_segments) that lie under the page X range [x1, x2], or
// no_top when none does; the blocks drawn at scale (block_scale).
double highest_top_under(const SurchargeProfile& profile, const FigurePoint* page,
                         DrawnSegments segments, int c, double x1, double x2, double no_top,
                         double scale) {
    double highest = no_top;
    for (int b = 0; b < segments.count; ++b) {
        const double q = intensity(profile.points[static_cast<std::size_t>(b)], c);
        const FigurePoint start = page[b];
        const FigurePoint end = page[b + 1];
        if (q == 0.0 || std::fabs(static_cast<double>(start.x) - end.x) < kVerticalStep) continue;
        if (std::max(start.x, end.x) < x1 || std::min(start.x, end.x) > x2) continue;
        highest = std::min({highest, start.y - q * scale, end.y - q * scale});
    }
    return highest;
}

// One ground profile as the figure draws it: its model points and
// intensities, their page points, where its blocks end and the load case.
struct ProfileOnPage {
    const FigureKit& kit;
    const SurchargeProfile& profile;
    const FigurePoint* page;
    double end_distance;
    int c;
    bool in_surcharge_figure;
    double scale; // block_scale
};

// The arrows of one segment at the pitch, carried over from the segments
// before it in the same zone; returns how many were drawn and where the last
// stood along the segment.
struct SegmentArrows {
    int count = 0;
    double last_distance = 0.0;
};

SegmentArrows segment_arrows(DrawingFile& file, const FigureKit& kit, const SurchargePoint& p,
                             const SurchargePoint& next, FigurePoint start, double q, double scale,
                             double carried) {
    const double pitch = kit.arrow_pitch;
    const double sx = (next.x - p.x) * kit.page_scale;
    const double sy = (next.y - p.y) * level_page_scale(kit);
    const int whole_pitches = static_cast<int>(sx / pitch);
    const double left_over = sx - (whole_pitches * pitch - carried);
    SegmentArrows arrows;
    arrows.count = whole_pitches + static_cast<int>(left_over / pitch);
    if (std::fabs(left_over) < kArrowEndTolerance) --arrows.count;
    if (std::fabs(left_over - pitch) < kArrowEndTolerance) --arrows.count;
    for (int k = 0; k < arrows.count; ++k) {
        arrows.last_distance = pitch - carried + k * pitch;
        const double d = arrows.last_distance;
        sheet_load_arrow(file, kit, start.x + d, start.y - d * sy / sx - q * scale, start.x + d,
                         start.y - d * sy / sx, kBlockPen);
    }
    return arrows;
}

// A loaded zone's block on the page: its intensity, from start to end, and
// its highest top.
struct ZoneBlock {
    double q;
    double start;
    double end;
    double highest;
};

// A zone's label and its block on the page: from start to end, its highest
// top, and where its text is written when it stands where it is wanted.
struct ZoneLabel {
    std::string text;
    double start = 0.0;
    double end = 0.0;
    double top = 0.0;
    // The text's start and foot centred over its block, and the box it keeps
    // clear there (its cells, in the surcharge figure with the line blank
    // over its head and under its foot).
    PagePoint at;
    LabelBox wanted;
};

// The page Y of the top of the zone's block at page X x: its outline over
// the segment under x, or the zone's highest top off its segments.
double block_top_at(const ProfileOnPage& on_page, const ZoneLabel& zone, double x) {
    for (int b = 0; b + 1 < on_page.profile.count; ++b) {
        const FigurePoint a = on_page.page[b];
        const FigurePoint e = on_page.page[b + 1];
        if (std::fabs(static_cast<double>(a.x) - e.x) < kVerticalStep) continue;
        if (x < std::min(a.x, e.x) || x > std::max(a.x, e.x)) continue;
        if (std::max(a.x, e.x) <= zone.start || std::min(a.x, e.x) >= zone.end) continue;
        const double q = intensity(on_page.profile.points[static_cast<std::size_t>(b)], on_page.c);
        if (q == 0.0) continue;
        const double t = (x - a.x) / (static_cast<double>(e.x) - a.x);
        return a.y + t * (static_cast<double>(e.y) - a.y) - q * on_page.scale;
    }
    return zone.top;
}

ZoneLabel zone_label_wanted(const ProfileOnPage& on_page, int zone, double q, double start,
                            double end, double top) {
    const FigureKit& kit = on_page.kit;
    ZoneLabel z{
        zone_label(on_page.c, on_page.in_surcharge_figure, zone + 1, q), start, end, top, {}, {}};
    const double half = half_label(kit, z.text);
    // Centred over its block; a label wider than a block at the wall starts
    // at the wall in the surcharge figure (the wall is the frame there).
    double x = (start + end) / 2.0 - half;
    if (on_page.in_surcharge_figure) x = std::max(x, static_cast<double>(on_page.page[0].x));
    z.at = {x, top - 0.25 * kit.text_height};
    z.wanted = text_box(kit, z.at.x, z.at.y, z.text);
    return z;
}

// True when a label at box stands by its own block: over it, no higher
// block under it (it would read as that block's), its foot within reach of
// its block's top.
bool stands_by_block(const ProfileOnPage& on_page, const ZoneLabel& zone, const LabelBox& box) {
    const FigureKit& kit = on_page.kit;
    if (box.right <= zone.start || box.left >= zone.end) return false;
    if (box.lower < zone.top - kZoneLabelByLines * kit.text_height) return false;
    const double top = std::min(
        zone.top, highest_top_under(on_page.profile, on_page.page,
                                    drawn_segments(on_page.profile, on_page.end_distance),
                                    on_page.c, box.left, box.right, kNoBlockTop, on_page.scale));
    return top >= zone.top - kSameTop;
}

// The leader tying a label at box to its block: upright from the block's top
// to a blank under the label's foot, where the label stands over its block;
// else from the block's top under the label's nearer end. It stops a blank
// short of the label and starts on the block's top.
InkLine zone_label_leader(const ProfileOnPage& on_page, const ZoneLabel& zone,
                          const LabelBox& box) {
    const FigureKit& kit = on_page.kit;
    // Its foot a blank in from the label's ends: a block narrower than a
    // cell still meets the label starting over it.
    const double cell = line_text_blank(kit);
    const double from = std::max(box.left + cell, zone.start);
    const double to = std::min(box.right - cell, zone.end);
    const double centre = (zone.start + zone.end) / 2.0;
    double foot_x = 0.0;
    double anchor_x = 0.0;
    if (from <= to) {
        foot_x = anchor_x = std::clamp(centre, from, to);
    } else {
        anchor_x = std::clamp(0.5 * (box.left + box.right), zone.start, zone.end);
        foot_x = std::clamp(anchor_x, box.left + cell, std::max(box.left + cell, box.right - cell));
    }
    return {{anchor_x, block_top_at(on_page, zone, anchor_x)},
            {foot_x, box.lower + line_text_blank(kit)}};
}

// True when the leader rises from its block to the label, steeply: a
// leader along the ground reads as a level's line, or as the line of a
// block, and runs over the texts beside the block.
bool rises(const FigureKit& kit, const InkLine& leader) {
    const double rise = leader.a.y - leader.b.y;
    return rise >= kLeaderRiseLines * kit.text_height &&
           std::fabs(leader.b.x - leader.a.x) <= kLeaderRunPerRise * rise;
}

// The places a zone's label may take: over its block, moved along the
// ground and up by the figure's grid, no further back than the figure
// lets it (the wall in the surcharge figure, the drawing window's edge in
// the design-condition figure); a place not by its block carries a leader
// to it and costs more than any place by it. Each place keeps a clear foot.
std::vector<PlaceCandidate> zone_label_places(const ProfileOnPage& on_page, const InkIndex& index,
                                              const ZoneLabel& zone,
                                              const std::vector<ZoneLabel>& zones) {
    const FigureKit& kit = on_page.kit;
    const double step_x = label_width(kit, 1);
    const double step_y = kZoneLabelStepLines * kit.text_height;
    const double leftmost =
        on_page.in_surcharge_figure ? static_cast<double>(on_page.page[0].x) : kit.win_x1;
    const int along = static_cast<int>(kZoneLabelAlongCells);
    const double up_lines =
        kZoneLabelUpLines + kZoneLabelRowLines * static_cast<double>(zones.size());
    const int up = static_cast<int>(up_lines / kZoneLabelStepLines);
    // Along the grid, and starting over its block, a blank before the block's
    // middle: a label wider than a narrow block hangs off it as a flag on
    // its leader, clear of the labels of the zones beyond it.
    std::vector<double> shifts_x;
    for (int i = -along; i <= along; ++i)
        shifts_x.push_back(i * step_x);
    shifts_x.push_back(0.5 * (zone.start + zone.end) - line_text_blank(kit) - zone.wanted.left);
    // The leader of a place over the grid's first row at each shift along:
    // a place up the grid has the same leader, its foot raised with it.
    std::vector<InkLine> leaders;
    for (const double dx : shifts_x)
        leaders.push_back(zone_label_leader(on_page, zone, shifted(zone.wanted, {dx, 0.0})));
    std::vector<PlaceCandidate> places;
    for (int j = 0; j <= up; ++j)
        for (std::size_t i = 0; i < shifts_x.size(); ++i) {
            const double dx = shifts_x[i];
            const double dy = -j * step_y;
            const LabelBox box = shifted(zone.wanted, {dx, dy});
            // A place the figure's ink strikes already stays struck as the
            // labels go on: left out here rather than tested in every pass.
            if (box.left < leftmost || !index.box_is_clear(box)) continue;
            PlaceCandidate place{box, std::nullopt, std::fabs(dx) + kZoneLabelUpWeight * -dy};
            // Over another zone's block the label stands in the way of that
            // zone's own label and leader.
            for (const ZoneLabel& other : zones)
                if (&other != &zone && box.left < other.end && other.start < box.right)
                    place.cost += kZoneLabelOverOtherCost * kit.text_height;
            if (!stands_by_block(on_page, zone, box)) {
                InkLine leader = leaders[i];
                leader.b.y += dy;
                // An upright leader rises over its own block alone; a
                // sloping one passes over the blocks beside it.
                const bool upright = leader.a.x == leader.b.x;
                if (!rises(kit, leader) ||
                    (!upright && leader_crosses_ink(index, leader, kLeaderStartUnits)) ||
                    runs_in_bundle(index.leaders(), leader))
                    continue;
                place.leader = leader;
                place.cost += kZoneLabelLeaderCost * kit.text_height;
            }
            places.push_back(place);
        }
    return places;
}

TextBlanks zone_label_blanks(const FigureKit& kit) {
    // A number's blanks: it stands on no line (its block's top stands a
    // quarter line under its foot, further off than a line's blank; a
    // block's side or an arrow beside or under it reads as a stroke of it),
    // and keeps a full blank (two cells) from a text beside it, here one
    // sharing any part of its line: closer, two labels read as one entry
    // ("kN/m2 ｗ2"), and so do a label and a level's text half a line lower
    // beside it ("kN/m2 +6.10").
    TextBlanks blanks = number_blanks(kit);
    blanks.same_line_share = blanks::kValuesSameLineShare;
    // Narrow blocks side by side tie their labels from points a few cells
    // apart: a leader starting by another's meets it in a knot, and neither
    // can be followed to its label.
    blanks.leader_start_to_leader = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm);
    return blanks;
}

// How far a label at box stands from its leader's start on its block, as
// the eye follows the leader back: to the nearest of the box.
double off_its_start(const LabelBox& box, const InkLine& leader) {
    return std::hypot(std::max({box.left - leader.a.x, 0.0, leader.a.x - box.right}),
                      std::max({box.upper - leader.a.y, 0.0, leader.a.y - box.lower}));
}

// The places of every zone's label, on the figure's ink (index) before
// any is placed.
std::vector<std::vector<PlaceCandidate>> zone_labels_places(const ProfileOnPage& on_page,
                                                            const InkIndex& index,
                                                            const std::vector<ZoneLabel>& zones) {
    std::vector<std::vector<PlaceCandidate>> places;
    for (const ZoneLabel& z : zones)
        places.push_back(zone_label_places(on_page, index, z, zones));
    return places;
}

// The same places in a stair, where the labels reach on over the zones
// beyond their own alone: the farthest zone's label stands first and
// lowest, and a label reaching back over a nearer zone's block would close
// the way up of that zone's leader, placed after it. Such places are left
// out (the places are the same otherwise, and are found once for both).
std::vector<std::vector<PlaceCandidate>>
stair_places(std::vector<std::vector<PlaceCandidate>> places, const std::vector<ZoneLabel>& zones) {
    for (std::size_t k = 0; k < zones.size(); ++k)
        std::erase_if(places[k], [&](const PlaceCandidate& place) {
            for (std::size_t j = 0; j < k; ++j)
                if (place.box.left < zones[j].end && zones[j].start < place.box.right) return true;
            return false;
        });
    return places;
}

// The last places of a label with none near its block: its near places
// (places) again, their leaders free to cross others, and the clear places of the
// figure's band over the ground, nearest first, tied to its block (a leader
// across the figure's lines after one clear of them). Every place is by its
// block or tied to it: a label in a stair over narrow blocks names none.
// The index's leaders from zone_leaders_from on are the other labels'.
std::vector<PlaceCandidate> zone_label_band_places(const ProfileOnPage& on_page,
                                                   const InkIndex& index, const ZoneLabel& zone,
                                                   std::vector<PlaceCandidate> places,
                                                   std::size_t zone_leaders_from) {
    const FigureKit& kit = on_page.kit;
    for (PlaceCandidate& place : places)
        place.may_cross = true;
    // Under its block's top it would stand among the soil layers.
    auto over_top = [&](const LabelBox& box) { return box.lower <= zone.top; };
    const double reach = blanks::mm_to_page_units(blanks::kFarLabelMm);
    for (const LabelShift& s : clear_band_places(kit, index, zone.wanted, over_top)) {
        const LabelBox box = shifted(zone.wanted, s);
        const InkLine leader = zone_label_leader(on_page, zone, box);
        // A leader across the lines of the figure still ties the label; a
        // label left struck names nothing, and so does one whose leader runs
        // as one stroke with another's.
        if (!rises(kit, leader) || runs_in_bundle(index.leaders(), leader)) continue;
        const double crossing = leader_crosses_ink(index, leader, kLeaderStartUnits) ? 1.0 : 0.0;
        const double past = off_its_start(box, leader) > reach ? kZoneLabelPastReachCrossings : 0.0;
        places.push_back({box, leader,
                          (1.0 + crossing + past) * kZoneLabelBandCost * kit.text_height +
                              std::hypot(s.dx, s.dy),
                          true});
    }
    // Free to cross the figure's lines, a last place's leader still reads as
    // tied to the text whose leader it crosses (another zone's label, a
    // level's text), and one passing by the start of another label's leader
    // on its block meets it in a knot: such a place is taken only where
    // every other place's leader does one or the other.
    const std::vector<InkLine>& leaders = index.leaders();
    const double knot = zone_label_blanks(kit).leader_start_to_leader;
    auto knots = [&](const InkLine& leader) {
        for (std::size_t k = zone_leaders_from; k < leaders.size(); ++k)
            if (distance_to_segment(leaders[k].a, leader) < knot) return true;
        return false;
    };
    for (PlaceCandidate& place : places)
        if (place.leader && (crosses_a_leader(leaders, *place.leader) || knots(*place.leader)))
            place.cost += kZoneLabelCrossingCost * kit.text_height;
    return places;
}

// The labels of one profile's zones, placed together once every block is
// drawn, the farthest zone's first: a label wider than its block reaches on
// over the zones beyond it, so the labels of those stand first, lowest, and
// the nearer labels' leaders pass before them. Each at its cheapest clear
// place by its block or tied to it, else at the band's nearest clear place
// tied to it; none where no leader reaches a clear place without running
// through another text (it would read as tied to that one).
// Where only all of them placed will do (a larger text size, given up for
// a smaller one where one is left without a place), the search ends at the
// first label found with none: every one is then left unplaced. The
// labels are placed on index (the figure's ink), and stay in it.
std::vector<std::optional<PlaceCandidate>>
placed_zone_labels(const ProfileOnPage& on_page, InkIndex& index,
                   const std::vector<ZoneLabel>& zones,
                   const std::vector<std::vector<PlaceCandidate>>& places, bool all_or_none) {
    const FigureKit& kit = on_page.kit;
    std::vector<TextToPlace> texts;
    for (std::size_t k = 0; k < zones.size(); ++k)
        texts.push_back({places[k], zone_label_blanks(kit), static_cast<int>(k), {}});
    const std::size_t zone_leaders_from = index.leaders().size();
    PlacementEngine engine(index);
    // First the labels near their blocks with the crossings of their leaders
    // priced, so that the engine's repairs untangle them (the two labels
    // trade places, or the crossing one goes first): leaders to narrow
    // blocks side by side reach a row of labels in their order.
    std::vector<TextToPlace> untangled = texts;
    for (TextToPlace& t : untangled)
        t.crossing_cost = kZoneLabelCrossingCost * kit.text_height;
    const InkIndex::Checkpoint start = index.checkpoint();
    const Placement near = engine.place(untangled, texts.size());
    index.undo_to(start);
    // The labels whose leaders that leaves crossing look again, the others
    // kept where they went: where no place near their blocks is clear of
    // the others' leaders, in the band's last places.
    auto leader_of = [&](std::size_t k) -> const std::optional<InkLine>& {
        return texts[k].candidates[*near[k]].leader;
    };
    auto crosses_another = [&](std::size_t k) {
        if (!near[k] || !leader_of(k)) return false;
        for (std::size_t j = 0; j < texts.size(); ++j)
            if (j != k && near[j] && leader_of(j) && segments_cross(*leader_of(k), *leader_of(j)))
                return true;
        return false;
    };
    std::vector<TextToPlace> kept = texts;
    for (std::size_t k = 0; k < texts.size(); ++k)
        if (near[k] && !crosses_another(k)) kept[k].candidates = {texts[k].candidates[*near[k]]};
    auto last_places = [&](std::size_t k) {
        return zone_label_band_places(on_page, index, zones[k], texts[k].candidates,
                                      zone_leaders_from);
    };
    // Every label may be the one the others make way for.
    if (!all_or_none) return place_with_last_resort(engine, kept, texts.size(), last_places);
    std::vector<std::optional<PlaceCandidate>> placed(zones.size());
    if (const auto all = place_all_with_last_resort(engine, kept, texts.size(), last_places))
        std::copy(all->begin(), all->end(), placed.begin());
    return placed;
}

// A label with no place the engine found, tied by a straight or once-bent
// leader from its block's top to the nearest clear place of the band over
// that top (under it, it would stand among the soil layers and read as a
// layer's), its leader a blank short of it; with none, it stands where it
// is wanted and the figure counts crowded (it is drawn again smaller).
// The leader starts at the middle of the block's top where it reaches a
// place from there, else the nearest point along that top, by a quarter
// line out to either end, from which it does: over a narrow block the
// neighbours' labels and leaders may hem its middle in while its end is
// open.
void tie_zone_label(DrawingFile& file, const ProfileOnPage& on_page, const ZoneLabel& zone) {
    const FigureKit& kit = on_page.kit;
    LabelShift shift;
    if (kit.ink != nullptr) {
        const double blank = line_text_blank(kit);
        const LabelBox& w = zone.wanted;
        const LabelBox padded{w.left - blank, w.right + blank, w.lower + blank, w.upper - blank};
        const InkIndex index(*kit.ink, kit.text_height);
        const std::vector<LabelShift> over_top = clear_band_places(
            kit, index, padded, [&](const LabelBox& box) { return box.lower <= zone.top; });
        const double middle = 0.5 * (zone.start + zone.end);
        const double step = kZoneLabelStepLines * kit.text_height;
        std::vector<double> along{middle};
        for (double off = step; step > 0.0 && off < 0.5 * (zone.end - zone.start) + step;
             off += step) {
            along.push_back(std::max(zone.start, middle - off));
            along.push_back(std::min(zone.end, middle + off));
        }
        // The places within the reach at which a leader still reads with its
        // block first, by a straight leader or a bent one, from any point of
        // the block's top; only where none takes one, the farther places.
        const double reach = blanks::mm_to_page_units(blanks::kFarLabelMm);
        bool left_far = false;
        auto tied_from_top = [&](bool within_reach) {
            TiedLabelPlace tied;
            for (const double x : along) {
                const PagePoint anchor{x, block_top_at(on_page, zone, x)};
                std::vector<LabelShift> tried;
                std::copy_if(over_top.begin(), over_top.end(), std::back_inserter(tried),
                             [&](const LabelShift& s) {
                                 return !within_reach ||
                                        off_its_start(shifted(w, s), {anchor, anchor}) <= reach;
                             });
                left_far = left_far || tried.size() < over_top.size();
                tied = place_tied_label(kit, index, padded, anchor, tried);
                if (tied.placed) break;
            }
            return tied;
        };
        TiedLabelPlace tied = tied_from_top(true);
        if (!tied.placed && left_far) tied = tied_from_top(false);
        if (tied.placed) {
            draw_tied_leader(file, kit, tied);
            shift = tied.shift;
        } else {
            ++kit.ink->crowded;
        }
    }
    sheet_text(file, kit, zone.at.x + shift.dx, zone.at.y + shift.dy, zone.text);
}

// The labels of one profile's zones (one per block from start to end, its
// intensity q and highest top), placed and drawn. Where some find no clear
// place by their blocks at the figure's text size (a row of narrow blocks
// under little room; a last place in the band stands far off), all are set
// again in smaller text, down to the smallest that still
// reads beside the figure's other texts; one with no clear place even then
// counts the figure crowded (it is drawn again smaller) and stands where it
// is wanted. Where the labels do not all find places by their blocks, they
// are set again as a stair (narrow blocks side by side, each label hanging
// from its leader over the zones beyond its own, the farthest lowest), and
// the stair is taken where it sets them all by their blocks, or, at the
// smallest size, where it gives every label a place and the first did not.
void place_zone_labels(DrawingFile& file, const ProfileOnPage& on_page,
                       const std::vector<ZoneBlock>& blocks) {
    for (std::size_t k = 0; k < kZoneLabelTextShares.size(); ++k) {
        FigureKit kit = on_page.kit;
        kit.text_height = static_cast<std::int32_t>(
            std::lround(kZoneLabelTextShares[k] * on_page.kit.text_height));
        kit.text_width = static_cast<std::int32_t>(
            std::lround(kZoneLabelTextShares[k] * on_page.kit.text_width));
        const ProfileOnPage sized{kit,          on_page.profile,
                                  on_page.page, on_page.end_distance,
                                  on_page.c,    on_page.in_surcharge_figure,
                                  on_page.scale};
        std::vector<ZoneLabel> zones;
        for (const ZoneBlock& z : blocks)
            zones.push_back(zone_label_wanted(sized, static_cast<int>(zones.size()), z.q, z.start,
                                              z.end, z.highest));
        const bool last_size = k + 1 == kZoneLabelTextShares.size();
        // How many labels stand by their blocks or tied near them (not at a
        // last place), and whether every label has a place.
        auto by_blocks = [](const std::vector<std::optional<PlaceCandidate>>& p) {
            return std::count_if(p.begin(), p.end(),
                                 [](const auto& c) { return c.has_value() && !c->may_cross; });
        };
        auto every = [](const std::vector<std::optional<PlaceCandidate>>& p) {
            return std::all_of(p.begin(), p.end(), [](const auto& c) { return c.has_value(); });
        };
        // The figure's ink, as it stands before the labels are placed again
        // as a stair.
        const FigureInk none;
        InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
        const InkIndex::Checkpoint before = index.checkpoint();
        const std::vector<std::vector<PlaceCandidate>> places =
            zone_labels_places(sized, index, zones);
        auto placed = placed_zone_labels(sized, index, zones, places, !last_size);
        const auto count = static_cast<std::ptrdiff_t>(zones.size());
        if (by_blocks(placed) < count) {
            index.undo_to(before);
            auto stair =
                placed_zone_labels(sized, index, zones, stair_places(places, zones), !last_size);
            if (by_blocks(stair) == count || (last_size && !every(placed) && every(stair)))
                placed = std::move(stair);
        }
        if (by_blocks(placed) < count && !last_size) continue;
        // The texts placed first, then their leaders.
        for (std::size_t z = 0; z < zones.size(); ++z)
            if (placed[z])
                sheet_text(file, kit, zones[z].at.x + placed[z]->box.left - zones[z].wanted.left,
                           zones[z].at.y + placed[z]->box.lower - zones[z].wanted.lower,
                           zones[z].text);
        for (std::size_t z = 0; z < zones.size(); ++z)
            if (placed[z] && placed[z]->leader)
                draw_tied_leader(file, kit, {{}, true, {*placed[z]->leader}});
        // A label no straight leader ties to a clear place: the nearest clear
        // place over its block's top in the figure's band that a leader bent
        // once reaches without running through a text.
        for (std::size_t z = 0; z < zones.size(); ++z)
            if (!placed[z]) tie_zone_label(file, sized, zones[z]);
        return;
    }
}

// The blocks over a ground profile whose page points are `page` and whose
// model points and intensities are `profile`, out to end_distance.
// before_labels, where given, places what the labels keep clear of.
void profile_blocks(DrawingFile& file, const FigureKit& kit, const SurchargeProfile& profile,
                    const FigurePoint* page, double end_distance, int c, bool in_surcharge_figure,
                    const std::function<void()>& before_labels = {}) {
    const double scale = block_scale(kit, profile, page);
    double previous = kNoPreviousIntensity;
    double highest = kNoBlockTop;
    double carried = 0.0;
    bool in_block = false;
    double block_start = 0.0;
    // The zones' labels go on once every block is drawn, clear of the
    // blocks and arrows beside them as well as their own.
    std::vector<ZoneBlock> zones;
    const int segments = drawn_segments(profile, end_distance).count;
    for (int b = 0; b < segments; ++b) {
        const SurchargePoint& p = profile.points[static_cast<std::size_t>(b)];
        const SurchargePoint& next = profile.points[static_cast<std::size_t>(b) + 1];
        const double q = intensity(p, c);
        const double q_next = intensity(next, c);
        if (q == 0.0) {
            previous = q;
            continue;
        }
        const FigurePoint start = page[b];
        const FigurePoint end = page[b + 1];
        if (std::fabs(static_cast<double>(start.x) - end.x) < kVerticalStep) {
            previous = 0.0;
            continue;
        }
        const double start_top = start.y - q * scale;
        const double end_top = end.y - q * scale;
        highest = std::min({highest, start_top, end_top});
        if (!in_block) {
            in_block = true;
            block_start = start.x;
        }
        // A block ends where its intensity changes; in the surcharge figures
        // also where the wedge leaves the ground, which cuts it there.
        const bool at_end = b + 1 == segments;
        if (previous != q)
            sheet_line(file, kit, start.x, start.y, start.x, start_top, 0, kBlockPen);
        sheet_line(file, kit, start.x, start_top, end.x, end_top, 0, kBlockPen);
        if (q_next != q || (in_surcharge_figure && at_end))
            sheet_line(file, kit, end.x, end_top, end.x, end.y, 0, kBlockPen);

        // Arrows go on at the pitch across the segments of one zone.
        const SegmentArrows arrows = segment_arrows(file, kit, p, next, start, q, scale, carried);
        if (q_next != q || at_end) {
            carried = 0.0;
            zones.push_back({q, block_start, static_cast<double>(end.x), highest});
            highest = kNoBlockTop;
            in_block = false;
        } else {
            const double sx = (next.x - p.x) * kit.page_scale;
            carried =
                arrows.count > 0 ? sx - arrows.last_distance : static_cast<double>(end.x) - start.x;
        }
        previous = q;
    }
    if (before_labels) before_labels();
    const ProfileOnPage on_page{kit, profile, page, end_distance, c, in_surcharge_figure, scale};
    place_zone_labels(file, on_page, zones);
}

} // namespace

bool leader_crosses_ink(const InkIndex& index, const InkLine& leader, double from_start) {
    const double length = std::hypot(leader.b.x - leader.a.x, leader.b.y - leader.a.y);
    if (length <= from_start) return false;
    const double t = from_start / length;
    const InkLine past{
        {leader.a.x + t * (leader.b.x - leader.a.x), leader.a.y + t * (leader.b.y - leader.a.y)},
        leader.b};
    // Only the lines along its course can cross it.
    return index.any_line_along(past, 0.0,
                                [&](const InkLine& l) { return segments_cross(l, past); });
}

void draw_surcharge_blocks(DrawingFile& file, EarthPressureReport& report, int c) {
    if (std::fabs(report.kit.max_surcharge) < kNoSurcharge) return;
    const InputRecord& input = report.input;
    if (straight_ground(input)) {
        straight_blocks(file, report, c);
        return;
    }
    map_condition_profile(report, file.name());
    const double end =
        input.ground_point_count > 0
            ? input.ground_points[static_cast<std::size_t>(input.ground_point_count - 1)].distance
            : 0.0;
    profile_blocks(file, report.kit, report.figures.profile,
                   report.figures.condition.profile.data(), end, c, false);
}

std::optional<double> surcharge_figure_case_block_top(const EarthPressureReport& report, int c,
                                                      double x1, double x2) {
    return surcharge_figure_block_top(report, c, x1, x2);
}

std::optional<double> surcharge_figure_block_top(const EarthPressureReport& report, int c,
                                                 double x1, double x2) {
    if (std::fabs(report.kit.max_surcharge) < kNoSurcharge) return std::nullopt;
    // The blocks the figure of case c draws (draw_surcharge_figure_blocks),
    // none of the other case's: the loaded segments profile_blocks draws,
    // out to the wedge's exit.
    const LoadModel& model = report.model;
    if (model.land_count < 2) return std::nullopt;
    constexpr double kNoTop = std::numeric_limits<double>::max();
    const SurchargeProfile& profile = report.figures.profile;
    const FigurePoint* page = report.figures.surcharge.profile.data();
    const double top = highest_top_under(profile, page, drawn_segments(profile, wedge_exit(model)),
                                         c, x1, x2, kNoTop, block_scale(report.kit, profile, page));
    if (top == kNoTop) return std::nullopt;
    return top;
}

void draw_surcharge_figure_blocks(DrawingFile& file, EarthPressureReport& report, int c,
                                  const std::function<void()>& before_labels) {
    if (std::fabs(report.kit.max_surcharge) < kNoSurcharge) {
        if (before_labels) before_labels();
        return;
    }
    map_surcharge_profile(report, file.name());
    profile_blocks(file, report.kit, report.figures.profile,
                   report.figures.surcharge.profile.data(), wedge_exit(report.model), c, true,
                   before_labels);
}

} // namespace wtn
