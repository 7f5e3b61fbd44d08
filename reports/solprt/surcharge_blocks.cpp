#include "surcharge_blocks.h"

#include "figure_drawing.h"
#include "figure_labels.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "ink_index.h"
#include "report_switches.h"
#include "tied_labels.h"

#include <algorithm>
#include <array>
#include <cmath>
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
// How far a zone label may move to stay clear: on along the ground away
// from the wall, in half-width cells, and up, in text lines.
constexpr double kZoneLabelAlongCells = 2.0;
constexpr double kZoneLabelFreeLines = 3.0;
// A line within this many page units over a zone label's foot runs through
// its characters' feet.
constexpr double kFootInside = 2.0;
// Block tops closer than this on the page are one height.
constexpr double kSameTop = 1.0;

double intensity(const SurchargePoint& p, int c) {
    return c == kSeismicCase ? p.seismic : p.normal;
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
        const double dy = std::sin(theta) * kit.ground_reach * kit.page_scale;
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

// The highest block top (smallest Y) of the loaded segments out to
// end_distance that lie under the page X range [x1, x2], or no_top when none
// does.
double highest_top_under(const FigureKit& kit, const SurchargeProfile& profile,
                         const FigurePoint* page, double end_distance, int c, double x1, double x2,
                         double no_top) {
    double highest = no_top;
    for (int b = 0; b + 1 < profile.count; ++b) {
        if (b > 0 && profile.points[static_cast<std::size_t>(b)].x == end_distance) break;
        const double q = intensity(profile.points[static_cast<std::size_t>(b)], c);
        const FigurePoint start = page[b];
        const FigurePoint end = page[b + 1];
        if (q == 0.0 || std::fabs(static_cast<double>(start.x) - end.x) < kVerticalStep) continue;
        if (std::max(start.x, end.x) < x1 || std::min(start.x, end.x) > x2) continue;
        highest = std::min({highest, start.y - q * kit.load_scale, end.y - q * kit.load_scale});
    }
    return highest;
}

// Where the labels of one profile stand so far: a label that would run into
// the previous one goes one text line higher.
struct ZoneLabelRun {
    int zone = 0;
    double previous_right = -kNoBlockTop;
    double previous_y = kNoBlockTop;
};

// One ground profile as the figure draws it: its model points and
// intensities, their page points, where its blocks end and the load case.
struct ProfileOnPage {
    const FigureKit& kit;
    const SurchargeProfile& profile;
    const FigurePoint* page;
    double end_distance;
    int c;
    bool in_surcharge_figure;
};

// The arrows of one segment at the pitch, carried over from the segments
// before it in the same zone; returns how many were drawn and where the last
// stood along the segment.
struct SegmentArrows {
    int count = 0;
    double last_distance = 0.0;
};

SegmentArrows segment_arrows(DrawingFile& file, const FigureKit& kit, const SurchargePoint& p,
                             const SurchargePoint& next, FigurePoint start, double q,
                             double carried) {
    const double pitch = kit.arrow_pitch;
    const double sx = (next.x - p.x) * kit.page_scale;
    const double sy = (next.y - p.y) * kit.page_scale;
    const int whole_pitches = static_cast<int>(sx / pitch);
    const double left_over = sx - (whole_pitches * pitch - carried);
    SegmentArrows arrows;
    arrows.count = whole_pitches + static_cast<int>(left_over / pitch);
    if (std::fabs(left_over) < kArrowEndTolerance) --arrows.count;
    if (std::fabs(left_over - pitch) < kArrowEndTolerance) --arrows.count;
    for (int k = 0; k < arrows.count; ++k) {
        arrows.last_distance = pitch - carried + k * pitch;
        const double d = arrows.last_distance;
        sheet_load_arrow(file, kit, start.x + d, start.y - d * sy / sx - q * kit.load_scale,
                         start.x + d, start.y - d * sy / sx, kBlockPen);
    }
    return arrows;
}

// The label of the zone whose block runs from block_start to block_end on
// the page. It stands centred over the block it closes. Both figures begin
// at the wall: a label wider than the block at the wall starts at the wall
// instead of reaching across it (out of the frame in the surcharge figures).
// A label wider than its block stands above the higher blocks beside it too,
// and zones close together would put their labels over each other: a label
// that runs into the previous one stands one text line above it.
// A leader that reaches a label's end at the height of its writing runs on
// into it and reads as a dash before the first character: it ends instead at
// the corner of the label's box (its blanks about it) nearer its other end.
void end_leader_off_the_writing(InkLine& last, const LabelBox& box) {
    PagePoint& end = last.b;
    const bool at_end = end.x <= box.left || end.x >= box.right;
    if (!at_end || end.y <= box.upper || end.y >= box.lower) return;
    end.y =
        std::fabs(last.a.y - box.upper) < std::fabs(last.a.y - box.lower) ? box.upper : box.lower;
}

void zone_block_label(DrawingFile& file, const ProfileOnPage& on_page, double q, double block_start,
                      double block_end, double highest, ZoneLabelRun& run) {
    const FigureKit& kit = on_page.kit;
    const FigurePoint* page = on_page.page;
    const std::string text = zone_label(on_page.c, on_page.in_surcharge_figure, run.zone + 1, q);
    const double centre = (block_start + block_end) / 2.0;
    const double half = half_label(kit, text);
    double x = centre - half;
    x = std::max(x, static_cast<double>(page[0].x));
    auto top_under = [&](double left) {
        return std::min(highest,
                        highest_top_under(kit, on_page.profile, page, on_page.end_distance,
                                          on_page.c, left, left + 2.0 * half, kNoBlockTop));
    };
    double top = top_under(x);
    // A label standing over a higher block beside its own would read as that
    // block's: in the design-condition figure it ends at its own block's end
    // instead, reaching back over the wall to the sea side.
    if (top < highest - kSameTop && !on_page.in_surcharge_figure) {
        x = std::max(block_end - 2.0 * half, kit.win_x1);
        top = top_under(x);
    }
    // A zone far out along the ground keeps its label inside the figure's
    // band, ending a blank short of the band's edge instead of running past
    // (or against) the frame.
    if (kit.ink != nullptr)
        x = std::min(x, frame_bounds(*kit.ink).right - 2.0 * half - kit.ink->text_gap);
    double y = top - 0.25 * kit.text_height;
    if (x < run.previous_right && std::fabs(y - run.previous_y) < kit.text_height)
        y = run.previous_y - kit.text_height;
    // Then clear of every line and text under it, higher still.
    bool tied = false;
    if (kit.ink != nullptr) {
        LabelMoves moves =
            label_moves(kit, {1.0, 0.0}, kZoneLabelAlongCells, {0.0, -1.0}, kZoneLabelFreeLines);
        moves.one_way = true; // never back across the wall
        LabelBox wanted = text_box(kit, x, y, text);
        if (on_page.in_surcharge_figure) {
            wanted.upper -= kSurchargeTextLineBlank * kit.text_height;
            wanted.lower += kSurchargeTextLineBlank * kit.text_height;
        }
        // A blank off the blocks' sides and the lines about it too: a block's
        // side against its last character reads as a stroke of it.
        // And no line right under its foot (a block's sloping outline rising
        // to it): the text stands on no line but its own.
        // The ink stands as it is for every place tried: indexed once, each
        // place asks only the lines about its foot.
        const InkIndex index(*kit.ink, kit.text_height);
        auto foot_clear = [&](const LabelBox& box) {
            const LabelBox under{box.left, box.right,
                                 box.lower + kSurchargeTextLineBlank * kit.text_height,
                                 box.lower - kFootInside};
            return !index.any_line_near(under, [&](const InkLine& l) {
                double t0 = 0.0;
                double t1 = 0.0;
                return segment_part_in_box(l.a, {l.b.x - l.a.x, l.b.y - l.a.y}, under, t0, t1) &&
                       t0 <= t1;
            });
        };
        auto lines_clear = [&](const LabelShift& s) {
            return clear_of_ink_about(kit, shifted(wanted, s)) && foot_clear(shifted(wanted, s));
        };
        auto clear = [&](const LabelShift& s) {
            return box_is_clear(*kit.ink, shifted(wanted, s)) && lines_clear(s);
        };
        LabelShift shift = clear_label_shift(*kit.ink, wanted, moves, lines_clear);
        // No clear place within reach (a neighbour's label and its leader in
        // the way): look twice as far up before giving up.
        if (!clear(shift)) {
            moves.free_reach *= 2.0;
            shift = clear_label_shift(*kit.ink, wanted, moves, lines_clear);
        }
        // Still no clear place: the nearest clear one of the band over the
        // top of its own block, tied to that top by a leader. Under it the
        // label would stand among the soil layers and read as a layer's: a
        // figure with no such place counts crowded, so that it is drawn
        // again smaller, and only at the last size is the label taken to
        // the nearest clear place left, rather than printed over the ink.
        if (!clear(shift)) {
            const std::vector<LabelShift> clear_places = clear_band_places(kit, wanted);
            std::vector<LabelShift> over_block = clear_places;
            std::erase_if(over_block, [&](const LabelShift& s) {
                return shifted(wanted, s).lower > highest || !foot_clear(shifted(wanted, s));
            });
            TiedLabelPlace place = place_tied_label(kit, wanted, {centre, highest}, over_block);
            if (!place.placed) {
                ++kit.ink->crowded;
                place = place_tied_label(kit, wanted, {centre, highest}, clear_places);
            }
            if (place.placed) {
                shift = place.shift;
                if (!place.leader.empty())
                    end_leader_off_the_writing(place.leader.back(), shifted(wanted, shift));
                // A leader shorter than the label is high would only touch
                // its foot: the label stands close enough over its block.
                double length = 0.0;
                for (const InkLine& l : place.leader)
                    length += std::hypot(l.b.x - l.a.x, l.b.y - l.a.y);
                // It stops a blank short of the label, not on its writing.
                if (!place.leader.empty())
                    place.leader.back() = stopped_short(place.leader.back(), shifted(wanted, shift),
                                                        line_text_blank(kit));
                if (length >= kit.text_height) draw_tied_leader(file, kit, place);
                tied = true;
            }
        }
        x += shift.dx;
        y += shift.dy;
    }
    // Still over a higher block beside its own (in a surcharge figure the
    // wall is the frame): a leader down to its own block's top ties it.
    // It starts a blank under the label's foot, under the label and not at
    // its end, so that it does not run on into the text.
    // It runs a blank clear of the labels beside it: from under the block's
    // middle where it may, else the nearest point under the label that is.
    const double cell = label_width(kit, 1);
    const double from_x = x + cell;
    const double to_x = std::max(from_x, x + 2.0 * half - cell);
    // In the surcharge figure the label keeps a further blank under its foot
    // (its enlarged box), which the leader stays out of too.
    const double foot_blank =
        (kit.ink != nullptr ? kit.ink->line_blank : 0.0) +
        (on_page.in_surcharge_figure ? kSurchargeTextLineBlank * kit.text_height : 0.0);
    auto leader_at = [&](double leader_x) {
        return InkLine{{leader_x, y + foot_blank}, {leader_x, highest}};
    };
    auto leader_clear = [&](const InkLine& leader) {
        const double blank = line_text_blank(kit);
        return std::none_of(kit.ink->boxes.begin(), kit.ink->boxes.end(),
                            [&](const LabelBox& b) { return line_near_box(leader, b, blank); }) &&
               !crosses_a_leader(kit.ink->leaders, leader);
    };
    if (!tied && top_under(x) < highest - kSameTop && kit.ink != nullptr) {
        const double wanted_x = std::clamp(centre, from_x, to_x);
        for (double off = 0.0; off <= to_x - from_x; off += cell) {
            const double xs[] = {wanted_x - off, wanted_x + off};
            const auto it = std::find_if(std::begin(xs), std::end(xs), [&](double lx) {
                // Under the label and over its own block, where it ends.
                return lx >= from_x && lx <= to_x && lx >= block_start && lx <= block_end &&
                       leader_clear(leader_at(lx));
            });
            if (it == std::end(xs)) continue;
            const InkLine leader = leader_at(*it);
            sheet_line(file, kit, leader.a.x, leader.a.y, leader.b.x, leader.b.y, 0, kBlockPen);
            note_leader_stroke(kit, leader);
            break;
        }
    }
    sheet_text(file, kit, x, y, text);
    run.previous_right = x + 2.0 * half;
    run.previous_y = y;
    ++run.zone;
}

// The blocks over a ground profile whose page points are `page` and whose
// model points and intensities are `profile`, out to end_distance.
void profile_blocks(DrawingFile& file, const FigureKit& kit, const SurchargeProfile& profile,
                    const FigurePoint* page, double end_distance, int c, bool in_surcharge_figure) {
    const double scale = kit.load_scale;
    double previous = kNoPreviousIntensity;
    double highest = kNoBlockTop;
    double carried = 0.0;
    bool in_block = false;
    double block_start = 0.0;
    // The zones' labels go on once every block is drawn, clear of the
    // blocks and arrows beside them as well as their own.
    struct ZoneBlock {
        double q;
        double start;
        double end;
        double highest;
    };
    std::vector<ZoneBlock> zones;
    for (int b = 0; b + 1 < profile.count; ++b) {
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
        const bool at_end = next.x == end_distance;
        if (previous != q)
            sheet_line(file, kit, start.x, start.y, start.x, start_top, 0, kBlockPen);
        sheet_line(file, kit, start.x, start_top, end.x, end_top, 0, kBlockPen);
        if (q_next != q || (in_surcharge_figure && at_end))
            sheet_line(file, kit, end.x, end_top, end.x, end.y, 0, kBlockPen);

        // Arrows go on at the pitch across the segments of one zone.
        const SegmentArrows arrows = segment_arrows(file, kit, p, next, start, q, carried);
        if (q_next != q || at_end) {
            carried = 0.0;
            zones.push_back({q, block_start, static_cast<double>(end.x), highest});
            highest = kNoBlockTop;
            in_block = false;
            if (at_end) break;
        } else {
            const double sx = (next.x - p.x) * kit.page_scale;
            carried =
                arrows.count > 0 ? sx - arrows.last_distance : static_cast<double>(end.x) - start.x;
        }
        previous = q;
    }
    ZoneLabelRun labels;
    for (const ZoneBlock& z : zones)
        zone_block_label(file, {kit, profile, page, end_distance, c, in_surcharge_figure}, z.q,
                         z.start, z.end, z.highest, labels);
}

} // namespace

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
    if (std::fabs(report.kit.max_surcharge) < kNoSurcharge) return std::nullopt;
    // Every block drawn, past the wedge's reach too (the figure draws them
    // out to the profile's end): no point stands at a negative distance.
    constexpr double kToProfileEnd = -1.0;
    constexpr double kNoTop = std::numeric_limits<double>::max();
    const double top = highest_top_under(report.kit, report.figures.profile,
                                         report.figures.surcharge.profile.data(), kToProfileEnd, c,
                                         x1, x2, kNoTop);
    if (top == kNoTop) return std::nullopt;
    return top;
}

std::optional<double> surcharge_figure_block_top(const EarthPressureReport& report, double x1,
                                                 double x2) {
    std::optional<double> top;
    for (const int c : {kNormalCase, kSeismicCase})
        if (const std::optional<double> t = surcharge_figure_case_block_top(report, c, x1, x2))
            top = top ? std::min(*top, *t) : *t;
    return top;
}

void draw_surcharge_figure_blocks(DrawingFile& file, EarthPressureReport& report, int c) {
    if (std::fabs(report.kit.max_surcharge) < kNoSurcharge) return;
    const LoadModel& model = report.model;
    map_surcharge_profile(report, file.name());
    const double end =
        model.land_calc[static_cast<std::size_t>(model.land_count - 2)].crossing_x_bottom;
    profile_blocks(file, report.kit, report.figures.profile,
                   report.figures.surcharge.profile.data(), end, c, true);
}

} // namespace wtn
