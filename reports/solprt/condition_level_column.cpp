#include "condition_level_column.h"

#include "figure_blanks.h"
#include "figure_drawing.h"
#include "ink_index.h"
#include "level_column.h"
#include "placement_engine.h"

#include <algorithm>
#include <cmath>

namespace wtn {

namespace {

// The column's pitch, in text heights: one text line and a little blank, so
// that a line running along one text's foot clears the head of the next.
constexpr double kPitchLines = 1.2;
// The blank between a column text and the upright its leader starts from,
// and the run of a leader from the upright to its line's end, in full-width
// cells.
constexpr double kUprightGapCells = 0.5;
constexpr double kLeaderRunCells = 2.0;
// A leader to a line ending short of the column meets it this many
// full-width cells inside its end: it ends on the line, not at the joint
// the line turns at.
constexpr double kShortLineInsetCells = 0.5;
// A run of the ground at one level shorter than a full-width cell is a
// kink of its profile, no step.
constexpr double kLeastStepCells = 1.0;
// The sheet takes whole page units: a leader's end and another's stroke
// each move by up to a unit as written, which the gap between leader ends
// allows for.
constexpr double kWholeUnitSlack = 2.0;
// The engine's repairs of a column's leader ends, and how often the set is
// placed again without the ends whose lines, as drawn, cross a leader.
constexpr std::size_t kTieRepairs = 8;
constexpr int kTieRounds = 6;
// A crossing of two of the column's leaders costs more than any move of a
// leader's end along its line (in full-width cells).
constexpr double kTieCrossingCells = 8.0;

} // namespace

std::vector<SideLevel> ground_step_levels(const FigureKit& kit,
                                          const std::vector<GroundVertex>& ground,
                                          const std::vector<double>& printed) {
    std::vector<SideLevel> steps;
    for (std::size_t i = 0; i + 1 < ground.size(); ++i) {
        const GroundVertex& a = ground[i];
        const GroundVertex& b = ground[i + 1];
        // Level as drawn: its ends at one page Y.
        if (std::lround(a.y) != std::lround(b.y) ||
            std::fabs(b.x - a.x) < kLeastStepCells * kit.text_width)
            continue;
        const std::string text = level_text(a.level);
        if (std::any_of(printed.begin(), printed.end(),
                        [&](double p) { return level_text(p) == text; }) ||
            std::any_of(steps.begin(), steps.end(),
                        [&](const SideLevel& s) { return level_text(s.level) == text; }))
            continue;
        const double far = std::max(a.x, b.x);
        SideLevel step;
        step.level = a.level;
        step.line_y = 0.5 * (a.y + b.y);
        step.plain_x = far - 2.0 * kit.text_width - printed_width(kit, text);
        step.line_far = far;
        step.line_near = std::min(a.x, b.x);
        steps.push_back(step);
    }
    return steps;
}

double column_pitch(const FigureKit& kit) {
    return kPitchLines * kit.text_height;
}

std::vector<ColumnText> join_equal_levels(std::vector<SideLevel> levels) {
    std::stable_sort(levels.begin(), levels.end(),
                     [](const SideLevel& a, const SideLevel& b) { return a.level > b.level; });
    std::vector<ColumnText> texts;
    std::string names;
    std::string printed;
    for (const SideLevel& l : levels) {
        const std::string value = level_text(l.level);
        if (texts.empty() || value != printed) {
            texts.push_back(
                {"", l.level, l.line_y, l.plain_x, l.water, l.plain_mark_x, l.line_far});
            names.clear();
            printed = value;
        }
        ColumnText& t = texts.back();
        if (!l.name.empty()) {
            // A named level's place wins over a bare boundary's: the text
            // stands where the name is written on a plain figure.
            if (names.empty()) t.plain_x = l.plain_x;
            names += (names.empty() ? "" : "=") + l.name;
        }
        if (l.water && !t.water) {
            t.water = true;
            t.plain_mark_x = l.plain_mark_x;
        }
        t.text = names.empty() ? value : names + " " + value;
    }
    return texts;
}

std::vector<SideLevel> levels_off_the_table(const std::vector<SideLevel>& levels) {
    std::vector<SideLevel> kept;
    for (const SideLevel& l : levels)
        if (!l.in_table || !l.name.empty()) kept.push_back(l);
    return kept;
}

bool levels_stand_apart(const FigureKit& kit, const std::vector<ColumnText>& texts) {
    for (std::size_t i = 1; i < texts.size(); ++i)
        if (texts[i].line_y - texts[i - 1].line_y < column_pitch(kit)) return false;
    return true;
}

SideColumn plain_side_column(const std::vector<ColumnText>& texts) {
    SideColumn column;
    for (const ColumnText& t : texts)
        column.texts.push_back({t.text,
                                t.level,
                                t.line_y,
                                t.plain_x,
                                t.line_y,
                                t.water,
                                t.plain_mark_x,
                                {},
                                false,
                                false});
    return column;
}

double column_width(const FigureKit& kit, const std::vector<ColumnText>& texts) {
    double width = 0.0;
    for (const ColumnText& t : texts)
        width = std::max(width, printed_width(kit, t.text));
    return width;
}

SideColumn stacked_side_column(const FigureKit& kit, const std::vector<ColumnText>& texts,
                               double line_end, LinesRun run, const ColumnRoom& room) {
    SideColumn column;
    column.beyond_lines = true;
    const double pitch = column_pitch(kit);
    // The texts of lines above the parting line stand above it, the rest
    // under it, each part stacked in its own room; where the room under it
    // holds fewer texts than stand there, the highest of them stand above
    // it too, their leaders crossing the parting line down to their lines.
    std::size_t upper_count = 0;
    const double lower_top = std::max(room.top, room.part_bottom + pitch);
    if (room.parted) {
        while (upper_count < texts.size() && texts[upper_count].line_y < room.part_top)
            ++upper_count;
        const double lower_room = std::floor((room.bottom - lower_top) / pitch) + 1.0;
        const std::size_t fit_under =
            lower_room > 0.0 ? static_cast<std::size_t>(lower_room) : std::size_t{0};
        if (texts.size() > fit_under) upper_count = std::max(upper_count, texts.size() - fit_under);
    }
    std::vector<double> depths;
    auto stack_part = [&](std::size_t from, std::size_t to, double top, double bottom) {
        std::vector<double> wanted;
        for (std::size_t i = from; i < to; ++i)
            wanted.push_back(texts[i].line_y);
        const LevelColumn part = stack_level_column(wanted, pitch, top, bottom);
        depths.insert(depths.end(), part.depths.begin(), part.depths.end());
    };
    if (room.parted) {
        // A pitch over the parting line: a line close under a text would
        // read as its underline.
        stack_part(0, upper_count, room.top, room.part_top - pitch);
        stack_part(upper_count, texts.size(), lower_top, room.bottom);
    } else {
        stack_part(0, texts.size(), room.top, room.bottom);
    }
    const double width = column_width(kit, texts);
    const double gap = kUprightGapCells * kit.text_width;
    const double run_in = kLeaderRunCells * kit.text_width;
    // Land side (lines run right): texts start together at the column's
    // left, which faces the lines. Sea side (lines run left): texts end
    // together at the column's right.
    const bool right = run == LinesRun::right;
    const double face = right ? line_end - width : line_end + width;
    const double upright = right ? face - gap : face + gap;
    // Whole page units: the side's lines are cut there.
    column.line_end = std::round(right ? upright - run_in : upright + run_in);
    std::vector<LabelBox> marks;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const ColumnText& t = texts[i];
        const double w = printed_width(kit, t.text);
        const double x = right ? face : face - w;
        const double y = depths[i];
        ColumnPlace p{t.text, t.level, t.line_y, x, y, t.water, 0.0, {}, false, false};
        p.raised = room.parted && i < upper_count && t.line_y >= room.part_top;
        p.under_parting = room.parted && i >= upper_count;
        // The mark stays on its line, inside the cut end, and where the
        // mark of a water level close above stands there, further in along
        // its line, a blank past it: marks on one spot merge into one.
        if (t.water) {
            const double inward = right ? -1.0 : 1.0;
            p.mark_x = column.line_end + inward * 2.0 * kit.text_width;
            auto on_a_mark = [&] {
                const LabelBox box = water_mark_box(p.mark_x, p.line_y);
                return std::any_of(marks.begin(), marks.end(),
                                   [&](const LabelBox& m) { return boxes_overlap(box, m); });
            };
            while (on_a_mark())
                p.mark_x += inward * kit.text_width;
            marks.push_back(water_mark_box(p.mark_x, p.line_y));
        }
        p.tie.has_leader = true;
        p.tie.shift = {x - t.plain_x, y - t.line_y};
        p.tie.underline = right ? InkLine{{upright, y}, {x + w, y}} : InkLine{{x, y}, {upright, y}};
        // A line ending short of the column's line end (a ground's step)
        // takes its leader at its own end.
        double leader_end = column.line_end;
        if (!std::isnan(t.line_far))
            leader_end =
                right ? std::min(leader_end, t.line_far - kShortLineInsetCells * kit.text_width)
                      : std::max(leader_end, t.line_far + kShortLineInsetCells * kit.text_width);
        p.tie.leader = {{upright, y}, {leader_end, t.line_y}};
        column.texts.push_back(p);
    }
    return column;
}

SideColumn untie_leader_ends(const FigureKit& kit, SideColumn column,
                             const std::vector<FigureLine>& lines, LinesRun run, double overrun) {
    if (!column.beyond_lines) return column;
    const double out = run == LinesRun::right ? 1.0 : -1.0;
    const double gap = blanks::mm_to_page_units(blanks::kLeaderToLeaderMm) + kWholeUnitSlack;
    std::vector<std::size_t> tied;
    for (std::size_t i = 0; i < column.texts.size(); ++i)
        if (column.texts[i].tie.has_leader && !column.texts[i].at_run) tied.push_back(i);
    if (tied.empty()) return column;
    auto on_line = [](const ColumnPlace& p, const FigureLine& l) {
        return std::fabs(l.y2 - p.line_y) < 0.5;
    };
    // The tied text standing for a line (an index into tied), and whether
    // any text of the column does (a text at its run included).
    auto tied_on = [&](const FigureLine& l) -> std::optional<std::size_t> {
        for (std::size_t k = 0; k < tied.size(); ++k)
            if (on_line(column.texts[tied[k]], l)) return k;
        return std::nullopt;
    };
    auto has_text = [&](const FigureLine& l) {
        return std::any_of(column.texts.begin(), column.texts.end(),
                           [&](const ColumnPlace& p) { return on_line(p, l); });
    };
    // A line as drawn: from the wall to overrun past its tie.
    auto line_stroke = [&](const FigureLine& l, double tie) {
        const double end = out > 0.0 ? std::min<double>(l.x2, tie + overrun)
                                     : std::max<double>(l.x2, tie - overrun);
        return InkLine{{1.0 * l.x1, 1.0 * l.y2}, {end, 1.0 * l.y2}};
    };
    // Each tied text's ends along its line, the cut end (or a short line's
    // own) first: its candidates, each leader drawn from its end on the line
    // to the upright (the engine's leaders start at what they name).
    std::vector<TextToPlace> texts(tied.size());
    std::vector<std::vector<double>> along(tied.size());
    for (std::size_t k = 0; k < tied.size(); ++k) {
        const ColumnPlace& p = column.texts[tied[k]];
        const double base = p.tie.leader.b.x;
        const bool short_line = std::fabs(base - column.line_end) > 0.5;
        const PagePoint from = p.tie.leader.a;
        const int steps = static_cast<int>(0.5 * std::fabs(from.x - column.line_end) / gap);
        TextToPlace& t = texts[k];
        t.blanks.leader_start_to_leader = gap;
        t.crossing_cost = kTieCrossingCells * kit.text_width;
        for (int s = 0; s <= 2 * steps; ++s) {
            // Out toward the text first, then as far in.
            const double a = (s % 2 == 1 ? 1.0 : -1.0) * ((s + 1) / 2) * gap;
            if (short_line && a > 0.0) continue;
            const double x = base + out * a;
            PlaceCandidate c;
            // The text stands where the column stacked it: a point at the
            // upright stands for it, its box kept in the index beside.
            c.box = {from.x, from.x, from.y, from.y};
            c.leader = InkLine{{x, p.line_y}, from};
            c.cost = std::fabs(a);
            t.candidates.push_back(c);
            along[k].push_back(a);
        }
    }
    FigureInk fixed;
    for (const ColumnPlace& p : column.texts) {
        fixed.boxes.push_back(text_box(kit, p.x, p.y, p.text));
        if (!p.tie.has_leader) continue;
        fixed.leaders.push_back(p.tie.underline);
        if (p.at_run) fixed.leaders.push_back(p.tie.leader);
    }
    std::vector<std::vector<bool>> given_up(tied.size());
    for (std::size_t k = 0; k < tied.size(); ++k)
        given_up[k].assign(texts[k].candidates.size(), false);
    std::vector<std::optional<std::size_t>> chosen(tied.size());
    for (int round = 0; round < kTieRounds; ++round) {
        std::vector<TextToPlace> open = texts;
        for (std::size_t k = 0; k < tied.size(); ++k)
            for (std::size_t c = 0; c < open[k].candidates.size(); ++c)
                if (given_up[k][c]) open[k].candidates[c].cost = kUnplacedCost;
        for (TextToPlace& t : open)
            std::erase_if(t.candidates,
                          [](const PlaceCandidate& c) { return c.cost >= kUnplacedCost; });
        InkIndex index(fixed, kit.text_height);
        PlacementEngine engine(index);
        const Placement placed = engine.place(open, kTieRepairs);
        // Back to the candidates' own indices.
        for (std::size_t k = 0; k < tied.size(); ++k) {
            chosen[k].reset();
            if (!placed[k]) continue;
            std::size_t left = *placed[k];
            for (std::size_t c = 0; c < given_up[k].size(); ++c) {
                if (given_up[k][c]) continue;
                if (left-- == 0) {
                    chosen[k] = c;
                    break;
                }
            }
        }
        auto tie_of = [&](std::size_t k) {
            const ColumnPlace& p = column.texts[tied[k]];
            return chosen[k] ? texts[k].candidates[*chosen[k]].leader->a.x : p.tie.leader.b.x;
        };
        auto leader_of = [&](std::size_t k) {
            const ColumnPlace& p = column.texts[tied[k]];
            return InkLine{p.tie.leader.a, {tie_of(k), p.line_y}};
        };
        auto moved = [&](std::size_t k) {
            return chosen[k] ? std::fabs(along[k][*chosen[k]]) : -1.0;
        };
        // The arrangement as drawn: the side's lines run to their ties.
        bool fault = false;
        for (const FigureLine& l : lines) {
            if (!has_text(l)) continue;
            const std::optional<std::size_t> own = tied_on(l);
            const InkLine stroke = line_stroke(l, own ? tie_of(*own) : column.line_end);
            for (std::size_t k = 0; k < tied.size(); ++k) {
                if (own && *own == k) continue;
                const ColumnPlace& p = column.texts[tied[k]];
                if (!segments_cross(leader_of(k), stroke) &&
                    !segments_cross(p.tie.underline, stroke))
                    continue;
                // The end moved further from where it was wanted gives way.
                const std::size_t gives = own && moved(*own) > moved(k) ? *own : k;
                if (!chosen[gives]) continue;
                given_up[gives][*chosen[gives]] = true;
                fault = true;
            }
        }
        if (!fault) break;
    }
    for (std::size_t k = 0; k < tied.size(); ++k) {
        ColumnPlace& p = column.texts[tied[k]];
        if (chosen[k]) p.tie.leader.b.x = texts[k].candidates[*chosen[k]].leader->a.x;
    }
    return column;
}

ColumnRoom column_band(const FigureKit& kit) {
    LabelBox band{0.0, 0.0, static_cast<double>(kit.frame.y2),
                  static_cast<double>(std::max(kit.frame.y1, kit.frame.band_y))};
    if (kit.ink != nullptr) {
        const LabelBox ink_band = frame_bounds(*kit.ink);
        if (ink_band.lower > ink_band.upper) band = ink_band;
    }
    ColumnRoom room;
    room.top = band.upper + column_pitch(kit);
    room.bottom = band.lower - 0.5 * kit.text_height;
    return room;
}

} // namespace wtn
