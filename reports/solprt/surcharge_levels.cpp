#include "surcharge_levels.h"

#include "drawing_primitives.h"
#include "figure_blanks.h"
#include "figure_drawing.h"
#include "figure_placement.h"
#include "format_values.h"
#include "ground_figure_fits.h"
#include "level_column.h"
#include "model_extent.h"
#include "placement_engine.h"
#include "surcharge_blocks.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace wtn {

namespace {

// Text heights from one text of the column to the next: a quarter height
// of blank between them, where a moved text's underline runs.
constexpr double kColumnPitch = 1.25;
// A column too tall for its band closes up by this step, down to this pitch
// (its rows still a blank apart).
constexpr double kPitchStep = 0.05;
constexpr double kTightColumnPitch = 1.1;
// A text moved less than this (page units, the truncation of a coordinate)
// still stands on its line.
constexpr double kOnItsLine = 1.0;
// The part of a text's height under its characters' feet: a ground line
// within it runs between the characters and the text's own line.
constexpr double kFootRoomLines = 0.15;
// The leaders run from the upright beside the column to their lines this
// many full-width cells back along them; the upright keeps this many cells
// from the column's first character.
constexpr double kLeaderRunCells = 1.0;
constexpr double kUprightGapCells = 0.25;
// The feet of the leaders are looked for back along the lines in steps of
// this many cells; their gap allows for the whole page units the sheet
// takes (a leader's end and another's stroke each move by up to a unit).
constexpr double kFanStepCells = 0.25;
constexpr double kWholeUnitSlack = 2.0;
// The water mark moves back past the leaders at most this many steps.
constexpr int kMarkBackSteps = 200;
// The water mark stands this many cells before its text, and, when the
// column has leaders, this many cells before the leaders' feet.
constexpr double kMarkBeforeTextCells = 1.5;
constexpr double kMarkBeforeLeadersCells = 0.25;
// Half the water mark's width, page units (its box in figure_placement).
constexpr double kMarkHalfWidth = 75.0;
// Where the column's texts strike the slip line, an angle mark or the ground,
// the whole column moves back along the lines, in steps of half a cell, at
// most this many cells.
constexpr double kColumnShiftCells = 24.0;
constexpr double kColumnShiftStepCells = 0.5;
// Or on towards the lines' ends, at most this many cells (the two cells the
// texts keep short of the ends).
constexpr double kColumnOnCells = 2.0;
// A text keeps this many text heights from a line across the column (the
// wedge width's dimension line), above or under it.
constexpr double kAcrossLineGap = 0.125;
// A line of ink is across the column when its ends differ by less than this
// in page Y.
constexpr double kFlatLine = 0.5;
// No layer index: the residual water level's entry; a ground's step's.
constexpr int kWaterEntry = -1;
constexpr int kStepEntry = -2;
// A run of the ground at one level shorter than a full-width cell is a kink
// of its profile, no step.
constexpr double kLeastStepCells = 1.0;

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// The highest and lowest points (least and largest page Y) of the ground
// profile over the page X range [x1, x2]; before its first point and past
// its last one the ground stands at that point's level (the layer lines run
// on under it to the figure's edge), but where only its drawn line counts
// (none there: the extents stay empty).
struct GroundExtent {
    double highest = std::numeric_limits<double>::infinity();
    double lowest = -std::numeric_limits<double>::infinity();
};
GroundExtent ground_extent(const EarthPressureReport& report, double x1, double x2,
                           bool drawn_only = false) {
    const SurchargeFigure& f = report.figures.surcharge;
    const int count = report.figures.profile.count;
    GroundExtent g;
    if (count <= 0) return g;
    auto take = [&](double y) {
        g.highest = std::min(g.highest, y);
        g.lowest = std::max(g.lowest, y);
    };
    const FigurePoint first = f.profile[0];
    const FigurePoint last = f.profile[at(count - 1)];
    if (x1 < first.x && !drawn_only) take(first.y);
    if (x2 > last.x && !drawn_only) take(last.y);
    for (int i = 0; i + 1 < count; ++i) {
        const FigurePoint a = f.profile[at(i)];
        const FigurePoint b = f.profile[at(i + 1)];
        const double left = std::max<double>(x1, std::min(a.x, b.x));
        const double right = std::min<double>(x2, std::max(a.x, b.x));
        if (left > right) continue;
        if (a.x == b.x) {
            take(a.y);
            take(b.y);
            continue;
        }
        auto y_at = [&](double x) {
            return a.y + (b.y - a.y) * (x - a.x) / static_cast<double>(b.x - a.x);
        };
        take(y_at(left));
        take(y_at(right));
    }
    return g;
}

double lowest_ground(const EarthPressureReport& report, double x1, double x2) {
    return ground_extent(report, x1, x2).lowest;
}

// One text of the column: the level it prints and the line it stands on
// (the water line's, where a layer boundary prints the water level).
struct ColumnEntry {
    double level = 0.0;
    std::string text;
    int owner = kWaterEntry; // the layer whose line it is drawn with
    FigureLine line;
    std::vector<int> members{}; // every line it stands for, owner first
    // A ground's step: line is its run of the ground, drawn with the
    // ground; in the column its text stands at the figure's edge with the
    // other texts, tied by a leader that ends on the run.
    bool step = false;
    double edge = 0.0; // a step's: the figure's edge, where the column's texts end
};

// Every drawn level of the figure, highest first, levels that print alike
// joined in one entry: the water level's text where it is one of them.
std::vector<ColumnEntry> column_entries(const EarthPressureReport& report) {
    const LoadModel& model = report.model;
    const double water = report.input.joken.residual_level;
    std::vector<ColumnEntry> all;
    for (int p = 0; p < model.land_count; ++p) {
        const double top = model.land_calc[at(p)].top;
        if (!has_boundary_level(top)) continue;
        if (std::fabs(top - water) < kSmallestExtent) continue;
        all.push_back({top, level_text(top), p, report.figures.surcharge.layers[at(p)], {p}});
    }
    // The water level sorts before a layer boundary that prints alike, so
    // that the joined text is the water level's.
    all.push_back(
        {water, level_text(water), kWaterEntry, report.figures.surcharge.rwl, {kWaterEntry}});
    std::stable_sort(all.begin(), all.end(), [](const ColumnEntry& a, const ColumnEntry& b) {
        if (a.level != b.level) return a.level > b.level;
        return a.owner == kWaterEntry && b.owner != kWaterEntry;
    });
    std::vector<ColumnEntry> joined;
    for (const ColumnEntry& e : all) {
        if (!joined.empty() && joined.back().text == e.text) {
            ColumnEntry& kept = joined.back();
            std::vector<int> members = kept.members;
            members.insert(members.end(), e.members.begin(), e.members.end());
            if (e.owner == kWaterEntry) kept = e;
            kept.members = members;
            continue;
        }
        joined.push_back(e);
    }
    for (ColumnEntry& e : joined)
        if (e.owner == kWaterEntry) e.text = format_text("R.W.L. %+1.2lf", water);
    return joined;
}

// Where the column stands: each entry's text and its leader, the water
// mark's tip, and whether every text, leader and mark is clear of the ink.
struct ColumnPlace {
    std::vector<PagePoint> text_at;
    std::vector<LevelTextPlace> places;
    double mark_x = 0.0;
    bool clear = true;              // its texts and leaders
    bool mark_clear = true;         // the water mark too
    std::vector<bool> text_clear{}; // each text with its leader
    bool sound = true;              // every leader tying its text to its line
    std::vector<bool> text_sound{}; // each text's leader, where it has one
    // The lines of the column's levels as drawn (a ground's step's aside)
    // and the entry each is drawn for.
    std::vector<InkLine> level_lines{};
    std::vector<std::size_t> line_of{};
};

// The page Y of the flat lines of ink that run across the page X range
// [x1, x2] between top and bottom, in order down the figure: a text of the
// column must stand wholly above or under each.
std::vector<double> lines_across(const FigureInk& ink, double x1, double x2, double top,
                                 double bottom) {
    std::vector<double> across;
    for (const InkLine& l : ink.lines) {
        if (std::fabs(l.a.y - l.b.y) >= kFlatLine) continue;
        if (std::max(l.a.x, l.b.x) <= x1 || std::min(l.a.x, l.b.x) >= x2) continue;
        if (l.a.y <= top || l.a.y >= bottom) continue;
        across.push_back(l.a.y);
    }
    std::sort(across.begin(), across.end());
    return across;
}

// The depths of a column of texts of the given height wanted at wanted
// (nondecreasing), stacked as stack_level_column stacks them within [top,
// bottom], the texts wanted above each line across the column kept above it
// and the rest under it: each run between two such lines is stacked in its
// own band, so the order holds across the lines too. A run its band cannot
// hold (lines closer than a text) goes on under the next line with the texts
// wanted there.
std::vector<double> stack_between_lines(const std::vector<double>& wanted, double pitch,
                                        double height, double top, double bottom,
                                        const std::vector<double>& across) {
    std::vector<double> depths;
    std::size_t first = 0;
    double band_top = top;
    for (std::size_t k = 0; k <= across.size(); ++k) {
        const bool last = k == across.size();
        const double line = last ? bottom : across[k];
        std::size_t end = first;
        while (end < wanted.size() && (last || wanted[end] <= line))
            ++end;
        const double band_bottom = last ? bottom : line - kAcrossLineGap * height;
        const double needed = end > first ? static_cast<double>(end - first - 1) * pitch : 0.0;
        if (!last && end > first && band_top + needed > band_bottom) {
            band_top = std::max(band_top, line + (1.0 + kAcrossLineGap) * height);
            continue;
        }
        const std::vector<double> run(wanted.begin() + static_cast<std::ptrdiff_t>(first),
                                      wanted.begin() + static_cast<std::ptrdiff_t>(end));
        const LevelColumn part = stack_level_column(run, pitch, band_top, band_bottom);
        depths.insert(depths.end(), part.depths.begin(), part.depths.end());
        first = end;
        if (last) break;
        band_top = std::max(band_top, line + (1.0 + kAcrossLineGap) * height);
        if (!depths.empty()) band_top = std::max(band_top, depths.back() + pitch);
    }
    return depths;
}

// Where the column's texts start along their lines and the page Y of the
// lines they are wanted on: each moved back by its shift (the column's
// shift, or none for a text that stays), the column's extent and its
// water entry.
struct ColumnLayout {
    std::vector<double> shifts;
    std::vector<double> text_x;
    std::vector<double> wanted;
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
    std::ptrdiff_t water = -1; // the water entry's index, none below 0
};

ColumnLayout column_layout(const FigureKit& kit, const std::vector<ColumnEntry>& entries,
                           double column_shift, const std::vector<bool>& moved) {
    const double cell = kit.text_width;
    ColumnLayout l;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnEntry& e = entries[i];
        l.shifts.push_back(moved.empty() || moved[i] ? column_shift : 0.0);
        const double end = e.step ? e.edge : static_cast<double>(e.line.x2);
        const double x = end - 2 * cell - printed_width(kit, e.text) - l.shifts[i];
        l.text_x.push_back(x);
        l.wanted.push_back(e.line.y2);
        l.left = std::min(l.left, x);
        l.right = std::max(l.right, x + printed_width(kit, e.text));
        if (e.owner == kWaterEntry) l.water = static_cast<std::ptrdiff_t>(i);
    }
    return l;
}

// The band the column stacks in: from its top (the frame's head or the
// ground over the texts, under_ground: for the highest text too) down to
// the frame's foot, and the flat lines across it that the texts stand
// wholly above or under (the wedge width's line, a level's line starting
// past the leaders' feet, which runs on through the column).
struct ColumnBand {
    double top = 0.0;
    double bottom = std::numeric_limits<double>::infinity();
    std::vector<double> across;
};

ColumnBand column_band(const EarthPressureReport& report, const std::vector<ColumnEntry>& entries,
                       const ColumnLayout& l, bool under_ground,
                       const std::vector<InkLine>& others) {
    const FigureKit& kit = report.kit;
    const double cell = kit.text_width;
    ColumnBand band;
    band.top = l.wanted.front();
    if (kit.ink == nullptr) return band;
    const LabelBox frame = frame_bounds(*kit.ink);
    const double ground_foot =
        lowest_ground(report, l.left, l.right) + line_text_blank(kit) + kit.text_height;
    const double highest = std::max(frame.upper + kit.text_height, ground_foot);
    band.top = under_ground ? highest : std::min(band.top, highest);
    band.bottom = frame.lower;
    const double reach = (kUprightGapCells + kLeaderRunCells) * cell;
    band.across =
        lines_across(*kit.ink, l.left - reach, l.right, band.top - kit.text_height, band.bottom);
    // Not the short flat strokes just under a level's line (an angle
    // mark's arc where the slip line crosses it): a text on that line
    // stands on them too, and a text wanted on it pushed under them would
    // leave its line across the lines of the levels below.
    std::vector<double> levels = l.wanted;
    for (const InkLine& o : others)
        levels.push_back(o.a.y);
    std::vector<double> marks;
    for (const InkLine& m : kit.ink->lines)
        if (std::fabs(m.a.y - m.b.y) < kFlatLine && std::fabs(m.b.x - m.a.x) < cell &&
            std::max(m.a.x, m.b.x) > l.left - reach && std::min(m.a.x, m.b.x) < l.right &&
            std::any_of(levels.begin(), levels.end(), [&](double w) {
                return m.a.y >= w && m.a.y - w <= kAcrossLineGap * kit.text_height;
            }))
            marks.push_back(m.a.y);
    std::erase_if(band.across, [&](double y) {
        // Where no longer line lies at that height.
        const bool long_line =
            std::any_of(kit.ink->lines.begin(), kit.ink->lines.end(), [&](const InkLine& m) {
                return m.a.y == y && std::fabs(m.b.y - y) < kFlatLine &&
                       std::fabs(m.b.x - m.a.x) >= cell &&
                       std::max(m.a.x, m.b.x) > l.left - reach && std::min(m.a.x, m.b.x) < l.right;
            });
        return !long_line && std::find(marks.begin(), marks.end(), y) != marks.end();
    });
    // A level's line that starts past the leaders' feet runs on through the
    // column: its text stands on it or wholly under it, its head clear of
    // the line (the line is taken a blank lower, so that a text on it stays
    // there). The feet stand further back where the water mark, before its
    // text, takes the upright back with it.
    double feet = l.left - reach;
    if (l.water >= 0)
        feet = std::min(feet, l.text_x[static_cast<std::size_t>(l.water)] -
                                  kMarkBeforeTextCells * cell - kMarkHalfWidth -
                                  kLeaderRunCells * cell);
    for (const ColumnEntry& e : entries) {
        if (e.step) continue; // a run of the ground, in the ink already
        const double y = e.line.y2 + kAcrossLineGap * kit.text_height;
        if (std::min(e.line.x1, e.line.x2) > feet && y < band.bottom) band.across.push_back(y);
    }
    std::sort(band.across.begin(), band.across.end());
    return band;
}

// The texts' depths stacked in the band in the order of their levels. Where
// only some texts move back, those from the first of them on stand under
// the ground where they move to; the texts over them keep their places at
// the lines' ends. A column too tall for the band (many thin layers, its
// first text under the ground) closes up its rows rather than run past the
// frame.
std::vector<double> stack_column(const EarthPressureReport& report,
                                 const std::vector<ColumnEntry>& entries, const ColumnLayout& l,
                                 const ColumnBand& band, const std::vector<bool>& moved) {
    const FigureKit& kit = report.kit;
    const double last_foot = kit.ink != nullptr ? band.bottom - kit.ink->text_gap : band.bottom;
    const auto first_moved = std::find(moved.begin(), moved.end(), true);
    std::vector<double> depths;
    for (double pitch = kColumnPitch; pitch >= kTightColumnPitch - kPitchStep / 2.0;
         pitch -= kPitchStep) {
        depths = stack_between_lines(l.wanted, pitch * kit.text_height, kit.text_height, band.top,
                                     band.bottom, band.across);
        if (first_moved != moved.end() && kit.ink != nullptr) {
            const auto f = static_cast<std::size_t>(first_moved - moved.begin());
            double from = std::numeric_limits<double>::infinity();
            double to = -std::numeric_limits<double>::infinity();
            for (std::size_t i = f; i < entries.size(); ++i) {
                if (!moved[i]) continue;
                from = std::min(from, l.text_x[i]);
                to = std::max(to, l.text_x[i] + printed_width(kit, entries[i].text));
            }
            double rest_top =
                lowest_ground(report, from, to) + line_text_blank(kit) + kit.text_height;
            if (f > 0) rest_top = std::max(rest_top, depths[f - 1] + pitch * kit.text_height);
            const std::vector<double> rest(l.wanted.begin() + static_cast<std::ptrdiff_t>(f),
                                           l.wanted.end());
            const std::vector<double> part = stack_between_lines(
                rest, pitch * kit.text_height, kit.text_height, rest_top, band.bottom, band.across);
            std::copy(part.begin(), part.end(), depths.begin() + static_cast<std::ptrdiff_t>(f));
        }
        if (depths.back() <= last_foot) break;
    }
    return depths;
}

// Each text's place at its depth, its leader where it left its line, and
// the water mark's tip: before its text as the line's end shows it; where
// the column has leaders, before their feet, clear of them.
ColumnPlace column_places(const EarthPressureReport& report,
                          const std::vector<ColumnEntry>& entries, const ColumnLayout& l,
                          const std::vector<double>& depths, const std::vector<InkLine>& others,
                          FanFeetMemo& fans) {
    const FigureKit& kit = report.kit;
    const double cell = kit.text_width;
    ColumnPlace c;
    // A text off its line is tied to it; so is a step's whose run does not
    // reach under the whole text.
    auto tied = [&](std::size_t i) {
        const ColumnEntry& e = entries[i];
        if (std::fabs(depths[i] - l.wanted[i]) > kOnItsLine) return true;
        return e.step &&
               (e.line.x1 > l.text_x[i] || e.line.x2 < l.text_x[i] + printed_width(kit, e.text));
    };
    bool any_moved = false;
    for (std::size_t i = 0; i < entries.size(); ++i)
        any_moved = any_moved || tied(i);
    double upright = l.left - kUprightGapCells * cell;
    if (l.water >= 0) {
        // The water mark before its text on its line: the leaders start
        // behind it. A water text tied to its line takes its mark to its
        // leader's foot instead (below), and the upright stays by the texts.
        const auto w = static_cast<std::size_t>(l.water);
        c.mark_x = l.text_x[w] - kMarkBeforeTextCells * cell;
        if (any_moved && !tied(w)) upright = std::min(upright, c.mark_x - kMarkHalfWidth);
    }
    const double foot = upright - kLeaderRunCells * cell;
    // The leaders fanned out from the upright: each text's foot where its
    // leader keeps the leader gap from the others (the lines of the texts
    // standing on them, drawn to the lines' ends, kept off).
    std::vector<FanLeader> fan;
    std::vector<std::size_t> fanned;
    std::vector<InkLine> keep_off = others;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnEntry& e = entries[i];
        const double x1 = std::min(e.line.x1, e.line.x2);
        const double x2 = std::max(e.line.x1, e.line.x2);
        if (!tied(i)) {
            if (!e.step) keep_off.push_back({{x1, l.wanted[i]}, {x2, l.wanted[i]}});
            continue;
        }
        const double text_end = l.text_x[i] + printed_width(kit, e.text);
        FanLeader leader{{upright, depths[i]}, text_end, l.wanted[i], foot,
                         x1 + kOnItsLine,      x1,       std::nullopt};
        if (e.step) {
            // A step's leader ends on its run, half a cell inside its ends;
            // the run is drawn whole with the ground.
            const double inset = std::min(0.5 * cell, 0.5 * (x2 - x1));
            if (x1 + inset > foot) continue;
            leader.nearest = std::min(foot, x2 - inset);
            leader.farthest = x1 + inset;
            leader.line_to = x2;
        }
        fan.push_back(leader);
        fanned.push_back(i);
    }
    const std::vector<double> fan_feet =
        fans.feet(fan, blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kWholeUnitSlack,
                  kFanStepCells * cell, keep_off);
    std::vector<double> feet(entries.size(), foot);
    for (std::size_t k = 0; k < fanned.size(); ++k)
        feet[fanned[k]] = fan_feet[k];
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnEntry& e = entries[i];
        // A text not tied stands on its line itself, not the fraction of a
        // unit off it the stacking left: a foot a unit under the line has
        // the line through its characters, drawn round them in two pieces.
        double y = tied(i) ? depths[i] : l.wanted[i];
        // A ground a little over the level where the text stands on its line
        // at the line's end would run through the feet of its characters:
        // the text stands on the ground instead, its own line just under
        // its foot.
        if (l.shifts[i] == 0.0 && !tied(i)) {
            const LabelBox box = text_box(kit, l.text_x[i], y, e.text);
            const double ground = ground_extent(report, box.left, box.right, true).highest;
            if (ground < y - kOnItsLine && ground > y - kFootRoomLines * kit.text_height)
                y = std::floor(ground);
        }
        LevelTextPlace place;
        place.shift = {-l.shifts[i], y - l.wanted[i]};
        if (tied(i)) {
            place.has_leader = true;
            place.underline = {{upright, y}, {l.text_x[i] + printed_width(kit, e.text), y}};
            // A line that starts past the leaders' feet (a fill's boundary
            // that meets the ground short of the figure's edge) is still
            // met at its level: a leader along the column to its start
            // would run through the texts.
            place.leader = {{upright, y}, {feet[i], l.wanted[i]}};
            if (e.step) {
                // A step's leader ends on its run, half a cell inside its
                // ends: from the upright where the run reaches back to the
                // feet (fanned out with the others). A run that ends short
                // of the feet is met from the underline run on a cell past
                // the text's far end (up the upright, or on from it, the
                // leader would run through the texts), but where the run
                // lies back nearer the upright: from the far end back to
                // it, the leader would run through the text's own.
                const double inset =
                    std::min(0.5 * cell, 0.5 * static_cast<double>(e.line.x2 - e.line.x1));
                const double run_near = e.line.x1 + inset;
                const double run_far = e.line.x2 - inset;
                const double text_end = l.text_x[i] + printed_width(kit, e.text);
                const PagePoint past{text_end + cell, y};
                if (run_near > foot) {
                    const bool from_past =
                        std::max(0.0, past.x - run_far) <= std::max(0.0, run_near - upright);
                    const PagePoint start = from_past ? past : PagePoint{upright, y};
                    if (from_past) place.underline = {{l.text_x[i], y}, past};
                    place.leader = {start, {std::clamp(start.x, run_near, run_far), l.wanted[i]}};
                }
            }
        }
        c.text_at.push_back({l.text_x[i], y});
        c.places.push_back(place);
    }
    // The water mark before its own leader's foot, back past any leader
    // that would strike it.
    if (l.water >= 0 && any_moved) {
        const auto w = static_cast<std::size_t>(l.water);
        if (tied(w)) {
            c.mark_x = feet[w] - kMarkBeforeLeadersCells * cell - kMarkHalfWidth;
            auto struck = [&] {
                const LabelBox mark = water_mark_box(c.mark_x, l.wanted[w]);
                return std::any_of(c.places.begin(), c.places.end(), [&](const LevelTextPlace& p) {
                    return p.has_leader && line_strikes_box(p.leader, mark);
                });
            };
            for (int k = 0; k < kMarkBackSteps && struck(); ++k)
                c.mark_x -= kFanStepCells * cell;
        }
    }
    // The lines of the levels as drawn: those of the texts on them to
    // their ends, those tied to their feet.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const ColumnEntry& e = entries[i];
        if (e.step) continue;
        const double x1 = std::min(e.line.x1, e.line.x2);
        const double x2 =
            c.places[i].has_leader ? c.places[i].leader.b.x : std::max(e.line.x1, e.line.x2);
        c.level_lines.push_back({{x1, l.wanted[i]}, {x2, l.wanted[i]}});
        c.line_of.push_back(i);
    }
    return c;
}

// True when the column's text i at box stands where it may: a text off its
// place at its line's end stands a blank under the ground (the blocks,
// drawn after the column, stand on it); a text on its line at the line's end
// has the ground wholly a blank over its head or none of it over its foot
// (a far ground a little higher than the level runs along its head or
// through its feet); a text over the ground keeps a blank under the
// blocks' tops.
bool stands_where_it_may(const EarthPressureReport& report, int c, const ColumnLayout& l,
                         const LevelTextPlace& place, std::size_t i, const LabelBox& box,
                         double line_blank) {
    const FigureKit& kit = report.kit;
    const GroundExtent ground = ground_extent(report, box.left, box.right);
    const bool under_ground = box.upper >= ground.lowest + line_text_blank(kit);
    if (l.shifts[i] != 0.0 || place.has_leader) return under_ground;
    const GroundExtent drawn = ground_extent(report, box.left, box.right, true);
    if (drawn.lowest > box.upper - line_blank && drawn.highest < box.lower - kOnItsLine)
        return false;
    if (under_ground) return true;
    const std::optional<double> blocks = surcharge_figure_block_top(report, c, box.left, box.right);
    return !blocks || box.lower <= *blocks - line_blank;
}

// True when the text's leader ends on its line as drawn (a fill's line that
// starts past the leaders' feet leaves it ending in the air) and neither it
// nor the underline it starts from crosses a line of the figure on its way.
bool ties_to_its_line(const ColumnEntry& e, const LevelTextPlace& place, const InkIndex& index) {
    if (std::min(e.line.x1, e.line.x2) > place.leader.b.x + kOnItsLine) return false;
    if (e.step && std::max(e.line.x1, e.line.x2) < place.leader.b.x - kOnItsLine) return false;
    return !leader_crosses_lines(index, place.leader) &&
           !leader_crosses_lines(index, place.underline);
}

// The column's texts as the placement engine takes them, each with its one
// place in the column: its box and its leader. A text keeps a blank cell
// from a number beside it on its line ("+2.6046.5161m" read as one); its
// leader ends on its own line. A text that may not stand at its place, or
// whose underline strikes a text, has none; the texts after it are left
// out but where every_text is asked.
std::vector<TextToPlace> column_texts(const EarthPressureReport& report, int c,
                                      const std::vector<ColumnEntry>& entries,
                                      const ColumnLayout& l, const ColumnPlace& column,
                                      const InkIndex& index, bool every_text) {
    const FigureKit& kit = report.kit;
    std::vector<TextToPlace> texts;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LevelTextPlace& place = column.places[i];
        const LabelBox box =
            text_box(kit, column.text_at[i].x, column.text_at[i].y, entries[i].text);
        TextToPlace text;
        text.blanks.to_text = label_width(kit, 1);
        text.blanks.same_line_share = kSameLineShare;
        text.priority = -static_cast<int>(i);
        const bool struck_underline =
            place.has_leader && index.any_box_along(place.underline, 0.0, [&](const LabelBox& o) {
                return line_strikes_box(place.underline, o);
            });
        if (stands_where_it_may(report, c, l, place, i, box, index.frame_only().line_blank) &&
            !struck_underline)
            text.candidates.push_back(
                {box, place.has_leader ? std::optional(place.leader) : std::nullopt});
        texts.push_back(std::move(text));
        if (texts.back().candidates.empty() && !every_text) break;
    }
    return texts;
}

// The column moved back along the lines by shift (on towards their ends
// where negative): the texts stacked in the order of their levels from
// their lines' ends, above the frame's foot and, where they leave their
// lines, under the ground; the highest text, but where under_ground, may
// stay on its line over the ground (a fill's line that meets the ground
// short of the figure's edge). Only the texts moved marks move back where
// it is given. Its texts are placed by the engine, each judged by its one
// clear test; clear where every text found its place (text_clear: the
// judging stops at the first text that may not stand at its place but
// where every_text is asked).
ColumnPlace place_column(const EarthPressureReport& report, int c,
                         const std::vector<ColumnEntry>& entries,
                         const std::vector<InkLine>& others, InkIndex& index, FanFeetMemo& fans,
                         double shift = 0.0, bool under_ground = false,
                         const std::vector<bool>& moved = {}, bool every_text = false,
                         const std::function<bool(const ColumnPlace&)>& may_matter = {}) {
    const FigureKit& kit = report.kit;
    const ColumnLayout l = column_layout(kit, entries, shift, moved);
    const ColumnBand band = column_band(report, entries, l, under_ground, others);
    ColumnPlace column = column_places(report, entries, l,
                                       stack_column(report, entries, l, band, moved), others, fans);
    if (l.water >= 0)
        column.mark_clear = index.box_is_clear(
            water_mark_box(column.mark_x, entries[static_cast<std::size_t>(l.water)].line.y2));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const LevelTextPlace& place = column.places[i];
        bool sound = !place.has_leader || ties_to_its_line(entries[i], place, index);
        // Nor across another level's line as drawn, nor another leader: it
        // would read as that level's.
        if (sound && place.has_leader) {
            for (std::size_t k = 0; k < column.level_lines.size() && sound; ++k)
                sound =
                    column.line_of[k] == i || !segments_cross(place.leader, column.level_lines[k]);
            for (std::size_t k = 0; k < others.size() && sound; ++k)
                sound = !segments_cross(place.leader, others[k]);
            for (std::size_t j = 0; j < entries.size() && sound; ++j)
                sound = j == i || !column.places[j].has_leader ||
                        !segments_cross(place.leader, column.places[j].leader);
        }
        // A step's leader, which may leave the upright or the text's far
        // end, keeps a blank from the column's other texts and does not
        // strike its own.
        if (sound && entries[i].step && place.has_leader) {
            // And ends within the reach a leader still reads over.
            const double reach =
                blanks::mm_to_page_units(blanks::kFarLabelMm) - printed_width(kit, entries[i].text);
            sound = std::hypot(place.leader.b.x - place.leader.a.x,
                               place.leader.b.y - place.leader.a.y) <= reach;
            const double blank = line_text_blank(kit);
            for (std::size_t j = 0; j < entries.size() && sound; ++j) {
                const LabelBox o =
                    text_box(kit, column.text_at[j].x, column.text_at[j].y, entries[j].text);
                const double b = j == i ? 0.0 : blank;
                sound = !line_strikes_box(place.leader,
                                          {o.left - b, o.right + b, o.lower + b, o.upper - b});
            }
        }
        column.text_sound.push_back(sound);
        column.sound = column.sound && column.text_sound.back();
    }
    // Whether its texts are clear, asked of the engine only where the
    // answer can still change the caller's choice.
    if (may_matter && !may_matter(column)) {
        column.clear = false;
        return column;
    }
    const InkIndex::Checkpoint before = index.checkpoint();
    const Placement placed = PlacementEngine(index).place(
        column_texts(report, c, entries, l, column, index, every_text), 0);
    index.undo_to(before);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        column.text_clear.push_back(i < placed.size() && placed[i].has_value());
        column.clear = column.clear && column.text_clear.back();
    }
    return column;
}

// The column's candidates, cheapest first: at the lines' ends, then moved
// back along them (or on towards their ends, the texts reaching up to
// them) the least first, the highest text on its line and then under the
// ground with the rest. Of these the first whose texts are all clear and
// whose leaders all tie their texts soundly to their lines (ending on them,
// across no line of the figure) is taken, its water mark clear where one
// is (the water mark stands on its line wherever the line runs, and a line
// across the column close over the water level, the wedge width's, may
// pass through it at every place). Where none is, the texts pushed off
// their lines or not clear at the ends alone move back, with leaders, the
// rest staying on their lines (a slip line leaving the ground by the lines'
// ends crosses the texts at the top, and the texts under them meet it
// further back). Failing a sound place, the first clear one, its water
// mark clear where one is; failing that, the column stands at the ends.
ColumnPlace clear_column(const EarthPressureReport& report, int c,
                         const std::vector<ColumnEntry>& entries,
                         const std::vector<InkLine>& others, FanFeetMemo& fans) {
    const FigureKit& kit = report.kit;
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    const double step = kColumnShiftStepCells * kit.text_width;
    const int steps = static_cast<int>(kColumnShiftCells / kColumnShiftStepCells);
    const int on_steps = static_cast<int>(kColumnOnCells / kColumnShiftStepCells);
    const ColumnPlace at_ends =
        place_column(report, c, entries, others, index, fans, 0.0, false, {}, true);
    if (at_ends.clear && at_ends.sound && at_ends.mark_clear) return at_ends;
    // The first clear place found of each kind, the better kinds first:
    // every leader sound, with the water mark clear and without; then with
    // a leader that does not tie its text soundly.
    std::optional<ColumnPlace> sound;
    std::optional<ColumnPlace> marked;
    std::optional<ColumnPlace> first_clear;
    auto keep = [](std::optional<ColumnPlace>& kept, const ColumnPlace& place) {
        if (!kept) kept = place;
    };
    // A place changes the choice only where it would be taken, or would be
    // the first of a kind not found yet: the others' texts are not placed.
    auto may_matter = [&](const ColumnPlace& place) {
        return !first_clear || (place.sound && (place.mark_clear || !sound)) ||
               (place.mark_clear && !marked);
    };
    for (const bool under_ground : {false, true})
        for (int k = 0; k <= steps; ++k)
            for (const int sign : {1, -1}) {
                if ((k == 0 && !under_ground) || (sign < 0 && (k == 0 || k > on_steps))) continue;
                ColumnPlace place =
                    place_column(report, c, entries, others, index, fans, sign * k * step,
                                 under_ground, {}, false, may_matter);
                if (!place.clear) continue;
                if (place.sound && place.mark_clear) return place;
                if (place.sound) keep(sound, place);
                if (place.mark_clear) keep(marked, place);
                keep(first_clear, place);
            }
    if (sound) return *sound;
    // Where none is, the texts pushed off their lines or not clear at the
    // ends alone move back.
    std::vector<bool> pushed;
    for (std::size_t i = 0; i < entries.size(); ++i)
        pushed.push_back(at_ends.places[i].has_leader || !at_ends.text_clear[i]);
    std::optional<ColumnPlace> part_clear;
    const auto count = std::count(pushed.begin(), pushed.end(), true);
    if (count > 0 && count < static_cast<std::ptrdiff_t>(entries.size()))
        for (int k = 1; k <= steps; ++k) {
            ColumnPlace part =
                place_column(report, c, entries, others, index, fans, k * step, false, pushed);
            if (!part.clear) continue;
            if (part.sound) return part;
            keep(part_clear, part);
            if (marked || first_clear) break;
        }
    if (marked) return *marked;
    if (first_clear) return *first_clear;
    if (part_clear) return *part_clear;
    return at_ends;
}

// The line of a level of the column: to the lines' ends under its text
// where the text stands on it; where the text was pushed off it, to its
// leader's foot, the leader carrying it on to the text, so that it runs
// through no other text's row. Drawn round any text it would strike still.
void draw_column_line(DrawingFile& file, const FigureKit& kit, const FigureLine& line,
                      const ColumnPlace& column, const std::vector<ColumnEntry>& entries,
                      int member, const std::vector<LabelBox>& boxes) {
    InkLine whole{{static_cast<double>(line.x1), static_cast<double>(line.y1)},
                  {static_cast<double>(line.x2), static_cast<double>(line.y2)}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::vector<int>& m = entries[i].members;
        if (std::find(m.begin(), m.end(), member) == m.end()) continue;
        const LevelTextPlace& place = column.places[i];
        if (place.has_leader && place.leader.b.x > whole.a.x) whole.b.x = place.leader.b.x;
    }
    for (const InkLine& piece : line_pieces_outside(whole, boxes, line_text_blank(kit)))
        sheet_line(file, kit, piece.a.x, piece.a.y, piece.b.x, piece.b.y);
}

// The ground's steps and an embankment's top whose levels the layers' and
// the water's texts do not print: each run of the ground's profile drawn
// level (its points at one page Y one after another) up to the figure's
// edge, where the water's line ends, a full-width cell long at least; of
// runs that print alike the longest. Each is an entry of the level texts,
// its level as printed (the order of the texts is read by it).
std::vector<ColumnEntry> step_entries(const EarthPressureReport& report,
                                      const std::vector<ColumnEntry>& entries) {
    const SurchargeProfile& profile = report.figures.profile;
    const SurchargeFigure& f = report.figures.surcharge;
    const double edge = f.rwl.x2;
    std::vector<ColumnEntry> steps;
    for (int i = 0; i + 1 < profile.count;) {
        int j = i;
        while (j + 1 < profile.count && f.profile[at(j + 1)].y == f.profile[at(i)].y)
            ++j;
        const std::string text = level_text(profile.points[at(i)].y);
        const double from =
            std::min<double>(std::min(f.profile[at(i)].x, f.profile[at(j)].x), edge);
        const double to = std::min<double>(std::max(f.profile[at(i)].x, f.profile[at(j)].x), edge);
        i = j > i ? j : i + 1;
        if (to - from < kLeastStepCells * report.kit.text_width) continue;
        if (std::any_of(entries.begin(), entries.end(),
                        [&](const ColumnEntry& e) { return level_text(e.level) == text; }))
            continue;
        const auto same = std::find_if(steps.begin(), steps.end(),
                                       [&](const ColumnEntry& e) { return e.text == text; });
        const int y = f.profile[at(j)].y;
        ColumnEntry step{std::strtod(text.c_str(), nullptr),
                         text,
                         kStepEntry,
                         {static_cast<int>(from), static_cast<int>(to), y, y},
                         {kStepEntry}};
        step.step = true;
        step.edge = edge;
        if (same == steps.end())
            steps.push_back(step);
        else if (same->line.x2 - same->line.x1 < step.line.x2 - step.line.x1)
            *same = step;
    }
    return steps;
}

// The level as its text prints it: the order of the texts is read by it.
double printed_level(const ColumnEntry& e) {
    return std::strtod(level_text(e.level).c_str(), nullptr);
}

// True when the page box stands in a band a block of the figure of case c
// takes over the ground: from the block's top down to the ground, a blank
// about it (the blocks are drawn after the level texts).
bool in_block_band(const EarthPressureReport& report, int c, const LabelBox& box) {
    const double blank = line_text_blank(report.kit);
    const double left = box.left - blank;
    const double right = box.right + blank;
    const std::optional<double> top = surcharge_figure_block_top(report, c, left, right);
    return top && box.lower > *top - blank &&
           box.upper < ground_extent(report, left, right).lowest + blank;
}

// A level text the column could not tie soundly to its line, placed at its
// line as a ground's step is at its run.
struct AtItsLine {
    ColumnEntry entry;
    RunLevelPlace place;
};

// The column and the texts placed at their own lines.
struct LevelsLaidOut {
    std::vector<ColumnEntry> entries; // those the column stands
    ColumnPlace column;
    std::vector<AtItsLine> at_lines;
};

// The figure's ink with the column added as it will be drawn: its texts,
// leaders and underlines, the lines of every level (each as
// draw_column_line draws it, to its leader's foot where that lies further)
// and the water mark.
void add_column_ink(InkIndex& index, const FigureKit& kit, const std::vector<ColumnEntry>& all,
                    const std::vector<ColumnEntry>& entries, const ColumnPlace& column) {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        index.add_box(text_box(kit, column.text_at[i].x, column.text_at[i].y, entries[i].text));
        const LevelTextPlace& place = column.places[i];
        if (!place.has_leader) continue;
        index.add_leader(place.leader);
        index.add_line(place.underline);
    }
    for (const ColumnEntry& e : all) {
        if (e.step) continue; // a run of the ground, in the ink already
        InkLine line{{static_cast<double>(e.line.x1), static_cast<double>(e.line.y1)},
                     {static_cast<double>(e.line.x2), static_cast<double>(e.line.y2)}};
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i].owner == e.owner && column.places[i].has_leader &&
                column.places[i].leader.b.x > line.a.x)
                line.b.x = column.places[i].leader.b.x;
        index.add_line(line);
        // And the water mark, which hangs over the water line before its
        // text.
        if (e.owner == kWaterEntry) index.add_box(water_mark_box(column.mark_x, e.line.y2));
    }
}

// The level texts laid out as one set: the ground's steps' at their runs,
// the layers' and the water's in the column, and the column's texts it
// cannot tie soundly to their lines at their lines instead, through the
// same search as the steps' (on the line where it is clear, else tied to
// it from the nearest clear place, in the order of levels with the
// column's texts), the column stacked again without them. A text with no
// place at its line or run stands in the column, a step's tied to its run;
// so does the water level's, whose mark stands before it.
LevelsLaidOut lay_out_levels(const EarthPressureReport& report, int c,
                             const std::vector<ColumnEntry>& all, FanFeetMemo& fans) {
    const FigureKit& kit = report.kit;
    const FigureInk none;
    InkIndex index(kit.ink != nullptr ? *kit.ink : none, kit.text_height);
    std::vector<bool> at_line(all.size(), false);
    for (std::size_t k = 0; k < all.size(); ++k)
        at_line[k] = all[k].step;
    std::vector<bool> stays(all.size(), false);
    // Steps the column cannot take: they are looked for at their runs only.
    std::vector<bool> runs_only(all.size(), false);
    // The texts the column tied soundly the last time it stood them
    // without a step.
    std::vector<bool> tied_soundly(all.size(), false);
    for (;;) {
        LevelsLaidOut laid;
        std::vector<std::size_t> in_column;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (!at_line[k]) {
                laid.entries.push_back(all[k]);
                in_column.push_back(k);
            }
        // The lines of the levels whose texts stand at their lines, drawn
        // whole: no leader of the column may cross them.
        std::vector<InkLine> others;
        for (std::size_t k = 0; k < all.size(); ++k)
            if (at_line[k] && !all[k].step)
                others.push_back({{static_cast<double>(std::min(all[k].line.x1, all[k].line.x2)),
                                   static_cast<double>(all[k].line.y2)},
                                  {static_cast<double>(std::max(all[k].line.x1, all[k].line.x2)),
                                   static_cast<double>(all[k].line.y2)}});
        laid.column = clear_column(report, c, laid.entries, others, fans);
        const bool holds_steps = std::any_of(laid.entries.begin(), laid.entries.end(),
                                             [](const ColumnEntry& e) { return e.step; });
        for (std::size_t i = 0; i < laid.entries.size() && !holds_steps; ++i)
            tied_soundly[in_column[i]] = laid.column.text_sound[i];
        // True when the column, taking the steps, left a text of it tied
        // unsoundly that it tied soundly without them.
        auto unsounds_another = [&] {
            for (std::size_t j = 0; j < laid.entries.size(); ++j)
                if (!laid.entries[j].step && tied_soundly[in_column[j]] &&
                    !laid.column.text_sound[j])
                    return true;
            return false;
        };
        // Each round moves a text for good, to its line or into the column:
        // the rounds are few.
        bool moved = false;
        // A text at its line whose line the column's leaders must cross
        // (the column's texts of the levels over it find no room above it)
        // stands in the column with them instead, in the order of levels.
        for (std::size_t k = 0; k < all.size() && kit.ink != nullptr; ++k) {
            if (!at_line[k] || all[k].step || stays[k]) continue;
            const FigureLine& f = all[k].line;
            const InkLine line{
                {static_cast<double>(std::min(f.x1, f.x2)), static_cast<double>(f.y2)},
                {static_cast<double>(std::max(f.x1, f.x2)), static_cast<double>(f.y2)}};
            const bool crossed = std::any_of(
                laid.column.places.begin(), laid.column.places.end(), [&](const LevelTextPlace& p) {
                    return p.has_leader && segments_cross(p.leader, line);
                });
            if (!crossed) continue;
            at_line[k] = false;
            stays[k] = true;
            moved = true;
        }
        if (moved) continue;
        for (std::size_t i = 0; i < laid.entries.size() && kit.ink != nullptr; ++i) {
            const std::size_t k = in_column[i];
            // A step the column cannot tie soundly to its run, or whose row
            // leaves another text of the column no clear place or no sound
            // tie it had without the steps, stays out of it: its leader would run
            // through the column's texts or across the figure's lines, or
            // the texts it pushed about would stand on lines or leave the
            // column (the column moved back to reach a run lying far back
            // stretches every leader). The others are laid out again from
            // the start without it.
            if (all[k].step &&
                !(laid.column.clear && laid.column.text_sound[i] && !unsounds_another())) {
                runs_only[k] = true;
                moved = true;
                break;
            }
            if (stays[k] || all[k].owner == kWaterEntry ||
                (laid.column.text_clear[i] && laid.column.text_sound[i]))
                continue;
            at_line[k] = true;
            moved = true;
        }
        if (moved && std::any_of(in_column.begin(), in_column.end(),
                                 [&](std::size_t k) { return runs_only[k]; })) {
            for (std::size_t k = 0; k < all.size(); ++k) {
                if (runs_only[k]) stays[k] = false;
                at_line[k] = all[k].step && !stays[k];
                if (!all[k].step) stays[k] = false;
            }
        }
        if (moved) continue;
        // The layers' texts at their lines first, then the steps' at their
        // runs in the room those leave: a layer's text has only its line's
        // end and the column, a step's the whole run.
        std::vector<std::size_t> moving;
        std::vector<RunLevel> runs;
        for (const bool steps : {false, true})
            for (std::size_t k = 0; k < all.size(); ++k) {
                if (!at_line[k] || all[k].step != steps) continue;
                const FigureLine& l = all[k].line;
                moving.push_back(k);
                runs.push_back({all[k].text, printed_level(all[k]), static_cast<double>(l.y2),
                                static_cast<double>(std::min(l.x1, l.x2)),
                                static_cast<double>(std::max(l.x1, l.x2))});
            }
        if (runs.empty()) return laid;
        std::vector<PlacedLevelText> placed;
        for (std::size_t i = 0; i < laid.entries.size(); ++i)
            placed.push_back({printed_level(laid.entries[i]),
                              text_box(kit, laid.column.text_at[i].x, laid.column.text_at[i].y,
                                       laid.entries[i].text)});
        const InkIndex::Checkpoint before = index.checkpoint();
        add_column_ink(index, kit, all, laid.entries, laid.column);
        const auto first_step = static_cast<std::size_t>(
            std::find_if(moving.begin(), moving.end(), [&](std::size_t k) { return all[k].step; }) -
            moving.begin());
        std::vector<std::optional<RunLevelPlace>> places;
        for (const bool steps : {false, true}) {
            const std::size_t from = steps ? first_step : 0;
            const std::size_t to = steps ? runs.size() : first_step;
            if (from == to) continue;
            const std::vector<RunLevel> part(runs.begin() + static_cast<std::ptrdiff_t>(from),
                                             runs.begin() + static_cast<std::ptrdiff_t>(to));
            const std::vector<std::optional<RunLevelPlace>> found = place_run_levels(
                kit, index, part, placed, [&](const LabelBox& box, const std::optional<InkLine>&) {
                    return !in_block_band(report, c, box);
                });
            for (std::size_t r = 0; r < part.size(); ++r)
                if (found[r])
                    placed.push_back(
                        {part[r].level, text_box(kit, found[r]->x, found[r]->y, part[r].text)});
            places.insert(places.end(), found.begin(), found.end());
        }
        index.undo_to(before);
        for (std::size_t r = 0; r < runs.size(); ++r) {
            if (places[r]) {
                laid.at_lines.push_back({all[moving[r]], *places[r]});
                continue;
            }
            if (runs_only[moving[r]]) continue;
            at_line[moving[r]] = false;
            stays[moving[r]] = true;
            moved = true;
        }
        if (!moved) return laid;
    }
}

} // namespace

void draw_surcharge_levels(DrawingFile& file, const EarthPressureReport& report, int c,
                           FanFeetMemo& fans) {
    const FigureKit& kit = report.kit;
    const LoadModel& model = report.model;
    std::vector<ColumnEntry> all = column_entries(report);
    const std::vector<ColumnEntry> steps = step_entries(report, all);
    all.insert(all.end(), steps.begin(), steps.end());
    std::stable_sort(all.begin(), all.end(), [](const ColumnEntry& a, const ColumnEntry& b) {
        return printed_level(a) > printed_level(b);
    });
    const LevelsLaidOut laid = lay_out_levels(report, c, all, fans);
    const std::vector<ColumnEntry>& entries = laid.entries;
    const ColumnPlace& column = laid.column;
    std::vector<LabelBox> boxes;
    for (std::size_t i = 0; i < entries.size(); ++i)
        boxes.push_back(text_box(kit, column.text_at[i].x, column.text_at[i].y, entries[i].text));
    for (const AtItsLine& t : laid.at_lines)
        boxes.push_back(text_box(kit, t.place.x, t.place.y, t.entry.text));
    // A step's text keeps its blank cell as room the texts placed after it
    // keep clear of: a number beside it on its line would read as one entry
    // with it.
    auto keep_blank_about = [&](const LabelBox& box) {
        if (kit.ink == nullptr) return;
        const double gap = label_width(kit, blanks::kNumberToTextCells);
        kit.ink->reserved.push_back({box.left - gap, box.right + gap, box.lower, box.upper});
    };
    auto draw_text = [&](int owner) {
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].owner != owner) continue;
            draw_level_leader(file, kit, column.places[i]);
            sheet_text(file, kit, column.text_at[i].x, column.text_at[i].y, entries[i].text);
            if (entries[i].step) keep_blank_about(boxes[i]);
        }
        for (std::size_t k = 0; k < laid.at_lines.size(); ++k) {
            const AtItsLine& t = laid.at_lines[k];
            if (t.entry.owner != owner) continue;
            draw_level_leader(file, kit, t.place.tie);
            sheet_text(file, kit, t.place.x, t.place.y, t.entry.text);
            if (t.entry.step) keep_blank_about(boxes[entries.size() + k]);
        }
    };
    for (int p = 0; p < model.land_count; ++p) {
        const double top = model.land_calc[at(p)].top;
        if (!has_boundary_level(top)) continue;
        if (std::fabs(top - report.input.joken.residual_level) < kSmallestExtent) continue;
        draw_column_line(file, kit, report.figures.surcharge.layers[at(p)], column, entries, p,
                         boxes);
        draw_text(p);
    }
    const FigureLine& water = report.figures.surcharge.rwl;
    draw_column_line(file, kit, water, column, entries, kWaterEntry, boxes);
    draw_text(kWaterEntry);
    draw_water_mark(file.stream(), sheet_transform(kit), file.page_unit(column.mark_x), water.y2);
    note_water_mark(kit, column.mark_x, water.y2);
    // The steps' texts, their runs drawn with the ground.
    draw_text(kStepEntry);
}

} // namespace wtn
